/*
 * Runs a catch list model through filtering, summing, sorting and live changes, and compares the
 * IDs it lists, in order, with hand-worked answers. init() builds a fresh program folder holding
 * the same five catches before each test function and each data row, so a row may change the
 * database without touching the next. The usual path is to load the model from the database, set a
 * filter or sort, and then read catchIds() or summary(). The expected lists rest on the fixture's
 * exact weights, dates, lengths and positions, several of which sit right on a filter's limit, so
 * changing one fixture value can shift answers in many tests.
 */
#include "FoundCatchesModel.h"

#include "DetailColumns.h"

#include "CatchListModel.h"

#include "CatchDetails.h"
#include "Fishbait.h"
#include "Recordset.h"

#include "UnitChoice.h"

#include "CatchFixtures.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

// Lets a FindFilter travel in a QVariant, which addColumn<FindFilter> and QFETCH need. It has to
// stand at global scope and ahead of their use.
Q_DECLARE_METATYPE(FindFilter)

class tst_FoundCatchesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsWhatTheFilterAsksFor_data();
    void findsWhatTheFilterAsksFor();
    void hostileSearchTextFindsWhatItSays_data();
    void hostileSearchTextFindsWhatItSays();
    void typingOnAndBackFindsWhatAFreshSearchFinds();
    void summarySumsTheFoundCatches();
    void metricWeightsFindAndSumAsTheListShowsThem();
    void sortsByTheListsOwnRulesWhileFiltered();
    void sortsByTheDetailsValuesWithBlanksLast_data();
    void sortsByTheDetailsValuesWithBlanksLast();
    void aChangeKeepsTheSort_data();
    void aChangeKeepsTheSort();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

namespace {

// Five catches that set the filters apart.
void insertFixture(const TestProgramFolder &folder)
{
    // The values are pieces of SQL: numbers stand bare and text brings its own single quotes. Text
    // with quote marks or accents goes through quoted() instead. Columns left out fall to
    // insertCatch, and some answers lean on that: catches 3, 4 and 5 name no wind here, yet the
    // wind row expects them under North.
    const auto catchOf = [&](int id, const QMap<QString, QString> &values) { insertCatch(folder, id, values); };
    catchOf(1,
        { { "Location", "'Mill Pond'" }, { "Species", "'Walleye'" }, { "Pounds", "5" }, { "Ounces", "4" },
            { "CaughtDate", "'2024-04-10'" }, { "Bait", "'Jig'" }, { "Weather", "'Clear - Cool'" },
            { "Wind", "'North'" }, { "Notes", "'Big one near the dam'" } });
    catchOf(2,
        { { "Location", quoted(QStringLiteral("M\u00FCller Lake")) }, { "Species", "'Walleye'" }, { "Pounds", "3" },
            { "Ounces", "0" }, { "CaughtDate", "'2024-04-30'" }, { "Bait", "'Minnow'" },
            { "Weather", "'Rain - Light'" }, { "Wind", "'South'" },
            { "Notes", quoted(QStringLiteral("Dan's spot")) } });
    catchOf(3,
        { { "WaterType", "'Saltwater'" }, { "Location", "'Destin Pass'" }, { "CatchType", "'Multiple Fish'" },
            { "Species", "'Cobia'" }, { "Pounds", "12" }, { "Ounces", "3" }, { "CaughtDate", "'2023-06-01'" },
            { "Bait", "'Squid'" }, { "Qty", "3" }, { "Notes", "'100% sure, under_the bridge'" } });
    catchOf(4,
        { { "Location", "'Mill Pond'" }, { "CatchType", "'Multiple Fish'" }, { "Species", "'Bluegill'" },
            { "Pounds", "0" }, { "Ounces", "8" }, { "CaughtDate", "'2024-05-01'" }, { "Qty", "12" },
            { "Notes", quoted(QStringLiteral("said \"huge\"")) } });
    // One ounce lighter than catch 1 and without a date or a details row, so this catch shows how
    // blanks are filtered and sorted.
    catchOf(5,
        { { "Location", "'Mill Pond'" }, { "Species", "'Walleye'" }, { "Pounds", "5" }, { "Ounces", "3" },
            { "CaughtDate", "''" }, { "Notes", "'no date kept'" } });
    // 1 went back and lies 60 km from Mill Pond's spot; 2 was kept; 3 let 2 of its 3 go; 4 kept all
    // 12; 4 and 5 are where the spot of Mill Pond is.
    folder.exec(
        QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) VALUES "
                       "(1, 546, 1, 45.5, -93.0), (2, 400, 0, 47.0, 8.0), (3, 1000, 2, 30.39, -86.51), "
                       "(4, NULL, 0, NULL, NULL);"
                       "INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES ('mill pond', 44.978, -93.265);"));
}

