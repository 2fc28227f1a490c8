#pragma once

#include "Figures.h"

#include <QString>

// Times Export Catches and Import Catches over the `catches` of a program folder made by
// makeProgramFolder: the whole log out to CSV against the sqlite3 shell's own CSV output of the
// table, then that file read, checked and stored into an empty log. False, with a line on standard
// error, when a file cannot be written or the import stores other than every catch.
bool runExchangeBench(const QString &folder, int catches, int runs, Figures &figures);
