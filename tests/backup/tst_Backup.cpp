/*
 * Tests making, thinning out, listing and restoring backups of the catch log, using real SQLite
 * files. A test usually fills the log, calls makeBackup or restoreBackup with a fixed time, then
 * checks both the returned outcome and what is on disk: names, checksums, contents or modes.
 * Because the time is passed in, the dated file names can be written out in full. Tests of refused
 * operations take checksums and listings before the call and compare them afterwards, so a refusal
 * that still changed something fails.
 */
#include "Backup.h"
#include "BackupFolder.h"
#include "BackupRoom.h"

#include "DatabaseCheck.h"

#include "PrivateFiles.h"
#include "SqliteOpen.h"

#include "BackupTesting.h"
#include "HostileLogs.h"
#include "TestProgramFolder.h"

#include <QLockFile>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>

// Qt Test runs a slot once for each row that the slot of the same name ending in _data supplies;
// QFETCH reads the row's columns by name, so the names in both must match.
class tst_Backup : public QObject
{
    Q_OBJECT

private slots:
    void aBackupIsADatedCheckedCopyThatNeverReplacesAnother();
    void eachBackupLetsOldOnesGoAndLeavesOtherFilesAlone();
    void aBackupThatCannotBeMadeLeavesNoCopyAndSaysWhy_data();
    void aBackupThatCannotBeMadeLeavesNoCopyAndSaysWhy();
    void aBackupWithoutRoomIsNeverStarted_data();
    void aBackupWithoutRoomIsNeverStarted();
    void aBackupTakenWhileAnotherConnectionWritesHoldsACommittedState();
    void restorePutsTheBackupBackAndKeepsTheLogAsItWas();
    void aDamagedBackupIsRefusedAndNothingIsTouched_data();
    void aDamagedBackupIsRefusedAndNothingIsTouched();
    void aDamagedLogIsKeptAsideAndReplaced();
    void theListingReadsNoHostileBackupAndSaysWhy();
    void aBackupLeftInWalIsRestoredIntoTheLogsOwnJournal();
    void nothingIsMadeForALogThatIsNotThere();
    void theLogAndItsBackupsAreTheUsersAlone();
};

