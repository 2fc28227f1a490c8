#pragma once

#include "Backup.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// A second backups folder, chosen once, on another disk than the log (a USB disk, a synced
// folder): a fire or a failed disk takes the log and bait/backups together, not this one.

struct SecondFolderOutcome {
    bool folderMissing = false; // not there now (a disk not plugged in): nothing was made
    bool made = false;
    BackupOutcome backup; // what was made, or why not
};

// The day's backup in the second folder too, with the same checks and keeping rule as the
// backups beside the log, unless that folder already holds one made that day. A folder that is
// not there is never made: it would land on the log's own disk.
SecondFolderOutcome backUpToSecondFolder(const QString &database, const QString &folder, const QDateTime &now);

// When the folder last received a backup; null when it is not there or holds none.
QDate newestBackupDay(const QString &folder);

// A second folder that has gone this long without a backup is mentioned when the program starts.
inline constexpr int secondFolderReminderDays = 30;
// The days since `lastWritten` when a reminder is due on `today`; 0 when none is.
int secondFolderOverdueDays(const QDate &lastWritten, const QDate &today);
