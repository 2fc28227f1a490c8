#pragma once

#include "BackupNames.h"

#include <QList>
#include <QLockFile>
#include <QString>

#include <optional>

// A backup in the folder, by its path and the name that dates it.
struct StoredBackup {
    QString path;
    BackupName name;
    // False for a copy the user keeps under a name of their own: dated by its file, never let go.
    bool dated = true;
};

// The dated backups in a folder, newest first, as the keeping rule counts them.
QList<StoredBackup> storedBackups(const QString &folder);
// What a restore may take: the dated backups and any other catch log kept in the folder (*.tfn),
// newest first; never the copy of a damaged log a restore kept.
QList<StoredBackup> offeredBackups(const QString &folder);

// Whether the folder holds a dated backup made on that day.
bool hasBackupMadeOn(const QString &folder, const QDate &day);

// What the restore window lists of one backup, read without writing to it.
struct BackupSummary {
    StoredBackup backup;
    qint64 size = 0;
    qint64 catches = -1; // -1: it cannot be read as a catch log
    QString profileName;
    QString problem; // why it cannot be read as a catch log; empty when it can
};
QList<BackupSummary> summarizeBackups(const QString &folder);
// The newest backup whose schema is a catch log's; its pages are checked when it is restored.
std::optional<BackupSummary> newestReadableBackup(const QString &folder);

// A backup being written: its final name gains this ending until it has been checked.
inline const QString unfinishedEnding = QStringLiteral(".part");

// Removes what a backup cut short left behind. Only while holding the folder's lock.
void removeUnfinishedCopies(const QString &folder);

// Makes a rename in the folder last through a power cut.
void syncFolder(const QString &folder);

// One backup or restore at a time per backups folder, whichever program or thread asks; a lock
// left by a killed process is taken over.
class BackupFolderLock
{
public:
    explicit BackupFolderLock(const QString &folder);
    // The problem in words when the lock was not had within the wait; empty once held.
    QString take(int waitMs);

private:
    QString m_folder;
    QLockFile m_lock;
};
