/*
 * Drives the statistics window against a log of nine catches set up again for each test, and
 * checks the figures, charts, tables, printouts and saved files it gives. A test makes a choice
 * through a combo box, a date or setChoice, then reads window.figures() and the widgets found by
 * their fixed names. Hooks, scripted message boxes and file or printer choosers stand where a
 * person would have to act. The window reads the log while it is being built, so a change to the
 * log must come before that or be announced through CatchChanges.
 */
#include "frmStats.h"

#include "StatsFixture.h"
#include "StatsTesting.h"

#include "FindControl.h"
#include "PdfText.h"
#include "ScriptedMessageBoxes.h"
#include "TestPhotos.h"

#include "CatchPhotos.h"
#include "Fishbait.h"
#include "PhotoViewer.h"

#include "ShellHooks.h"
#include "UnitChoice.h"

#include <QAccessible>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

// The statistics window over the nine catches of StatsFixture.h.
class tst_frmStats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anEmptyLogSaysSoAndPrintsNothing();
    void periodListHoldsTheYearsWithCatches();
    void choicesRefigureEverythingAtOnce();
    void anEmptyPeriodSaysSoInPlaceOfTheCharts();
    void chartsShowTheFiguresWithExactTips();
    void aChartWithNothingToDrawSaysSo();
    void everyChartGivesItsFiguresToAScreenReader();
    void doubleClickOnABestOpensItsCatch();
    void eachBestShowsItsCatchsFirstPhoto();
    void aChangedCatchIsTakenIn();
    void aChangeOfUnitsRedrawsWithoutReadingTheLog();
    void printsAndSavesAsPdfWhatIsChosen();
    void savesTheChartInViewAsPng();

private:
    // Filled by startEmptyLog, which takes the pointer itself; a test that calls it again swaps
    // the nine catches of init for an empty log.
    std::unique_ptr<TestProgramFolder> m_folder;
    // Replies are queued with answer() before the call that raises the box, and shown keeps the
    // boxes that came up, so an empty shown proves that nothing was reported.
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

namespace {

QStringList periodItems(const frmStats &window)
{
    QStringList items;
    const auto *period = control<QComboBox>(window, "cboPeriod");
    for (int i = 0; i < period->count(); ++i)
        items << period->itemText(i);
    return items;
}

// Asks isVisibleTo rather than isVisible, so the answer depends on the label's own state in the
// window and not on whether the window is on screen. An empty string means the label is hidden.
QString emptyText(const frmStats &window)
{
    const auto *label = control<QLabel>(window, "lblEmpty");
    return label->isVisibleTo(&window) ? label->text() : QString();
}

// Raises the series' own hovered signal in place of moving a mouse, then reads the tip the window
// put up in answer. It passes the first bar set, yet the tips expected below give the figures of
// both sets.
QString tipFor(QAbstractBarSeries *series, int index)
{
    emit series->hovered(true, index, series->barSets().first());
    return QToolTip::text();
}

// Copies the bars out in category order, so a whole series can be compared at once and a failure
// shows the list.
QList<qreal> valuesOf(const QBarSet *set)
{
    QList<qreal> values;
    for (int i = 0; i < set->count(); ++i)
        values << set->at(i);
    return values;
}

} // namespace

void tst_frmStats::init()
{
    // The hooks outlive a test, and some tests install lambdas that capture their local variables
    // by reference. Clearing them here keeps a later window from calling into a test that has
    // returned.
    shellHooks() = {};
    startEmptyLog(m_folder);
    insertNineCatches(*m_folder);
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
}

void tst_frmStats::cleanup()
{
    // Released in the reverse of the order in which init set them up.
    m_boxes.reset();
    m_folder.reset();
}