namespace {

// File names stop at the minute, so the 41 seconds never show in them: this time gives
// fish-2026-12-16-0930.tfn.
const QDateTime morning(QDate(2026, 12, 16), QTime(9, 30, 41));

QString backupsFolder(const TestProgramFolder &folder)
{
    return folder.path() + QLatin1String("/bait/backups");
}

void overwrite(const QString &path, const QByteArray &bytes)
{
    // The file is closed when the function returns, so the bytes are written out before a caller
    // opens the path again or takes its checksum.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The nine permission bits of a file or folder without its type bits, or -1 when it cannot be
// looked up, which matches no expected mode.
int modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// Gives empty bytes for a file that cannot be opened as well as for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_Backup::aBackupIsADatedCheckedCopyThatNeverReplacesAnother()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 300);
    setProfile(folder, QStringLiteral("Ann Angler"));
    const QByteArray logBefore = fileChecksum(folder.databasePath());

    const BackupOutcome first = makeBackup(logBackupPlace(), morning);
    // 09:30:46 falls in the same minute as 09:30:41, so both backups want the same name and the
    // second has to take the suffix -2.
    const BackupOutcome second = makeBackup(logBackupPlace(), morning.addSecs(5));

    QVERIFY2(first.problem.isEmpty(), qPrintable(first.problem));
    QVERIFY2(second.problem.isEmpty(), qPrintable(second.problem));
    QCOMPARE(first.file, backupsFolder(folder) + QLatin1String("/fish-2026-12-16-0930.tfn"));
    QCOMPARE(second.file, backupsFolder(folder) + QLatin1String("/fish-2026-12-16-0930-2.tfn"));
    QCOMPARE(first.catches, qint64(300));
    // In name order the -2 file comes first, since '-' sorts before '.'. The filter leaves out
    // files that are no backups, such as a lock.
    QCOMPARE(filesIn(backupsFolder(folder)).filter(QStringLiteral(".tfn")),
        QStringList({ QStringLiteral("fish-2026-12-16-0930-2.tfn"), QStringLiteral("fish-2026-12-16-0930.tfn") }));
    for (const QString &file : { first.file, second.file }) {
        QCOMPARE(databaseFileProblem(file), QString());
        // Compares the rows and the profile, not the bytes: a copy may be laid out differently on
        // disk and still hold the same log.
        QCOMPARE(logContent(file), logContent(folder.databasePath()));
    }
    // Making a backup must leave the log's own file unchanged to the byte.
    QCOMPARE(fileChecksum(folder.databasePath()), logBefore);
}

void tst_Backup::eachBackupLetsOldOnesGoAndLeavesOtherFilesAlone()
{
    TestProgramFolder folder;
    const QString backups = backupsFolder(folder);
    QVERIFY(QDir().mkpath(backups));
    // Twelve days of backups this month, and files the rule must not touch.
    for (int day = 1; day <= 12; ++day)
        QVERIFY(QFile::copy(folder.databasePath(),
            backups + QStringLiteral("/fish-2026-12-%1-0930.tfn").arg(day, 2, 10, QLatin1Char('0'))));
    // None of these has the plain dated form. The damaged one is older than all the dated backups,
    // so it would be among the first to go if it were counted with them.
    const QStringList others = { QStringLiteral("fish-before-trip.tfn"),
        QStringLiteral("fish-2026-11-01-0930-damaged.tfn"), QStringLiteral("notes.txt") };
    for (const QString &other : others)
        overwrite(backups + QLatin1Char('/') + other, "not ours");

    const BackupOutcome made = makeBackup(logBackupPlace(), morning);

    QVERIFY2(made.problem.isEmpty(), qPrintable(made.problem));
    // The twelve copies and the new backup make thirteen dated files. The 1st, 2nd and 3rd go, the
    // 4th to the 12th stay, and with the 16th that leaves ten.
    QStringList expected = others;
    expected << QStringLiteral("fish-2026-12-16-0930.tfn");
    for (int day = 4; day <= 12; ++day)
        expected << QStringLiteral("fish-2026-12-%1-0930.tfn").arg(day, 2, 10, QLatin1Char('0'));
    expected.sort();
    // This listing is not filtered, so a lock or a half-made copy left in the folder would fail
    // the comparison too.
    QStringList found = filesIn(backups);
    found.sort();
    QCOMPARE(found.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
}

void tst_Backup::aBackupThatCannotBeMadeLeavesNoCopyAndSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("problem"); // the start of what the user is told

    QTest::newRow("damaged log") << QStringLiteral("damaged")
                                 << QStringLiteral("the catch log fails its check: it is damaged");
    QTest::newRow("not a database") << QStringLiteral("random")
                                    << QStringLiteral("the catch log fails its check: it is not a database");
    // The message goes on with the log's full path, which differs from run to run, so the expected
    // start ends at the path's first slash.
    QTest::newRow("no log") << QStringLiteral("missing") << QStringLiteral("the catch log /");
    QTest::newRow("a file where the folder belongs")
        << QStringLiteral("file-for-folder") << QStringLiteral("the folder ");
    QTest::newRow("another backup under way")
        << QStringLiteral("locked") << QStringLiteral("another backup is being made just now");
}

void tst_Backup::aBackupThatCannotBeMadeLeavesNoCopyAndSaysWhy()
{
    QFETCH(QString, fault);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 400);
    const QString backups = backupsFolder(folder);
    QVERIFY(QDir().mkpath(backups));
    // Made for all rows but locked just for the "locked" one; its destructor lets the lock go when
    // the test ends.
    QLockFile otherBackup(backups + QLatin1String("/backup.lock"));
    if (fault == QLatin1String("damaged")) {
        // The second half of the file gone: the header still reads, the tables do not.
        overwrite(
            folder.databasePath(), contents(folder.databasePath()).left(contents(folder.databasePath()).size() / 2));
    } else if (fault == QLatin1String("random")) {
        // Random bytes will practically never begin with the fixed 16-byte header of an SQLite
        // file, so this is no database at all, unlike the halved log above.
        QByteArray bytes(8192, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        overwrite(folder.databasePath(), bytes);
    } else if (fault == QLatin1String("missing")) {
        QVERIFY(QFile::remove(folder.databasePath()));
    } else if (fault == QLatin1String("file-for-folder")) {
        // The folder has to go first, or the file could not take its name.
        QVERIFY(QDir(backups).removeRecursively());
        overwrite(backups, "a file, not a folder");
    } else if (fault == QLatin1String("locked")) {
        QVERIFY(otherBackup.tryLock(0));
    }
    // With the log missing this is empty, and it must still be empty afterwards: even a newly made
    // empty file would have a checksum.
    const QByteArray logBefore = fileChecksum(folder.databasePath());
    const QStringList filesBefore = filesIn(backups);

    // Skip makes the call give up when another backup holds the lock, which the "locked" row
    // relies on to get its message.
    const BackupOutcome outcome = makeBackup(logBackupPlace(), morning, WhenBusy::Skip);

    QVERIFY2(outcome.problem.startsWith(problem), qPrintable(outcome.problem));
    QVERIFY(outcome.file.isEmpty());
    // Compares just the names with "fish-" in them, so the lock file has no say in whether a copy
    // was left behind.
    QCOMPARE(filesIn(backups).filter(QStringLiteral("fish-")), filesBefore.filter(QStringLiteral("fish-")));
    QCOMPARE(fileChecksum(folder.databasePath()), logBefore);
    // The error log must carry the same words that the caller gets.
    QVERIFY2(folder.errorLog().contains(outcome.problem), qPrintable(folder.errorLog()));
}

void tst_Backup::aBackupWithoutRoomIsNeverStarted_data()
{
    QTest::addColumn<qint64>("shortBy"); // bytes free below what the backup needs; -1: unknown
    QTest::addColumn<bool>("made");
    // Together with "just enough" this pins the limit: free space equal to the need is accepted,
    // one byte less is refused.
    QTest::newRow("one byte short") << qint64(1) << false;
    QTest::newRow("half the log short") << qint64(1024 * 1024) << false;
    QTest::newRow("just enough") << qint64(0) << true;
    // When the free space cannot be read, the backup goes ahead.
    QTest::newRow("free space unknown") << qint64(-1) << true;
}

void tst_Backup::aBackupWithoutRoomIsNeverStarted()
{
    QFETCH(qint64, shortBy);
    QFETCH(bool, made);
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 400);
    const QString backups = backupsFolder(folder);
    const qint64 needed = roomNeededFor(QFileInfo(folder.databasePath()).size());
    // The need has to exceed the log's own size, so free space that would just hold a copy of the
    // log does not pass.
    QVERIFY(needed > QFileInfo(folder.databasePath()).size());
    QStringList asked;
    // Notes which folder is asked about and answers with the need less shortBy: with 1 that is one
    // byte too few, with 0 the exact need, and with -1 no answer.
    setFreeSpaceReader([&](const QString &place) -> std::optional<qint64> {
        asked << place;
        return shortBy < 0 ? std::nullopt : std::optional<qint64>(needed - shortBy);
    });
    // The reader above refers to locals and is shared by the process. The guard puts the usual one
    // back even when a failed check returns early.
    const auto systemAgain = qScopeGuard([] { setFreeSpaceReader({}); });
    const QByteArray logBefore = fileChecksum(folder.databasePath());

