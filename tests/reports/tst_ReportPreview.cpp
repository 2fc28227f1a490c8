/*
 * Drives the report preview window mostly by clicking its buttons, then checks the page label, the
 * drawn page and the PDF files that saving and printing write. Each test starts from a report of
 * three catches with one page per catch, so a page is known by its location. Callbacks take the
 * place of the file and print dialogs, and a scripted object answers message boxes. Written files
 * are read back with PDF helpers to count pages and find words. The cancel tests set up their
 * helper before the click, because the job runs inside that click.
 */
#include "ReportActions.h"
#include "ReportPageView.h"
#include "ReportPreview.h"
#include "dataReport.h"

#include "ReportTestSupport.h"

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class tst_ReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void pagesForwardBackFirstAndLast();
    void zoomScalesThePageOnly();
    void theFocusGoesToThePageAndShowsThere();
    void savesAsPdfUnderTheChosenName_data();
    void savesAsPdfUnderTheChosenName();
    void aFileThatCannotBeWrittenSaysSo_data();
    void aFileThatCannotBeWrittenSaysSo();
    void printsTheChosenPagesThroughThePrinter();
    void printsOnThePaperChosenInTheDialog_data();
    void printsOnThePaperChosenInTheDialog();
    void aPrintThatCannotStartSaysSo();
    void cancellingSaveAsPdfLeavesNoFileAndTheEarlierOneAsItWas_data();
    void cancellingSaveAsPdfLeavesNoFileAndTheEarlierOneAsItWas();
    void cancellingAPrintLeavesNoFile();
};

namespace {

// Needs a live ReportFolder, because the catches go into it before the shared dataReport instance
// reads them. Each catch fills one page in the order given, so page 2 is Salt Bay and page 3 is
// Odd Marsh. The caller owns the window.
std::unique_ptr<ReportPreview> threePageReport(const ReportFolder &env)
{
    env.insertCatches({ "Mill Pond", "Salt Bay", "Odd Marsh" });
    // Has to run before data() is dereferenced below, as a result set that is not open has null
    // data.
    dataReport::instance().cmdCatch();
    return std::unique_ptr<ReportPreview>(
        createReport(ReportKind::CatchRecords, *dataReport::instance().rscmdCatch().data()));
}

// Three catches laid out on the given paper, as a locale with that default would lay them out.
std::unique_ptr<ReportPreview> threePageReportOn(const ReportFolder &env, const QPageSize &paper)
{
    env.insertCatches({ "Mill Pond", "Salt Bay", "Odd Marsh" });
    // The paper comes from this context, so the outcome does not depend on the default of the
    // locale the test runs under.
    ReportContext context;
    context.title = QStringLiteral("Ann Lee");
    context.dateText = QStringLiteral("6/2/2007");
    context.pageSize = paper;
    return std::make_unique<ReportPreview>(reportDefinition(ReportKind::CatchRecords),
        reportCommandData(ReportKind::CatchRecords), context, QStringLiteral("Creelix"), QIcon());
}

// Stands in for the print dialog: prints to a PDF file on the paper the user picked.
ReportPreview::PrintChooser printToPdf(
    const QString &output, const QPageSize &paper = {}, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // Captures by value, so the chooser stays usable after the arguments are gone. Returning true
    // stands for the user accepting the dialog.
    return [output, paper, orientation](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        // A default-constructed QPageSize is not valid, so a caller that names no paper leaves the
        // printer with the size it already had.
        if (paper.isValid())
            printer.setPageSize(paper);
        printer.setPageOrientation(orientation);
        return true;
    };
}

QString pageLabel(const ReportPreview &preview)
{
    return control<QLabel>(preview, "lblPage")->text();
}

// Clicks Cancel on the progress dialog as soon as it shows, once; what its bar said then.
class CancelWhenProgressShows
{
public:
    // Construct this before the click that starts the job, and keep it alive until the click
    // returns. The timer fires once events are processed, which happens while the job shows its
    // progress. If no visible dialog is found then, nothing is clicked and barText stays empty, so
    // the tests' comparison with "Page 1 of 3" fails.
    explicit CancelWhenProgressShows(ReportPreview &preview)
    {
        // With a delay, a job of three pages could be over before the dialog ever shows.
        preview.setProgressDelay(0);
        QTimer::singleShot(0, &preview, [this, &preview] {
            auto *dialog = preview.findChild<QProgressDialog *>();
            if (dialog == nullptr || !dialog->isVisible())
                return;
            // Read before the click, since cancelling a QProgressDialog resets its bar.
            barText = dialog->findChild<QProgressBar *>()->text();
            dialog->findChild<QPushButton *>()->click();
        });
    }
    // The timer's lambda holds this object's address, so a copy would never get its barText filled
    // in.
    CancelWhenProgressShows(const CancelWhenProgressShows &) = delete;
    CancelWhenProgressShows &operator=(const CancelWhenProgressShows &) = delete;