void tst_frmStats::anEmptyLogSaysSoAndPrintsNothing()
{
    // Must come before the window is built, because the window takes its figures from the log at
    // that moment.
    startEmptyLog(m_folder);
    frmStats window;
    window.show();
    QCOMPARE(emptyText(window), QStringLiteral("There are no catches in your log yet."));
    QVERIFY(!control<QWidget>(window, "tabStats")->isVisible());
    QVERIFY(!control<QPushButton>(window, "cmdPrint")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "cmdSavePdf")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "cmdSavePng")->isEnabled());

    QTemporaryDir dir;
    // The reply is queued first because saveAsPdf raises its box before it returns.
    m_boxes->answer(MessageAnswer::Ok);
    QVERIFY(!window.saveAsPdf(dir.filePath(QStringLiteral("nothing.pdf"))));
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(describe(m_boxes->shown.first()),
        describe(
            { QStringLiteral("No Catch records were found! "), QStringLiteral("Creelix"), MessageIcon::Exclamation }));
    // A refused save must leave nothing behind, not even an empty file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void tst_frmStats::periodListHoldsTheYearsWithCatches()
{
    frmStats window;
    // The years run from the newest to the oldest between the two fixed entries. The catch without
    // a date adds no year, though All time still counts it.
    QCOMPARE(periodItems(window), QStringList({ "All time", "2025", "2024", "2023", "From - To" }));
    QVERIFY(!control<QDateEdit>(window, "datFrom")->isEnabled());
}

void tst_frmStats::choicesRefigureEverythingAtOnce()
{
    frmStats window;
    QCOMPARE(window.figures().total, tally(9, 27));
    auto *period = control<QComboBox>(window, "cboPeriod");
    auto *water = control<QComboBox>(window, "cboWater");

    period->setCurrentIndex(period->findText(QStringLiteral("2024")));
    QCOMPARE(window.figures().total, tally(6, 22));
    // The greyed days say what the year takes in.
    QCOMPARE(control<QDateEdit>(window, "datFrom")->date(), QDate(2024, 1, 1));
    QCOMPARE(control<QDateEdit>(window, "datTo")->date(), QDate(2024, 12, 31));
    // A chosen year gives all its twelve months, although only January, March and December 2024
    // have catches; the months without any count as zero.
    QCOMPARE(window.figures().months.size(), std::size_t(12));
    QCOMPARE(control<QLabel>(window, "lblSummary")->text(),
        QStringLiteral("6 catches (records), 22 fish (quantity summed)"));
    water->setCurrentIndex(water->findText(QStringLiteral("Freshwater")));
    QCOMPARE(window.figures().total, tally(3, 14));
    QCOMPARE(window.figures().bests.heaviest.size(), std::size_t(1));
    QCOMPARE(control<QTableWidget>(window, "lvBests")->rowCount(), 5);

    // From - To takes both days given.
    period->setCurrentIndex(period->findText(QStringLiteral("From - To")));
    QVERIFY(control<QDateEdit>(window, "datFrom")->isEnabled());
    // Drops the Freshwater choice before the dates are tried, or the saltwater catches in the
    // range would stay left out of the totals.
    water->setCurrentIndex(0);
    control<QDateEdit>(window, "datFrom")->setDate(QDate(2024, 1, 11));
    control<QDateEdit>(window, "datTo")->setDate(QDate(2024, 3, 10));
    // The catch of 10 March has 6 fish, so it alone makes the difference between 4 catches with 20
    // fish here and 3 with 14 when the range ends a day earlier.
    QCOMPARE(window.figures().total, tally(4, 20));
    control<QDateEdit>(window, "datTo")->setDate(QDate(2024, 3, 9));
    QCOMPARE(window.figures().total, tally(3, 14));

    // One catch is one catch.
    control<QDateEdit>(window, "datTo")->setDate(QDate(2024, 1, 11));
    control<QDateEdit>(window, "datFrom")->setDate(QDate(2024, 1, 1));
    QCOMPARE(window.figures().total, tally(3, 14));
    control<QDateEdit>(window, "datTo")->setDate(QDate(2024, 1, 1));
    QCOMPARE(
        control<QLabel>(window, "lblSummary")->text(), QStringLiteral("1 catch (record), 1 fish (quantity summed)"));

    // A From after the To is said, not worked out; a year past the next cannot be given.
    control<QDateEdit>(window, "datFrom")->setDate(QDate(2024, 3, 1));
    QCOMPARE(window.figures().total, tally(0, 0));
    QCOMPARE(control<QLabel>(window, "lblEmpty")->text(),
        QStringLiteral("The From date is after the To date. Choose a From date on or before the To date."));
    // Only the upper limit is checked, against the current year, so the test holds in whatever
    // year it is run.
    control<QDateEdit>(window, "datTo")->setDate(QDate(6112, 1, 1));
    QVERIFY(control<QDateEdit>(window, "datTo")->date().year() <= QDate::currentDate().year() + 1);
}

