/*
 * Checks that climbSchemaLadder brings an older catch log up to creelixSchemaVersion without
 * losing a value, and otherwise leaves the file alone. Each test builds a log, captures its state,
 * climbs and compares. A climb that succeeds is judged cell by cell, because the file itself has
 * to change; one that fails, is refused or has nothing to do is judged byte by byte. LadderOutcome
 * carries the problem, empty on success, and the versions started from and reached.
 */
#include "DatabaseCheck.h"
#include "SchemaLadder.h"

#include "LogContents.h"
#include "RefusedCommits.h"
#include "TestProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SchemaLadder : public QObject
{
    Q_OBJECT

private slots:
    void anOlderLogClimbsWithEveryValueUnchanged_data();
    void anOlderLogClimbsWithEveryValueUnchanged();
    void aStepThatCannotCommitLeavesTheLogAsItWas();
    void aLogOfThisVersionIsLeftAlone();
    void aLogNoLadderReachesIsRefusedUntouched_data();
    void aLogNoLadderReachesIsRefusedUntouched();
};

namespace {

// An unreadable file gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A log of an older version with what a lifetime of use leaves: every kind of value, empty and
// missing ones, texts no keyboard types, a deleted catch whose record number must never come back,
// a profile, from version 2 on photos, and from version 3 on lengths, releases, positions, spots and
// species of the angler's own.
void makeLivedInLog(const QString &path, int version)
{
    TestProgramFolder::makeCatchLogOfVersion(path, version);
    // NULL as the first value lets SQLite number the record, so C-1 to C-4 get 1 to 4. Deleting
    // C-4 leaves 4 in sqlite_sequence, so the next catch would get 5. Control characters are built
    // with char(), and -32768 and 32767 are the ends of the signed 16-bit range.
    TestProgramFolder::execOn(path,
        QStringLiteral(
            "INSERT INTO tblMain VALUES (NULL, 'C-1', 'Freshwater', 'Dan''s Landing', 'Single Fish', 'Walleye', "
            "7, 15, '2007-06-02', 'Dawn', 'Ugly Stik', 'Penn', 'Minnow', 'Lund', 'Cloudy', 'NW', -12, 34, 2, 1, "
            "'line one' || char(13) || char(10) || 'line two');"
            "INSERT INTO tblMain VALUES (NULL, 'C-2', '', NULL, 'Multiple Fish', 'Zander', -32768, 32767, "
            "'2024-02-29 05:07:09', NULL, '', ' ', 'Écrevisse 🦞', 'a' || char(0) || 'b', NULL, NULL, NULL, NULL, "
            "NULL, 12, '');"
            "INSERT INTO tblMain (CatchID) VALUES ('C-3');"
            "INSERT INTO tblMain (CatchID, Notes) VALUES ('C-4', 'deleted before the upgrade');"
            "DELETE FROM tblMain WHERE CatchID = 'C-4';"
            "INSERT INTO tblOwner VALUES ('Lee - 431', 'Lee', 'Ann', '1 Main St', 'Dover', 'DE', '19901', "
            "'ann@example.org', 'Ann Lee', '2020-01-02 03:04:05', NULL);"));
    // Tables are filled only from the version that has them; in a log of version 1 this insert
    // would fail for want of tblPhotos.
    if (version >= 2)
        TestProgramFolder::execOn(path,
            QStringLiteral(
                "INSERT INTO tblPhotos VALUES (NULL, 2, 0, '2024-02-29 05:07:00', 41.5, -81.7, 'a.jpg', "
                "4032, 3024, x'FFD8', x'FFD8FF');"
                "INSERT INTO tblPhotos VALUES (NULL, 1, 0, NULL, NULL, NULL, 'b.png', 1, 1, x'01', x'02');"));
    if (version >= 3)
        TestProgramFolder::execOn(path,
            QStringLiteral("INSERT INTO tblCatchDetails VALUES (1, 546, 1, 41.501111, -81.694444);"
                           "INSERT INTO tblCatchDetails VALUES (2, NULL, 12, NULL, NULL);"
                           "INSERT INTO tblSpots VALUES ('Dan''s Landing', 41.5, -81.7);"
                           "INSERT INTO tblOwnSpecies VALUES ('Zander');"));
}

// Takes the version the log started from, even after a climb, so that both lists cover the same
// tables and can be compared directly. sqlite_sequence is among them, which shows that used record
// numbers are not forgotten; it gains no row from the empty tables a climb creates.
QStringList everyCell(const QString &path, int version)
{
    QStringList cells = tableCells(path, QStringLiteral("tblMain")) + tableCells(path, QStringLiteral("tblOwner"))
        + tableCells(path, QStringLiteral("sqlite_sequence"));
    if (version >= 2)
        cells += tableCells(path, QStringLiteral("tblPhotos"));
    if (version >= 3) {
        for (const char *table : { "tblCatchDetails", "tblSpots", "tblOwnSpecies" })
            cells += tableCells(path, QLatin1String(table));
    }
    return cells;
}

} // namespace