// Every catch, its details read with it, as the window loads them.
void loadWithDetails(FoundCatchesModel &model)
{
    model.load(Fishbait().LoadCatch());
}

FindFilter near(double latitude, double longitude, double km)
{
    // The other fields keep their defaults, which ask for nothing, so only the distance narrows
    // the list.
    FindFilter filter;
    filter.near = NearSpot { { latitude, longitude }, km };
    return filter;
}

QStringList ids(std::initializer_list<int> numbers)
{
    // QStringList compares element by element, so an expected list fixes the order as well as the
    // members. An empty list stands for nothing found.
    QStringList list;
    for (int number : numbers)
        list << QStringLiteral("C-%1").arg(number);
    return list;
}

FindFilter words(const QString &text)
{
    FindFilter filter;
    filter.words = text;
    return filter;
}

} // namespace

void tst_FoundCatchesModel::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    // The fixture needs the folder's database, so it comes after m_folder is made.
    insertFixture(*m_folder);
}

void tst_FoundCatchesModel::cleanup()
{
    // Taken down in the reverse order of init().
    m_boxes.reset();
    m_folder.reset();
}

void tst_FoundCatchesModel::findsWhatTheFilterAsksFor_data()
{
    QTest::addColumn<FindFilter>("filter");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("nothing asked") << FindFilter {} << ids({ 1, 2, 3, 4, 5 });
    QTest::newRow("one word in the notes") << words("dam") << ids({ 1 });
    QTest::newRow("words across columns, each somewhere") << words("walleye jig") << ids({ 1 });
    QTest::newRow("a word nowhere") << words("walleye pike") << ids({});
    QTest::newRow("case and accents") << words("MULLER") << ids({ 2 });
    QTest::newRow("an accent typed") << words(QStringLiteral("M\u00DCLLER")) << ids({ 2 });
    QTest::newRow("the catch ID") << words("c-3") << ids({ 3 });
    // Catches 1 and 5 have the location Mill Pond and the species Walleye, so this text would turn
    // up if the columns were joined without a break.
    QTest::newRow("a word never spans two columns") << words("pondwalleye") << ids({});

    FindFilter filter;
    filter.waterType = QStringLiteral("Saltwater");
    QTest::newRow("water type") << filter << ids({ 3 });
    filter = {};
    filter.catchType = QStringLiteral("Multiple Fish");
    QTest::newRow("catch type") << filter << ids({ 3, 4 });
    filter = {};
    filter.species = { QStringLiteral("Cobia"), QStringLiteral("Bluegill") };
    QTest::newRow("two species") << filter << ids({ 3, 4 });
    filter = {};
    // Catches 1 and 2 lie exactly on the two ends, and catch 4, on 1 May, is one day too late.
    // Catch 5 has an empty date and falls outside once a range is set.
    filter.from = QDate(2024, 4, 10);
    filter.to = QDate(2024, 4, 30);
    QTest::newRow("dates, both ends inclusive; no date is outside") << filter << ids({ 1, 2 });
    filter = {};
    // 5 * 16 + 4 is 84 ounces, exactly the weight of catch 1. Catch 5 at 83 ounces just misses,
    // and catch 3 at 195 passes.
    filter.minimumOunces = 5 * 16 + 4;
    QTest::newRow("weight at least 5 lb 4 oz") << filter << ids({ 1, 3 });
    filter = {};
    filter.location = QStringLiteral("Mill Pond");
    QTest::newRow("location") << filter << ids({ 1, 4, 5 });
    filter = {};
    filter.weather = QStringLiteral("Rain - Light");
    QTest::newRow("weather") << filter << ids({ 2 });
    filter = {};
    filter.wind = QStringLiteral("North");
    QTest::newRow("wind") << filter << ids({ 1, 3, 4, 5 });
    filter = {};
    // Each condition drops a different walleye: catch 5 has no date, and catch 2 weighs 48 ounces
    // against the 80 asked for. Only catch 1 is left.
    filter.species = { QStringLiteral("Walleye") };
    filter.from = QDate(2024, 4, 1);
    filter.to = QDate(2024, 4, 30);
    filter.minimumOunces = 5 * 16;
    QTest::newRow("walleye over 5 lb in April") << filter << ids({ 1 });
    // The filter is not reset here, so the word joins the conditions above. Minnow is the bait of
    // catch 2, which the weight has already ruled out.
    filter.words = QStringLiteral("minnow");
    QTest::newRow("and a word that none of them has") << filter << ids({});

    filter = {};
    // Catches 2 and 4 have a released count of 0 and catch 5 has no details row; none of them
    // counts as released.
    filter.releasedOnly = true;
    QTest::newRow("released only: one fish let go, or some of many") << filter << ids({ 1, 3 });
    filter = {};
    filter.minimumLengthMm = 546;
    QTest::newRow("length at least 546 mm, its own included") << filter << ids({ 1, 3 });
    filter.minimumLengthMm = 547;
    QTest::newRow("length at least 547 mm") << filter << ids({ 3 });
    // Catch 1 is also from Mill Pond, but its own position wins over the spot's and puts it out of
    // reach. The spot is stored as "mill pond", so the match of names must ignore case.
    QTest::newRow("within 1 km of the spot: its catches without a position of their own")
        << near(44.978, -93.265, 1) << ids({ 4, 5 });
    QTest::newRow("within 1 km of a catch's own position") << near(47.0, 8.0, 1) << ids({ 2 });
    QTest::newRow("within 0 km: the very place") << near(30.39, -86.51, 0) << ids({ 3 });
    // The latitudes differ by 0.018 degrees, and at about 111.2 km a degree that is 2.0 km. This
    // row and the next put the limit just below and just above it.
    QTest::newRow("the spot 2.0 km away, within 1.9 km") << near(44.996, -93.265, 1.9) << ids({});
    QTest::newRow("the spot 2.0 km away, within 2.1 km") << near(44.996, -93.265, 2.1) << ids({ 4, 5 });
    filter = near(44.978, -93.265, 100);
    // Catches 4 and 5 are in range through the spot but were not released, which leaves catch 1 at
    // about 60 km.
    filter.releasedOnly = true;
    QTest::newRow("released within 100 km of the spot") << filter << ids({ 1 });
}

