#include "BestsTable.h"
#include "CatchLog.h"
#include "StatsChoice.h"
#include "DetailTables.h"
#include "StatsFigures.h"

#include "StatsFixture.h"
#include "StatsTesting.h"

#include "CatchVocabularies.h"

#include <QtTest>

// Every figure of the statistics worked out from the nine catches of StatsFixture.h by hand.
class tst_StatsFigures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void allTimeFiguresAreTheLogWorkedOutByHand();
    void bestsOfAllTimeAreTheLogsBests();
    void aBagIsNoFishAndTheFirstRecordedWinsATie();
    void inMetricUnitsTheBestsWeighInKilogramsAsTyped();
    void waterTemperaturesAlsoCountInBandsOfDegreesCelsius();
    void lengthsReleasesAndSpotsOfTheLog();
    void choicesTakeTheirCatches_data();
    void choicesTakeTheirCatches();
    void aYearShowsItsTwelveMonths();
    void bestsFollowTheChoice();
    void aCatchWithoutWaterTypeOrQuantity();
    void anEmptyLogGivesNoFigures();
    void aLargeLogReadInPartsIsTheLogInRecordOrder();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

using Water = StatsChoice::Water;

QStringList speciesNames(const StatsFigures &figures)
{
    QStringList names;
    for (const SpeciesFigure &species : figures.topSpecies)
        names << species.name;
    return names;
}

} // namespace

void tst_StatsFigures::init()
{
    startEmptyLog(m_folder);
    insertNineCatches(*m_folder);
}

void tst_StatsFigures::allTimeFiguresAreTheLogWorkedOutByHand()
{
    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::allTime());
    QCOMPARE(figures.total, tally(9, 27));
    QCOMPARE(figures.undated, tally(1, 1));

    // December 2023 to January 2025, the empty months between included.
    QCOMPARE(figures.months.size(), std::size_t(14));
    QCOMPARE(figures.months.front().year, 2023);
    QCOMPARE(figures.months.front().month, 12);
    QCOMPARE(figures.months.front().fresh, tally(1, 1));
    const MonthFigure &january = figures.months[1];
    QCOMPARE(january.month, 1);
    QCOMPARE(january.fresh, tally(2, 13));
    QCOMPARE(january.salt, tally(2, 2));
    QCOMPARE(figures.months[2].fresh, tally(0, 0)); // February 2024
    QCOMPARE(figures.months[3].salt, tally(1, 6)); // March 2024
    QCOMPARE(figures.months[12].fresh, tally(1, 1)); // December 2024
    QCOMPARE(figures.months.back().year, 2025);
    QCOMPARE(figures.months.back().fresh, tally(1, 3));

    QCOMPARE(speciesNames(figures), QStringList({ "Bluegill", "Mackerel - Spanish", "Cobia", "Walleye" }));
    QCOMPARE(figures.topSpecies[0].tally, tally(3, 16));
    QCOMPARE(figures.topSpecies[1].tally, tally(1, 6));
    QCOMPARE(figures.topSpecies[2].tally, tally(3, 3));
    QCOMPARE(figures.topSpecies[3].tally, tally(2, 2));

    std::array<Tally, 24> hours {};
    hours[6] = tally(1, 1);
    hours[18] = tally(2, 2);
    QCOMPARE(figures.hours, hours);
    const std::array<Tally, 5> parts = { tally(1, 1), tally(1, 12), tally(0, 0), tally(1, 6), tally(1, 1) };
    QCOMPARE(figures.dayParts, parts);
    QCOMPARE(figures.timeNotGiven, tally(2, 4));

    const QStringList &weather = CatchVocabularies::weather();
    const auto weatherOf
        = [&](const char *name) { return figures.weather[std::size_t(weather.indexOf(QLatin1String(name)))]; };
    QCOMPARE(weatherOf("Clear - Warm"), tally(2, 13));
    QCOMPARE(weatherOf("Overcast"), tally(3, 3));
    QCOMPARE(weatherOf("Clear - Hot"), tally(2, 7));
    QCOMPARE(weatherOf("Rain - Light"), tally(1, 1));
    QCOMPARE(weatherOf("Clear - Cold"), tally(1, 3));
    QCOMPARE(weatherOf("Stormy - Hot"), tally(0, 0));
    QCOMPARE(figures.weatherNotGiven, tally(0, 0));

    // North, Northeast, East, Southeast, South, Southwest, West, Northwest.
    const std::array<Tally, 8> wind
        = { tally(3, 14), tally(1, 1), tally(1, 6), tally(0, 0), tally(1, 1), tally(0, 0), tally(1, 1), tally(1, 3) };
    QCOMPARE(figures.wind, wind);
    QCOMPARE(figures.windNotGiven, tally(1, 1));

    QCOMPARE(figures.waterTemps.size(), std::size_t(8)); // 45-49 up to 80-84
    const std::pair<int, Tally> bands[] = { { 45, tally(2, 2) }, { 50, tally(0, 0) }, { 55, tally(1, 3) },
        { 60, tally(0, 0) }, { 65, tally(0, 0) }, { 70, tally(2, 13) }, { 75, tally(2, 2) }, { 80, tally(1, 1) } };
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        QCOMPARE(figures.waterTemps[i].from, bands[i].first);
        QCOMPARE(figures.waterTemps[i].tally, bands[i].second);
    }
    QCOMPARE(figures.waterTempNotGiven, tally(1, 6));

    std::array<Tally, moonPhaseCount> moon {};
    moon[std::size_t(MoonPhase::New)] = tally(5, 23);
    moon[std::size_t(MoonPhase::Full)] = tally(1, 1);
    moon[std::size_t(MoonPhase::WaningGibbous)] = tally(2, 2);
    QCOMPARE(figures.moon, moon);
}

