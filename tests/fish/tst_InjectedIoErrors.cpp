/*
 * Proves that the library's writes are all or nothing when the disk fails. A faulty file layer
 * under SQLite makes one chosen file operation fail; a write is repeated with the fault moved one
 * operation further, until it runs through untouched. After each round the return value decides
 * what must be found: the new state without a log, or the old state with a log entry and the
 * expected box. The fault is armed around the write alone, so setup and checks run on a working
 * disk.
 */
#include "Fishbait.h"

#include "DatabaseConnection.h"

#include "FaultyVfs.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

#include <functional>

class tst_InjectedIoErrors : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this pair once, before the first and after the last test function, so the faulty
    // layer is in place for the databases opened in between.
    void initTestCase() { FaultyVfs::install(); }
    void cleanupTestCase() { FaultyVfs::uninstall(); }
    void everyFailedWriteIsReportedAndLeavesNoTrace_data();
    void everyFailedWriteIsReportedAndLeavesNoTrace();
};

namespace {

using Write = std::function<bool(Fishbait &)>;

// Entry 11 is the catch ID. The others read "value", which is how a new Location can be told from
// "earlier" in the state line.
QStringList catchText(const QString &id)
{
    QStringList text(13, QStringLiteral("value"));
    text[11] = id;
    return text;
}

// Nine entries, with the owner ID in the last one, index 8.
QStringList ownerText(const QString &id)
{
    QStringList text(9, QStringLiteral("value"));
    text[8] = id;
    return text;
}

const QMap<QString, Write> &writes()
{
    static const QMap<QString, Write> all = {
        { QStringLiteral("AddCatch"),
            [](Fishbait &f) {
                return f.AddCatch(
                    catchText(QStringLiteral("C-2")), QDateTime(QDate(2007, 6, 2), QTime()), { 1, 2 }, { 3, 4 }, 5, 6);
            } },
        { QStringLiteral("UpdateCatch"),
            [](Fishbait &f) {
                return f.UpdateCatch(
                    catchText(QStringLiteral("C-1")), QDateTime(QDate(2007, 6, 2), QTime()), { 1, 2 }, { 3, 4 }, 5, 6);
            } },
        { QStringLiteral("DeleteCatch"), [](Fishbait &f) { return f.DeleteCatch(QStringLiteral("C-1")); } },
        { QStringLiteral("AddOwner"), [](Fishbait &f) { return f.AddOwner(ownerText(QStringLiteral("O-2"))); } },
        { QStringLiteral("UpdateOwner"), [](Fishbait &f) { return f.UpdateOwner(ownerText(QString())); } },
    };
    return all;
}

// Both tables in one line, "CatchID:Location,... / OwnerID:LName,...", in the order rows were added.
const QString stateQuery = QStringLiteral("SELECT coalesce((SELECT group_concat(CatchID || ':' || Location, ',') FROM "
                                          "(SELECT CatchID, Location FROM tblMain ORDER BY ID)), '') || ' / ' || "
                                          "coalesce((SELECT group_concat(OwnerID || ':' || LName, ',') FROM "
                                          "(SELECT OwnerID, LName FROM tblOwner ORDER BY rowid)), '')");

// What the rows inserted at the start of a round look like through the query above; the two must
// be changed together.
const QString stateBefore = QStringLiteral("C-1:earlier / O-1:earlier");

const QString deleteQuestion = QStringLiteral(
    "[** WARNING **|question|yesno|default no] Delete this Catch Record?\r\n\r\nOnce deleted it can't be recovered!");

// The library's error box for a file operation that failed: SQLite's I/O error, whichever it was.
QString ioErrorBox(const QString &function)
{
    // Error 10 is SQLite's general I/O error, so the same box is expected whether a read, a write
    // or a sync has failed.
    return QStringLiteral("[Fish|critical|ok|default ok] ERROR # 10\r\n\r\ndisk I/O error\r\n"
                          "In the Dynamic Link Library\r\nFunction: ")
        + function;
}

} // namespace

void tst_InjectedIoErrors::everyFailedWriteIsReportedAndLeavesNoTrace_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("stateAfter");
    QTest::addColumn<QString>("logLabel");
    QTest::addColumn<QString>("boxFunction"); // empty: the library shows no error box
    QTest::addColumn<bool>("asksFirst");

    QTest::newRow("AddCatch") << QStringLiteral("AddCatch") << QStringLiteral("C-1:earlier,C-2:value / O-1:earlier")
                              << QStringLiteral("AddCatch - DLL Function") << QStringLiteral("AddCatch") << false;
    QTest::newRow("UpdateCatch") << QStringLiteral("UpdateCatch") << QStringLiteral("C-1:value / O-1:earlier")
                                 << QStringLiteral("Updatecatch - DLL Function") << QString() << false;
    // With tblMain empty, group_concat yields NULL and coalesce turns it into an empty text, so
    // the line starts with the separator.
    QTest::newRow("DeleteCatch, answered Yes") << QStringLiteral("DeleteCatch") << QStringLiteral(" / O-1:earlier")
                                               << QStringLiteral("DeleteCatch - DLL Function") << QString() << true;
    QTest::newRow("AddOwner") << QStringLiteral("AddOwner") << QStringLiteral("C-1:earlier / O-1:earlier,O-2:value")
                              << QStringLiteral("AddOwner - DLL Function") << QStringLiteral("AddOwner") << false;
    QTest::newRow("UpdateOwner") << QStringLiteral("UpdateOwner") << QStringLiteral("C-1:earlier / O-1:value")
                                 << QStringLiteral("UpdateOwner - DLL Function") << QStringLiteral("UpdateOwner")
                                 << false;
}

