/*
 * Checks how Fishbait stores, updates, deletes, numbers and lists catches, using a log in a new
 * TestProgramFolder for each test. Calls go through Fishbait, and the outcome is read from its
 * recordsets or, independently of it, by SQL through the folder. ScriptedMessageBoxes supplies the
 * answers to questions and records the boxes shown, so a test can also assert that none appeared.
 */
#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// QtTest pairs a slot with the one of the same name ending in _data and runs it once for each row
// that one adds.
class tst_CatchOperations : public QObject
{
    Q_OBJECT

private slots:
    void storesEveryPositionByItsRule_data();
    void storesEveryPositionByItsRule();
    void updateRewritesOnlyTheNamedCatch();
    void newCatchIdIsNeverReused();
    void deleteAsksWithTheRowAlreadyGoneInsideTheTransaction_data();
    void deleteAsksWithTheRowAlreadyGoneInsideTheTransaction();
    void quotedValuesCannotChangeAStatement();
    void refreshListsOnlyTheirWaterType();
};

namespace {

const QChar nul(u'\0');

// A catch whose every text position carries the same value, so each column shows its own rule.
QStringList catchText(const QString &value, const QString &catchId)
{
    // Position 11 is the catch ID, which tests look rows up by, so it alone does not carry the
    // shared value.
    QStringList text(13, value);
    text[11] = catchId;
    return text;
}

// Gives the six numbers consecutive values, so that two swapped columns cannot go unnoticed: the
// default 7 stores 7 to 12. A start above 32762 would not fit, as the last value is number + 5 in
// a qint16.
bool addCatch(Fishbait &fishbait, const QStringList &text, qint16 number = 7)
{
    return fishbait.AddCatch(text, QDateTime(QDate(2007, 6, 2), QTime(0, 0)), { number, qint16(number + 1) },
        { qint16(number + 2), qint16(number + 3) }, qint16(number + 4), qint16(number + 5));
}

int rowCount(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")).toInt();
}

// These columns lose blanks at the ends and NUL characters when stored; the verbatim ones below
// must come back exactly as given.
const QStringList cleanedColumns = { QStringLiteral("Location"), QStringLiteral("TimeOfDay"), QStringLiteral("Rod"),
    QStringLiteral("Reel"), QStringLiteral("Bait"), QStringLiteral("Boat"), QStringLiteral("Notes") };
const QStringList verbatimColumns = { QStringLiteral("WaterType"), QStringLiteral("CatchType"),
    QStringLiteral("Species"), QStringLiteral("Weather"), QStringLiteral("Wind") };

} // namespace

// cleanedStored is what the cleaned columns should hold; the verbatim columns are compared with
// value itself.
void tst_CatchOperations::storesEveryPositionByItsRule_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cleanedStored");

    QTest::newRow("apostrophe") << QStringLiteral("Dan's Landing") << QStringLiteral("Dan's Landing");
    // Stored as plain text in every column; the test then checks that tblMain still exists.
    QTest::newRow("statement breaker") << QStringLiteral("'; DROP TABLE tblMain; --")
                                       << QStringLiteral("'; DROP TABLE tblMain; --");
    QTest::newRow("blanks at the ends") << QStringLiteral("  Mill Pond  ") << QStringLiteral("Mill Pond");
    // The NUL is dropped and the text after it kept: three characters become "ab" in the cleaned
    // columns, while the verbatim ones must return all three.
    QTest::newRow("NUL inside") << (QStringLiteral("a") + nul + QStringLiteral("b")) << QStringLiteral("ab");
    QTest::newRow("emoji and right-to-left") << QStringLiteral("🎣 بحيرة שלום") << QStringLiteral("🎣 بحيرة שלום");
    // Long enough to show a limit on length in any of the text columns.
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('n')) << QString(100000, QLatin1Char('n'));
    // A default QString is null as well as empty, so this row shows whether a null string reaches
    // the verbatim columns as null.
    QTest::newRow("empty") << QString() << QString();
}