void tst_FoundCatchesModel::findsWhatTheFilterAsksFor()
{
    QFETCH(FindFilter, filter);
    QFETCH(QStringList, found);
    FoundCatchesModel model;
    // Attached before the load, so that the resets and row changes of both load() and setFilter()
    // are checked, and a breach fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    loadWithDetails(model);

    model.setFilter(filter);

    QCOMPARE(model.catchIds(), found);
}

void tst_FoundCatchesModel::hostileSearchTextFindsWhatItSays_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("an apostrophe") << QStringLiteral("dan's") << ids({ 2 });
    QTest::newRow("a lone apostrophe") << QStringLiteral("'") << ids({ 2 });
    // As an SQL wildcard this would match every catch; as plain text it stands only in the notes
    // of catch 3.
    QTest::newRow("a percent sign") << QStringLiteral("%") << ids({ 3 });
    QTest::newRow("an underscore") << QStringLiteral("under_the") << ids({ 3 });
    QTest::newRow("a double quote") << QStringLiteral("\"huge\"") << ids({ 4 });
    QTest::newRow("a NUL") << QString(QChar(0)) << ids({});
    QTest::newRow("10,000 characters pasted") << QString(10000, QLatin1Char('a')) << ids({});
    // Blanks hold no word to look for, so they act like an empty search.
    QTest::newRow("only blanks") << QStringLiteral("   ") << ids({ 1, 2, 3, 4, 5 });
}

