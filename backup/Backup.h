#pragma once

#include <QDateTime>
#include <QString>

// A catch database and the folder that holds its backups.
struct BackupPlace {
    QString database;
    QString folder;
};

// The log's own: bait/fish.tfn and bait/backups in the data folder.
BackupPlace logBackupPlace();
// Any catch database: the log's place for the log, else a folder "backups" beside the file.
BackupPlace backupPlaceFor(const QString &database);

// How long to wait for another backup or restore of the same folder to end.
enum class WhenBusy { Wait, Skip };

struct BackupOutcome {
    QString file; // the backup made
    qint64 catches = 0; // the catches it holds
    QString problem; // in words for the user, in English as error.log keeps them; empty when made
    qint64 size = 0; // the backup's bytes
};

// A dated copy of the database through SQLite's online backup API, checked before it takes its
// name (a copy that fails the check is removed); then the keeping rule lets old ones go. Never
// writes to the database. A folder without room for the copy is refused before anything is made
// there. A failure is also logged.
BackupOutcome makeBackup(const BackupPlace &place, const QDateTime &now, WhenBusy whenBusy = WhenBusy::Wait);

struct RestoreOutcome {
    QString problem; // in words for the user, in English as error.log keeps them; empty when restored
    bool backupRefused = false; // the chosen backup failed its checks and was left as it is
    QString keptAs; // where the log as it was before the restore is kept
    bool keptDamaged = false; // the log was damaged, and is kept as it was
    qint64 catches = 0; // the catches the restored log holds
    QString profileName; // the restored log's profile
};

// Puts a backup back as the log: the backup is checked first, the log as it is now is backed up,
// and the backup is copied into the log through SQLite's online backup API, in one write
// transaction of the log, so that the log is whole before or whole after, even if the process
// dies on the way. A failure leaves the log as it was, and is logged.
RestoreOutcome restoreBackup(const BackupPlace &place, const QString &backupFile, const QDateTime &now);