void tst_SchemaLadder::anOlderLogClimbsWithEveryValueUnchanged_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("1, before photos") << 1;
    QTest::newRow("2, with photos") << 2;
    QTest::newRow("3, with lengths, spots and own species") << 3;
}

void tst_SchemaLadder::anOlderLogClimbsWithEveryValueUnchanged()
{
    QFETCH(int, version);
    // GIVEN a lived-in log of an older version, sound as a log of that version
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fish.tfn"));
    makeLivedInLog(path, version);
    // Checked before the climb as well, so that a flaw in the made-up log is not mistaken for one
    // of the ladder.
    QCOMPARE(databaseFileProblem(path), QString());
    const QStringList before = everyCell(path, version);

    // WHEN it climbs the ladder
    const LadderOutcome outcome = climbSchemaLadder(path);

    // THEN it is a sound log of this version with every cell as it was, and empty tables for what
    // later versions keep
    QCOMPARE(outcome.problem, QString());
    QCOMPARE(outcome.from, version);
    QCOMPARE(outcome.reached, creelixSchemaVersion);
    QCOMPARE(schemaVersionOf(path), creelixSchemaVersion);
    QCOMPARE(databaseFileProblem(path), QString());
    QCOMPARE(everyCell(path, version), before);
    QCOMPARE(TestProgramFolder::scalarOn(path, QStringLiteral("SELECT COUNT(*) FROM tblMetricMeasures")),
        QStringLiteral("0"));
    for (const char *table : { "tblCatchDetails", "tblSpots", "tblOwnSpecies" }) {
        // A log of version 3 already has rows of its own in these tables, and everyCell has
        // compared them.
        if (version < 3)
            QCOMPARE(
                TestProgramFolder::scalarOn(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
                QStringLiteral("0"));
    }
    if (version == 1)
        QCOMPARE(
            TestProgramFolder::scalarOn(path, QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));
}

void tst_SchemaLadder::aStepThatCannotCommitLeavesTheLogAsItWas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fish.tfn"));
    makeLivedInLog(path, 1);
    const QByteArray before = bytesOf(path);

    LadderOutcome outcome;
    {
        // Commits are refused only until the closing brace, so the checks below open the log under
        // normal conditions. outcome is declared outside to outlive the block.
        RefusedCommits refused;
        outcome = climbSchemaLadder(path);
    }

    QVERIFY2(outcome.problem.startsWith(QLatin1String("the step from schema version 1 to 2 failed (")),
        qPrintable(outcome.problem));
    QCOMPARE(outcome.reached, 1);
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(databaseFileProblem(path), QString());
    // A leftover rollback journal could make SQLite restore from it when the log is next opened,
    // so none may remain.
    QVERIFY(!QFile::exists(path + QLatin1String("-journal")));
}

void tst_SchemaLadder::aLogOfThisVersionIsLeftAlone()
{
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID) VALUES ('C-1')"));
    const QByteArray before = bytesOf(folder.databasePath());

    const LadderOutcome outcome = climbSchemaLadder(folder.databasePath());

    QCOMPARE(outcome.problem, QString());
    QCOMPARE(outcome.from, creelixSchemaVersion);
    QCOMPARE(bytesOf(folder.databasePath()), before);
}

void tst_SchemaLadder::aLogNoLadderReachesIsRefusedUntouched_data()
{
    QTest::addColumn<int>("version");
    // One above the current version stays out of reach however far creelixSchemaVersion moves on;
    // 0 is what SQLite reports when user_version was not set.
    QTest::newRow("newer than this program") << creelixSchemaVersion + 1;
    QTest::newRow("no version at all") << 0;
}

void tst_SchemaLadder::aLogNoLadderReachesIsRefusedUntouched()
{
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fish.tfn"));
    TestProgramFolder::makeCatchLogOfVersion(path, 1);
    // Only the number changes while the tables remain those of version 1, so the refusal has to
    // rest on user_version.
    TestProgramFolder::execOn(path, QStringLiteral("PRAGMA user_version = %1").arg(version));
    const QByteArray before = bytesOf(path);

    const LadderOutcome outcome = climbSchemaLadder(path);

    QCOMPARE(outcome.problem,
        QStringLiteral("its schema version %1 is not one this program can bring up to date").arg(version));
    QCOMPARE(outcome.reached, version);
    QCOMPARE(bytesOf(path), before);
}

QTEST_MAIN(tst_SchemaLadder)
#include "tst_SchemaLadder.moc"
