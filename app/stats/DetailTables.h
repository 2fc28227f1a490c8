#pragma once

#include "FishLength.h"

#include <QString>
#include <QStringList>

#include <vector>

struct StatsFigures;

// A table of figures as the window shows it: its heading, columns and rows, and the catch each row
// opens (empty when a row is no one catch).
struct FigureTable {
    QString title;
    QStringList columns;
    std::vector<QStringList> rows;
    QStringList catchIds;
};

// The longest fish of each species, lengths in `unit`.
FigureTable longestFishTable(const StatsFigures &figures, LengthUnit unit);
// How many fish of each species went back, year by year.
FigureTable releasesTable(const StatsFigures &figures);
// Each location's catches, fish, best bait and best month.
FigureTable spotsTable(const StatsFigures &figures);