void tst_frmStats::anEmptyPeriodSaysSoInPlaceOfTheCharts()
{
    frmStats window;
    window.show();
    window.setChoice(StatsChoice::range({ 2010, 1, 1 }, { 2010, 12, 31 }));
    QCOMPARE(emptyText(window), QStringLiteral("No catches were made in this period and water type."));
    QVERIFY(!control<QPushButton>(window, "cmdPrint")->isEnabled());
    // The only catch of 2023 is a freshwater one, so the year is empty for saltwater and has
    // charts again once the water type is left open.
    window.setChoice(StatsChoice::ofYear(2023, StatsChoice::Water::Salt));
    QCOMPARE(emptyText(window), QStringLiteral("No catches were made in this period and water type."));
    window.setChoice(StatsChoice::ofYear(2023));
    QCOMPARE(emptyText(window), QString());
    QVERIFY(control<QPushButton>(window, "cmdPrint")->isEnabled());
}

void tst_frmStats::chartsShowTheFiguresWithExactTips()
{
    frmStats window;
    window.show();

    QChart *months = window.chartView(StatsChart::Months)->chart();
    QCOMPARE(months->title(), QStringLiteral("Catches per month"));
    auto *stacked = qobject_cast<QStackedBarSeries *>(months->series().first());
    QVERIFY(stacked != nullptr);
    QCOMPARE(stacked->count(), 2);
    QCOMPARE(stacked->barSets()[0]->label(), QStringLiteral("Freshwater"));
    // One value for each month from December 2023 to January 2025, with zeros for the months
    // between that have no catch. The freshwater bars add up to 5 and the saltwater bars to 3; the
    // ninth catch has no date and is counted in the axis title instead.
    QCOMPARE(valuesOf(stacked->barSets()[0]), QList<qreal>({ 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1 }));
    QCOMPARE(valuesOf(stacked->barSets()[1]), QList<qreal>({ 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    auto *monthAxis = qobject_cast<QBarCategoryAxis *>(months->axes(Qt::Horizontal).first());
    QCOMPARE(monthAxis->categories().first(), QStringLiteral("Dec 2023"));
    QCOMPARE(monthAxis->titleText(), QStringLiteral("Month (1 catch without a date)"));
    QCOMPARE(months->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Catches (records)"));
    QCOMPARE(tipFor(stacked, 1), QStringLiteral("January 2024: 4 catches, 15 fish (2 freshwater, 2 saltwater)"));

    // Species by fish, the most at the top, the catches beside.
    QChart *species = window.chartView(StatsChart::Species)->chart();
    auto *rows = qobject_cast<QHorizontalBarSeries *>(species->series().first());
    QVERIFY(rows != nullptr);
    // Horizontal bars are drawn from the bottom up, so the categories run from the fewest fish to
    // the most and the last one, Bluegill, stands at the top.
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(species->axes(Qt::Vertical).first())->categories(),
        QStringList({ "Walleye", "Cobia", "Mackerel - Spanish", "Bluegill" }));
    QCOMPARE(valuesOf(rows->barSets()[0]), QList<qreal>({ 2, 3, 6, 16 }));
    QCOMPARE(valuesOf(rows->barSets()[1]), QList<qreal>({ 2, 3, 1, 3 }));
    QCOMPARE(tipFor(rows, 3), QStringLiteral("Bluegill: 16 fish in 3 catches"));

    // The wind rose goes round from north and closes on it again.
    QChart *wind = window.chartView(StatsChart::Wind)->chart();
    auto *rose = qobject_cast<QAreaSeries *>(wind->series().first());
    QVERIFY(rose != nullptr);
    QList<qreal> round;
    for (const QPointF &point : rose->upperSeries()->points())
        round << point.y();
    // Eight directions clockwise from north, then north once more to close the outline. Without
    // the repeated 3 they add up to 8, and the catch without a direction makes nine.
    QCOMPARE(round, QList<qreal>({ 3, 1, 1, 0, 1, 0, 1, 1, 3 }));
    QCOMPARE(wind->axes(Qt::Horizontal).first()->titleText(),
        QStringLiteral("Wind direction (1 catch without a direction)"));
    // The point holds the angle in x and the count in y. 44 degrees is not on a direction exactly,
    // so the tip has to take the nearest one, 45 degrees or northeast.
    emit rose->hovered(QPointF(44, 0.8), true);
    QCOMPARE(QToolTip::text(), QStringLiteral("Northeast: 1 catch, 1 fish"));

    QChart *temperatures = window.chartView(StatsChart::WaterTemp)->chart();
    QCOMPARE(temperatures->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Fish (quantity summed)"));
    QVERIFY2(temperatures->axes(Qt::Horizontal)
                 .first()
                 ->titleText()
                 .startsWith(QStringLiteral("Water temperature, \u00b0F")),
        qPrintable(temperatures->axes(Qt::Horizontal).first()->titleText()));
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(temperatures->axes(Qt::Horizontal).first())->categories().first(),
        QStringLiteral("45-49"));
}

void tst_frmStats::aChartWithNothingToDrawSaysSo()
{
    frmStats window;
    window.show();
    // The one catch of 2025 has no clock time, so the chart of hours is empty while the moon chart
    // of the same choice can still be drawn.
    window.setChoice(StatsChoice::ofYear(2025));
    window.showChart(StatsChart::Hours);
    QVERIFY(window.chartInView() == nullptr);
    QVERIFY(!control<QPushButton>(window, "cmdSavePng")->isEnabled());
    bool said = false;
    // The message is looked for by its text among all labels, and only a visible one counts, since
    // the label of another page may exist while hidden.
    for (QLabel *label : window.findChildren<QLabel *>())
        said = said
            || (label->isVisible() && label->text() == QStringLiteral("None of these catches gives a clock time."));
    QVERIFY(said);
    window.showChart(StatsChart::Moon);
    QVERIFY(window.chartInView() == window.chartView(StatsChart::Moon));
    QVERIFY(control<QPushButton>(window, "cmdSavePng")->isEnabled());
}

void tst_frmStats::everyChartGivesItsFiguresToAScreenReader()
{
    // Turns accessibility on as a screen reader would, since none is running during the test.
    QAccessible::setActive(true);
    frmStats window;
    window.show();

    // The chart itself: named by its title, its figures line by line in its description.
    QAccessibleInterface *months = QAccessible::queryAccessibleInterface(window.chartView(StatsChart::Months));
    QCOMPARE(months->text(QAccessible::Name), QStringLiteral("Catches per month"));
    const QStringList lines = months->text(QAccessible::Description).split(QLatin1Char('\n'));
    // The description has a line for each of the 14 months, those without a catch included, so it
    // matches the bars one for one.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("December 2023: Freshwater 1, Saltwater 0"));
    QCOMPARE(lines.at(1), QStringLiteral("January 2024: Freshwater 2, Saltwater 2"));
    const QString wind
        = QAccessible::queryAccessibleInterface(window.chartView(StatsChart::Wind))->text(QAccessible::Description);
    QVERIFY2(wind.startsWith(QLatin1String("North: Catches (records) 3\nNortheast: Catches (records) 1\n")),
        qPrintable(wind));

    // Checked, a table stands in each chart's place, with named columns, and the choice lasts.
    QVERIFY(!window.figuresTable(StatsChart::Species)->isVisibleTo(&window));
    // A table in place of the chart leaves no chart in view, so chartInView() turns null and
    // saving as PNG is disabled.
    control<QCheckBox>(window, "chkFigures")->click();
    window.showChart(StatsChart::Species);
    QTableWidget *species = window.figuresTable(StatsChart::Species);
    QVERIFY(species->isVisible());
    QVERIFY(window.chartInView() == nullptr);
    QVERIFY(!control<QPushButton>(window, "cmdSavePng")->isEnabled());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(species);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Top 15 species by number of fish"));
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 4);
    QCOMPARE(cells->columnDescription(0), QStringLiteral("Species"));
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Fish (quantity summed)"));
    QCOMPARE(cells->columnDescription(2), QStringLiteral("Catches (records)"));
    // The table begins with the most fish, the reverse of the chart's category list, where
    // Bluegill comes last.
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Bluegill"));
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("16"));
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("3"));

    // A second window, built while the first still exists, starts with the tables showing, so the
    // choice is kept outside the window that made it.
    frmStats again;
    again.show();
    QVERIFY(again.figuresTable(StatsChart::Months)->isVisible());
    // A chart with nothing to draw still says so in place of an empty table.
    again.setChoice(StatsChoice::ofYear(2025));
    again.showChart(StatsChart::Hours);
    QVERIFY(!again.figuresTable(StatsChart::Hours)->isVisible());
}