void tst_FoundCatchesModel::hostileSearchTextFindsWhatItSays()
{
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    FoundCatchesModel model;
    model.load(Fishbait().LoadCatch());
    model.setFilter(words(search));
    QCOMPARE(model.catchIds(), found);
    // The search text must not have changed the log: all five rows are still there.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("5"));
}

void tst_FoundCatchesModel::typingOnAndBackFindsWhatAFreshSearchFinds()
{
    FoundCatchesModel typed;
    typed.load(Fishbait().LoadCatch());
    // The steps first lengthen the text and then shorten it. Shortening has to bring back catches
    // that an earlier step dropped, so a model that only searched its last result would fail on
    // the way back.
    const QStringList steps = { QStringLiteral("m"), QStringLiteral("mi"), QStringLiteral("mil"),
        QStringLiteral("mill"), QStringLiteral("mill d"), QStringLiteral("mill da"), QStringLiteral("mill d"),
        QStringLiteral("mil"), QStringLiteral("m"), QString() };
    for (const QString &text : steps) {
        typed.setFilter(words(text));
        // A new model has no earlier search to lean on, so its answer is the yardstick for the one
        // that was typed into.
        FoundCatchesModel fresh;
        fresh.load(Fishbait().LoadCatch());
        fresh.setFilter(words(text));
        QCOMPARE(typed.catchIds(), fresh.catchIds());
    }
    QCOMPARE(typed.catchIds(), ids({ 1, 2, 3, 4, 5 }));
}

void tst_FoundCatchesModel::summarySumsTheFoundCatches()
{
    FoundCatchesModel model;
    model.load(Fishbait().LoadCatch());
    FindFilter filter;
    filter.location = QStringLiteral("Mill Pond");
    model.setFilter(filter);

    // 5 lb 4 oz + 8 oz + 5 lb 3 oz; 1 + 12 + 1 fish
    const FoundSummary summary = model.summary();
    QCOMPARE(summary.catches, 3);
    // The total counts all loaded catches, not just the found ones.
    QCOMPARE(summary.total, 5);
    QCOMPARE(summary.fish, 14);
    QCOMPARE(summary.totalOunces, 84 + 8 + 83);
    QCOMPARE(summary.heaviestOunces, 84);
    // AND with their details the fish released and the longest follow, in the unit chosen
    QCOMPARE(summaryText(summary),
        QStringLiteral("3 of 5 catches, 14 fish, total weight 10 lb 15 oz, heaviest 5 lb 4 oz, 1 released, "
                       "longest 21.5 in"));
    // Changes only how the length is written: 546 mm is 21.5 in or 54.6 cm. The weights stay in
    // pounds and ounces.
    model.setLengthUnit(LengthUnit::Centimetres);
    QCOMPARE(summaryText(model.summary()),
        QStringLiteral("3 of 5 catches, 14 fish, total weight 10 lb 15 oz, heaviest 5 lb 4 oz, 1 released, "
                       "longest 54.6 cm"));
}

