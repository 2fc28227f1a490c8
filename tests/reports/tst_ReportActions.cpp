/*
 * Runs the report commands on a temporary program folder and checks what the user would get: a
 * message box, or a preview window with the right title and catches. The tests set up a
 * ReportFolder, then scripted message boxes and a FakeHost, and call runReportAction or
 * previewCatchRecords. They then look at the windows the host received, at openReport and at the
 * placed texts of the preview's document. The host is declared after the folder, so it is
 * destroyed first and its previews go while the folder and data access object still exist. Closed
 * previews are deleted late, so flushDeletes comes before a check on which windows remain.
 */
#include "ReportActions.h"
#include "ReportPreview.h"

#include "ReportTestSupport.h"

#include "Pointer.h"
#include "modGlobal.h"

#include "Fishbait.h"
#include "ScriptedMessageBoxes.h"

#include <QtTest>

class tst_ReportActions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nothingToReportSaysSoAndOpensNothing_data();
    void nothingToReportSaysSoAndOpensNothing();
    void eachReportShowsOnlyItsCatches_data();
    void eachReportShowsOnlyItsCatches();
    void choosingAgainAfterASaveShowsTheNewCatchInAFreshWindow();
    void reportsOfDifferentKindsStayOpenTogetherWithTheNameTheyOpenedWith();
    void withoutItsIconTheReportDoesNotOpen();
    void chosenCatchesArePrintedInTheirOrderOnePerPage();
};

namespace {

// The location printed on each page of a preview, in page order.
QStringList pageLocations(const ReportPreview &preview)
{
    // A page without a placed txtLocation adds nothing, so comparing this list with the expected
    // one checks the page count, the order and the choice of catches at once.
    QStringList locations;
    for (const ReportPage &page : allPages(preview.document())) {
        for (const PlacedText &text : page.texts) {
            if (text.item == QStringLiteral("txtLocation"))
                locations << text.text;
        }
    }
    return locations;
}

// Reads lblTitle, the line that carries the angler's name, from the first page; the document must
// have at least one. A missing title gives a null string, which fails the comparison in the
// caller.
QString pageTitle(const ReportPreview &preview)
{
    for (const PlacedText &text : preview.document().page(0).texts) {
        if (text.item == QStringLiteral("lblTitle"))
            return text.text;
    }
    return {};
}

// Gives null when nothing was shown, when the last window has been deleted, and when it is not a
// ReportPreview, so callers check the result before using it.
ReportPreview *lastShown(const FakeHost &host)
{
    return host.shown.empty() ? nullptr : qobject_cast<ReportPreview *>(host.shown.back().data());
}

} // namespace

// QtTest calls this after each test function and data row, failed ones included. The test's locals
// are gone by then, so the flush only has leftover deletions to deliver, and a busy pointer left
// on is blamed on the test that caused it.
void tst_ReportActions::cleanup()
{
    flushDeletes();
    QVERIFY(!ScreenPointer::isBusy());
}

void tst_ReportActions::nothingToReportSaysSoAndOpensNothing_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<bool>("withDataAccess");
    QTest::addColumn<QString>("box");

    // The bracketed part is how describe() writes a box: title, icon, buttons and default button.
    // The space ending each message belongs to the expected text.
    const QString box = QStringLiteral("[Creelix|exclamation|ok|default ok] ");
    QTest::newRow("catch records") << ReportKind::CatchRecords << true << box + "No Catch records were found! ";
    QTest::newRow("freshwater") << ReportKind::Freshwater << true << box + "No Freshwater Catch records were found! ";
    QTest::newRow("saltwater") << ReportKind::Saltwater << true << box + "No Saltwater Catch records were found! ";
    QTest::newRow("species") << ReportKind::Species << true << box + "No Catch records were found! ";
    QTest::newRow("catch records with photos")
        << ReportKind::CatchRecordsWithPhotos << true << box + "No Catch records were found! ";
    // Here the data access object is removed before the report is chosen; the user must get the
    // same box as for an empty table.
    QTest::newRow("no data access object")
        << ReportKind::Saltwater << false << box + "No Saltwater Catch records were found! ";
}

void tst_ReportActions::nothingToReportSaysSoAndOpensNothing()
{
    QFETCH(ReportKind, kind);
    QFETCH(bool, withDataAccess);
    QFETCH(QString, box);
    ReportFolder env;
    ScriptedMessageBoxes boxes;
    // The check runs while the box is being answered, so the pointer must be back to normal before
    // the box appears, not just afterwards. A QVERIFY in a lambda leaves only the lambda, but the
    // failure is still recorded.
    boxes.answer(MessageAnswer::Ok, [] { QVERIFY(!ScreenPointer::isBusy()); });
    if (!withDataAccess)
        objFishbait.reset();
    FakeHost host;

    runReportAction(kind, host);

    // Comes before first(), which must not be called on an empty list; a failed comparison ends
    // the test here.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()), box);
    QVERIFY(host.shown.empty());
    QCOMPARE(host.cascades, 0);
    QVERIFY(rsData == nullptr);
    QVERIFY(openReport(kind) == nullptr);
}

