/*
 * Builds statistics printouts from a small catch log and checks them in two ways: by the layout
 * the printout reports (pages, blocks, column widths) and by the text read back from the PDF it
 * writes. The path is the same throughout: log, chosen figures, printout, PDF, page text. Each
 * test starts from the nine fixture catches and adds to them or empties the log before building
 * its printout, since the figures are worked out at that moment.
 */
#include "BestsTable.h"
#include "CatchLog.h"
#include "StatsCharts.h"
#include "StatsChoice.h"
#include "StatsPrintout.h"

#include "StatsFixture.h"

#include "PdfText.h"

#include "CatchVocabularies.h"

#include "Paper.h"

#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

// The statistics on paper, written as PDF and read back with the poppler tools.
class tst_StatsPrintout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfHoldsEveryChartAndTheBests();
    void weightsAndTemperaturesArePrintedInTheUnitsGiven();
    void chartsStayWholeOnTheirPage_data();
    void chartsStayWholeOnTheirPage();
    void aChartWithNothingToDrawSaysSo();
    void aLongTableRunsOnUnderItsHeadings();
    void bestsColumnsHoldTheirTextsWhole();
    void noCatchesNoPages();

private:
    // Replaced by init() before each test and each data row, so catches added by one test never
    // reach the next.
    std::unique_ptr<TestProgramFolder> m_folder;
    // One folder for the whole run. Two tests write long.pdf here, which works because each reads
    // its own file back before the next one starts.
    QTemporaryDir m_dir;
};

namespace {

// Reads the log at the time of the call, so a test must insert its catches first. Units are left
// at their default; a test of other units builds its StatsPrintout itself.
StatsPrintout printoutOf(const StatsChoice &choice, const QPageSize &pageSize = QPageSize(QPageSize::Letter))
{
    return StatsPrintout(workOutFigures(CatchLog::read(), choice),
        { QStringLiteral("Ann Lee"), describeChoice(choice), QStringLiteral("6/2/2007"), pageSize });
}

QString written(const StatsPrintout &printout, const QString &pdf)
{
    QString error;
    // QVERIFY returns from a void function and cannot be used in this one, so a failed write ends
    // the whole test program.
    if (!savePagesPdf(printout.printedPages(), pdf, QStringLiteral("test"), &error))
        qFatal("the PDF was not written: %s", qPrintable(error));
    return pdf;
}

// What a line of the table reads as on paper: its cells, the empty ones left out.
QString printed(const BestsLine &line)
{
    QStringList cells = line.cells;
    // An empty cell leaves no text on the page. "Best month", two empty cells, "15 (4 catches)",
    // "January 2024" and two more empty cells read as "Best month 15 (4 catches) January 2024".
    cells.removeAll(QString());
    return cells.join(QLatin1Char(' '));
}

} // namespace

void tst_StatsPrintout::init()
{
    startEmptyLog(m_folder);
    insertNineCatches(*m_folder);
}

void tst_StatsPrintout::pdfHoldsEveryChartAndTheBests()
{
    const StatsPrintout printout = printoutOf(StatsChoice::allTime());
    const QString pdf = written(printout, m_dir.filePath(QStringLiteral("statistics.pdf")));
    // Two charts to a page, then the table.
    QCOMPARE(printout.pageCount(), 5);
    QCOMPARE(pdfPageCount(pdf), 5);

    for (int page = 1; page <= 5; ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.startsWith(QStringLiteral("Statistics and Personal Bests")), qPrintable(text));
        for (const char *header : { "Ann Lee", "All time, both waters", "6/2/2007" })
            QVERIFY2(text.contains(QLatin1String(header)), header);
        QVERIFY2(text.endsWith(QStringLiteral("Page %1 of 5 Creelix v2.0").arg(page)), qPrintable(text));
        // Page numbers count from 1 and charts from 0: page 3 holds charts 4 and 5, page 4 holds 6
        // and 7. Page 5 is the table and has no chart titles to look for.
        if (page <= 4) {
            for (StatsChart chart : { statsCharts[std::size_t(2 * page - 2)], statsCharts[std::size_t(2 * page - 1)] })
                QVERIFY2(text.contains(chartTitle(chart)), qPrintable(chartTitle(chart) + QLatin1String(": ") + text));
        }
    }
    // The charts are drawn as text and lines, so their figures read back too.
    const QString months = pdfPageText(pdf, 1);
    QVERIFY2(months.contains(QStringLiteral("Catches (records)")), qPrintable(months));
    QVERIFY2(months.contains(QStringLiteral("Bluegill")), qPrintable(months));
    QVERIFY2(pdfPageText(pdf, 3).contains(QStringLiteral("NE")), "the wind rose's compass points");

    const QString table = pdfPageText(pdf, 5);
    QVERIFY2(table.contains(QStringLiteral("Personal bests Best Species Weight Fish Date Location Bait")),
        qPrintable(table));
    // Worked out afresh from the same log, so paper and table are compared line by line. The eight
    // are the best day, the best month, the multi-fish catch, three heaviest fish and two bags.
    const std::vector<BestsLine> lines = bestsLines(workOutFigures(CatchLog::read(), StatsChoice::allTime()).bests);
    QCOMPARE(lines.size(), std::size_t(8));
    for (const BestsLine &line : lines)
        QVERIFY2(table.contains(printed(line)), qPrintable(printed(line) + QLatin1String(" in ") + table));
}