    QString barText;
};

} // namespace

void tst_ReportPreview::pagesForwardBackFirstAndLast()
{
    ReportFolder env;
    const auto preview = threePageReport(env);
    preview->show();
    preview->activateWindow();
    // The view is drawn differently when it has the focus, so the window must be active before the
    // first grab. Otherwise the two images of page 1 compared at the end could differ by the focus
    // alone.
    QVERIFY(QTest::qWaitForWindowActive(preview.get()));
    auto *first = control<QToolButton>(*preview, "cmdFirst");
    auto *previous = control<QToolButton>(*preview, "cmdPrevious");
    auto *next = control<QToolButton>(*preview, "cmdNext");
    auto *last = control<QToolButton>(*preview, "cmdLast");

    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 1 of 3"));
    QVERIFY(!first->isEnabled() && !previous->isEnabled() && next->isEnabled() && last->isEnabled());
    auto *view = control<ReportPageView>(*preview, "pagView");
    const QImage firstPage = view->grab().toImage();
    next->click();
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 2 of 3"));
    // The label counts pages from 1, while page() and currentPage() count from 0: "Page 2 of 3"
    // goes with 1.
    QCOMPARE(control<ReportPageView>(*preview, "pagView")->page(), 1);
    QVERIFY(first->isEnabled() && previous->isEnabled() && next->isEnabled());
    last->click();
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 3 of 3"));
    QVERIFY(!next->isEnabled() && !last->isEnabled());
    // Each page is laid out when it is shown: the view draws the page chosen.
    QVERIFY(view->grab().toImage() != firstPage);
    previous->click();
    QCOMPARE(preview->currentPage(), 1);
    first->click();
    QCOMPARE(preview->currentPage(), 0);
    QCOMPARE(view->grab().toImage(), firstPage);
    // The key goes to the scrolling widget around the page, and turns from page 0 to page 1 just
    // as the Next button does.
    QTest::keyClick(control<QWidget>(*preview, "scrPage"), Qt::Key_PageDown);
    QCOMPARE(preview->currentPage(), 1);
}

void tst_ReportPreview::theFocusGoesToThePageAndShowsThere()
{
    ReportFolder env;
    // As the work area shows it, beside the window that asked for it and had the focus.
    QMdiArea area;
    // No parent is needed: addSubWindow puts the widget in a subwindow that the area owns.
    auto *asker = new QLineEdit;
    area.addSubWindow(asker)->show();
    area.show();
    area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // The focus has to be elsewhere first, or finding it on the page later would prove nothing.
    asker->setFocus();
    // The area takes over ownership of the preview, so the unique_ptr must let go or the window
    // would be deleted twice.
    auto *preview = threePageReport(env).release();
    QMdiSubWindow *frame = area.addSubWindow(preview);
    frame->show();
    area.setActiveSubWindow(frame);

    auto *view = control<ReportPageView>(*preview, "pagView");
    QCOMPARE(QApplication::focusWidget(), view);
    const QImage withFocus = view->grab().toImage();
    // Only the focus changes between the two grabs, as the page stays the same, so a difference in
    // the images is the focus mark.
    asker->setFocus();
    QVERIFY(view->grab().toImage() != withFocus);
    area.setActiveSubWindow(frame);
    // Sent to whichever widget has the focus, not to a named one, so the page turns only if
    // activating the subwindow brought the focus back to the preview.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(preview->currentPage(), 1);
}