void tst_ReportActions::eachReportShowsOnlyItsCatches_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("locations"); // empty: the report says there is nothing

    // Catch Records does not filter by water type, so the Brackish catch is printed too, and the
    // pages follow the stored order C-1, C-2, C-3.
    QTest::newRow("catch records") << ReportKind::CatchRecords << "Creelix  -  Catch Records"
                                   << QStringList { "Salt Bay", "Odd Marsh", "Sea Reef" };
    QTest::newRow("freshwater") << ReportKind::Freshwater << QString() << QStringList {};
    QTest::newRow("saltwater") << ReportKind::Saltwater << "Creelix  -  Saltwater Catch Record"
                               << QStringList { "Salt Bay", "Sea Reef" };
    // Species are grouped in the order they are first met, not by name. Tarpon comes first with
    // C-1 and C-3, then Snook with C-2; sorting by name would put Odd Marsh first.
    QTest::newRow("species") << ReportKind::Species << "Creelix  -  Catch By Species"
                             << QStringList { "Salt Bay", "Sea Reef", "Odd Marsh" };
    QTest::newRow("catch records with photos, none taken")
        << ReportKind::CatchRecordsWithPhotos << "Creelix  -  Catch Records with Photos"
        << QStringList { "Salt Bay", "Odd Marsh", "Sea Reef" };
}

void tst_ReportActions::eachReportShowsOnlyItsCatches()
{
    QFETCH(ReportKind, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, locations);
    // GIVEN only saltwater catches, and one of a water type that is neither
    ReportFolder env;
    // One row is reused: the loop sets four fields and the others keep the CatchRow defaults.
    CatchRow row;
    for (const auto &[id, water, location, species] :
        std::vector<std::array<QString, 4>> { { "C-1", "Saltwater", "Salt Bay", "Tarpon" },
            { "C-2", "Brackish", "Odd Marsh", "Snook" }, { "C-3", "Saltwater", "Sea Reef", "Tarpon" } }) {
        row.catchId = id;
        row.waterType = water;
        row.location = location;
        row.species = species;
        env.insert(row);
    }
    ScriptedMessageBoxes boxes;
    // An answer is prepared only for the row that expects a box, so a box in another row counts as
    // unexpected.
    if (locations.isEmpty())
        boxes.answer(MessageAnswer::Ok);
    FakeHost host;

    runReportAction(kind, host);

    QVERIFY(boxes.unexpected.isEmpty());
    if (locations.isEmpty()) {
        // The text can name Freshwater outright because that is the one data row with an empty
        // location list.
        QCOMPARE(boxes.shown.first().text, QStringLiteral("No Freshwater Catch records were found! "));
        QVERIFY(host.shown.empty());
        return;
    }
    QCOMPARE(host.shown.size(), std::size_t(1));
    QCOMPARE(host.cascades, 1);
    ReportPreview *preview = lastShown(host);
    QVERIFY(preview != nullptr);
    QCOMPARE(openReport(kind), preview);
    QCOMPARE(preview->windowTitle(), title);
    QVERIFY(!preview->windowIcon().isNull());
    QCOMPARE(pageLocations(*preview), locations);
    QCOMPARE(preview->currentPage(), 0);
    QVERIFY(rsData == nullptr);
}

