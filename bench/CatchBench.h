#pragma once

#include "BenchData.h"

#include <QString>

// Times the catch window on a program folder made by makeProgramFolder with `catches` catches,
// against the sqlite3 shell reading the same table, and adds its figures. A screenshot file, when
// named, gets a picture of the window after the first run.
void runCatchBench(const QString &folder, int catches, int runs, const QString &screenshot, Figures &figures);