void tst_FoundCatchesModel::metricWeightsFindAndSumAsTheListShowsThem()
{
    // GIVEN catch 5 typed as 2.345 kg (stored as 5 lb 3 oz, whose image is 2.35 kg) and the weight in
    // kilograms
    m_folder->exec(QStringLiteral("INSERT INTO tblMetricMeasures (MainID, WeightGrams) VALUES (5, 2345);"));
    // The choice is made outside the model, which is not handed the units and has to follow them
    // itself.
    chooseUnits(metricUnits);
    FoundCatchesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.load(Fishbait().LoadCatch());
    QCOMPARE(model.headerData(CatchListModel::Pounds, Qt::Horizontal).toString(), QStringLiteral("Weight (kg)"));

    // THEN a least weight in grams finds by the kilograms shown: 2.38, 1.36, 5.53, 0.23 and 2.345
    FindFilter least;
    // Catch 5 is kept out by its typed 2345 g. Judged by its pounds and ounces, 83 ounces or about
    // 2353 g, it would wrongly pass.
    least.minimumGrams = 2350;
    model.setFilter(least);
    QCOMPARE(model.catchIds(), ids({ 1, 3 }));
    least.minimumGrams = 2345;
    model.setFilter(least);
    QCOMPARE(model.catchIds(), ids({ 1, 3, 5 }));

    // AND the summary sums them as shown
    FindFilter millPond;
    // The sum takes the figures as displayed: 2.38 + 0.23 + 2.345 = 4.955 kg. Converting the 175
    // ounces in one go would give about 4.96 kg. The length stays in inches, since setLengthUnit
    // is not called here.
    millPond.location = QStringLiteral("Mill Pond");
    model.setFilter(millPond);
    QCOMPARE(summaryText(model.summary()),
        QStringLiteral(
            "3 of 5 catches, 14 fish, total weight 4.955 kg, heaviest 2.38 kg, 1 released, longest 21.5 in"));

    // AND back in imperial units the list's columns and the summary follow at once
    QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    chooseUnits(imperialUnits);
    QCOMPARE(headings.size(), 1);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(model.headerData(CatchListModel::Pounds, Qt::Horizontal).toString(), QStringLiteral("Pounds"));
    // Row 0 is catch 1. Its cell goes from kilograms back to whole pounds, without the 4 ounces.
    QCOMPARE(model.index(0, CatchListModel::Pounds).data().toString(), QStringLiteral("5"));
    QCOMPARE(summaryText(model.summary()),
        QStringLiteral("3 of 5 catches, 14 fish, total weight 10 lb 15 oz, heaviest 5 lb 4 oz, 1 released, "
                       "longest 21.5 in"));
}

void tst_FoundCatchesModel::sortsByTheListsOwnRulesWhileFiltered()
{
    FoundCatchesModel model;
    model.load(Fishbait().LoadCatch());
    FindFilter filter;
    filter.species = { QStringLiteral("Walleye"), QStringLiteral("Cobia") };
    model.setFilter(filter);

    // Pounds by value (12 after 5), not by text; the filter holds through the sort.
    model.sort(CatchListModel::Pounds, Qt::DescendingOrder);
    QCOMPARE(model.catchIds(), ids({ 3, 1, 5, 2 }));
    model.sort(CatchListModel::Date, Qt::AscendingOrder);
    // Catch 5 has no date and comes first when dates ascend, unlike a blank in the details
    // columns, which stays last.
    QCOMPARE(model.catchIds(), ids({ 5, 3, 1, 2 }));
}