void tst_CatchOperations::storesEveryPositionByItsRule()
{
    QFETCH(QString, value);
    QFETCH(QString, cleanedStored);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;

    // Starts at the lowest qint16, so the six numbers run from -32768 to -32763 and test the sign
    // and the lower bound.
    QVERIFY(addCatch(fishbait, catchText(value, QStringLiteral("C-1")), -32768));
    std::unique_ptr<Recordset> rows = fishbait.LoadCatch();
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), 1);
    rows->MoveFirst();
    QCOMPARE(rows->Fields(QStringLiteral("CatchID")).toString(), QStringLiteral("C-1"));
    for (const QString &column : cleanedColumns)
        QCOMPARE(rows->Fields(column).toString(), cleanedStored);
    for (const QString &column : verbatimColumns) {
        QCOMPARE(rows->Fields(column).toString(), value);
        QVERIFY(!rows->Fields(column).isNull()); // empty text, never null
    }
    // The order of the expected values shows which argument feeds which column: the first pair is
    // the temperatures, the second the weight, then quantity and depth.
    QCOMPARE(rows->Fields(QStringLiteral("OSTemp")).toInt(), -32768);
    QCOMPARE(rows->Fields(QStringLiteral("WaterTemp")).toInt(), -32767);
    QCOMPARE(rows->Fields(QStringLiteral("Pounds")).toInt(), -32766);
    QCOMPARE(rows->Fields(QStringLiteral("Ounces")).toInt(), -32765);
    QCOMPARE(rows->Fields(QStringLiteral("Qty")).toInt(), -32764);
    QCOMPARE(rows->Fields(QStringLiteral("Depth")).toInt(), -32763);
    // The recordset gives a date without a time, while the column itself holds ISO text, as the
    // next check shows.
    QCOMPARE(rows->Fields(QStringLiteral("CaughtDate")), QVariant(QDate(2007, 6, 2)));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT CaughtDate FROM tblMain")), QStringLiteral("2007-06-02"));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblMain'")),
        QStringLiteral("1"));
    QVERIFY(boxes.shown.isEmpty());
}

void tst_CatchOperations::updateRewritesOnlyTheNamedCatch()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("first"), QStringLiteral("C-1"))));
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("second"), QStringLiteral("C-2"))));

    // The blanks around the text tell the two kinds of column apart, and 32767 is the highest
    // qint16.
    QVERIFY(fishbait.UpdateCatch(catchText(QStringLiteral(" it's "), QStringLiteral("C-2")),
        QDateTime(QDate(2026, 12, 1), QTime(0, 0)), { 32767, -5 }, { 1, 2 }, 3, 4));
    // Location comes back trimmed and Species with its blanks, both from the same " it's ".
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Location || '|' || Species || '|' || OSTemp || '|' || "
                                          "WaterTemp || '|' || CaughtDate FROM tblMain WHERE CatchID = 'C-2'")),
        QStringLiteral("it's| it's |32767|-5|2026-12-01"));
    QCOMPARE(
        folder.scalar(QStringLiteral("SELECT Location FROM tblMain WHERE CatchID = 'C-1'")), QStringLiteral("first"));
    // The row is changed in place. Deleting and inserting it again would give it a new number,
    // since numbers are not reused.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT ID FROM tblMain WHERE CatchID = 'C-2'")), QStringLiteral("2"));

    // A catch ID that matches no row rewrote nothing: no success, no box, and nothing stored.
    QVERIFY(!fishbait.UpdateCatch(
        catchText(QStringLiteral("ghost"), QStringLiteral("C-99")), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QCOMPARE(
        folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain WHERE Location = 'ghost'")), QStringLiteral("0"));
    QVERIFY(boxes.shown.isEmpty());
    // Matching no row is an ordinary outcome and not an error, so nothing is logged either.
    QVERIFY(folder.errorLog().isEmpty());
}

void tst_CatchOperations::newCatchIdIsNeverReused()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;

    // An empty log still gives one row, whose value is null, so callers must check for null and
    // not for the end of the rows.
    std::unique_ptr<Recordset> empty = fishbait.GetNewCatchID();
    QVERIFY(empty);
    empty->MoveFirst();
    QVERIFY(!empty->Eof());
    QVERIFY(empty->Fields(QStringLiteral("NewCatchID")).isNull());

    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("a"), QStringLiteral("C-1"))));
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("b"), QStringLiteral("C-2"))));
    boxes.answer(MessageAnswer::Yes);
    // Deletes the newest record, the case in which a number could come up again.
    QVERIFY(fishbait.DeleteCatch(QStringLiteral("C-2")));

    std::unique_ptr<Recordset> afterDelete = fishbait.GetNewCatchID();
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("c"), QStringLiteral("C-3"))));
    // This recordset was read before C-3 was added and keeps its value of 1, the one record left.
    // C-3 then gets 3, not the freed 2.
    QCOMPARE(afterDelete->Fields(QStringLiteral("NewCatchID")).toInt(), 1);
    QCOMPARE(fishbait.GetNewCatchID()->Fields(QStringLiteral("NewCatchID")).toInt(), 3);
}

