#include "Measures.h"

#include "CatchFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An ounce is exactly 28.349523125 g and a foot exactly 30.48 cm; the arithmetic stays in whole
// numbers so an image never depends on how a double rounds.
constexpr qint64 nanogramsPerOunce = 28'349'523'125;
constexpr qint64 nanogramsPerGram = 1'000'000'000;
constexpr qint64 hundredthsOfCmPerFoot = 3048;

// How many small units a metric unit holds, and how many of them a shown image is rounded to.
constexpr qint64 smallUnitsPerUnit(Measure measure)
{
    return measure == Measure::Weight ? 1000 : measure == Measure::Temperature ? 10 : 100;
}

constexpr qint64 imageStep(Measure measure)
{
    return measure == Measure::Temperature ? 1 : 10;
}

// Products of any stored value with a unit's factor are worked out in 128 bits, so a value from a
// hostile log cannot overflow; a result beyond 64 bits is held at the ends, far past any box.
__extension__ using Wide = __int128;

qint64 held(Wide value)
{
    constexpr Wide highest = std::numeric_limits<qint64>::max();
    return qint64(std::clamp(value, -highest, highest));
}

// Half to even, as the catch window's number boxes round. The denominator is positive.
qint64 roundedHalfToEven(Wide numerator, Wide denominator)
{
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return held(quotient);
}

// Half away from zero, for what is shown. The denominator is positive.
qint64 roundedHalfAway(Wide numerator, Wide denominator)
{
    const Wide magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return held(numerator < 0 ? -magnitude : magnitude);
}

CatchField boxOf(Measure measure)
{
    return measure == Measure::Weight     ? CatchField::Pounds
        : measure == Measure::Temperature ? CatchField::AirTemperature
                                          : CatchField::Depth;
}

} // namespace

UnitSystem systemOf(const MeasureUnits &units, Measure measure)
{
    switch (measure) {
    case Measure::Weight:
        return units.weight;
    case Measure::Temperature:
        return units.temperature;
    case Measure::Depth:
        return units.depth;
    }
    return UnitSystem::Imperial;
}

qint64 imperialImage(Measure measure, qint64 metric)
{
    switch (measure) {
    case Measure::Weight:
        return roundedHalfToEven(Wide(metric) * nanogramsPerGram, nanogramsPerOunce);
    case Measure::Temperature:
        // F = C * 9 / 5 + 32, with C in tenths.
        return roundedHalfToEven(9 * Wide(metric) + 1600, 50);
    case Measure::Depth:
        return roundedHalfToEven(Wide(metric) * 100, hundredthsOfCmPerFoot);
    }
    return 0;
}

qint64 metricImage(Measure measure, qint64 imperial)
{
    const qint64 step = imageStep(measure);
    switch (measure) {
    case Measure::Weight:
        return held(Wide(step) * roundedHalfAway(Wide(imperial) * nanogramsPerOunce, nanogramsPerGram * step));
    case Measure::Temperature:
        // Tenths of C = (F - 32) * 50 / 9.
        return roundedHalfAway((Wide(imperial) - 32) * 50, 9);
    case Measure::Depth:
        return held(Wide(step) * roundedHalfAway(Wide(imperial) * hundredthsOfCmPerFoot, 100 * step));
    }
    return 0;
}

std::optional<qint64> shownMetric(
    Measure measure, const std::optional<qint64> &typed, const std::optional<qint64> &stored)
{
    if (!stored)
        return std::nullopt;
    return typed ? *typed : metricImage(measure, *stored);
}

bool imperialImageFits(Measure measure, qint64 imperial)
{
    if (measure == Measure::Weight)
        return imperial >= 0 && imperial / ouncesPerPound <= widestBoxValue(CatchField::Pounds);
    const CatchField box = boxOf(measure);
    return imperial >= lowestBoxValue(box) && imperial <= widestBoxValue(box);
}

QString metricNumber(Measure measure, qint64 metric, const QLocale &locale)
{
    const qint64 perUnit = smallUnitsPerUnit(measure);
    // The magnitude unsigned, so the lowest 64-bit value has one too.
    const quint64 magnitude = metric < 0 ? 0 - quint64(metric) : quint64(metric);
    QString decimals = QString::number(magnitude % quint64(perUnit))
                           .rightJustified(perUnit == 10 ? 1
                                   : perUnit == 100      ? 2
                                                         : 3,
                               QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString sign = metric < 0 ? QStringLiteral("-") : QString();
    const QString whole = sign + QString::number(magnitude / quint64(perUnit));
    return decimals.isEmpty() ? whole : whole + locale.decimalPoint() + decimals;
}

QString metricText(Measure measure, qint64 metric, const QLocale &locale)
{
    return metricNumber(measure, metric, locale) + QLatin1Char(' ') + metricUnitWord(measure);
}

QString metricUnitWord(Measure measure)
{
    switch (measure) {
    case Measure::Weight:
        return QStringLiteral("kg");
    case Measure::Temperature:
        return QStringLiteral("°C");
    case Measure::Depth:
        return QStringLiteral("m");
    }
    return {};
}

QString imperialUnitWord(Measure measure)
{
    return QString::fromUtf8(fieldInfo(boxOf(measure)).unit);
}

std::optional<qint64> metricFromNumber(Measure measure, double number)
{
    const double small = number * double(smallUnitsPerUnit(measure));
    // Far beyond any box; the bound keeps the rounding inside 64 bits.
    if (!std::isfinite(small) || std::fabs(small) >= 1e15)
        return std::nullopt;
    return qint64(std::llround(small));
}
