#pragma once

#include <QString>

#include <vector>

class QElapsedTimer;

// Makes a program folder as the program ships it (bait/fish.tfn from the schema, the pictures) and
// fills tblMain with `catches` realistic catches: every species, dates over twenty years, real-looking
// places and tackle, notes of 50 to 250 characters. The same seed gives the same catches every run.
bool makeProgramFolder(const QString &folder, int catches);

double elapsedMs(const QElapsedTimer &timer);

// The middle value (the mean of the two middle ones for an even count); -1 when there is none.
double median(std::vector<double> values);

// -1 when the floor is missing, so a failed floor never reads as a good ratio.
double ratio(double value, double floor);

// The process's resident memory; -1 when /proc cannot tell.
double rssMegabytes();

// One line of the printed table: `name value unit`.
struct Figure {
    const char *name;
    double value;
    const char *unit;
    int decimals = 1;
};
using Figures = std::vector<Figure>;

void printFigures(const Figures &figures);