void tst_StatsFigures::bestsOfAllTimeAreTheLogsBests()
{
    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::allTime());
    QStringList lines;
    QStringList opened;
    for (const BestsLine &line : bestsLines(figures.bests)) {
        lines << line.cells.join(QLatin1Char('|'));
        opened << line.catchId;
    }
    QCOMPARE(lines,
        QStringList({
            "Most fish in one day|||13 (2 catches)|1/11/2024||",
            "Best month|||15 (4 catches)|January 2024||",
            "Biggest multi-fish catch|Bluegill|0 lb 9 oz|12|1/11/2024|Mill Pond|Cricket",
            "Heaviest fish|Bluegill|1 lb 4 oz|1|12/31/2023|Mill Pond|Cricket",
            "Heaviest fish|Cobia|31 lb 8 oz|1|1/25/2024|Destin Pass|Cut Mullet",
            "Heaviest fish|Walleye|7 lb 15 oz|1|12/31/2024|Lake Erie|Crankbait",
            "Biggest bag|Bluegill|1 lb 1 oz|3|1/1/2025|Mill Pond|Cricket",
            "Biggest bag|Mackerel - Spanish|2 lb 3 oz|6|3/10/2024|Tampa Bay|Shrimp",
        }));
    // The day and the month open their biggest catch.
    QCOMPARE(opened, QStringList({ "C-4", "C-4", "C-4", "C-1", "C-5", "C-7", "C-8", "C-6" }));
}

