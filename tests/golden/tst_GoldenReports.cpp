#include "ReportActions.h"
#include "ReportDetails.h"
#include "ReportLayout.h"
#include "ReportPainter.h"

#include "ReportTestSupport.h"

#include "ScriptedMessageBoxes.h"
#include "UnitChoice.h"

#include "GoldenFile.h"
#include "GoldenLog.h"

#include <QtTest>

// Every report the Reports menu offers, made from the golden log and written as PDF: its words and
// where they stand on the paper. The day printed is fixed, as the user's name is. The log holds the
// catches' details, which only the report with photos prints: lengths in centimetres, positions
// asked for.
class tst_GoldenReports : public QObject
{
    Q_OBJECT

private slots:
    void eachReportPrintsTheGoldenPages_data();
    void eachReportPrintsTheGoldenPages();
};

void tst_GoldenReports::eachReportPrintsTheGoldenPages_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QString>("golden");

    QTest::newRow("catch records") << ReportKind::CatchRecords << "report-catch-records.txt";
    QTest::newRow("freshwater") << ReportKind::Freshwater << "report-freshwater.txt";
    QTest::newRow("saltwater") << ReportKind::Saltwater << "report-saltwater.txt";
    QTest::newRow("species") << ReportKind::Species << "report-species.txt";
    QTest::newRow("catch records with photos") << ReportKind::CatchRecordsWithPhotos << "report-with-photos.txt";
}

void tst_GoldenReports::eachReportPrintsTheGoldenPages()
{
    QFETCH(ReportKind, kind);
    QFETCH(QString, golden);
    ReportFolder env;
    storeGoldenLog(env.folder);
    storeGoldenDetails(env.folder);
    chooseLengthUnit(LengthUnit::Centimetres);
    ReportData data = reportCommandData(kind);
    if (printsDetails(reportDefinition(kind))) {
        ScriptedMessageBoxes boxes;
        boxes.answer(MessageAnswer::Yes);
        data.details = readReportDetails();
        QCOMPARE(boxes.shown.size(), 1);
    }
    ReportContext context;
    context.title = QStringLiteral("Ann Lee");
    context.dateText = QStringLiteral("6/2/2007");
    context.locale = QLocale::c();
    context.pageSize = localePageSize(context.locale);
    const ReportDocument document = layOutReport(reportDefinition(kind), data, context);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QString error;

    QVERIFY2(saveReportPdf(document, pdf, QStringLiteral("golden"), &error), qPrintable(error));

    COMPARE_GOLDEN(golden, pdfLayout(pdf).toUtf8());
}

QTEST_MAIN(tst_GoldenReports)
#include "tst_GoldenReports.moc"