void tst_frmStats::doubleClickOnABestOpensItsCatch()
{
    QStringList opened;
    // Records the id that would be opened, so the test needs no catch window.
    shellHooks().openCatchRecord = [&](const QString &catchId) { opened << catchId; };
    frmStats window;
    window.show();
    auto *bests = control<QTableWidget>(window, "lvBests");
    auto *tabs = control<QTabWidget>(window, "tabStats");
    tabs->setCurrentWidget(bests);
    QVERIFY(!control<QPushButton>(window, "cmdSavePng")->isEnabled());
    // The cell positions used below come from visualItemRect, so the bests tab must be in front
    // and the window exposed before they are worked out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Row 0 is the day with the most fish, 11 January 2024, with 13 fish in two catches; C-4 is
    // the larger with 12, so it is the one opened. Row 4 is the heaviest cobia, C-5.
    for (int row : { 0, 4 }) {
        const QPoint cell = bests->visualItemRect(bests->item(row, 0)).center();
        QTest::mouseClick(bests->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(bests->viewport(), Qt::LeftButton, {}, cell);
    }
    // The most fish in one day opens that day's biggest catch; the heaviest cobia its catch.
    QCOMPARE(opened, QStringList({ "C-4", "C-5" }));
}

void tst_frmStats::eachBestShowsItsCatchsFirstPhoto()
{
    // GIVEN photos of the heaviest cobia (C-5) and of a cobia that is no best (C-9)
    QVERIFY(TestPhotos::attach(5, { QStringLiteral("cobia.jpg"), QStringLiteral("second.jpg") }));
    QVERIFY(TestPhotos::attach(9, { QStringLiteral("not a best.jpg") }));
    Fishbait fishbait;
    // The id is read back from the stored photos, so the table is compared with what the log
    // holds. Catch 5 has two photos, and only the first may appear.
    const qint64 cobiaPhoto = CatchPhotos(fishbait.conDataBase()).list(5).value().first().photoId;
    QStringList opened;
    shellHooks().openCatchRecord = [&](const QString &catchId) { opened << catchId; };
    frmStats window;
    window.show();
    auto *bests = control<QTableWidget>(window, "lvBests");
    control<QTabWidget>(window, "tabStats")->setCurrentWidget(bests);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int photoColumn = bests->columnCount() - 1;
    QCOMPARE(bests->horizontalHeaderItem(photoColumn)->text(), QStringLiteral("Photo"));

    // THEN the bests of C-5, and only they, show its first photo
    int shown = 0;
    for (int row = 0; row < bests->rowCount(); ++row) {
        const QTableWidgetItem *photo = bests->item(row, photoColumn);
        const bool ofCobia = bests->item(row, 0)->data(Qt::UserRole).toString() == QLatin1String("C-5");
        // An item without a photo gives 0 here, since toLongLong() turns an empty value into 0,
        // and its icon is null.
        QCOMPARE(photo->data(Qt::UserRole).toLongLong(), ofCobia ? cobiaPhoto : 0);
        QCOMPARE(photo->icon().isNull(), !ofCobia);
        shown += ofCobia ? 1 : 0;
    }
    // Without this count the loop would also pass if C-5 were missing from the bests altogether,
    // as every row would then rightly have no photo.
    QCOMPARE(shown, 1);

    // AND a click on it shows it large, as Enter does there; Enter elsewhere still opens the catch
    const int cobiaRow = 4;
    QTest::mouseClick(
        bests->viewport(), Qt::LeftButton, {}, bests->visualItemRect(bests->item(cobiaRow, photoColumn)).center());
    auto viewers = window.findChildren<PhotoViewer *>();
    QCOMPARE(viewers.size(), 1);
    QCOMPARE(viewers.first()->windowTitle(), QStringLiteral("cobia.jpg"));
    // Reads a pixel of the picture itself, since the right title alone would not show that the
    // photo was loaded.
    QCOMPARE(viewers.first()->picture().pixelColor(320, 240).red() > 200, true);
    // Removed so that the single viewer counted after Enter can only be the one Enter opened.
    delete viewers.first();
    bests->setFocus();
    bests->setCurrentCell(cobiaRow, photoColumn);
    QTest::keyClick(bests, Qt::Key_Return);
    QCOMPARE(window.findChildren<PhotoViewer *>().size(), 1);
    // Neither the click nor Enter in the photo column may also open the catch; only Enter in
    // another column does, as the next step shows.
    QVERIFY(opened.isEmpty());
    bests->setCurrentCell(cobiaRow, 0);
    QTest::keyClick(bests, Qt::Key_Return);
    QCOMPARE(opened, QStringList { QStringLiteral("C-5") });
}

void tst_frmStats::aChangedCatchIsTakenIn()
{
    frmStats window;
    CatchFixtures::insertCatch(*m_folder, 10,
        { { QStringLiteral("CaughtDate"), QStringLiteral("'2019-06-01'") },
            { QStringLiteral("Qty"), QStringLiteral("4") } });
    // The row is already in the log, but the window keeps its figures until the change is
    // announced. Then 9 catches and 27 fish become 10 and 31, and 2019 joins the periods.
    QCOMPARE(window.figures().total, tally(9, 27));
    CatchChanges::instance().announce(QStringLiteral("C-10"));
    QCOMPARE(window.figures().total, tally(10, 31));
    QCOMPARE(periodItems(window), QStringList({ "All time", "2025", "2024", "2023", "2019", "From - To" }));

    // The chosen year stays chosen over a change.
    window.setChoice(StatsChoice::ofYear(2024));
    // Deleted directly in SQL, so the window learns of it only from the announcement. C-4 held 12
    // fish, which takes 2024 from 6 catches and 22 fish to 5 and 10.
    m_folder->exec(QStringLiteral("DELETE FROM tblMain WHERE ID = 4;"));
    CatchChanges::instance().announce(QStringLiteral("C-4"));
    QCOMPARE(control<QComboBox>(window, "cboPeriod")->currentText(), QStringLiteral("2024"));
    QCOMPARE(window.figures().total, tally(5, 10));
}

void tst_frmStats::aChangeOfUnitsRedrawsWithoutReadingTheLog()
{
    // GIVEN the heaviest cobia (31 lb 8 oz) typed as 14.285 kg, and the window open in imperial units
    m_folder->exec(QStringLiteral("INSERT INTO tblMetricMeasures (MainID, WeightGrams) VALUES (5, 14285);"));
    frmStats window;
    window.show();
    auto *bests = control<QTableWidget>(window, "lvBests");
    const int cobiaRow = 4;
    QCOMPARE(bests->item(cobiaRow, 2)->text(), QStringLiteral("31 lb 8 oz"));
    // and the log gone from under it: nothing of the change may read it again
    QVERIFY(QFile::remove(m_folder->databasePath()));

    // WHEN metric units are chosen
    chooseUnits(metricUnits);

    // THEN the bests weigh in kilograms, the typed one as typed, and the water temperatures are in
    // degrees Celsius, the bests' catches and places as they were read
    QCOMPARE(bests->item(cobiaRow, 2)->text(), QStringLiteral("14.285 kg"));
    QCOMPARE(bests->item(cobiaRow, 0)->data(Qt::UserRole).toString(), QStringLiteral("C-5"));
    QCOMPARE(bests->item(cobiaRow, 5)->text(), QStringLiteral("Destin Pass"));
    QCOMPARE(bests->item(3, 2)->text(), QStringLiteral("0.57 kg"));
    QChart *temperatures = window.chartView(StatsChart::WaterTemp)->chart();
    QVERIFY2(temperatures->axes(Qt::Horizontal)
                 .first()
                 ->titleText()
                 .startsWith(QStringLiteral("Water temperature, \u00b0C")),
        qPrintable(temperatures->axes(Qt::Horizontal).first()->titleText()));
    // The groups are formed anew for Celsius and not merely relabelled: 45 to 49 degrees
    // Fahrenheit would be about 7.2 to 9.4 degrees Celsius, while the first group is now 6-7.
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(temperatures->axes(Qt::Horizontal).first())->categories().first(),
        QStringLiteral("6-7"));
    QCOMPARE(window.figuresTable(StatsChart::WaterTemp)->item(0, 0)->text(), QStringLiteral("6-7"));
    QCOMPARE(window.figures().total, tally(9, 27));
    // A failed read of the deleted log would be expected to show itself in a message box, so none
    // may have come up.
    QVERIFY(m_boxes->shown.isEmpty());
}