void tst_StatsFigures::aBagIsNoFishAndTheFirstRecordedWinsATie()
{
    // GIVEN 25 bluegills weighed together, heavier than any one fish of the log, and a walleye as
    // heavy as the heaviest, caught earlier but recorded later
    using CatchFixtures::quoted;
    CatchFixtures::insertCatch(*m_folder, 10,
        { { QStringLiteral("Species"), quoted(QStringLiteral("Bluegill")) },
            { QStringLiteral("CatchType"), quoted(QStringLiteral("Multiple Fish")) },
            { QStringLiteral("Pounds"), QStringLiteral("8") }, { QStringLiteral("Ounces"), QStringLiteral("12") },
            { QStringLiteral("Qty"), QStringLiteral("25") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2024-06-01'") } });
    CatchFixtures::insertCatch(*m_folder, 11,
        { { QStringLiteral("Species"), quoted(QStringLiteral("Walleye")) },
            { QStringLiteral("CatchType"), quoted(QStringLiteral("Single Fish")) },
            { QStringLiteral("Pounds"), QStringLiteral("7") }, { QStringLiteral("Ounces"), QStringLiteral("15") },
            { QStringLiteral("Qty"), QStringLiteral("1") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2023-05-01'") } });

    // WHEN the bests are worked out
    const PersonalBests bests = workOutFigures(CatchLog::read(), StatsChoice::allTime()).bests;

    // THEN the heaviest bluegill is still the one fish of 1 lb 4 oz, the 25 are the biggest bag,
    // and the walleye recorded first stays the heaviest
    QStringList heaviest;
    for (const BestCatch &caught : bests.heaviest)
        heaviest << caught.species + QLatin1Char(' ') + caught.catchId;
    QCOMPARE(heaviest, QStringList({ "Bluegill C-1", "Cobia C-5", "Walleye C-7" }));
    QCOMPARE(bests.biggestBags.size(), std::size_t(2));
    QCOMPARE(bests.biggestBags[0].catchId, QStringLiteral("C-10"));
    QCOMPARE(bests.biggestBags[0].fish, 25);
    QCOMPARE(bests.biggestBags[0].ounces, 8 * 16 + 12);
}

void tst_StatsFigures::inMetricUnitsTheBestsWeighInKilogramsAsTyped()
{
    // GIVEN the heaviest cobia (31 lb 8 oz) typed as 14.285 kg, and the heaviest walleye's typed
    // 3 kg left behind when it was changed to 7 lb 15 oz
    m_folder->exec(QStringLiteral("INSERT INTO tblMetricMeasures (MainID, WeightGrams) VALUES (5, 14285), (7, 3000);"));

    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::allTime());

    // THEN in metric units each weight is in kilograms: as typed, else its image
    QStringList lines;
    for (const BestsLine &line : bestsLines(figures.bests, metricUnits))
        lines << line.cells.mid(0, 4).join(QLatin1Char('|'));
    QCOMPARE(lines,
        QStringList({
            "Most fish in one day|||13 (2 catches)",
            "Best month|||15 (4 catches)",
            "Biggest multi-fish catch|Bluegill|0.26 kg|12",
            "Heaviest fish|Bluegill|0.57 kg|1",
            "Heaviest fish|Cobia|14.285 kg|1",
            "Heaviest fish|Walleye|3.6 kg|1",
            "Biggest bag|Bluegill|0.48 kg|3",
            "Biggest bag|Mackerel - Spanish|0.99 kg|6",
        }));
    // AND in imperial units as stored
    QCOMPARE(bestsLines(figures.bests).at(4).cells.at(2), QStringLiteral("31 lb 8 oz"));
}

void tst_StatsFigures::waterTemperaturesAlsoCountInBandsOfDegreesCelsius()
{
    // 30 °F is -1.1 °C, in the band from -2.
    CatchFixtures::insertCatch(*m_folder, 10, { { QStringLiteral("WaterTemp"), QStringLiteral("30") } });

    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::allTime());

    // 45 °F is 7.2 °C, 48 is 8.9, 55 is 12.8, 71 and 72 are 21.7 and 22.2, 78 to 80 are 25.6 to 26.7;
    // rounded to the degree, in bands of two.
    QStringList bands;
    for (const TemperatureBand &band : figures.waterTempsCelsius)
        bands << QStringLiteral("%1: %2/%3").arg(band.from).arg(band.tally.catches).arg(band.tally.fish);
    QCOMPARE(bands,
        QStringList({ "-2: 1/1", "0: 0/0", "2: 0/0", "4: 0/0", "6: 1/1", "8: 1/1", "10: 0/0", "12: 1/3", "14: 0/0",
            "16: 0/0", "18: 0/0", "20: 0/0", "22: 2/13", "24: 0/0", "26: 3/3" }));
    QCOMPARE(figures.waterTempNotGiven, tally(1, 6));
}

void tst_StatsFigures::lengthsReleasesAndSpotsOfTheLog()
{
    // GIVEN lengths and releases on some of the nine, a bag's longest fish, and a walleye measured
    // but not weighed at the same lake written otherwise
    using CatchFixtures::quoted;
    CatchFixtures::insertCatch(*m_folder, 10,
        { { QStringLiteral("Species"), quoted(QStringLiteral("Walleye")) },
            { QStringLiteral("Pounds"), QStringLiteral("0") }, { QStringLiteral("Ounces"), QStringLiteral("0") },
            { QStringLiteral("Location"), quoted(QStringLiteral("LAKE ERIE")) },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2024-06-01'") } });
    m_folder->exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released) VALUES (1, 200, 1), "
                                  "(2, 500, 0), (7, 620, NULL), (4, 210, 10), (10, 700, NULL)"));

    // WHEN the figures of all time are worked out
    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::allTime());

    // THEN the longest fish are single fish; the unweighed walleye is the longest, never the heaviest
    const auto rows = [](const FigureTable &table) {
        QStringList lines;
        for (const QStringList &row : table.rows)
            lines << row.join(QLatin1Char('|'));
        return lines;
    };
    QCOMPARE(rows(longestFishTable(figures, LengthUnit::Centimetres)),
        QStringList({ "Bluegill|20.0 cm|12/31/2023|Mill Pond|Cricket", "Walleye|70.0 cm|6/1/2024|LAKE ERIE|Cricket" }));
    QCOMPARE(longestFishTable(figures, LengthUnit::Inches).catchIds, QStringList({ "C-1", "C-10" }));
    QCOMPARE(figures.bests.heaviest.back().catchId, QStringLiteral("C-7"));
    // every species and year once releases are said anywhere, the undated first
    QCOMPARE(rows(releasesTable(figures)),
        QStringList({ "Bluegill|2023|1|1|100%", "Bluegill|2024|12|10|83%", "Bluegill|2025|3|0|0%",
            "Cobia|No date|1|0|0%", "Cobia|2024|2|0|0%", "Mackerel - Spanish|2024|6|0|0%", "Walleye|2024|3|0|0%" }));
    // a lake however written is one spot; ties go to the first bait by name and the earlier month
    QCOMPARE(rows(spotsTable(figures)),
        QStringList({ "Mill Pond|3|16|Cricket|January", "Tampa Bay|1|6|Shrimp|March", "Destin Pass|3|3|Squid|January",
            "Lake Erie|3|3|Crankbait|January" }));
}

void tst_StatsFigures::choicesTakeTheirCatches_data()
{
    QTest::addColumn<StatsChoice>("choice");
    QTest::addColumn<Tally>("total");

    QTest::newRow("all time, both") << StatsChoice::allTime() << tally(9, 27);
    QTest::newRow("all time, fresh") << StatsChoice::allTime(Water::Fresh) << tally(5, 18);
    QTest::newRow("all time, salt (the undated one too)") << StatsChoice::allTime(Water::Salt) << tally(4, 9);
    // A year runs from its first day to its last, both included: 2024-01-01 and 2024-12-31 are in,
    // 2023-12-31 and 2025-01-01 are not, and neither is the catch without a date.
    QTest::newRow("2024") << StatsChoice::ofYear(2024) << tally(6, 22);
    QTest::newRow("2023") << StatsChoice::ofYear(2023) << tally(1, 1);
    QTest::newRow("2025") << StatsChoice::ofYear(2025) << tally(1, 3);
    QTest::newRow("2024, fresh") << StatsChoice::ofYear(2024, Water::Fresh) << tally(3, 14);
    QTest::newRow("2024, salt") << StatsChoice::ofYear(2024, Water::Salt) << tally(3, 8);
    QTest::newRow("a year without catches") << StatsChoice::ofYear(2019) << tally(0, 0);
    QTest::newRow("range, both ends on catches")
        << StatsChoice::range({ 2024, 1, 11 }, { 2024, 3, 10 }) << tally(4, 20);
    QTest::newRow("range, a day in from each") << StatsChoice::range({ 2024, 1, 12 }, { 2024, 3, 9 }) << tally(1, 1);
    QTest::newRow("range of one day") << StatsChoice::range({ 2024, 1, 11 }, { 2024, 1, 11 }, Water::Fresh)
                                      << tally(1, 12);
    QTest::newRow("range the wrong way round") << StatsChoice::range({ 2024, 3, 10 }, { 2024, 1, 11 }) << tally(0, 0);
}

void tst_StatsFigures::choicesTakeTheirCatches()
{
    QFETCH(StatsChoice, choice);
    QFETCH(Tally, total);
    const StatsFigures figures = workOutFigures(CatchLog::read(), choice);
    QCOMPARE(figures.total, total);
    // Every chart counts the same catches.
    Tally inMonths;
    for (const MonthFigure &month : figures.months) {
        for (const Tally &part : { month.fresh, month.salt, month.other }) {
            inMonths.catches += part.catches;
            inMonths.fish += part.fish;
        }
    }
    QCOMPARE(inMonths.catches + figures.undated.catches, total.catches);
    QCOMPARE(inMonths.fish + figures.undated.fish, total.fish);
}

void tst_StatsFigures::aYearShowsItsTwelveMonths()
{
    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::ofYear(2024, Water::Salt));
    QCOMPARE(figures.months.size(), std::size_t(12));
    for (int month = 1; month <= 12; ++month) {
        QCOMPARE(figures.months[std::size_t(month - 1)].year, 2024);
        QCOMPARE(figures.months[std::size_t(month - 1)].month, month);
        QCOMPARE(figures.months[std::size_t(month - 1)].fresh, tally(0, 0));
    }
    QCOMPARE(figures.months[0].salt, tally(2, 2));
    QCOMPARE(figures.months[2].salt, tally(1, 6));
    QCOMPARE(figures.months[11].salt, tally(0, 0));
}

void tst_StatsFigures::bestsFollowTheChoice()
{
    // In 2024's freshwater: catches 2, 4 and 7.
    const StatsFigures figures = workOutFigures(CatchLog::read(), StatsChoice::ofYear(2024, Water::Fresh));
    const PersonalBests &bests = figures.bests;
    QCOMPARE(bests.heaviest.size(), std::size_t(1));
    QCOMPARE(bests.heaviest[0].catchId, QStringLiteral("C-7")); // the 1 lb 4 oz bluegill is of 2023
    QCOMPARE(bests.biggestBags.size(), std::size_t(1));
    QCOMPARE(bests.biggestBags[0].catchId, QStringLiteral("C-4"));
    QVERIFY(bests.mostFishInADay.has_value());
    QCOMPARE(bests.mostFishInADay->date, QDate(2024, 1, 11));
    QCOMPARE(bests.mostFishInADay->tally, tally(1, 12));
    QVERIFY(bests.bestMonth.has_value());
    QCOMPARE(bests.bestMonth->month, 1);
    QCOMPARE(bests.bestMonth->tally, tally(2, 13));
    QCOMPARE(bests.biggestMultiFishCatch->catchId, QStringLiteral("C-4"));

    // In 2025: one catch of three, the biggest multi-fish catch and the whole best day.
    const PersonalBests later = workOutFigures(CatchLog::read(), StatsChoice::ofYear(2025)).bests;
    QCOMPARE(later.biggestMultiFishCatch->catchId, QStringLiteral("C-8"));
    QCOMPARE(later.mostFishInADay->date, QDate(2025, 1, 1));

    // 2023's one catch is a single fish: no multi-fish catch.
    QVERIFY(!workOutFigures(CatchLog::read(), StatsChoice::ofYear(2023)).bests.biggestMultiFishCatch);
}

void tst_StatsFigures::aCatchWithoutWaterTypeOrQuantity()
{
    // Counted in both waters only, and as one fish: a catch holds at least the fish it records.
    CatchFixtures::insertCatch(*m_folder, 10,
        { { QStringLiteral("WaterType"), QStringLiteral("NULL") }, { QStringLiteral("Qty"), QStringLiteral("NULL") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2024-02-01'") } });
    const CatchLog log = CatchLog::read();
    const StatsFigures both = workOutFigures(log, StatsChoice::allTime());
    QCOMPARE(both.total, tally(10, 28));
    QCOMPARE(both.months[2].other, tally(1, 1)); // February 2024
    QCOMPARE(workOutFigures(log, StatsChoice::allTime(Water::Fresh)).total, tally(5, 18));
    QCOMPARE(workOutFigures(log, StatsChoice::allTime(Water::Salt)).total, tally(4, 9));
}

void tst_StatsFigures::anEmptyLogGivesNoFigures()
{
    startEmptyLog(m_folder);
    const CatchLog log = CatchLog::read();
    QVERIFY(log.facts().empty());
    QVERIFY(log.years().isEmpty());
    const StatsFigures figures = workOutFigures(log, StatsChoice::allTime());
    QCOMPARE(figures.total, tally(0, 0));
    QVERIFY(figures.months.empty());
    QVERIFY(figures.topSpecies.empty());
    QVERIFY(figures.waterTemps.empty());
    QVERIFY(bestsLines(figures.bests).empty());
}

void tst_StatsFigures::aLargeLogReadInPartsIsTheLogInRecordOrder()
{
    // Thousands of rows come in parts made facts side by side: a part that meets the species in
    // another order than the log does, the first and last day in parts of their own, all as one
    // read of the whole log would give.
    constexpr int catches = 20000;
    startEmptyLog(m_folder);
    CatchFixtures::insertCatch(*m_folder, 1);
    m_folder->exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO tblMain (ID, CatchID, WaterType, Location, CatchType, Species, Pounds, Ounces, CaughtDate,"
        " TimeOfDay, Rod, Reel, Bait, Boat, Weather, Wind, OSTemp, WaterTemp, Depth, Qty, Notes) "
        "SELECT i, 'C-' || i, WaterType, Location, CatchType,"
        " CASE i % 3 WHEN 1 THEN Species WHEN 2 THEN 'Yellow Perch' ELSE 'Walleye' END, Pounds, Ounces,"
        " CASE i WHEN 12000 THEN '2030-01-02' WHEN 19999 THEN '1999-03-04' ELSE CaughtDate END, TimeOfDay, Rod,"
        " Reel, Bait, Boat, Weather, Wind, OSTemp, WaterTemp, Depth, Qty, Notes FROM tblMain, n WHERE ID = 1")
                       .arg(catches));

    const CatchLog log = CatchLog::read();

    QCOMPARE(int(log.facts().size()), catches);
    QCOMPARE(log.speciesNames(),
        QStringList({ QStringLiteral("Bluegill"), QStringLiteral("Yellow Perch"), QStringLiteral("Walleye") }));
    for (int i = 0; i < catches; ++i) {
        const CatchFact &fact = log.facts()[std::size_t(i)];
        const int id = i + 1;
        const QString species = id % 3 == 1 ? QStringLiteral("Bluegill")
            : id % 3 == 2                   ? QStringLiteral("Yellow Perch")
                                            : QStringLiteral("Walleye");
        QCOMPARE(fact.id, qint64(id));
        QCOMPARE(log.speciesNames().at(fact.species), species);
    }
    QCOMPARE(log.firstDate(), QDate(1999, 3, 4));
    QCOMPARE(log.lastDate(), QDate(2030, 1, 2));
    QCOMPARE(log.years().size(), 3);
}

QTEST_GUILESS_MAIN(tst_StatsFigures)
#include "tst_StatsFigures.moc"
