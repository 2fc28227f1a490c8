/*
 * Makes the second folder's backup unless the day already has one, and tells how long that folder
 * has gone without.
 */
#include "SecondFolder.h"

#include "BackupFolder.h"

#include <QFileInfo>

SecondFolderOutcome backUpToSecondFolder(const QString &database, const QString &folder, const QDateTime &now)
{
    SecondFolderOutcome outcome;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        outcome.folderMissing = true;
        outcome.backup.problem = QStringLiteral("the second backup folder %1 is not there").arg(folder);
        return outcome;
    }
    // Returns with made false and no problem: the day is already covered, which is not a failure.
    if (hasBackupMadeOn(folder, now.date()))
        return outcome;
    outcome.backup = makeBackup({ database, folder }, now, WhenBusy::Skip);
    outcome.made = outcome.backup.problem.isEmpty();
    return outcome;
}

QDate newestBackupDay(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return {};
    const QList<StoredBackup> backups = storedBackups(folder);
    return backups.isEmpty() ? QDate() : backups.first().name.made.date();
}

int secondFolderOverdueDays(const QDate &lastWritten, const QDate &today)
{
    // A null date counts as 0 days and a future one as negative, so neither reminds; 29 days give
    // 0, 30 give 30.
    const qint64 days = lastWritten.isValid() ? lastWritten.daysTo(today) : 0;
    return days >= secondFolderReminderDays ? int(days) : 0;
}
