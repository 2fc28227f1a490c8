#include "CatchCsv.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "CatchFixtures.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

class tst_CatchCsv : public QObject
{
    Q_OBJECT

private slots:
    void writesTheChosenCatchesInTheirOrderQuoted();
    void aFileThatCannotBeWrittenIsReportedAndNotLeftBehind();
};

void tst_CatchCsv::writesTheChosenCatchesInTheirOrderQuoted()
{
    // GIVEN catches whose notes hold a comma, quotes, a line break and non-ASCII text
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1, {{"Notes", quoted(QStringLiteral("a, \"big\" one\r\nM\u00FCller"))}});
    insertCatch(folder, 2, {{"Notes", "''"}, {"Boat", "NULL"}});
    insertCatch(folder, 3);
    const std::unique_ptr<Recordset> catches = Fishbait().LoadCatch();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("catches.csv"));

    // WHEN two of them are written, the later one first
    QString reason;
    QVERIFY(writeCatchesCsv(file, *catches, {QStringLiteral("C-2"), QStringLiteral("C-1")}, &reason));

    // THEN the header names the columns, and every value is quoted as stored; a missing one is left empty
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray header = "\"ID\",\"CatchID\",\"WaterType\",\"Location\",\"CatchType\",\"Species\",\"Pounds\","
                              "\"Ounces\",\"CaughtDate\",\"TimeOfDay\",\"Rod\",\"Reel\",\"Bait\",\"Boat\",\"Weather\","
                              "\"Wind\",\"OSTemp\",\"WaterTemp\",\"Depth\",\"Qty\",\"Notes\"\r\n";
    const QByteArray common = "\"Freshwater\",\"Mill Pond\",\"Single Fish\",\"Bluegill\",\"1\",\"4\",\"2007-05-12\","
                              "\"Morning\",\"Ultralight\",\"Spinning\",\"Cricket\",";
    const QByteArray expected = header + "\"2\",\"C-2\"," + common + ",\"Clear - Warm\",\"North\",\"78\",\"71\",\"6\","
                                "\"1\",\"\"\r\n" + "\"1\",\"C-1\"," + common
                                + "\"\",\"Clear - Warm\",\"North\",\"78\",\"71\",\"6\",\"1\",\"a, \"\"big\"\" one\r\nM"
                                + QStringLiteral("\u00FC").toUtf8() + "ller\"\r\n";
    QCOMPARE(written.readAll(), expected);
}

void tst_CatchCsv::aFileThatCannotBeWrittenIsReportedAndNotLeftBehind()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    const std::unique_ptr<Recordset> catches = Fishbait().LoadCatch();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("no such folder/catches.csv"));

    QString reason;
    QVERIFY(!writeCatchesCsv(file, *catches, {QStringLiteral("C-1")}, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(tst_CatchCsv)
#include "tst_CatchCsv.moc"
