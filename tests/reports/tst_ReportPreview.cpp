#include "ReportCommands.h"
#include "ReportPageView.h"
#include "ReportPreview.h"
#include "dataReport.h"

#include "ReportTestSupport.h"

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class tst_ReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void pagesForwardBackFirstAndLast();
    void zoomScalesThePageOnly();
    void savesAsPdfUnderTheChosenName_data();
    void savesAsPdfUnderTheChosenName();
    void aFileThatCannotBeWrittenSaysSo_data();
    void aFileThatCannotBeWrittenSaysSo();
    void printsTheChosenPagesThroughThePrinter();
};

namespace {

std::unique_ptr<ReportPreview> threePageReport(const ReportFolder &env)
{
    env.insertCatches({ "Mill Pond", "Salt Bay", "Odd Marsh" });
    dataReport::instance().cmdCatch();
    return std::unique_ptr<ReportPreview>(
        createReport(ReportKind::CatchRecords, *dataReport::instance().rscmdCatch().data()));
}

QString pageLabel(const ReportPreview &preview)
{
    return control<QLabel>(preview, "lblPage")->text();
}

} // namespace

void tst_ReportPreview::pagesForwardBackFirstAndLast()
{
    ReportFolder env;
    const auto preview = threePageReport(env);
    preview->show();
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview.get()));
    auto *first = control<QToolButton>(*preview, "cmdFirst");
    auto *previous = control<QToolButton>(*preview, "cmdPrevious");
    auto *next = control<QToolButton>(*preview, "cmdNext");
    auto *last = control<QToolButton>(*preview, "cmdLast");

    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 1 of 3"));
    QVERIFY(!first->isEnabled() && !previous->isEnabled() && next->isEnabled() && last->isEnabled());
    next->click();
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 2 of 3"));
    QCOMPARE(control<ReportPageView>(*preview, "pagView")->page(), 1);
    QVERIFY(first->isEnabled() && previous->isEnabled() && next->isEnabled());
    last->click();
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 3 of 3"));
    QVERIFY(!next->isEnabled() && !last->isEnabled());
    previous->click();
    QCOMPARE(preview->currentPage(), 1);
    first->click();
    QCOMPARE(preview->currentPage(), 0);
    QTest::keyClick(control<QWidget>(*preview, "scrPage"), Qt::Key_PageDown);
    QCOMPARE(preview->currentPage(), 1);
}

void tst_ReportPreview::zoomScalesThePageOnly()
{
    ReportFolder env;
    const auto preview = threePageReport(env);
    auto *view = control<ReportPageView>(*preview, "pagView");
    auto *zoom = control<QComboBox>(*preview, "cboZoom");
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    const QSize full = view->size();
    // Letter at 100%: 8.5 by 11 inches on the screen.
    QCOMPARE(full, QSize(qRound(8.5 * view->logicalDpiX()), qRound(11.0 * view->logicalDpiY())));

    zoom->setCurrentIndex(zoom->findText(QStringLiteral("50%")));

    QCOMPARE(view->size(), full / 2);
    QCOMPARE(preview->document().pageCount(), 3);
    QCOMPARE(pageLabel(*preview), QStringLiteral("Page 1 of 3"));
}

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
    QDir(dir.path()).mkpath(QStringLiteral("my reports"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    QString suggested;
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
    QDir(dir.path()).mkpath(QStringLiteral("taken.pdf"));
    const auto preview = threePageReport(env);
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Ok);
    preview->setFileChooser([&](QWidget *, const QString &) { return dir.filePath(name); });

    control<QPushButton>(*preview, "cmdSavePdf")->click();

    QCOMPARE(boxes.shown.size(), 1);
    const MessageBoxRequest &box = boxes.shown.first();
    QCOMPARE(box.icon, MessageIcon::Critical);
    QCOMPARE(box.title, QStringLiteral("Creelix"));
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
    QVERIFY(pdfPageText(output, 1).contains(QStringLiteral("Page 2 of 3")));
    QVERIFY(pdfPageText(output, 2).contains(QStringLiteral("Page 3 of 3")));
}

QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"
