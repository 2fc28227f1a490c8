#pragma once

#include "Figures.h"

#include <QString>

// Times the catch records report of every catch in a program folder made by makeProgramFolder,
// written to PDF, against its floor taken in the same run, and adds its figures.
// False when the report could not be written.
bool runReportBench(const QString &folder, int runs, Figures &figures);