void tst_CatchOperations::deleteAsksWithTheRowAlreadyGoneInsideTheTransaction_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void tst_CatchOperations::deleteAsksWithTheRowAlreadyGoneInsideTheTransaction()
{
    QFETCH(bool, confirm);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("keep"), QStringLiteral("C-1"))));
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("doomed"), QStringLiteral("C-2"))));

    // Both start with values that fail the checks below, so a callback that does not run is
    // noticed.
    int rowsWhileAsking = -1;
    bool inTransactionWhileAsking = false;
    // The callback runs while the question is open. It queries through Fishbait's own connection,
    // because that one sees the deletion before it is committed.
    boxes.answer(confirm ? MessageAnswer::Yes : MessageAnswer::No, [&] {
        DatabaseConnection &connection = *fishbait.conDataBase();
        inTransactionWhileAsking = connection.inTransaction();
        rowsWhileAsking = connection.query(QStringLiteral("SELECT * FROM tblMain"))->rowCount();
    });

    QCOMPARE(fishbait.DeleteCatch(QStringLiteral("C-2")), confirm);
    QVERIFY(inTransactionWhileAsking);
    // One row of two is left at this moment whatever the answer will be; No then rolls back and
    // brings the count to 2 again.
    QCOMPARE(rowsWhileAsking, 1);
    QCOMPARE(rowCount(folder), confirm ? 1 : 2);
    QCOMPARE(boxes.shown.size(), 1);
    // Pins the title, icon, buttons, default button and exact text. The default is No, so a hasty
    // Enter keeps the catch.
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[** WARNING **|question|yesno|default no] Delete this Catch Record?\r\n\r\n"
                       "Once deleted it can't be recovered!"));
    // The connection is closed again after either answer.
    QVERIFY(!fishbait.conDataBase()->isOpen());
}

void tst_CatchOperations::quotedValuesCannotChangeAStatement()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    QVERIFY(addCatch(fishbait, catchText(QStringLiteral("a"), QStringLiteral("C-1"))));
    // Pasted between quotes in a WHERE clause, this would make the condition true for every row.
    // Bound as a value, it is an ID that no catch has.
    const QString hostileId = QStringLiteral("x' OR '1'='1");

    QCOMPARE(fishbait.LoadCatchReport(hostileId)->rowCount(), 0);
    QCOMPARE(fishbait.LoadCatchReport(QStringLiteral("C-1"))->rowCount(), 1);

    boxes.answer(MessageAnswer::Yes); // no row matches: it still asks, and Yes answers true
    QVERIFY(fishbait.DeleteCatch(hostileId));
    // The catch is still there although the deletion was confirmed, as the ID matched nothing.
    QCOMPARE(rowCount(folder), 1);

    QVERIFY(
        !fishbait.UpdateCatch(catchText(QStringLiteral("changed"), hostileId), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Location FROM tblMain")), QStringLiteral("a"));
}

void tst_CatchOperations::refreshListsOnlyTheirWaterType()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    // The water type is at position 0, the value the two refresh lists filter by.
    QStringList fresh = catchText(QStringLiteral("x"), QStringLiteral("C-1"));
    fresh[0] = QStringLiteral("Freshwater");
    QVERIFY(addCatch(fishbait, fresh));

    std::unique_ptr<Recordset> salt = fishbait.RefreshSaltwater();
    // With no rows, a recordset is at its beginning and its end at once; with rows it starts on
    // the first, so both are false.
    QVERIFY(salt && salt->Eof() && salt->Bof());
    std::unique_ptr<Recordset> freshRows = fishbait.RefreshFreshwater();
    QVERIFY(!freshRows->Eof() && !freshRows->Bof());
    QCOMPARE(freshRows->columnNames(), QStringList { QStringLiteral("CatchID") });
    QCOMPARE(fishbait.RefreshCatch()->rowCount(), 1);
}

QTEST_MAIN(tst_CatchOperations)
#include "tst_CatchOperations.moc"
