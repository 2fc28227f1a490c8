#pragma once

#include <QStringList>

inline constexpr char backupSynopsis[] = "backup [--database PATH]";
inline constexpr char restoreSynopsis[] = "restore FILE [--database PATH]";

// A dated, checked backup of the catch database into the backups folder beside it.
int runBackupCommand(const QStringList &arguments);
// A checked backup put back as the catch database, the database as it was backed up first.
int runRestoreCommand(const QStringList &arguments);
