#pragma once

#include "Measures.h"

#include <QString>
#include <QStringList>

#include <vector>

struct PersonalBests;

// One line of the table of personal bests, as the window shows it and the pages print it, and the
// catch a double click opens.
struct BestsLine {
    QStringList cells;
    QString catchId;
};

QStringList bestsColumns();

// The most fish in one day, the best month and the biggest multi-fish catch first (those there are),
// then the heaviest fish of each species; weights in the units' weight unit, a weight typed in
// kilograms as typed.
std::vector<BestsLine> bestsLines(const PersonalBests &bests, const MeasureUnits &units = imperialUnits);
