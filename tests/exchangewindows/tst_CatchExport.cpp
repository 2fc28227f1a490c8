/*
 * Checks the export of stored catches to a CSV file, with the message boxes answered by script
 * instead of by a person. The tests fill a fresh TestProgramFolder, queue their answers before
 * calling exportCatchesTo, and then compare both the bytes on disk and the boxes shown. Two tests
 * run over data rows, one for the file's type and locale and one for the question about positions;
 * the third takes a path that cannot be written. The default locale is shared by the whole
 * process, so cleanup puts it back.
 */
#include "CatchExport.h"

#include "CatchFixtures.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

using CatchFixtures::insertCatch;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_CatchExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void writesEveryCatchInTheChosenTypeAndSaysSo_data();
    void writesEveryCatchInTheChosenTypeAndSaysSo();
    void aFileThatCannotBeWrittenIsSaidWithItsReason();
    void positionsGoIntoTheFileOnlyWhenTheUserSaysYes_data();
    void positionsGoIntoTheFileOnlyWhenTheUserSaysYes();
};

void tst_CatchExport::cleanup()
{
    // Qt Test calls this after each data row, also when a check has failed, so a German default
    // cannot reach the next row.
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
    // The separator follows the locale's decimal sign: German writes 3,2, so the cells are parted
    // by semicolons, while a decimal point leaves the comma free. Plain CSV keeps commas and has
    // no byte order mark, even in German.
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
    // The export is handed a path and a type but no locale, so the default is the way to give it
    // one; it must be set before the call.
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
    // The heading and two catches make three line ends, so the last line is ended as well.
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
    // The inner folder is never created, so the file cannot be opened for writing.
    const QString file = out.filePath(QStringLiteral("no such folder/catches.csv"));

    boxes.answer(MessageAnswer::Ok);
    QVERIFY(!exportCatchesTo(file, ExportType::Csv));

    QCOMPARE(boxes.shown.size(), 1);
    const MessageBoxRequest &box = boxes.shown.first();
    QCOMPARE(box.icon, MessageIcon::Critical);
    QVERIFY2(box.text.startsWith(QStringLiteral("The catches were NOT exported! \n\n") + file + QLatin1Char('\n')),
        qPrintable(box.text));
    // Heading, path and one line feed are the fixed part; a longer text means that a reason
    // follows, whatever its wording.
    QVERIFY2(box.text.size() > QStringLiteral("The catches were NOT exported! \n\n").size() + file.size() + 1,
        "the reason is given");
    QVERIFY(!QFile::exists(file));
}

void tst_CatchExport::positionsGoIntoTheFileOnlyWhenTheUserSaysYes_data()
{
    QTest::addColumn<bool>("positionHeld"); // one catch has a position of its own
    QTest::addColumn<QList<MessageAnswer>>("answers"); // the question's, then the box's that says where
    QTest::addColumn<bool>("found"); // Find's catches, not every one
    QTest::addColumn<QByteArray>("firstCatchEnds");

    const QByteArray withPosition = ",\"546\",\"1\",\"41.5012\",\"-81.6944\"\r\n";
    // A missing latitude and longitude become empty cells without quotes, which leaves two bare
    // commas at the end.
    const QByteArray without = ",\"546\",\"1\",,\r\n";
    QTest::newRow("no position, no question") << false << QList { MessageAnswer::Ok } << false << without;
    QTest::newRow("No") << true << QList { MessageAnswer::No, MessageAnswer::Ok } << false << without;
    QTest::newRow("Yes") << true << QList { MessageAnswer::Yes, MessageAnswer::Ok } << false << withPosition;
    QTest::newRow("found catches, No") << true << QList { MessageAnswer::No, MessageAnswer::Ok } << true << without;
    QTest::newRow("found catches, Yes") << true << QList { MessageAnswer::Yes, MessageAnswer::Ok } << true
                                        << withPosition;
}

void tst_CatchExport::positionsGoIntoTheFileOnlyWhenTheUserSaysYes()
{
    QFETCH(bool, positionHeld);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, found);
    QFETCH(QByteArray, firstCatchEnds);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    insertCatch(folder, 2);
    // Both rows hold a length and a release for catch 1, so the position is the one difference
    // between them.
    folder.exec(positionHeld ? QStringLiteral("INSERT INTO tblCatchDetails VALUES (1, 546, 1, 41.5012, -81.6944)")
                             : QStringLiteral("INSERT INTO tblCatchDetails VALUES (1, 546, 1, NULL, NULL)"));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("catches.csv"));

    // Starts as true, so the check below also fails if the question never came and the callback
    // never ran.
    bool fileWhileAsked = true;
    boxes.answer(answers.first(), [&] { fileWhileAsked = QFile::exists(file); });
    for (const MessageAnswer answer : answers.mid(1))
        boxes.answer(answer);
    QVERIFY(found ? exportCatchesTo(file, ExportType::Csv, QStringList { QStringLiteral("C-1") })
                  : exportCatchesTo(file, ExportType::Csv));

    QCOMPARE(boxes.shown.size(), answers.size());
    if (positionHeld) {
        // Asked before anything is written, and No unless the user says otherwise.
        QVERIFY(!fileWhileAsked);
        const MessageBoxRequest &question = boxes.shown.first();
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.defaultButton, MessageAnswer::No);
        QVERIFY2(question.text.contains(QLatin1String("where each fish was caught")), qPrintable(question.text));
    }
    // Splitting at the line feed leaves the carriage return on each line; the line feed is put
    // back before the first catch is compared.
    const QList<QByteArray> lines = contents(file).split('\n');
    QVERIFY2(lines.at(0).endsWith("\"LengthMm\",\"Released\",\"Latitude\",\"Longitude\"\r"), lines.at(0).constData());
    QVERIFY2((lines.at(1) + '\n').endsWith(firstCatchEnds), lines.at(1).constData());
}

QTEST_MAIN(tst_CatchExport)
#include "tst_CatchExport.moc"
