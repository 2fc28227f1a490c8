#pragma once

#include <QStringList>

inline constexpr char backupSynopsis[] = "backup [--database PATH]";

// A dated, checked backup of the catch database into the backups folder beside it.
int runBackupCommand(const QStringList &arguments);
