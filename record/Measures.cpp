#include "Measures.h"

#include "CatchFields.h"

#include <cmath>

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

// Half to even, as the catch window's number boxes round.
qint64 roundedHalfToEven(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// Half away from zero, for what is shown.
qint64 roundedHalfAway(qint64 numerator, qint64 denominator)
{
    const qint64 magnitude = (2 * qAbs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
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
        return roundedHalfToEven(metric * nanogramsPerGram, nanogramsPerOunce);
    case Measure::Temperature:
        // F = C * 9 / 5 + 32, with C in tenths.
        return roundedHalfToEven(9 * metric + 1600, 50);
    case Measure::Depth:
        return roundedHalfToEven(metric * 100, hundredthsOfCmPerFoot);
    }
    return 0;
}

qint64 metricImage(Measure measure, qint64 imperial)
{
    const qint64 step = imageStep(measure);
    switch (measure) {
    case Measure::Weight:
        return step * roundedHalfAway(imperial * nanogramsPerOunce, nanogramsPerGram * step);
    case Measure::Temperature:
        // Tenths of C = (F - 32) * 50 / 9.
        return roundedHalfAway((imperial - 32) * 50, 9);
    case Measure::Depth:
        return step * roundedHalfAway(imperial * hundredthsOfCmPerFoot, 100 * step);
    }
    return 0;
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
    QString decimals = QString::number(qAbs(metric) % perUnit)
                           .rightJustified(perUnit == 10 ? 1
                                   : perUnit == 100      ? 2
                                                         : 3,
                               QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString sign = metric < 0 ? QStringLiteral("-") : QString();
    const QString whole = sign + QString::number(qAbs(metric) / perUnit);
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