void tst_ReportPreview::zoomScalesThePageOnly()
{
    ReportFolder env;
    const auto preview = threePageReport(env);
    auto *view = control<ReportPageView>(*preview, "pagView");
    auto *zoom = control<QComboBox>(*preview, "cboZoom");
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    // No paper is named for this report, so the size expected below holds only where the default
    // is Letter. At 96 dots per inch the view is 816 by 1056 pixels at 100% and 408 by 528 at 50%.
    const QSize full = view->size();
    // Letter at 100%: 8.5 by 11 inches on the screen.
    QCOMPARE(full, QSize(qRound(8.5 * view->logicalDpiX()), qRound(11.0 * view->logicalDpiY())));

    zoom->setCurrentIndex(zoom->findText(QStringLiteral("50%")));

    QCOMPARE(view->size(), full / 2);
    QCOMPARE(preview->document().pageCount(), 3);
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 1 of 3"));
}

// "chosen" is the name the file dialog returns and "written" is the file that must then exist,
// both relative to the test's own folder.
void tst_ReportPreview::savesAsPdfUnderTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("with its suffix") << "catches.pdf"
                                     << "catches.pdf";
    QTest::newRow("suffix added") << "catches"
                                  << "catches.pdf";
    QTest::newRow("blanks in the folder") << "my reports/June's catches.pdf"
                                          << "my reports/June's catches.pdf";
}

void tst_ReportPreview::savesAsPdfUnderTheChosenName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    ReportFolder env;
    QTemporaryDir dir;
    // Made for the row with blanks in its folder; saving does not create missing folders, as the
    // next test relies on.
    QDir(dir.path()).mkpath(QStringLiteral("my reports"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    QString suggested;
    // Captures by reference, which works because the chooser is called during the click, while
    // these locals are still alive.
    preview->setFileChooser([&](QWidget *, const QString &suggestion) {
        suggested = suggestion;
        return dir.filePath(chosen);
    });

    control<QPushButton>(*preview, "cmdSavePdf")->click();

    QVERIFY(suggested.endsWith(QStringLiteral("rptCatchRecords.pdf")));
    QVERIFY(boxes.shown.isEmpty());
    QCOMPARE(pdfPageCount(dir.filePath(written)), 3);
    QVERIFY(pdfPageText(dir.filePath(written), 3).contains(QStringLiteral("Odd Marsh")));
}

void tst_ReportPreview::aFileThatCannotBeWrittenSaysSo_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing folder") << "no such folder/catches.pdf";
    QTest::newRow("a folder by that name") << "taken.pdf";
}