void tst_ReportActions::choosingAgainAfterASaveShowsTheNewCatchInAFreshWindow()
{
    ReportFolder env;
    env.insertCatches({ "Mill Pond" });
    ScriptedMessageBoxes boxes;
    FakeHost host;
    runReportAction(ReportKind::CatchRecords, host);
    // A QPointer turns null when its window is deleted, which is what the check after the second
    // run relies on; a plain pointer would dangle.
    const QPointer<ReportPreview> first = lastShown(host);
    QVERIFY(first != nullptr);

    // WHEN a catch is saved and the report chosen again
    QStringList text(13, QStringLiteral("Freshwater"));
    // Entry 1 is the location and entry 11 the catch ID. The apostrophe also takes a quote
    // character through the real save and back into the report.
    text[1] = QStringLiteral("Dan's Landing");
    text[11] = QStringLiteral("C-2");
    QVERIFY(objFishbait->AddCatch(text, QDateTime(QDate(2007, 6, 3), QTime(0, 0)), { 70, 65 }, { 2, 3 }, 1, 4));
    runReportAction(ReportKind::CatchRecords, host);
    flushDeletes();

    // THEN the first preview is gone and a fresh one shows both catches
    QVERIFY(first == nullptr);
    // The host keeps an entry for a deleted window, so the count is two although one preview is
    // left.
    QCOMPARE(host.shown.size(), std::size_t(2));
    ReportPreview *second = lastShown(host);
    QVERIFY(second != nullptr);
    QCOMPARE(openReport(ReportKind::CatchRecords), second);
    QCOMPARE(pageLocations(*second), (QStringList { "Mill Pond", "Dan's Landing" }));
    QCOMPARE(host.cascades, 2);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_ReportActions::reportsOfDifferentKindsStayOpenTogetherWithTheNameTheyOpenedWith()
{
    ReportFolder env;
    env.insertCatches({ "Salt Bay" }, QStringLiteral("Saltwater"));
    ScriptedMessageBoxes boxes;
    FakeHost host;

    strFullName = QStringLiteral("Ann Lee");
    runReportAction(ReportKind::CatchRecords, host);
    // The profile is updated between the two reports.
    strFullName = QStringLiteral("Ann Lee-Ray");
    runReportAction(ReportKind::Saltwater, host);
    flushDeletes();

    QCOMPARE(host.shown.size(), std::size_t(2));
    ReportPreview *catches = openReport(ReportKind::CatchRecords);
    ReportPreview *saltwater = openReport(ReportKind::Saltwater);
    QVERIFY(catches != nullptr && saltwater != nullptr);
    QVERIFY(catches->isVisible() && saltwater->isVisible());
    // strFullName already holds "Ann Lee-Ray" here, so the first title shows that an open preview
    // keeps the name it was opened with.
    QCOMPARE(pageTitle(*catches), QStringLiteral("Ann Lee"));
    QCOMPARE(pageTitle(*saltwater), QStringLiteral("Ann Lee-Ray"));
    QCOMPARE(host.cascades, 2);
}

void tst_ReportActions::withoutItsIconTheReportDoesNotOpen()
{
    ReportFolder env;
    env.insertCatches({ "Mill Pond" });
    env.removeIcon();
    ScriptedMessageBoxes boxes;
    FakeHost host;

    runReportAction(ReportKind::Freshwater, host);

    QVERIFY(host.shown.empty());
    QVERIFY(boxes.shown.isEmpty());
    // The cascade still happens although no window was shown and no box appeared, unlike the case
    // with nothing to report, where the count stays 0.
    QCOMPARE(host.cascades, 1);
}

void tst_ReportActions::chosenCatchesArePrintedInTheirOrderOnePerPage()
{
    // GIVEN four stored catches
    ReportFolder env;
    // insertCatches numbers these C-1 to C-4 in list order, so the choice of C-3, C-1, C-99, C-4
    // comes out as Dog River, Bass Lake, Elk Pond, and C-99 leaves no blank page.
    env.insertCatches({ QStringLiteral("Bass Lake"), QStringLiteral("Clear Creek"), QStringLiteral("Dog River"),
        QStringLiteral("Elk Pond") });
    ScriptedMessageBoxes boxes;
    FakeHost host;

    // WHEN three of them are chosen, in an order of their own, one of them no longer stored
    previewCatchRecords(
        { QStringLiteral("C-3"), QStringLiteral("C-1"), QStringLiteral("C-99"), QStringLiteral("C-4") }, host);

    // THEN the report has a page for each stored one, in that order, also in its PDF
    ReportPreview *preview = lastShown(host);
    QVERIFY(preview != nullptr);
    const QStringList expected
        = { QStringLiteral("Dog River"), QStringLiteral("Bass Lake"), QStringLiteral("Elk Pond") };
    QCOMPARE(pageLocations(*preview), expected);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("found.pdf"));
    QVERIFY(preview->saveAsPdf(pdf));
    QCOMPARE(pdfPageCount(pdf), 3);
    // pdfPageText counts pages from 1, while the document's own page() counts from 0.
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("Dog River")));
    QVERIFY(pdfPageText(pdf, 3).contains(QStringLiteral("Elk Pond")));

    // AND it is named apart from Reports > Catch Records, open beside it in the Window menu
    runReportAction(ReportKind::CatchRecords, host);
    flushDeletes();
    // Two live windows show that the chosen catches do not share a slot with the Catch Records
    // report, whose second opening would replace the first.
    QCOMPARE(host.shown.size(), std::size_t(2));
    QVERIFY(host.shown.front() != nullptr && host.shown.back() != nullptr);
    QCOMPARE(host.shown.front()->windowTitle(), QStringLiteral("Creelix - Found Catches"));
    QCOMPARE(host.shown.back()->windowTitle(), QStringLiteral("Creelix  -  Catch Records"));
}

QTEST_MAIN(tst_ReportActions)
#include "tst_ReportActions.moc"
