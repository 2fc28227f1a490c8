#include "Backup.h"

#include "BackupFolder.h"
#include "BackupRoom.h"
#include "KeepingRule.h"
#include "SqliteFile.h"

#include "DatabaseCheck.h"
#include "SchemaLadder.h"

#include "ErrorLog.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>

namespace {

// Long enough for another backup of a large log to end; a user's click is never refused for it.
const int busyWaitMs = 5000;

void logFailure(const QString &label, const QString &problem)
{
    AppendErrorLog({ ErrorLogEntry::Method, label, 0, problem });
}

QString placeProblem(const BackupPlace &place)
{
    if (place.database.isEmpty() || place.folder.isEmpty())
        return QStringLiteral("the program's folder cannot be found, so neither can the catch log");
    // Nothing is made for a log that is not there: no backups folder beside a mistyped name.
    if (!QFileInfo(place.database).isFile())
        return QStringLiteral("the catch log %1 does not exist").arg(place.database);
    return {};
}

// The same file by any name: a symbolic link, a hard link, another path to it.
bool isSameFile(const QString &one, const QString &other)
{
    struct stat a {
    };
    struct stat b {
    };
    return ::stat(QFile::encodeName(one).constData(), &a) == 0 && ::stat(QFile::encodeName(other).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name for a backup made at `now`, with the next sequence when that minute already holds one:
// a backup never replaces another.
BackupName freeName(const QString &folder, const QDateTime &now)
{
    BackupName name { QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())), 1 };
    const QDir dir(folder);
    while (QFileInfo::exists(dir.filePath(backupFileName(name)))
        || QFileInfo::exists(dir.filePath(damagedLogFileName(name))))
        ++name.sequence;
    return name;
}

// The database into a new file, page by page through SQLite; never writes to the database.
QString copyInto(const QString &database, const QString &copy)
{
    SqliteFile from;
    QString problem = from.openWritable(database);
    if (!problem.isEmpty()) {
        const QString check = databaseFileProblem(database);
        return check.isEmpty() ? QStringLiteral("the catch log cannot be read (%1)").arg(problem)
                               : QStringLiteral("the catch log fails its check: %1").arg(check);
    }
    SqliteFile into;
    problem = into.openNew(copy);
    if (!problem.isEmpty())
        return QStringLiteral("the copy cannot be made in %1 (%2)").arg(QFileInfo(copy).absolutePath(), problem);
    problem = copyDatabase(from, into);
    return problem.isEmpty() ? problem : QStringLiteral("the copy could not be written (%1)").arg(problem);
}

// The copy's check, read-only and in one read transaction: the problem, or empty and its catches.
QString checkCopy(const QString &copy, qint64 *catches)
{
    SqliteFile file;
    const QString problem = openCheckedReadOnly(file, copy, CheckDepth::EveryPage);
    if (problem.isEmpty())
        *catches = file.catchCount();
    return problem;
}

// What a restore does with a log that fails its check: such a log copies faithfully and its copy
// fails the same check, yet it is the very log a restore is there to replace.
enum class DamagedLog { Refuse, KeepAside };

struct Copied {
    BackupOutcome outcome;
    bool damagedLog = false;
};

Copied backUpHoldingLock(const BackupPlace &place, const QDateTime &now, DamagedLog damaged)
{
    removeUnfinishedCopies(place.folder);
    const BackupName name = freeName(place.folder, now);
    QString file = QDir(place.folder).filePath(backupFileName(name));
    const QString unfinished = file + unfinishedEnding;
    Copied copied { { QString(), 0, copyInto(place.database, unfinished), 0 } };
    BackupOutcome &outcome = copied.outcome;
    if (outcome.problem.isEmpty()) {
        const QString copyProblem = checkCopy(unfinished, &outcome.catches);
        const QString logProblem = copyProblem.isEmpty() ? QString() : databaseFileProblem(place.database);
        if (!logProblem.isEmpty() && damaged == DamagedLog::KeepAside) {
            file = QDir(place.folder).filePath(damagedLogFileName(name));
            copied.damagedLog = true;
        } else if (!logProblem.isEmpty()) {
            outcome.problem = QStringLiteral("the catch log fails its check: %1").arg(logProblem);
        } else if (!copyProblem.isEmpty()) {
            outcome.problem = QStringLiteral("the copy fails its check: %1").arg(copyProblem);
        }
    }
    if (outcome.problem.isEmpty() && !QFile::rename(unfinished, file))
        outcome.problem = QStringLiteral("the copy cannot be named %1").arg(file);
    if (!outcome.problem.isEmpty()) {
        QFile::remove(unfinished);
        return copied;
    }
    outcome.file = file;
    outcome.size = QFileInfo(file).size();
    syncFolder(place.folder);
    return copied;
}

// An older backup brought up to this program's schema in a copy of its own at `path`, opened and
// checked into `upgraded`: the backup itself is only ever read.
QString upgradedCopy(SqliteFile &chosen, const QString &path, SqliteFile &upgraded)
{
    {
        SqliteFile copy;
        QString problem = copy.openNew(path);
        if (problem.isEmpty())
            problem = copyDatabase(chosen, copy);
        if (!problem.isEmpty())
            return QStringLiteral("the backup could not be copied to bring it up to date (%1)").arg(problem);
    }
    const LadderOutcome climbed = climbSchemaLadder(path);
    if (!climbed.problem.isEmpty())
        return QStringLiteral("the backup could not be brought up to this version of Creelix: %1").arg(climbed.problem);
    return openCheckedReadOnly(upgraded, path, CheckDepth::EveryPage);
}

void letGoOldBackups(const QString &folder, const QDate &today)
{
    const QList<StoredBackup> stored = storedBackups(folder);
    QList<BackupName> names;
    for (const StoredBackup &backup : stored)
        names << backup.name;
    const QList<BackupName> letGo = backupsToLetGo(names, today);
    for (const StoredBackup &backup : stored) {
        if (letGo.contains(backup.name))
            QFile::remove(backup.path);
    }
}

RestoreOutcome restoreUnlogged(const BackupPlace &place, const QString &backupFile, const QDateTime &now)
{
    RestoreOutcome outcome;
    outcome.problem = placeProblem(place);
    if (!outcome.problem.isEmpty())
        return outcome;
    if (isSameFile(backupFile, place.database)) {
        outcome.backupRefused = true;
        outcome.problem = QStringLiteral("it is the catch log itself");
        return outcome;
    }
    BackupFolderLock lock(place.folder);
    outcome.problem = lock.take(busyWaitMs);
    if (!outcome.problem.isEmpty())
        return outcome;

    // Checked and copied inside one read transaction of the backup, so what was checked is what
    // is copied; opened read-only, so a refused backup stays as it is.
    SqliteFile chosen;
    QString problem = openCheckedReadOnly(chosen, backupFile, CheckDepth::EveryPage);
    if (!problem.isEmpty()) {
        outcome.backupRefused = true;
        outcome.problem = problem;
        return outcome;
    }
    outcome.catches = chosen.catchCount();
    outcome.profileName = chosen.profileName();

    const Copied before = backUpHoldingLock(place, now, DamagedLog::KeepAside);
    if (!before.outcome.problem.isEmpty()) {
        outcome.problem = QStringLiteral("the catch log could not be backed up first: %1").arg(before.outcome.problem);
        return outcome;
    }
    outcome.keptAs = before.outcome.file;
    outcome.keptDamaged = before.damagedLog;

    // Named as an unfinished copy, so whatever a crash leaves of it goes with the next backup.
    const QString staged = QDir(place.folder).filePath(QStringLiteral("fish-restoring.tfn") + unfinishedEnding);
    const auto removeStaged = qScopeGuard([&] {
        QFile::remove(staged);
        QFile::remove(staged + QLatin1String("-journal"));
    });
    SqliteFile upgraded;
    SqliteFile *restored = &chosen;
    if (chosen.firstValue("PRAGMA user_version").toInt() < creelixSchemaVersion) {
        problem = upgradedCopy(chosen, staged, upgraded);
        if (!problem.isEmpty()) {
            outcome.problem = problem;
            return outcome;
        }
        restored = &upgraded;
    }

    // The whole copy stays in memory until the commit: a cache that spilled would sync the journal
    // at every spill, which nearly doubled the time a large restore took here.
    SqliteFile log;
    problem = log.openWritable(place.database);
    if (problem.isEmpty() && !log.run("PRAGMA cache_spill=OFF"))
        problem = log.lastProblem();
    if (problem.isEmpty())
        problem = copyDatabase(*restored, log);
    if (!problem.isEmpty()) {
        outcome.problem = QStringLiteral("the backup could not be copied into the catch log (%1)").arg(problem);
        return outcome;
    }
    // The copy brings the backup's journal mode along; the log keeps the program's own.
    if (!log.run("PRAGMA journal_mode=DELETE"))
        outcome.problem
            = QStringLiteral("the restored catch log could not be set back to its journal (%1)").arg(log.lastProblem());
    return outcome;
}

} // namespace

