#pragma once

#include <QStringList>

inline constexpr char restoreSynopsis[] = "restore FILE [--database PATH]";

// A checked backup put back as the catch database, the database as it was backed up first.
int runRestoreCommand(const QStringList &arguments);
