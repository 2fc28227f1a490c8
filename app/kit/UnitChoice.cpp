/*
 * Stores one setting for each of four measures, as a unit's word. A missing or unknown word falls
 * back to the locale's unit for that measure alone, so chosen and default units can stand side by
 * side. Writing goes through chooseUnits, which saves all four before it tells the open windows.
 */
#include "UnitChoice.h"

#include "ShellHooks.h"
#include "UserSettings.h"

#include <QLocale>

namespace {

const QString weightKey = QStringLiteral("Units/Weight");
const QString lengthKey = QStringLiteral("Units/Length");
const QString temperatureKey = QStringLiteral("Units/Temperature");
const QString depthKey = QStringLiteral("Units/Depth");

// Only the US system counts as imperial: a British locale, which Qt reports as ImperialUKSystem,
// starts with metric units.
MeasureUnits localeUnits()
{
    const QLocale locale;
    const bool imperial = locale.language() == QLocale::C || locale.measurementSystem() == QLocale::ImperialUSSystem;
    return imperial ? imperialUnits : metricUnits;
}

// The stored word of a measure's system: the metric unit's word or the imperial one's.
QString systemWord(Measure measure, UnitSystem system)
{
    if (system == UnitSystem::Metric)
        return metricUnitWord(measure);
    return measure == Measure::Weight ? QStringLiteral("lb") : imperialUnitWord(measure);
}

// The match is exact, so "LB" in place of "lb" counts as unknown and gives the fallback. Writing
// uses systemWord too, which keeps the stored and the recognised words the same.
UnitSystem storedSystem(const QString &key, Measure measure, UnitSystem fallback)
{
    const QString stored = UserSettings::value(key).toString();
    if (stored == systemWord(measure, UnitSystem::Metric))
        return UnitSystem::Metric;
    if (stored == systemWord(measure, UnitSystem::Imperial))
        return UnitSystem::Imperial;
    return fallback;
}

} // namespace

MeasureUnits chosenUnits()
{
    const MeasureUnits fallback = localeUnits();
    MeasureUnits units;
    units.weight = storedSystem(weightKey, Measure::Weight, fallback.weight);
    units.temperature = storedSystem(temperatureKey, Measure::Temperature, fallback.temperature);
    units.depth = storedSystem(depthKey, Measure::Depth, fallback.depth);
    const QString length = UserSettings::value(lengthKey).toString();
    units.length = length == lengthUnitWord(LengthUnit::Inches) ? LengthUnit::Inches
        : length == lengthUnitWord(LengthUnit::Centimetres)     ? LengthUnit::Centimetres
                                                                : fallback.length;
    return units;
}

void chooseUnits(const MeasureUnits &units)
{
    UserSettings::setValue(weightKey, systemWord(Measure::Weight, units.weight));
    UserSettings::setValue(lengthKey, lengthUnitWord(units.length));
    UserSettings::setValue(temperatureKey, systemWord(Measure::Temperature, units.temperature));
    UserSettings::setValue(depthKey, systemWord(Measure::Depth, units.depth));
    // Announced last, so a window that asks for the units in answer finds the new ones.
    CatchChanges::instance().announceUnits();
}

LengthUnit chosenLengthUnit()
{
    return chosenUnits().length;
}

void chooseLengthUnit(LengthUnit unit)
{
    // Starts from the units in force and writes them all back: choosing only a length also stores
    // the weight, temperature and depth units that had come from the locale until then, and they
    // no longer follow it.
    MeasureUnits units = chosenUnits();
    units.length = unit;
    chooseUnits(units);
}
