#include "FishLength.h"

#include <QRegularExpression>

namespace {

// Tenths of a millimetre, so that an inch is a whole number of them.
constexpr qint64 tenthsOfMmPerInch = 254;
constexpr qint64 tenthsOfMmPerCentimetre = 100;
constexpr qint64 tenthsOfMmPerMillimetre = 10;

// A whole part with more digits is too long in any unit; with the decimals read it keeps the
// arithmetic well inside 64 bits.
constexpr qsizetype longestWholePart = 6;
// Decimals past the ninth are read as zeros: they are far below a millimetre.
constexpr qsizetype mostDecimals = 9;

QString notANumber()
{
    return QStringLiteral("Length must be a number.");
}

QString notMoreThanZero()
{
    return QStringLiteral("Length must be more than 0.");
}

QString tooLong()
{
    return QStringLiteral("Length is too long.");
}

// Half away from zero.
qint64 roundedDivision(qint64 numerator, qint64 denominator)
{
    const qint64 magnitude = (2 * qAbs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

qint64 tenthsOfMmPer(LengthUnit unit)
{
    return unit == LengthUnit::Inches ? tenthsOfMmPerInch : tenthsOfMmPerCentimetre;
}

// The unit after the number, or the unit typed in when there is none.
qint64 tenthsOfMmPerUnitTyped(const QString &word, LengthUnit typedIn)
{
    if (word.isEmpty())
        return tenthsOfMmPer(typedIn);
    if (word.compare(QLatin1String("cm"), Qt::CaseInsensitive) == 0)
        return tenthsOfMmPerCentimetre;
    if (word.compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0)
        return tenthsOfMmPerMillimetre;
    return tenthsOfMmPerInch;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    while (digits.startsWith(u'0'))
        digits = digits.mid(1);
    return digits;
}

} // namespace

LengthReading readLength(const QString &text, LengthUnit typedIn, const QLocale &locale)
{
    QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    typed.replace(locale.decimalPoint(), QStringLiteral("."));
    // A sign (a typographic minus among them), digits, a point, digits, and a unit.
    static thread_local const QRegularExpression number(
        QStringLiteral(
            R"(^([-+\x{2212}]?)\s*([0-9]*)(?:\.([0-9]*))?\s*(inches|inch|in|"|''|\x{2033}|\x{201D}|cm|mm)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = number.match(typed);
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return { std::nullopt, notANumber() };
    if (!match.captured(1).isEmpty() && match.captured(1) != QLatin1String("+"))
        return { std::nullopt, notMoreThanZero() };

    const QStringView whole = withoutLeadingZeros(match.capturedView(2));
    if (whole.size() > longestWholePart)
        return { std::nullopt, tooLong() };
    const QStringView decimals = match.capturedView(3).left(mostDecimals);
    // The digits as one whole number of 10^-decimals units; times tenths of a millimetre per unit,
    // over 10^decimals and over 10 tenths in a millimetre.
    const qint64 typedUnits = whole.toString().append(decimals).toLongLong();
    qint64 denominator = 10;
    for (qsizetype decimal = 0; decimal < decimals.size(); ++decimal)
        denominator *= 10;
    const qint64 millimetres
        = roundedDivision(typedUnits * tenthsOfMmPerUnitTyped(match.captured(4), typedIn), denominator);
    if (millimetres <= 0)
        return { std::nullopt, notMoreThanZero() };
    if (millimetres > longestFishMm)
        return { std::nullopt, tooLong() };
    return { int(millimetres), QString() };
}

QString lengthNumber(int millimetres, LengthUnit unit, const QLocale &locale)
{
    // Millimetres times 10 are tenths of a millimetre; times 10 again, over the unit's, tenths of the unit.
    const qint64 tenths = roundedDivision(qint64(millimetres) * 100, tenthsOfMmPer(unit));
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(qAbs(tenths) / 10) + locale.decimalPoint() + QString::number(qAbs(tenths) % 10);
}

QString lengthText(int millimetres, LengthUnit unit, const QLocale &locale)
{
    return lengthNumber(millimetres, unit, locale) + QLatin1Char(' ') + lengthUnitWord(unit);
}

QString lengthUnitWord(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Inches:
        return QStringLiteral("in");
    case LengthUnit::Centimetres:
        return QStringLiteral("cm");
    }
    return {};
}
