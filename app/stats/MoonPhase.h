#pragma once

#include <QString>

class QDate;

// The eight phases, each the eighth of the cycle centred on its name: a new moon from 22.5 degrees
// before the Moon passes the Sun to 22.5 after, and so on round.
enum class MoonPhase {
    New,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    Full,
    WaningGibbous,
    LastQuarter,
    WaningCrescent
};

constexpr int moonPhaseCount = 8;

// The phase at noon UTC of the day, worked out from the date alone; right to within a day, since a
// catch's day says nothing of its hour.
MoonPhase moonPhaseOn(const QDate &date);

// The Moon's elongation from the Sun, in degrees from 0 to 360, at noon UTC of the Julian day number.
double moonElongation(qint64 julianDay);

QString moonPhaseName(MoonPhase phase);
