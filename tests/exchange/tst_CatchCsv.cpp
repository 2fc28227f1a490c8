/*
 * Checks the CSV file that writeCatchesCsv makes from a loaded recordset, down to its bytes. Each
 * test puts catches into a temporary log with insertCatch, loads them through Fishbait and names
 * the catch IDs to write. The first test covers order, quoting and missing values, the second a
 * path that cannot be opened. The table-driven one writes the same catch in a spreadsheet dialect
 * and in plain CSV, to show that only the former changes text that would run as a formula.
 */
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
    void aSpreadsheetRunsNoCellAsAFormula_data();
    void aSpreadsheetRunsNoCellAsAFormula();
};

void tst_CatchCsv::writesTheChosenCatchesInTheirOrderQuoted()
{
    // GIVEN catches whose notes hold a comma, quotes, a line break and non-ASCII text
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The values given to insertCatch are SQL expressions, so text has to pass through quoted, and
    // a bare NULL stores a missing value.
    insertCatch(folder, 1, { { "Notes", quoted(QStringLiteral("a, \"big\" one\r\nM\u00FCller")) } });
    // An empty text and a NULL in one row: in the file the first becomes a pair of quotes and the
    // second nothing at all between its commas.
    insertCatch(folder, 2, { { "Notes", "''" }, { "Boat", "NULL" } });
    // Not among the IDs asked for below, so its absence from the file shows that the list selects
    // rows as well as ordering them.
    insertCatch(folder, 3);
    const std::unique_ptr<Recordset> catches = Fishbait().LoadCatch();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("catches.csv"));

    // WHEN two of them are written, the later one first
    QString reason;
    QVERIFY(writeCatchesCsv(file, *catches, { QStringLiteral("C-2"), QStringLiteral("C-1") }, &reason));

    // THEN the header names the columns, and every value is quoted as stored; a missing one is left empty
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray header = "\"ID\",\"CatchID\",\"WaterType\",\"Location\",\"CatchType\",\"Species\",\"Pounds\","
                              "\"Ounces\",\"CaughtDate\",\"TimeOfDay\",\"Rod\",\"Reel\",\"Bait\",\"Boat\",\"Weather\","
                              "\"Wind\",\"OSTemp\",\"WaterTemp\",\"Depth\",\"Qty\",\"Notes\"\r\n";
    // The cells both rows share, ending just before Boat, the column in which they differ.
    const QByteArray common = "\"Freshwater\",\"Mill Pond\",\"Single Fish\",\"Bluegill\",\"1\",\"4\",\"2007-05-12\","
                              "\"Morning\",\"Ultralight\",\"Spinning\",\"Cricket\",";
    const QByteArray expected = header + "\"2\",\"C-2\"," + common
        + ",\"Clear - Warm\",\"North\",\"78\",\"71\",\"6\","
          "\"1\",\"\"\r\n"
        + "\"1\",\"C-1\"," + common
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
    // The parent folder is never made, so opening the file must fail while the temporary folder
    // around it exists.
    const QString file = out.filePath(QStringLiteral("no such folder/catches.csv"));

    QString reason;
    QVERIFY(!writeCatchesCsv(file, *catches, { QStringLiteral("C-1") }, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(file));
}

void tst_CatchCsv::aSpreadsheetRunsNoCellAsAFormula_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("forSpreadsheets");

    // The writer puts an apostrophe in front and then doubles the quotes inside, as for any other
    // text.
    QTest::newRow("equals") << QStringLiteral("=HYPERLINK(\"http://x\")")
                            << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("plus") << QStringLiteral("+1+1") << QByteArray("\"'+1+1\"");
    QTest::newRow("minus") << QStringLiteral("-2+3") << QByteArray("\"'-2+3\"");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("\"'@SUM(A1)\"");
    QTest::newRow("tab") << QStringLiteral("\t=1") << QByteArray("\"'\t=1\"");
    QTest::newRow("carriage return") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
    // A leading minus alone is no reason for an apostrophe: -12 is a whole number and stays as it
    // is, while -2+3 above is an expression.
    QTest::newRow("a negative number stays a number") << QStringLiteral("-12") << QByteArray("\"-12\"");
    QTest::newRow("a negative decimal too") << QStringLiteral("-81.6944") << QByteArray("\"-81.6944\"");
    QTest::newRow("plain text") << QStringLiteral("a = b") << QByteArray("\"a = b\"");
}

void tst_CatchCsv::aSpreadsheetRunsNoCellAsAFormula()
{
    QFETCH(QString, notes);
    QFETCH(QByteArray, forSpreadsheets);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1, { { "Notes", quoted(notes) } });
    const std::unique_ptr<Recordset> catches = Fishbait().LoadCatch();
    QTemporaryDir out;
    // Writes the catch and returns its Notes cell with the quotes still on. It returns a value, so
    // it cannot use QVERIFY, which returns nothing; a failed write comes back as text that the
    // comparison then shows.
    const auto lastField = [&](const CsvDialect &dialect) {
        const QString file = out.filePath(QStringLiteral("catches.csv"));
        QString reason;
        if (!writeCatchesCsv(file, *catches, { QStringLiteral("C-1") }, &reason, dialect))
            return QByteArray("not written: ") + reason.toUtf8();
        QFile written(file);
        written.open(QIODevice::ReadOnly);
        const QByteArray bytes = written.readAll();
        // Notes is the last column, so its opening quote follows the last comma-and-quote pair,
        // and the final two bytes are CR LF. This holds for a comma dialect and for notes without
        // that pair inside them.
        const qsizetype start = bytes.lastIndexOf(",\"") + 1;
        return bytes.mid(start, bytes.size() - start - 2);
    };

    QCOMPARE(lastField(spreadsheetDialect(QLocale(QLocale::English, QLocale::UnitedStates))), forSpreadsheets);
    // Plain CSV keeps the stored value byte for byte.
    QCOMPARE(lastField(CsvDialect {}), QByteArray("\"" + notes.toUtf8().replace("\"", "\"\"") + "\""));
}

QTEST_MAIN(tst_CatchCsv)
#include "tst_CatchCsv.moc"
