#pragma once

#include "Figures.h"

#include <QString>

// Times the Statistics and Personal Bests window over the `catches` of a program folder made by
// makeProgramFolder: opened until every chart and the table of bests have been drawn, then one
// change of period until they are all drawn again, and adds its figures. False, with a line on
// standard error, when the window counts other catches than it must.
bool runStatsBench(const QString &folder, int catches, int runs, Figures &figures);