void tst_FoundCatchesModel::sortsByTheDetailsValuesWithBlanksLast_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("sorted");
    // Lengths 546, 400 and 1000 mm and none; released Yes, kept, 2 of 3, none; positions at 45.5
    // north, 47.0, 30.39 and Mill Pond's spot at 44.978.
    QTest::newRow("length up") << int(LengthColumn) << true << ids({ 2, 1, 3, 5 });
    QTest::newRow("length down") << int(LengthColumn) << false << ids({ 3, 1, 2, 5 });
    // Catch 3 let two fish go and catch 1 one, so those two swap with the direction. Catch 2,
    // which was kept, is placed like a blank and stays behind them both ways, ahead of catch 5.
    QTest::newRow("released up") << int(ReleasedColumn) << true << ids({ 1, 3, 2, 5 });
    QTest::newRow("released down") << int(ReleasedColumn) << false << ids({ 3, 1, 2, 5 });
    // No catch is blank here: catch 5 takes the latitude of Mill Pond's spot, so the downward
    // order is the exact reverse.
    QTest::newRow("position up") << int(PositionColumn) << true << ids({ 3, 5, 1, 2 });
    QTest::newRow("position down") << int(PositionColumn) << false << ids({ 2, 1, 5, 3 });
}

void tst_FoundCatchesModel::sortsByTheDetailsValuesWithBlanksLast()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, sorted);
    FoundCatchesModel model;
    loadWithDetails(model);
    FindFilter filter;
    // Leaves out only catch 4, the bluegill, so the sort runs on a filtered list that still holds
    // catch 5 without details.
    filter.species = { QStringLiteral("Walleye"), QStringLiteral("Cobia") };
    model.setFilter(filter);

    model.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

    QCOMPARE(model.catchIds(), sorted);
}

void tst_FoundCatchesModel::aChangeKeepsTheSort_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("heavier") << QStringLiteral("UPDATE tblMain SET Pounds = 20 WHERE CatchID = 'C-2'")
                             << ids({ 2, 3, 1, 5, 4 });
    QTest::newRow("deleted") << QStringLiteral("DELETE FROM tblMain WHERE CatchID = 'C-1'") << ids({ 3, 5, 2, 4 });
    QTest::newRow("added") << QStringLiteral("INSERT INTO tblMain (CatchID, Pounds, Ounces) VALUES ('C-6', 6, 0)")
                           << ids({ 3, 6, 1, 5, 2, 4 });
}

void tst_FoundCatchesModel::aChangeKeepsTheSort()
{
    QFETCH(QString, change);
    QFETCH(QStringList, sorted);
    // GIVEN the catches sorted by pounds, heaviest first
    FoundCatchesModel model;
    model.load(Fishbait().LoadCatch());
    model.sort(CatchListModel::Pounds, Qt::DescendingOrder);

    // WHEN one catch changes and is taken in, and when the whole log is read again
    m_folder->exec(change);
    // Picks out the ID that the SQL text names; the update of C-2 is what remains when neither of
    // the others is found.
    const QString changed = change.contains(QLatin1String("C-6")) ? QStringLiteral("C-6")
        : change.contains(QLatin1String("C-1"))                   ? QStringLiteral("C-1")
                                                                  : QStringLiteral("C-2");
    // The report is read after the change. For the deleted row the catch is already gone from the
    // log, and takeIn() has to drop it from the list; for the added one it has to place a new
    // catch by the current sort.
    model.takeIn(changed, Fishbait().LoadCatchReport(changed));

    // THEN the list is what a fresh sort of the changed log lists
    FoundCatchesModel fresh;
    fresh.load(Fishbait().LoadCatch());
    fresh.sort(CatchListModel::Pounds, Qt::DescendingOrder);
    QCOMPARE(fresh.catchIds(), sorted);
    QCOMPARE(model.catchIds(), sorted);
    // sort() is not called again, so the order chosen earlier must outlast a full reload.
    model.load(Fishbait().LoadCatch());
    QCOMPARE(model.catchIds(), sorted);
}

// Supplies main(). Because the Q_OBJECT class is declared in this .cpp, its moc output has to be
// included after it.
QTEST_MAIN(tst_FoundCatchesModel)
#include "tst_FoundCatchesModel.moc"