    const BackupOutcome outcome = makeBackup(logBackupPlace(), morning);

    // Asked exactly once, and about the backups folder, although that folder does not exist yet.
    QCOMPARE(asked, QStringList { backups });
    QCOMPARE(fileChecksum(folder.databasePath()), logBefore);
    if (made) {
        QVERIFY2(outcome.problem.isEmpty(), qPrintable(outcome.problem));
        // The reported size must be that of the finished file.
        QCOMPARE(outcome.size, QFileInfo(outcome.file).size());
        QVERIFY(outcome.size >= QFileInfo(folder.databasePath()).size());
        return;
    }
    QVERIFY2(
        outcome.problem.startsWith(QStringLiteral("there is not enough free space in %1: the backup needs %2, and ")
                                       .arg(backups, backupSizeText(needed))),
        qPrintable(outcome.problem));
    QVERIFY(outcome.file.isEmpty());
    // Nothing was begun: not even the backups folder or its lock was made.
    QVERIFY(!QFileInfo::exists(backups));
    QVERIFY2(folder.errorLog().contains(outcome.problem), qPrintable(folder.errorLog()));
}

void tst_Backup::aBackupTakenWhileAnotherConnectionWritesHoldsACommittedState()
{
    TestProgramFolder folder;
    // 2000 is a multiple of ten and the writer adds ten at a time, so a copy of committed state
    // holds 2000, 2010, 2020 and so on. A count such as 2013 would mean part of a transaction got
    // in.
    addCatches(folder, QStringLiteral("base"), 2000);
    // Another connection commits ten catches at a time while the backups are made.
    std::atomic<bool> stop = false;
    // The writer's thread and the test's thread both use stop and commits, so both are atomic.
    std::atomic<int> commits = 0;
    std::thread writer([&] {
        sqlite3 *db = nullptr;
        openSqlite(folder.databasePath(), SQLITE_OPEN_READWRITE, &db);
        // Lets the writer wait up to ten seconds for a lock held by a backup, where it would
        // otherwise fail at once.
        sqlite3_busy_timeout(db, 10000);
        // Skips waiting for the disk so that commits come quickly. Other connections still see a
        // transaction whole or not at all; the setting matters just when the system crashes.
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        for (int batch = 0; !stop; ++batch) {
            // IMMEDIATE takes the write lock at the start, so waiting for a backup happens before
            // the first row goes in. The batch number keeps the IDs apart: batch 3 adds w3-1 to
            // w3-10.
            const QByteArray sql
                = QStringLiteral("BEGIN IMMEDIATE; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                 "FROM n WHERE i < 10) INSERT INTO tblMain (CatchID, Notes) SELECT "
                                 "'w%1-' || i, printf('%.300c', 'w') FROM n; COMMIT;")
                      .arg(batch)
                      .toUtf8();
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
                ++commits;
            else
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    });

    QSet<qint64> counts;
    for (int round = 0; round < 8; ++round) {
        // Each round is a minute later, so the names run from 0930 to 0937 and no round needs a
        // suffix.
        const BackupOutcome made = makeBackup(logBackupPlace(), morning.addSecs(60 * round));
        QVERIFY2(made.problem.isEmpty(), qPrintable(made.problem));
        QCOMPARE(databaseFileProblem(made.file), QString());
        // Whole batches only: a copy never holds part of a transaction.
        QCOMPARE(made.catches % 10, qint64(0));
        // Counts the rows in the copy itself, so the reported number is held against the file and
        // not against the log, which may have grown since.
        QCOMPARE(
            TestProgramFolder::readOnlyScalarOn(made.file, "SELECT COUNT(*) FROM tblMain").toLongLong(), made.catches);
        counts.insert(made.catches);
        // Leaves the writer time to commit before the next backup, so that the counts can differ.
        QThread::msleep(20);
    }
    stop = true;
    // Joined before the last checks, so the log is examined when nothing writes to it any more.
    writer.join();

    // Two different counts show that commits landed between backups; if all were equal, the checks
    // above would have passed without any real overlap.
    QVERIFY2(counts.size() > 1, "the writer never got in between two backups: this run proves nothing");
    QVERIFY(commits > 0);
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
}

