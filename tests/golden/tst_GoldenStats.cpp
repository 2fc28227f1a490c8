/*
 * Writes the statistics of the golden log as plain lines and compares them with golden files. One
 * test reads the log, works out the figures for a choice, and lists them twice: raw, then as the
 * charts' tables and the table of bests word them. A difference in the raw lines points to the
 * working out, one in the shown lines alone to the wording. The other test saves the printout as
 * PDF and compares its words and their places. CatchLog::read takes no folder, so init has to set
 * one up first.
 */
#include "BestsTable.h"
#include "CatchLog.h"
#include "StatsCharts.h"
#include "StatsChoice.h"
#include "StatsFigures.h"
#include "StatsPrintout.h"

#include "CatchVocabularies.h"

#include "GoldenFile.h"
#include "GoldenLog.h"

#include "TestProgramFolder.h"

#include <QtTest>

// The statistics of the golden log: every figure, each chart's table as a screen reader has it, the
// personal bests as listed, and the printout's pages.
class tst_GoldenStats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void figuresOfAChoiceAreTheGoldenOnes_data();
    void figuresOfAChoiceAreTheGoldenOnes();
    void thePrintoutPrintsTheGoldenPages();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

// Lets a StatsChoice be a column of test data. The macro has to stand outside any namespace and
// ahead of the column's use.
Q_DECLARE_METATYPE(StatsChoice)

namespace {

// Two catches with 13 fish between them give "2/13".
QString tallyText(const Tally &tally)
{
    return QStringLiteral("%1/%2").arg(tally.catches).arg(tally.fish);
}

// An invalid date comes out as empty text, so an undated catch leaves two blanks in a row there.
QString bestText(const BestCatch &best)
{
    return QStringLiteral("%1 %2 %3 oz %4 fish %5 %6 %7")
        .arg(best.catchId, best.species)
        .arg(best.ounces)
        .arg(best.fish)
        .arg(best.date.toString(Qt::ISODate), best.location, best.bait);
}

// The figures as worked out, before any chart or table words them; tallies as catches/fish.
QStringList figureLines(const StatsFigures &figures)
{
    // The order of the lines is part of the golden files, so a new figure changes all of them
    // wherever it is added.
    QStringList lines { QStringLiteral("total ") + tallyText(figures.total),
        QStringLiteral("undated ") + tallyText(figures.undated) };
    // The month is padded to two digits: January 2024 starts "month 2024-01".
    for (const MonthFigure &month : figures.months)
        lines << QStringLiteral("month %1-%2 fresh %3 salt %4 other %5")
                     .arg(month.year)
                     .arg(month.month, 2, 10, QLatin1Char('0'))
                     .arg(tallyText(month.fresh), tallyText(month.salt), tallyText(month.other));
    for (const SpeciesFigure &species : figures.topSpecies)
        lines << QStringLiteral("species %1 %2").arg(species.name, tallyText(species.tally));
    // Hours without a catch get their line too, so a catch counted under the wrong hour shows as
    // two changed lines.
    for (std::size_t hour = 0; hour < figures.hours.size(); ++hour)
        lines << QStringLiteral("hour %1 %2").arg(hour).arg(tallyText(figures.hours.at(hour)));
    // The index is cast to the day part, so the array has to follow the order of the enum. The
    // moon phases below work the same way.
    for (std::size_t part = 0; part < figures.dayParts.size(); ++part)
        lines << QStringLiteral("day part %1 %2")
                     .arg(dayPartName(TimeOfDay::DayPart(part)), tallyText(figures.dayParts.at(part)));
    lines << QStringLiteral("time not given ") + tallyText(figures.timeNotGiven);
    // The tallies carry no names; the vocabulary supplies them by position. It needs at least as
    // many entries as there are tallies, in the same order. The wind takes its names from
    // compassPoints in this way.
    for (std::size_t weather = 0; weather < figures.weather.size(); ++weather)
        lines << QStringLiteral("weather %1 %2")
                     .arg(CatchVocabularies::weather().at(qsizetype(weather)), tallyText(figures.weather.at(weather)));
    lines << QStringLiteral("weather not given ") + tallyText(figures.weatherNotGiven);
    for (std::size_t point = 0; point < figures.wind.size(); ++point)
        lines << QStringLiteral("wind %1 %2")
                     .arg(compassPoints().at(qsizetype(point)), tallyText(figures.wind.at(point)));
    lines << QStringLiteral("wind not given ") + tallyText(figures.windNotGiven);
    for (const TemperatureBand &band : figures.waterTemps)
        lines << QStringLiteral("water %1 %2").arg(band.from).arg(tallyText(band.tally));
    lines << QStringLiteral("water not given ") + tallyText(figures.waterTempNotGiven);
    for (std::size_t phase = 0; phase < figures.moon.size(); ++phase)
        lines << QStringLiteral("moon %1 %2").arg(moonPhaseName(MoonPhase(phase)), tallyText(figures.moon.at(phase)));

    const PersonalBests &bests = figures.bests;
    for (const BestCatch &best : bests.heaviest)
        lines << QStringLiteral("heaviest ") + bestText(best);
    for (const BestCatch &best : bests.biggestBags)
        lines << QStringLiteral("biggest bag ") + bestText(best);
    // These three bests may be absent; they then leave no line at all, not an empty one.
    if (bests.mostFishInADay)
        lines << QStringLiteral("most fish in a day %1 %2 biggest %3")
                     .arg(bests.mostFishInADay->date.toString(Qt::ISODate), tallyText(bests.mostFishInADay->tally),
                         bestText(bests.mostFishInADay->biggest));
    if (bests.bestMonth)
        lines << QStringLiteral("best month %1-%2 %3 biggest %4")
                     .arg(bests.bestMonth->year)
                     .arg(bests.bestMonth->month, 2, 10, QLatin1Char('0'))
                     .arg(tallyText(bests.bestMonth->tally), bestText(bests.bestMonth->biggest));
    if (bests.biggestMultiFishCatch)
        lines << QStringLiteral("biggest multi-fish catch ") + bestText(*bests.biggestMultiFishCatch);
    return lines;
}

// What the window shows of the figures: each chart's table, then the table of bests.
QStringList shownLines(const StatsFigures &figures)
{
    QStringList lines;
    // Follows the order of statsCharts, so reordering the charts changes the golden files.
    for (const StatsChart chart : statsCharts) {
        lines << QStringLiteral("-- ") + chartTitle(chart);
        const ChartTable table = chartTable(chart, figures);
        // A chart without rows is written as the text shown in its place, with no column heads.
        if (table.rows.empty()) {
            lines << chartEmptyText(chart);
            continue;
        }
        lines << table.columns.join(QLatin1Char('\t'));
        for (const QStringList &row : table.rows)
            lines << row.join(QLatin1Char('\t'));
        // The same table once more, now as the single text made from it. Splitting it keeps each
        // of its lines a line of the golden file.
        lines << chartTableText(table).split(QLatin1Char('\n'));
    }
    lines << QStringLiteral("-- Personal Bests") << bestsColumns().join(QLatin1Char('\t'));
    // The ID after the arrow is the catch the line belongs to; it is held beside the cells, so it
    // is written out separately.
    for (const BestsLine &line : bestsLines(figures.bests))
        lines << line.cells.join(QLatin1Char('\t')) + QStringLiteral("\t-> ") + line.catchId;
    return lines;
}

} // namespace

