#pragma once

#include "FishLength.h"
#include "Weight.h"

#include <QLocale>
#include <QString>

#include <optional>

// The units a measure is shown and typed in, and the arithmetic between them. tblMain keeps every
// measure in imperial units (whole ounces, degrees Fahrenheit, feet); a value typed in metric units
// is kept beside it as typed, in whole small units: grams, tenths of a degree Celsius, centimetres.
// The imperial image of a metric value is what tblMain holds for it, rounded half to even as the
// catch window's number boxes round.
enum class UnitSystem { Imperial, Metric };

struct MeasureUnits {
    UnitSystem weight = UnitSystem::Imperial;
    LengthUnit length = LengthUnit::Inches;
    UnitSystem temperature = UnitSystem::Imperial;
    UnitSystem depth = UnitSystem::Imperial;

    bool operator==(const MeasureUnits &) const = default;
};

inline constexpr MeasureUnits imperialUnits {};
inline constexpr MeasureUnits metricUnits { UnitSystem::Metric, LengthUnit::Centimetres, UnitSystem::Metric,
    UnitSystem::Metric };

enum class Measure { Weight, Temperature, Depth };

// The system a measure is shown and typed in.
UnitSystem systemOf(const MeasureUnits &units, Measure measure);

// Ounces, whole degrees Fahrenheit or whole feet of a metric value.
qint64 imperialImage(Measure measure, qint64 metric);
// A stored imperial value in the metric small units, rounded to what is shown of a value that was
// not typed in metric: 10 g (2 decimals of a kilogram), a tenth of a degree, 10 cm.
qint64 metricImage(Measure measure, qint64 imperial);
// What is shown in metric units of a stored imperial value: the value typed in them, else its image;
// none when nothing is stored.
std::optional<qint64> shownMetric(
    Measure measure, const std::optional<qint64> &typed, const std::optional<qint64> &stored);
// True when the imperial image lies within what the catch window's boxes hold (9999 lb 15 oz,
// -99 to 999 degrees or feet), so it can be stored.
bool imperialImageFits(Measure measure, qint64 imperial);

// A metric value as a number with the decimals it needs and the locale's decimal point: "2.35",
// "-2.5", "14.5", "3"; with its unit word for lists and printouts: "2.35 kg", "-2.5 °C", "14.5 m".
QString metricNumber(Measure measure, qint64 metric, const QLocale &locale = QLocale());
QString metricText(Measure measure, qint64 metric, const QLocale &locale = QLocale());
QString metricUnitWord(Measure measure);
// The imperial unit word of a temperature or a depth: "°F", "ft".
QString imperialUnitWord(Measure measure);

// A metric value from a number of the metric unit (kilograms, degrees Celsius, metres), rounded
// half away from zero to the small unit; none when it is not finite or out of every reach.
std::optional<qint64> metricFromNumber(Measure measure, double number);
