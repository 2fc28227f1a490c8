/*
 * Lists and reads the backups in a folder, and guards the folder while one is written. Listings go
 * by file name: storedBackups takes the names that parse, offeredBackups adds other *.tfn files by
 * their modification time, and the summaries open what that yields, newest first. Hold
 * BackupFolderLock before calling removeUnfinishedCopies, which deletes by name and would take a
 * copy still being written.
 */
#include "BackupFolder.h"

#include "DatabaseCheck.h"
#include "PrivateFiles.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

void newestFirst(QList<StoredBackup> *backups)
{
    std::sort(
        backups->begin(), backups->end(), [](const StoredBackup &a, const StoredBackup &b) { return b.name < a.name; });
}

bool isDamagedLogCopy(const QString &name)
{
    // The ending is swapped for .tfn and the result must parse: fish-2024-05-01-0930-damaged.tfn
    // is tested as fish-2024-05-01-0930.tfn. A user's own old-damaged.tfn does not match, so it
    // stays on offer.
    const QString ending = QStringLiteral("-damaged.tfn");
    return name.endsWith(ending) && parseBackupFileName(name.chopped(ending.size()) + QLatin1String(".tfn"));
}

} // namespace

QList<StoredBackup> storedBackups(const QString &folder)
{
    QList<StoredBackup> backups;
    // The pattern is only a first sieve: it lets fish-2024-05-01-0930-damaged.tfn through, which
    // the parse then drops.
    const QStringList names = QDir(folder).entryList({ QStringLiteral("fish-*.tfn") }, QDir::Files);
    for (const QString &name : names) {
        if (const std::optional<BackupName> parsed = parseBackupFileName(name))
            backups.append({ QDir(folder).filePath(name), *parsed });
    }
    newestFirst(&backups);
    return backups;
}

bool hasBackupMadeOn(const QString &folder, const QDate &day)
{
    const QList<StoredBackup> backups = storedBackups(folder);
    return std::any_of(
        backups.begin(), backups.end(), [&](const StoredBackup &backup) { return backup.name.made.date() == day; });
}

QList<StoredBackup> offeredBackups(const QString &folder)
{
    QList<StoredBackup> backups = storedBackups(folder);
    const QFileInfoList files = QDir(folder).entryInfoList({ QStringLiteral("*.tfn") }, QDir::Files);
    for (const QFileInfo &file : files) {
        if (!parseBackupFileName(file.fileName()) && !isDamagedLogCopy(file.fileName())) {
            const QDateTime modified = file.lastModified();
            // To the minute, as the dated names are.
            const QDateTime made(modified.date(), QTime(modified.time().hour(), modified.time().minute()));
            // This name is made up for sorting and need not match the file's own; the path is what
            // opens it.
            backups.append({ file.filePath(), { made, 1 }, false });
        }
    }
    newestFirst(&backups);
    return backups;
}

namespace {

BackupSummary summarizeBackup(const StoredBackup &backup)
{
    BackupSummary summary { backup, QFileInfo(backup.path).size(), -1, {}, {} };
    // Only the schema is checked before anything is counted: a file that is not a catch log runs
    // nothing, and the full check of every page waits until a backup is chosen.
    SqliteFile file;
    summary.problem = openCheckedReadOnly(file, backup.path, CheckDepth::SchemaOnly);
    if (summary.problem.isEmpty()) {
        summary.catches = file.catchCount();
        summary.profileName = file.profileName();
    }
    // A file can pass the schema check and still give no count. Its error then becomes the
    // problem, so that newestReadableBackup passes it over.
    if (summary.catches < 0 && summary.problem.isEmpty())
        summary.problem = file.lastProblem();
    return summary;
}

} // namespace

QList<BackupSummary> summarizeBackups(const QString &folder)
{
    QList<BackupSummary> summaries;
    for (const StoredBackup &backup : offeredBackups(folder))
        summaries.append(summarizeBackup(backup));
    return summaries;
}

void removeUnfinishedCopies(const QString &folder)
{
    const QDir dir(folder);
    // Matches fish-2024-05-01-0930.tfn.part and, through the last star, a -journal file beside it;
    // a finished backup ends in .tfn and is left alone.
    const QStringList names
        = dir.entryList({ QLatin1String("fish-*.tfn") + unfinishedEnding + QLatin1Char('*') }, QDir::Files);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

void syncFolder(const QString &folder)
{
    // A rename changes the directory, so the directory itself is synced. Failure is not reported,
    // as the file already has its new name.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

BackupFolderLock::BackupFolderLock(const QString &folder)
    : m_folder(folder)
    , m_lock(QDir(folder).filePath(QStringLiteral("backup.lock")))
{
    // However long a backup takes, only a dead owner makes the lock stale.
    m_lock.setStaleLockTime(0);
}

QString BackupFolderLock::take(int waitMs)
{
    // The folder comes first because the lock file lies inside it. A wait of 0 then tries the lock
    // once.
    if (!makePrivateFolder(m_folder))
        return QStringLiteral("the folder %1 cannot be made").arg(m_folder);
    if (m_lock.tryLock(waitMs))
        return {};
    if (m_lock.error() == QLockFile::LockFailedError)
        return QStringLiteral("another backup is being made just now; try again in a moment");
    return QStringLiteral("the folder %1 cannot be written").arg(m_folder);
}

std::optional<BackupSummary> newestReadableBackup(const QString &folder)
{
    // Newest first, so the first sound one ends the search: no other backup is opened.
    for (const StoredBackup &backup : offeredBackups(folder)) {
        const BackupSummary summary = summarizeBackup(backup);
        if (summary.problem.isEmpty())
            return summary;
    }
    return std::nullopt;
}
