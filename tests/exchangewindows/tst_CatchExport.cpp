#include "CatchExport.h"

#include "CatchFixtures.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

using CatchFixtures::insertCatch;

class tst_CatchExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void writesEveryCatchInTheChosenTypeAndSaysSo_data();
    void writesEveryCatchInTheChosenTypeAndSaysSo();
    void aFileThatCannotBeWrittenIsSaidWithItsReason();
};

void tst_CatchExport::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void tst_CatchExport::writesEveryCatchInTheChosenTypeAndSaysSo_data()
{
    QTest::addColumn<ExportType>("type");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("start");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("CSV, decimal comma") << ExportType::Csv << QLocale(QLocale::German)
                                        << QByteArray("\"ID\",\"CatchID\",");
    QTest::newRow("spreadsheets, decimal comma")
        << ExportType::CsvForSpreadsheets << QLocale(QLocale::German) << bom + "\"ID\";\"CatchID\";";
    QTest::newRow("spreadsheets, decimal point")
        << ExportType::CsvForSpreadsheets << QLocale(QLocale::English, QLocale::UnitedStates)
        << bom + "\"ID\",\"CatchID\",";
}

void tst_CatchExport::writesEveryCatchInTheChosenTypeAndSaysSo()
{
    QFETCH(ExportType, type);
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, start);
    // GIVEN two stored catches, and the user's locale
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    insertCatch(folder, 2);
    QLocale::setDefault(locale);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("catches.csv"));

    // WHEN they are exported
    boxes.answer(MessageAnswer::Ok);
    QVERIFY(exportCatchesTo(file, type));

    // THEN the file is of the type chosen, a line per catch, and a box says how many went where
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
    QCOMPARE(bytes.count("\r\n"), 3);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().icon, MessageIcon::Information);
    QCOMPARE(boxes.shown.first().text, QStringLiteral("2 catches were exported to\n\n") + file);
}

void tst_CatchExport::aFileThatCannotBeWrittenIsSaidWithItsReason()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("no such folder/catches.csv"));

    boxes.answer(MessageAnswer::Ok);
    QVERIFY(!exportCatchesTo(file, ExportType::Csv));

    QCOMPARE(boxes.shown.size(), 1);
    const MessageBoxRequest &box = boxes.shown.first();
    QCOMPARE(box.icon, MessageIcon::Critical);
    QVERIFY2(box.text.startsWith(QStringLiteral("The catches were NOT exported! \n\n") + file + QLatin1Char('\n')),
        qPrintable(box.text));
    QVERIFY2(box.text.size() > QStringLiteral("The catches were NOT exported! \n\n").size() + file.size() + 1,
        "the reason is given");
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(tst_CatchExport)
#include "tst_CatchExport.moc"