void tst_frmStats::printsAndSavesAsPdfWhatIsChosen()
{
    QTemporaryDir dir;
    frmStats window;
    window.setChoice(StatsChoice::ofYear(2024, StatsChoice::Water::Salt));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    int offeredPages = 0;
    // Stands in for the print dialog. It notes the last page offered, sends the output to a PDF
    // file so that no printer is needed, and returns true to accept.
    window.setPrintChooser([&](QPrinter &printer, QWidget *) {
        offeredPages = printer.toPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    control<QPushButton>(window, "cmdPrint")->click();
    QCOMPARE(offeredPages, 5);
    QCOMPARE(pdfPageCount(printed), 5);
    QVERIFY2(pdfPageText(printed, 1).contains(QStringLiteral("2024, saltwater")), qPrintable(pdfPageText(printed, 1)));

    // The name is given without an ending; the file is then looked for as saved.pdf, so the window
    // has to add it.
    window.setPdfFileChooser([&](QWidget *, const QString &) { return dir.filePath(QStringLiteral("saved")); });
    control<QPushButton>(window, "cmdSavePdf")->click();
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    QCOMPARE(pdfPageCount(saved), 5);
    // The page's text comes back as one run, so a row of the bests is matched as its cells in
    // column order, from the kind of best to the bait.
    QVERIFY(pdfPageText(saved, 5).contains(
        QStringLiteral("Heaviest fish Cobia 31 lb 8 oz 1 1/25/2024 Destin Pass Cut Mullet")));
    QVERIFY(m_boxes->shown.isEmpty());
}

void tst_frmStats::savesTheChartInViewAsPng()
{
    QTemporaryDir dir;
    frmStats window;
    window.show();
    window.showChart(StatsChart::Weather);
    QString suggested;
    // Keeps the suggested name for checking and answers with one that has no ending, so .png must
    // be added on saving.
    window.setPngFileChooser([&](QWidget *, const QString &suggestion) {
        suggested = suggestion;
        return dir.filePath(QStringLiteral("weather"));
    });
    control<QPushButton>(window, "cmdSavePng")->click();
    QVERIFY2(suggested.endsWith(QStringLiteral("weather.png")), qPrintable(suggested));
    const QImage saved(dir.filePath(QStringLiteral("weather.png")));
    QCOMPARE(saved.size(), window.chartView(StatsChart::Weather)->size());

    m_boxes->answer(MessageAnswer::Ok);
    // The folder does not exist, so writing fails; the call must return false and say so in the
    // box answered just above.
    QVERIFY(!window.saveChartPng(dir.filePath(QStringLiteral("no such folder/weather.png"))));
    QVERIFY2(m_boxes->shown.first().text.startsWith(QStringLiteral("The chart was NOT saved! ")),
        qPrintable(m_boxes->shown.first().text));
}

// Supplies main() with a QApplication and runs the private slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_frmStats)
#include "tst_frmStats.moc"