void tst_Backup::restorePutsTheBackupBackAndKeepsTheLogAsItWas()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 500);
    setProfile(folder, QStringLiteral("Ann Old"));
    // Kept as text because the log's file is about to change; it is compared with both the
    // restored log and the backup.
    const QString oldLog = logContent(folder.databasePath());
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    // The log moves on: catches deleted by mistake, new ones, another profile.
    folder.exec(QStringLiteral("DELETE FROM tblMain WHERE ID % 3 = 0"));
    addCatches(folder, QStringLiteral("new"), 40);
    setProfile(folder, QStringLiteral("Bob New"));
    const QString newLog = logContent(folder.databasePath());
    // Were the two the same, the comparisons after the restore could not tell whether anything had
    // been put back.
    QVERIFY(newLog != oldLog);

    // The time given here names the copy kept of the current log. A day later makes it
    // fish-2026-12-17-0930.tfn, apart from the backup of the 16th.
    const RestoreOutcome restored = restoreBackup(logBackupPlace(), backup.file, morning.addDays(1));

    QVERIFY2(restored.problem.isEmpty(), qPrintable(restored.problem));
    QCOMPARE(logContent(folder.databasePath()), oldLog);
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
    QCOMPARE(restored.catches, qint64(500));
    QCOMPARE(restored.profileName, QStringLiteral("Ann Old"));
    QCOMPARE(restored.keptAs, backupsFolder(folder) + QLatin1String("/fish-2026-12-17-0930.tfn"));
    QVERIFY(!restored.keptDamaged);
    // What the restore replaced is not lost: the kept copy holds the log as it stood just before,
    // with the new catches and Bob's profile, while the backup itself stays as it was.
    QCOMPARE(logContent(restored.keptAs), newLog);
    QCOMPARE(logContent(backup.file), oldLog);
}