void tst_StatsPrintout::weightsAndTemperaturesArePrintedInTheUnitsGiven()
{
    const StatsChoice choice = StatsChoice::allTime();
    const StatsPrintout printout(workOutFigures(CatchLog::read(), choice),
        { QStringLiteral("Ann Lee"), describeChoice(choice), QStringLiteral("6/2/2007"), QPageSize(QPageSize::Letter),
            metricUnits });
    const QString pdf = written(printout, m_dir.filePath(QStringLiteral("metric.pdf")));

    const QString temperatures = pdfPageText(pdf, 4);
    QVERIFY2(temperatures.contains(QStringLiteral("Water temperature, \u00b0C")), qPrintable(temperatures));
    // The catches at 78 to 80 °F are 25.6 to 26.7 °C, which round to 26 and 27 and share one
    // two-degree band.
    QVERIFY2(temperatures.contains(QStringLiteral("26-27")), qPrintable(temperatures));
    const QString table = pdfPageText(pdf, 5);
    // 31 lb 8 oz is 504 oz, at 28.35 g each about 14,288 g, hence 14.29 kg.
    QVERIFY2(table.contains(QStringLiteral("Heaviest fish Cobia 14.29 kg 1 1/25/2024 Destin Pass Cut Mullet")),
        qPrintable(table));
}

void tst_StatsPrintout::chartsStayWholeOnTheirPage_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
}

void tst_StatsPrintout::chartsStayWholeOnTheirPage()
{
    QFETCH(QPageSize, paper);
    const StatsPrintout printout = printoutOf(StatsChoice::allTime(), paper);
    const PageMargins margins;
    // Block boxes are measured in 1440ths of an inch, so the paper height is brought to the same
    // unit: Letter's 11 inches become 15840.
    const int paperHeight = qRound(paper.size(QPageSize::Inch).height() * 1440);
    QList<StatsChart> charts;
    for (const StatsPage &page : printout.pages()) {
        for (const StatsBlock &block : page.blocks) {
            // Below the page header, above the page footer, within the reports' width.
            QVERIFY(block.box.top() >= margins.top + 1011);
            QVERIFY(block.box.bottom() <= paperHeight - margins.bottom - 444);
            QVERIFY(block.box.left() >= margins.left && block.box.right() <= margins.left + 10620);
            if (block.kind == StatsBlock::Kind::Chart)
                charts << block.chart;
        }
        // Starts at the second block, as each is held against the one before it; a page with a
        // single block has nothing to compare.
        for (std::size_t i = 1; i < page.blocks.size(); ++i)
            QVERIFY(!page.blocks[i].box.intersects(page.blocks[i - 1].box));
    }
    // Gathered in page order, so a chart that is missing, printed twice or out of turn fails here.
    QCOMPARE(charts, QList<StatsChart>(statsCharts.cbegin(), statsCharts.cend()));
}

void tst_StatsPrintout::aChartWithNothingToDrawSaysSo()
{
    // 2025's one catch gives no clock time.
    const StatsPrintout printout = printoutOf(StatsChoice::ofYear(2025));
    const QString pdf = written(printout, m_dir.filePath(QStringLiteral("2025.pdf")));
    // At two charts to a page these are the first four charts, and Hours has to be among them.
    const QString text = pdfPageText(pdf, 1) + pdfPageText(pdf, 2);
    // The empty text must follow the title directly; axis labels printed in between would break
    // the match.
    QVERIFY2(text.contains(chartTitle(StatsChart::Hours) + QLatin1Char(' ') + chartEmptyText(StatsChart::Hours)),
        qPrintable(text));
}