void tst_GoldenStats::init()
{
    // Removes the old folder before building the next, so that the two never exist at once.
    m_folder.reset();
    m_folder = std::make_unique<TestProgramFolder>();
    storeGoldenLog(*m_folder);
}

void tst_GoldenStats::figuresOfAChoiceAreTheGoldenOnes_data()
{
    QTest::addColumn<StatsChoice>("choice");
    QTest::addColumn<QString>("golden");

    // The same log under three choices: no limit, one year, and one kind of water. The year 2024
    // leaves out C-1, from the last day of 2023, and C-15, from the first day of 2025.
    QTest::newRow("all time") << StatsChoice::allTime() << "stats-all-time.txt";
    QTest::newRow("a year") << StatsChoice::ofYear(2024) << "stats-2024.txt";
    QTest::newRow("all time, saltwater") << StatsChoice::allTime(StatsChoice::Water::Salt)
                                         << "stats-all-time-saltwater.txt";
}

void tst_GoldenStats::figuresOfAChoiceAreTheGoldenOnes()
{
    QFETCH(StatsChoice, choice);
    QFETCH(QString, golden);
    const CatchLog log = CatchLog::read();

    const StatsFigures figures = workOutFigures(log, choice);

    // The choice's own description comes first, so its wording is pinned as well.
    QStringList lines { describeChoice(choice) };
    QStringList years;
    for (const int year : log.years())
        years << QString::number(year);
    // Years, first and last day are asked of the log and not of the figures, so they are the same
    // for all three choices. The earliest day stored is C-17's 2022-09-05, the latest C-15's
    // 2025-01-01.
    lines << QStringLiteral("years ") + years.join(QLatin1Char(' '))
          << QStringLiteral("first %1 last %2")
                 .arg(log.firstDate().toString(Qt::ISODate), log.lastDate().toString(Qt::ISODate))
          << figureLines(figures) << shownLines(figures);
    COMPARE_GOLDEN(golden, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void tst_GoldenStats::thePrintoutPrintsTheGoldenPages()
{
    const StatsChoice choice = StatsChoice::allTime();
    // Name, day and paper are fixed here; taken from the user, the clock or the locale, they would
    // make the pages differ from one machine to the next.
    const StatsPrintout printout(workOutFigures(CatchLog::read(), choice),
        { QStringLiteral("Ann Lee"), describeChoice(choice), QStringLiteral("6/2/2007"),
            QPageSize(QPageSize::Letter) });
    // Deleted with its contents when the test returns, so the PDF has to be read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
    QString error;

    // A PDF that was not saved fails here with the reason, before its layout is read.
    QVERIFY2(savePagesPdf(printout.printedPages(), pdf, QStringLiteral("golden"), &error), qPrintable(error));

    COMPARE_GOLDEN(QStringLiteral("stats-printout.txt"), pdfLayout(pdf).toUtf8());
}

QTEST_MAIN(tst_GoldenStats)
#include "tst_GoldenStats.moc"