void tst_ReportPreview::aFileThatCannotBeWrittenSaysSo()
{
    QFETCH(QString, name);
    ReportFolder env;
    QTemporaryDir dir;
    // A folder takes the name of the second row, so that path exists but cannot be opened for
    // writing as a file. The listing at the end counts files only and leaves this folder out.
    QDir(dir.path()).mkpath(QStringLiteral("taken.pdf"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    // One answer for the one box expected; the tests that expect silence script none.
    boxes.answer(MessageAnswer::Ok);
    preview->setFileChooser([&](QWidget *, const QString &) { return dir.filePath(name); });

    control<QPushButton>(*preview, "cmdSavePdf")->click();

    QCOMPARE(boxes.shown.size(), 1);
    const MessageBoxRequest &box = boxes.shown.first();
    QCOMPARE(box.icon, MessageIcon::Critical);
    QCOMPARE(box.title, QStringLiteral("Creelix"));
    // Compares only the start, so text after the file path may vary.
    QVERIFY2(box.text.startsWith(QStringLiteral("The report was NOT saved as a PDF file! \n\n") + dir.filePath(name)),
        qPrintable(box.text));
    // Nothing half-written is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void tst_ReportPreview::printsTheChosenPagesThroughThePrinter()
{
    ReportFolder env;
    QTemporaryDir dir;
    const auto preview = threePageReport(env);
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    int offeredLastPage = 0;
    preview->setPrintChooser([&](QPrinter &printer, QWidget *) {
        // Read before the range is overwritten below: the preview has to offer the whole report, 1
        // to 3, before it calls the chooser.
        offeredLastPage = printer.toPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });

    control<QPushButton>(*preview, "cmdPrint")->click();

    QCOMPARE(offeredLastPage, 3);
    QCOMPARE(pdfPageCount(output), 2);
    QVERIFY(pdfPageText(output, 1).contains(QStringLiteral("Salt Bay")));
    // Printing pages 2 and 3 gives a file of two pages, whose first still reads "Page 2 of 3": the
    // numbering follows the report, not the selection.
    QVERIFY(pdfPageText(output, 1).contains(QStringLiteral("Page 2 of 3")));
    QVERIFY(pdfPageText(output, 2).contains(QStringLiteral("Page 3 of 3")));
}

void tst_ReportPreview::printsOnThePaperChosenInTheDialog_data()
{
    QTest::addColumn<QPageSize>("laidOutOn");
    QTest::addColumn<QPageSize>("printedOn");
    QTest::addColumn<QPageLayout::Orientation>("chosenOrientation");
    QTest::addColumn<QString>("pdfPaper");

    const QPageSize a4(QPageSize::A4);
    const QPageSize letter(QPageSize::Letter);
    // The wording pdfinfo uses for the paper: 8.5 by 11 inches at 72 points to the inch is 612 by
    // 792.
    const QString letterPortrait = QStringLiteral("612 x 792 pts (letter)");
    QTest::newRow("A4 report, Letter paper") << a4 << letter << QPageLayout::Portrait << letterPortrait;
    QTest::newRow("Letter report, A4 paper") << letter << a4 << QPageLayout::Portrait << "595 x 842 pts (A4)";
    // The form does not fit a sheet on its side.
    QTest::newRow("A4 report, Letter turned landscape") << a4 << letter << QPageLayout::Landscape << letterPortrait;
}

void tst_ReportPreview::printsOnThePaperChosenInTheDialog()
{
    QFETCH(QPageSize, laidOutOn);
    QFETCH(QPageSize, printedOn);
    QFETCH(QPageLayout::Orientation, chosenOrientation);
    QFETCH(QString, pdfPaper);
    ReportFolder env;
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    const auto preview = threePageReportOn(env, laidOutOn);
    ScriptedMessageBoxes boxes;
    preview->setPrintChooser(printToPdf(output, printedOn, chosenOrientation));

    control<QPushButton>(*preview, "cmdPrint")->click();

    const QString info = runTool(QStringLiteral("pdfinfo"), { output });
    QVERIFY2(info.contains(pdfPaper), qPrintable(info));
    QCOMPARE(pdfPageCount(output), 3);
    // The footer's "Page" sits on the bottom margin (400 twips, 20 points) of the paper printed on.
    const qreal paperBottom = printedOn.size(QPageSize::Point).height();
    for (int page = 1; page <= 3; ++page) {
        QVERIFY2(pdfPageText(output, page).contains(QStringLiteral("Page %1 of 3").arg(page)),
            qPrintable(pdfPageText(output, page)));
        const std::vector<PdfWord> words = pdfWords(output, page);
        // Takes the first word that is exactly "Page", so this relies on no such word coming
        // before the footer's.
        const auto footer = std::find_if(
            words.begin(), words.end(), [](const PdfWord &word) { return word.text == QLatin1String("Page"); });
        // Leaves the test before the iterator is dereferenced when there is no footer.
        QVERIFY(footer != words.end());
        // On Letter, 792 points high, the word must lie between 752 and 772; on A4, 842 high,
        // between 802 and 822. A footer left where A4 puts it would fall off a Letter sheet, so
        // this shows that the report was laid out again for the paper printed on.
        QVERIFY2(footer->box.top() > paperBottom - 40 && footer->box.bottom() < paperBottom - 20,
            qPrintable(QStringLiteral("page %1: footer from %2 to %3 of %4 points")
                           .arg(page)
                           .arg(footer->box.top())
                           .arg(footer->box.bottom())
                           .arg(paperBottom)));
    }
    // The preview keeps showing the paper it was laid out on.
    QCOMPARE(preview->document().pageSize(), laidOutOn);
}

void tst_ReportPreview::aPrintThatCannotStartSaysSo()
{
    ReportFolder env;
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("no such folder/printed.pdf"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Ok);
    preview->setPrintChooser(printToPdf(output));

    control<QPushButton>(*preview, "cmdPrint")->click();

    QCOMPARE(boxes.shown.size(), 1);
    // describe() puts the title, icon, buttons, default button and text in one string, so this
    // checks the whole box at once.
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[Creelix|critical|ok|default ok] The report was NOT printed! \n\n") + output);
    QVERIFY(!QFile::exists(output));
}

void tst_ReportPreview::cancellingSaveAsPdfLeavesNoFileAndTheEarlierOneAsItWas_data()
{
    QTest::addColumn<QByteArray>("earlier"); // what the file held before; null: no file

    QTest::newRow("no file before") << QByteArray();
    QTest::newRow("an earlier file") << QByteArray("%PDF-1.4 an earlier report");
}

void tst_ReportPreview::cancellingSaveAsPdfLeavesNoFileAndTheEarlierOneAsItWas()
{
    QFETCH(QByteArray, earlier);
    ReportFolder env;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("catches.pdf"));
    if (!earlier.isNull()) {
        // The block closes the file at its end, so the earlier bytes are on disk before the
        // preview saves to the same path.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    preview->setFileChooser([&](QWidget *, const QString &) { return pdf; });

    // WHEN the user cancels on the first of three pages
    CancelWhenProgressShows cancel(*preview);
    control<QPushButton>(*preview, "cmdSavePdf")->click();

    // THEN nothing is said, and no file but the earlier one is there, as it was
    QCOMPARE(cancel.barText, QStringLiteral("Page 1 of 3"));
    QVERIFY(boxes.shown.isEmpty());
    // The listing covers the whole folder, so a partial file left under another name would fail
    // here too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), earlier.isNull() ? QStringList() : QStringList { "catches.pdf" });
    if (!earlier.isNull()) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }

    // AND a save left to finish writes every page, each with its own catch only
    QVERIFY(preview->saveAsPdf(pdf));
    // The helper's timer fires only once, so nothing cancels this second save, and the first
    // cancel must not carry over into it.
    QCOMPARE(pdfPageCount(pdf), 3);
    const QStringList locations = { "Mill Pond", "Salt Bay", "Odd Marsh" };
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of 3").arg(page)), qPrintable(text));
        // Tries every location on every page: page 2 must hold Salt Bay but neither Mill Pond nor
        // Odd Marsh.
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(text.contains(locations.at(other - 1)), other == page);
    }
}

void tst_ReportPreview::cancellingAPrintLeavesNoFile()
{
    ReportFolder env;
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    // The output folder exists here, unlike in the print that cannot start, so a missing file
    // comes from the cancel and no error box is due.
    preview->setPrintChooser(printToPdf(output));

    CancelWhenProgressShows cancel(*preview);
    control<QPushButton>(*preview, "cmdPrint")->click();

    QCOMPARE(cancel.barText, QStringLiteral("Page 1 of 3"));
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!QFile::exists(output));
}

QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"