void tst_Backup::aDamagedBackupIsRefusedAndNothingIsTouched_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem"); // the start of what the user is told

    QTest::newRow("truncated") << QStringLiteral("truncated") << QStringLiteral("it is damaged");
    QTest::newRow("random bytes") << QStringLiteral("random") << QStringLiteral("it is not a database");
    QTest::newRow("another program's database")
        << QStringLiteral("foreign") << QStringLiteral("it is not a Creelix catch database");
    QTest::newRow("from a newer version")
        << QStringLiteral("newer") << QStringLiteral("it was made by a newer version of Creelix");
    QTest::newRow("the log itself") << QStringLiteral("log") << QStringLiteral("it is the catch log itself");
    // A hard link is a second name for the same file, so neither comparing paths nor resolving
    // links would show that it is the log.
    QTest::newRow("the log by a hard link")
        << QStringLiteral("hard link") << QStringLiteral("it is the catch log itself");
    QTest::newRow("the log by a symbolic link")
        << QStringLiteral("symbolic link") << QStringLiteral("it is the catch log itself");
    // A hostile log's name serves as the row's title and as its damage, by which the test finds
    // the same entry again.
    for (const HostileLog &log : hostileLogs())
        QTest::newRow(qPrintable(log.name)) << log.name << log.problem;
}

