#pragma once

#include "Figures.h"

#include <QString>

// Times the catch window and the Find window on a program folder made by makeProgramFolder with
// `catches` catches, each run a session of each in a fresh process, against two floors read in the
// same run, and adds its figures. A screenshot file, when named, gets a picture of the catch window in
// the first session. False, with a line on standard error, when a session failed or a read of the
// table found other than the rows expected.
bool runCatchBench(const QString &folder, int catches, int runs, const QString &screenshot, Figures &figures);

// The hidden parts that runCatchBench starts, one process each.
inline constexpr char catchSessionPart[] = "catch-session";
inline constexpr char findSessionPart[] = "find-session";
