#pragma once

#include "MoonPhase.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class CatchLog;
struct StatsChoice;

// Catches are records; fish are their quantities summed.
struct Tally {
    int catches = 0;
    int fish = 0;

    void add(int fishCaught)
    {
        ++catches;
        fish += fishCaught;
    }
    friend bool operator==(const Tally &, const Tally &) = default;
};

struct MonthFigure {
    int year = 0;
    int month = 0; // 1 to 12
    Tally fresh;
    Tally salt;
    Tally other; // neither water type stored
};

struct SpeciesFigure {
    QString name;
    Tally tally;
};

constexpr int temperatureBandWidth = 5;
// Degrees Celsius are nearly twice as wide as degrees Fahrenheit.
constexpr int celsiusBandWidth = 2;
constexpr int topSpeciesCount = 15;

struct TemperatureBand {
    int from = 0; // up to from + 4 degrees Fahrenheit, or from + 1 degree Celsius
    Tally tally;
};

// One catch a table of bests names.
struct BestCatch {
    QString catchId;
    QString species;
    int ounces = 0;
    std::optional<qint64> typedGrams; // the weight as typed in kilograms, when it was
    int fish = 0;
    QDate date;
    QString location;
    QString bait;
    int lengthMm = 0; // 0 when not measured
};

struct BestDay {
    QDate date;
    Tally tally;
    BestCatch biggest; // the catch of the most fish that day
};

struct BestMonth {
    int year = 0;
    int month = 0;
    Tally tally;
    BestCatch biggest;
};

// Ties go to the earlier day or month, and between catches to the one recorded first.
struct PersonalBests {
    // One per species, by species name: the heaviest fish of the single-fish records, and the
    // heaviest bag of the others, whose weight is the whole catch's.
    std::vector<BestCatch> heaviest;
    std::vector<BestCatch> biggestBags;
    // One per species, by species name: the longest fish of the single-fish records measured.
    std::vector<BestCatch> longest;
    std::optional<BestDay> mostFishInADay;
    std::optional<BestMonth> bestMonth;
    std::optional<BestCatch> biggestMultiFishCatch; // the most fish in a catch of two or more
};

// How many fish of a species went back in a year (0 for the undated catches).
struct ReleaseFigure {
    QString species;
    int year = 0;
    int fish = 0;
    int released = 0;
};

// A location's catches: its bait and calendar month of the most fish (ties to the bait first in
// alphabetical order and the earlier month); empty and 0 when none stands out.
struct SpotFigure {
    QString location;
    Tally tally;
    QString bestBait;
    int bestMonth = 0; // 1 to 12
};

// Everything the statistics window shows, worked out in one pass over the log.
struct StatsFigures {
    Tally total;
    // Every month from the first catch of the period to its last; the twelve months of a chosen year.
    std::vector<MonthFigure> months;
    std::vector<SpeciesFigure> topSpecies; // most fish first, then most catches, then by name
    std::array<Tally, 24> hours {};
    std::array<Tally, 5> dayParts {}; // Morning to Night
    Tally timeNotGiven;
    std::vector<Tally> weather; // in the order of the weather list
    Tally weatherNotGiven;
    std::array<Tally, 8> wind {}; // compass points from north clockwise
    Tally windNotGiven;
    std::vector<TemperatureBand> waterTemps; // every band from the coldest to the warmest
    // The same catches in bands of degrees Celsius, each stored temperature's image rounded to the
    // degree.
    std::vector<TemperatureBand> waterTempsCelsius;
    Tally waterTempNotGiven;
    std::array<Tally, moonPhaseCount> moon {};
    Tally undated; // counted in all time, but in no month and no phase
    PersonalBests bests;
    // By species name and then year; none when no catch of the choice says whether its fish went back.
    std::vector<ReleaseFigure> releases;
    std::vector<SpotFigure> spots; // most fish first, then by name; catches with no location in none
};

StatsFigures workOutFigures(const CatchLog &log, const StatsChoice &choice);
