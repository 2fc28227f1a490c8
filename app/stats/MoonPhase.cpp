#include "MoonPhase.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Brought within a turn first: the sine of an angle of many turns costs several times as much.
double sinDegrees(double degrees)
{
    return std::sin(std::fmod(degrees, 360.0) * pi / 180.0);
}

} // namespace

double moonElongation(qint64 julianDay)
{
    // Montenbruck and Pfleger, "Astronomy on the Personal Computer": the Moon's mean elongation D
    // and mean arguments, with the largest periodic terms of its longitude (in arc seconds); less
    // the Sun's equation of centre, as the elongation is the Moon's longitude less the Sun's. About
    // half a degree, an hour of the Moon's motion against the Sun.
    const double t = (double(julianDay) - 2451545.0) / 36525.0; // centuries from J2000.0, noon
    const double moonAnomaly = 134.96292 + 477198.86753 * t;
    const double sunAnomaly = 357.52543 + 35999.04944 * t;
    const double node = 93.27283 + 483202.01873 * t;
    const double meanElongation = 297.85027 + 445267.11135 * t;
    const double moonTerms = 22640 * sinDegrees(moonAnomaly) + 769 * sinDegrees(2 * moonAnomaly)
        - 4586 * sinDegrees(moonAnomaly - 2 * meanElongation) + 2370 * sinDegrees(2 * meanElongation)
        - 668 * sinDegrees(sunAnomaly) - 412 * sinDegrees(2 * node) - 125 * sinDegrees(meanElongation);
    const double sunTerms = 6892 * sinDegrees(sunAnomaly) + 72 * sinDegrees(2 * sunAnomaly);
    const double elongation = std::fmod(meanElongation + (moonTerms - sunTerms) / 3600.0, 360.0);
    return elongation < 0 ? elongation + 360.0 : elongation;
}

MoonPhase moonPhaseOn(const QDate &date)
{
    const int eighth = int(std::floor((moonElongation(date.toJulianDay()) + 22.5) / 45.0)) % moonPhaseCount;
    return MoonPhase(eighth);
}

QString moonPhaseName(MoonPhase phase)
{
    switch (phase) {
    case MoonPhase::New:
        return QCoreApplication::translate("MoonPhase", "New Moon");
    case MoonPhase::WaxingCrescent:
        return QCoreApplication::translate("MoonPhase", "Waxing Crescent");
    case MoonPhase::FirstQuarter:
        return QCoreApplication::translate("MoonPhase", "First Quarter");
    case MoonPhase::WaxingGibbous:
        return QCoreApplication::translate("MoonPhase", "Waxing Gibbous");
    case MoonPhase::Full:
        return QCoreApplication::translate("MoonPhase", "Full Moon");
    case MoonPhase::WaningGibbous:
        return QCoreApplication::translate("MoonPhase", "Waning Gibbous");
    case MoonPhase::LastQuarter:
        return QCoreApplication::translate("MoonPhase", "Last Quarter");
    case MoonPhase::WaningCrescent:
        return QCoreApplication::translate("MoonPhase", "Waning Crescent");
    }
    return {};
}