void tst_Backup::aDamagedBackupIsRefusedAndNothingIsTouched()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 400);
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    QString chosen = backup.file;
    if (damage == QLatin1String("truncated")) {
        // The bytes are read in full before overwrite() is called, which empties the file as it
        // opens it.
        overwrite(chosen, contents(chosen).left(contents(chosen).size() / 2));
    } else if (damage == QLatin1String("random")) {
        QByteArray bytes(16384, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        overwrite(chosen, bytes);
    } else if (damage == QLatin1String("foreign")) {
        sqlite3 *db = nullptr;
        // Removed first so that SQLite starts a new database here and does not open the backup. It
        // gets a tblMain with a CatchID of its own, so finding a table of that name is not enough
        // to accept a file.
        QVERIFY(QFile::remove(chosen));
        openSqlite(chosen, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db);
        sqlite3_exec(
            db, "CREATE TABLE tblMain (CatchID TEXT); INSERT INTO tblMain VALUES ('x')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    } else if (damage == QLatin1String("newer")) {
        sqlite3 *db = nullptr;
        openSqlite(chosen, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db);
        // Changes just the version number stored in the file; tables and catches stay valid, so
        // the version alone must lead to the refusal.
        sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    } else if (damage == QLatin1String("log")) {
        chosen = folder.databasePath();
    } else if (damage == QLatin1String("hard link") || damage == QLatin1String("symbolic link")) {
        // link() and symlink() both fail when the name is already taken, so the backup makes way
        // first.
        QVERIFY(QFile::remove(chosen));
        const QByteArray log = QFile::encodeName(folder.databasePath());
        const QByteArray name = QFile::encodeName(chosen);
        QCOMPARE(damage == QLatin1String("hard link") ? ::link(log.constData(), name.constData())
                                                      : ::symlink(log.constData(), name.constData()),
            0);
    } else {
        for (const HostileLog &log : hostileLogs()) {
            if (log.name == damage)
                makeHostileLog(chosen, log);
        }
    }
    // Taken after the damage is done, so what is compared is the effect of the restore alone. In
    // the rows where the chosen file is the log or a link to it, both checksums are of the same
    // file.
    const QByteArray logBefore = fileChecksum(folder.databasePath());
    const QByteArray chosenBefore = fileChecksum(chosen);
    const QStringList filesBefore = filesIn(backupsFolder(folder));

    const RestoreOutcome outcome = restoreBackup(logBackupPlace(), chosen, morning.addDays(1));

    // Tells a refused backup from a restore that failed for some other reason.
    QVERIFY(outcome.backupRefused);
    QVERIFY2(outcome.problem.startsWith(problem), qPrintable(outcome.problem));
    QCOMPARE(fileChecksum(folder.databasePath()), logBefore);
    QCOMPARE(fileChecksum(chosen), chosenBefore);
    // The listing is unfiltered, so neither a kept copy of the log nor any other new file may
    // appear when the backup is refused.
    QCOMPARE(filesIn(backupsFolder(folder)), filesBefore);
    QVERIFY(outcome.keptAs.isEmpty());
}

void tst_Backup::aDamagedLogIsKeptAsideAndReplaced()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 400);
    const QString oldLog = logContent(folder.databasePath());
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    // A disk fault takes a page in the middle of the table.
    QByteArray bytes = contents(folder.databasePath());
    // The range starts at byte 20 * 4096 = 81920. The notes alone come to 400 * 300 = 120000
    // bytes, so it lies inside the file and far from the header. As many bytes go in as come out,
    // so the size stays the same.
    bytes.replace(20 * 4096, 4096, QByteArray(4096, '\xee'));
    overwrite(folder.databasePath(), bytes);
    // Makes sure the check notices this damage; otherwise the restore would treat the log as a
    // sound one.
    QVERIFY(!databaseFileProblem(folder.databasePath()).isEmpty());

    const RestoreOutcome restored = restoreBackup(logBackupPlace(), backup.file, morning.addDays(1));

    QVERIFY2(restored.problem.isEmpty(), qPrintable(restored.problem));
    QVERIFY(restored.keptDamaged);
    QCOMPARE(restored.keptAs, backupsFolder(folder) + QLatin1String("/fish-2026-12-17-0930-damaged.tfn"));
    // The damaged log is kept at its full size and still fails the check: it is set aside as it
    // is, not repaired or cut short.
    QCOMPARE(QFileInfo(restored.keptAs).size(), bytes.size());
    QVERIFY(!databaseFileProblem(restored.keptAs).isEmpty());
    QCOMPARE(logContent(folder.databasePath()), oldLog);
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
}