void tst_StatsPrintout::aLongTableRunsOnUnderItsHeadings()
{
    // Sixty species, each a heaviest: the table's 62 lines run onto a second page.
    startEmptyLog(m_folder);
    for (int id = 1; id <= 60; ++id) {
        // Ids start at 1 and the vocabulary at 0. Only the species differs, so every catch keeps
        // the fixture's weight and is the heaviest of its kind.
        CatchFixtures::insertCatch(*m_folder, id,
            { { QStringLiteral("Species"), CatchFixtures::quoted(CatchVocabularies::species().at(id - 1)) } });
    }
    const StatsPrintout printout = printoutOf(StatsChoice::allTime());
    int nextLine = 0;
    int tablePages = 0;
    for (const StatsPage &page : printout.pages()) {
        for (const StatsBlock &block : page.blocks) {
            if (block.kind != StatsBlock::Kind::Bests)
                continue;
            QCOMPARE(block.firstLine, nextLine);
            QVERIFY(block.lineCount > 0);
            nextLine += block.lineCount;
            ++tablePages;
        }
    }
    // Sixty heaviest fish plus the best day and the best month; single fish add no bag and no
    // multi-fish line.
    QCOMPARE(nextLine, 62);
    QCOMPARE(tablePages, 2);

    const QString pdf = written(printout, m_dir.filePath(QStringLiteral("long.pdf")));
    QCOMPARE(pdfPageCount(pdf), printout.pageCount());
    const QString last = pdfPageText(pdf, printout.pageCount());
    // "Heaviest fish" right after the headings shows that the rows resume directly beneath them.
    QVERIFY2(last.contains(QStringLiteral(
                 "Personal bests (continued) Best Species Weight Fish Date Location Bait Heaviest fish")),
        qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Heaviest fish Pickerel - Chain 1 lb 4 oz")), qPrintable(last));
}

void tst_StatsPrintout::bestsColumnsHoldTheirTextsWhole()
{
    // GIVEN a best of a long weight and a long place and bait
    const QString place = QStringLiteral("Lake of the Woods north");
    const QString bait = QStringLiteral("Chartreuse jig");
    CatchFixtures::insertCatch(*m_folder, 10,
        { { QStringLiteral("Species"), CatchFixtures::quoted(QStringLiteral("Catfish - Blue")) },
            { QStringLiteral("Pounds"), QStringLiteral("161") }, { QStringLiteral("Ounces"), QStringLiteral("13") },
            { QStringLiteral("Location"), CatchFixtures::quoted(place) },
            { QStringLiteral("Bait"), CatchFixtures::quoted(bait) } });
    const StatsPrintout printout = printoutOf(StatsChoice::allTime());

    // THEN the table keeps to the rule, and every text fits its column with air to spare
    const std::array<int, 7> widths = printout.bestsColumnWidths();
    // The total is fixed, so whatever one column gains the others must give up.
    QCOMPARE(std::accumulate(widths.cbegin(), widths.cend(), 0), PageBands::ruleLength);
    const QFontMetricsF body(paperFont(QStringLiteral("Arial"), 8.25));
    // Text and column widths are compared directly, so paperFont must measure in the unit of the
    // columns. Columns 2, 5 and 6 are Weight, Location and Bait.
    QVERIFY(body.horizontalAdvance(QStringLiteral("161 lb 13 oz")) + 60 < widths[2]);
    // A failure prints all seven widths and then the width of the place, to show which column took
    // the room.
    QVERIFY2(body.horizontalAdvance(place) + 60 < widths[5],
        qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 / %8")
                       .arg(widths[0])
                       .arg(widths[1])
                       .arg(widths[2])
                       .arg(widths[3])
                       .arg(widths[4])
                       .arg(widths[5])
                       .arg(widths[6])
                       .arg(body.horizontalAdvance(place))));
    QVERIFY(body.horizontalAdvance(bait) + 60 < widths[6]);
    const QString pdf = written(printout, m_dir.filePath(QStringLiteral("long.pdf")));
    QString text;
    for (int page = 1; page <= printout.pageCount(); ++page)
        text += pdfPageText(pdf, page);
    QVERIFY2(text.contains(place) && text.contains(bait), qPrintable(text));
}

void tst_StatsPrintout::noCatchesNoPages()
{
    // Two ways to have nothing to print: a log whose catches all fall outside the choice, and a
    // log with no catches at all. Neither may leave a page with only a header and footer.
    QCOMPARE(printoutOf(StatsChoice::ofYear(2019)).pageCount(), 0);
    startEmptyLog(m_folder);
    QCOMPARE(printoutOf(StatsChoice::allTime()).pageCount(), 0);
}

// Fonts and their metrics need a running GUI application, which this main creates.
QTEST_MAIN(tst_StatsPrintout)
#include "tst_StatsPrintout.moc"