BackupPlace logBackupPlace()
{
    return { databasePath(), dataFile(QStringLiteral("bait/backups")) };
}

BackupPlace backupPlaceFor(const QString &database)
{
    if (QFileInfo(database).absoluteFilePath() == QFileInfo(databasePath()).absoluteFilePath())
        return logBackupPlace();
    return { database, QFileInfo(database).dir().filePath(QStringLiteral("backups")) };
}

BackupOutcome makeBackup(const BackupPlace &place, const QDateTime &now, WhenBusy whenBusy)
{
    BackupOutcome outcome;
    outcome.problem = placeProblem(place);
    if (outcome.problem.isEmpty())
        outcome.problem = roomProblem(place.database, place.folder);
    if (outcome.problem.isEmpty()) {
        BackupFolderLock lock(place.folder);
        outcome.problem = lock.take(whenBusy == WhenBusy::Wait ? busyWaitMs : 0);
        if (outcome.problem.isEmpty()) {
            outcome = backUpHoldingLock(place, now, DamagedLog::Refuse).outcome;
            if (outcome.problem.isEmpty())
                letGoOldBackups(place.folder, now.date());
        }
    }
    if (!outcome.problem.isEmpty())
        logFailure(QStringLiteral("Backup"), outcome.problem);
    return outcome;
}

RestoreOutcome restoreBackup(const BackupPlace &place, const QString &backupFile, const QDateTime &now)
{
    const RestoreOutcome outcome = restoreUnlogged(place, backupFile, now);
    if (!outcome.problem.isEmpty())
        logFailure(QStringLiteral("Restore ") + backupFile, outcome.problem);
    return outcome;
}