void tst_Backup::theListingReadsNoHostileBackupAndSaysWhy()
{
    // The listing counts each backup's catches: a file that is no catch log must not run there,
    // however it is made (an endless view named tblMain would never finish counting).
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 3);
    const BackupOutcome sound = makeBackup(logBackupPlace(), morning);
    QVERIFY2(sound.problem.isEmpty(), qPrintable(sound.problem));
    QStringList expected;
    QDateTime made = morning;
    for (const HostileLog &log : hostileLogs()) {
        // Each hostile file is dated a day before the last one, from the 15th backwards. The
        // listing runs from newest to oldest, so the sound backup comes first and entry 1 matches
        // expected entry 0.
        made = made.addDays(-1);
        makeHostileLog(backupsFolder(folder) + QLatin1Char('/') + backupFileName({ made, 1 }), log);
        expected << log.problem;
    }

    QStringList found;
    const QList<BackupSummary> summaries = summarizeBackups(backupsFolder(folder));
    QCOMPARE(summaries.size(), expected.size() + 1);
    QCOMPARE(summaries.first().catches, qint64(3));
    QCOMPARE(summaries.first().problem, QString());
    for (qsizetype at = 1; at < summaries.size(); ++at) {
        // -1 stands for catches that were not counted, which keeps such a file apart from a sound
        // log with 0 catches.
        QCOMPARE(summaries.at(at).catches, qint64(-1));
        QVERIFY2(summaries.at(at).problem.startsWith(expected.at(at - 1)), qPrintable(summaries.at(at).problem));
    }
    QCOMPARE(newestReadableBackup(backupsFolder(folder))->backup.path, sound.file);
}

void tst_Backup::aBackupLeftInWalIsRestoredIntoTheLogsOwnJournal()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 5);
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    // SQLite stores WAL mode in the database file itself, so a restore that took over the backup's
    // file as it is would switch the log to WAL as well.
    TestProgramFolder::execOn(backup.file, QStringLiteral("PRAGMA journal_mode=WAL"));

    const RestoreOutcome restored = restoreBackup(logBackupPlace(), backup.file, morning.addDays(1));

    QVERIFY2(restored.problem.isEmpty(), qPrintable(restored.problem));
    // The log keeps its rollback journal, whose mode SQLite calls "delete", and no -wal file may
    // be left beside it.
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    QVERIFY(!QFile::exists(folder.databasePath() + QLatin1String("-wal")));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("5"));
}

void tst_Backup::nothingIsMadeForALogThatIsNotThere()
{
    QTemporaryDir dir;
    // The folder "nowhere" is missing as well as the log, so there is no place to put anything
    // either.
    const QString missing = dir.filePath(QStringLiteral("nowhere/fish.tfn"));
    TestProgramFolder folder;
    // A sound backup from a real log, so that the restore below can fail just for want of the log
    // it should replace.
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));

    const BackupOutcome made = makeBackup(backupPlaceFor(missing), morning);
    const RestoreOutcome restored = restoreBackup(backupPlaceFor(missing), backup.file, morning);

    for (const QString &problem : { made.problem, restored.problem })
        QCOMPARE(problem, QStringLiteral("the catch log %1 does not exist").arg(missing));
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void tst_Backup::theLogAndItsBackupsAreTheUsersAlone()
{
    TestProgramFolder folder;
    const QString backups = backupsFolder(folder);
    const BackupOutcome backup = makeBackup(logBackupPlace(), morning);
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    // Read and write for the owner alone. The folder also needs the execute bit, without which its
    // owner could not reach the files in it.
    QCOMPARE(modeOf(backup.file), 0600);
    QCOMPARE(modeOf(backups), 0700);

    // A log and backups made readable by all are taken back.
    for (const QString &path : { folder.databasePath(), backup.file, backups })
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    // Given the program's folder, it has to find the log, the backups folder and the backups in
    // it, and take 0755 back to the modes checked above.
    keepLogPrivate(folder.path());
    QCOMPARE(modeOf(folder.databasePath()), 0600);
    QCOMPARE(modeOf(backup.file), 0600);
    QCOMPARE(modeOf(backups), 0700);
}

// Runs the tests without a GUI application. The moc file is included below because the class is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Backup)
#include "tst_Backup.moc"