// Fails each file operation of the write in turn, one per round, until a round meets no fault.
void tst_InjectedIoErrors::everyFailedWriteIsReportedAndLeavesNoTrace()
{
    QFETCH(QString, operation);
    QFETCH(QString, stateAfter);
    QFETCH(QString, logLabel);
    QFETCH(QString, boxFunction);
    QFETCH(bool, asksFirst);

    int failures = 0;
    // Counted apart, because a delete can also fail before its question is shown, and such
    // failures say nothing about the commit.
    int failuresAfterYes = 0;
    for (int n = 0;; ++n) {
        // A new folder for each round, so what one fault left behind can't influence the next.
        TestProgramFolder folder;
        folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Location) VALUES ('C-1', 'earlier');"
                                   "INSERT INTO tblOwner (OwnerID, LName) VALUES ('O-1', 'earlier');"));
        ScriptedMessageBoxes boxes;
        if (asksFirst)
            boxes.answer(MessageAnswer::Yes);
        if (!boxFunction.isEmpty())
            boxes.answer(MessageAnswer::Ok);
        // Made before the fault is armed, so file operations during construction are neither
        // counted nor failed.
        Fishbait fishbait;

        FaultyVfs::failAt(n);
        const bool reported = writes().value(operation)(fishbait);
        // Read before disarming, while the result still belongs to this write.
        const bool injected = FaultyVfs::failed();
        // The checks below read the database themselves and must not run into the fault.
        FaultyVfs::failAt(-1);

        const QByteArray context
            = "failing operation " + QByteArray::number(n) + (reported ? ", saved" : ", not saved");
        QVERIFY2(!fishbait.conDataBase()->isOpen(), context);
        // SQLite rolls back a journal left by a broken write when the file is next read, so this
        // and the state query see what the next start of the program would see.
        QCOMPARE(folder.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // A round may meet a fault and still report success, if the operation that failed wasn't
        // vital to the write. What counts is that report and state agree: for UpdateCatch, true
        // goes with C-1:value and false with C-1:earlier.
        QVERIFY2(folder.scalar(stateQuery) == (reported ? stateAfter : stateBefore),
            context + " state: " + folder.scalar(stateQuery).toUtf8());

        QStringList shown;
        for (const MessageBoxRequest &request : std::as_const(boxes.shown))
            shown << describe(request);
        // The question is taken off the list, so that what remains can be compared with the error
        // boxes alone.
        const bool asked = asksFirst && shown.value(0) == deleteQuestion;
        if (asked)
            shown.removeFirst();
        // A delete that failed early may not have got as far as asking, but one that reports
        // success must have asked.
        QVERIFY2(asked || !(asksFirst && reported), context + " without asking");
        const QStringList errorBoxes
            = reported || boxFunction.isEmpty() ? QStringList() : QStringList { ioErrorBox(boxFunction) };
        QVERIFY2(shown == errorBoxes, context + " boxes: " + shown.join(QLatin1String(" | ")).toUtf8());

        if (reported) {
            QVERIFY2(!QFile::exists(folder.errorLogPath()), context);
        } else {
            ++failures;
            failuresAfterYes += asked ? 1 : 0;
            // A failure without an injected fault would come from the library or the test itself,
            // so it must not pass as expected.
            QVERIFY2(injected, context);
            QVERIFY2(folder.errorLog().contains(QLatin1String("Error: 10\r\n") + logLabel + QLatin1String("\r\n")),
                context + " log: " + folder.errorLog().toUtf8());
            if (!boxFunction.isEmpty())
                QCOMPARE(fishbait.strFunction(), boxFunction);
        }
        // The write has fewer than n + 1 file operations, so no later one is left to fail. This
        // last round has also shown that the undisturbed write succeeds.
        if (!injected)
            break;
    }
    // Guards against a test that checks nothing: if the faulty layer weren't in use, the loop
    // would end in its first round without one failure.
    QVERIFY(failures > 0);
    // The commit after the Yes is where a delete can still be lost.
    QVERIFY(!asksFirst || failuresAfterYes > 0);
}

QTEST_MAIN(tst_InjectedIoErrors)
#include "tst_InjectedIoErrors.moc"
