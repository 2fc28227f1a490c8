#pragma once

#include "Figures.h"

#include <QString>

// Times a backup of the log of a program folder made by makeProgramFolder, and a restore of that
// backup into the log (check, the log backed up first, the copy), against the sqlite3 shell's
// ".backup" of the same file in the same run, and adds their figures. False, with a line on
// standard error, when any of them fails.
bool runBackupBench(const QString &folder, int runs, Figures &figures);
