/*
 * Reads the text of one cell into a value of a catch, or gives the reason why it cannot. Numbers
 * with units share numberPattern, readNumber and unitOf; a unit written in the cell wins over the
 * bare unit the caller passes for the column. Weights, temperatures and depths become a
 * TypedMeasure, which holds the metric amount if one was typed and always an imperial one, and the
 * plain readers reduce that to the imperial value. Dates go through numericDate and dated, and
 * dateOrderProvedBy and dateIsSwappable tell a caller about a column's day and month order before
 * readDate needs it. Names from pick lists are matched through NameIndex.
 */
#include "ValueRules.h"

#include "CatchFields.h"
#include "CatchVocabularies.h"
#include "FishLength.h"
#include "TextFolding.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// What the catch window's boxes hold: four characters of pounds, three of temperature and depth.
const int widestPounds = widestBoxValue(CatchField::Pounds);

// The one capturing group here is group 1 of the patterns built from it, which makes a unit group
// 2, as readMeasure expects. "7", "7.", ".5" and "+1,5" match; an exponent does not.
const QString numberPattern = QStringLiteral("([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+))");

// A decimal comma reads as a point, except a comma before exactly three digits at the end, which
// separates thousands ("1,500 g").
QString withDecimalPoint(QString text)
{
    // "1,500" becomes 1500, while "7,25" becomes 7.25 because only two digits follow the comma.
    static const QRegularExpression thousands(QStringLiteral("^[+-]?\\d{1,3},\\d{3}$"));
    if (thousands.match(text).hasMatch())
        text.remove(QLatin1Char(','));
    else
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

std::optional<double> readNumber(const QString &written)
{
    const QString text = withDecimalPoint(written);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Nothing a catch holds comes near a trillion; beyond it no whole number could hold it either.
    if (!ok || !std::isfinite(value) || std::fabs(value) >= 1e12)
        return std::nullopt;
    return value;
}

// A reason of these readers, as `wording` asks.
QString why(Wording wording, const char *source)
{
    // The context must be the one the QT_TRANSLATE_NOOP calls in this file name, or the reason
    // stays untranslated.
    return worded(wording, "ValueRules", source);
}

// The sentence of a record/ reader ("Length is too long.") as the reasons here are written.
QString asReason(QString sentence)
{
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    // An empty sentence has no first character to change, so it passes through as it is.
    if (!sentence.isEmpty())
        sentence[0] = sentence.at(0).toLower();
    return sentence;
}

// Half to even, as the catch window rounds what is typed into its number boxes.
long long roundHalfEven(double value)
{
    // nearbyint follows the floating-point rounding mode, by default half to even: 2.5 gives 2 and
    // 3.5 gives 4. The value must fit a long long; readNumber's limit of a trillion keeps its
    // numbers well within that.
    return static_cast<long long>(std::nearbyint(value));
}

// A group that took no part in the match is captured as empty text, so an empty result means that
// no unit was written. "Lbs." becomes "lbs".
QString unitOf(const QRegularExpressionMatch &match, int group)
{
    return match.captured(group).toLower().remove(QLatin1Char('.'));
}

// A number and the unit after it (the pattern's second group), the unit in lower case without dots.
struct NumberAndUnit {
    double number = 0;
    // Empty when the cell holds a bare number; the caller then uses the column's unit.
    QString unit;
};

// The text is trimmed here because the patterns are anchored at both ends. A pattern without a
// second group, such as readWholeNumber's, just yields an empty unit.
std::optional<NumberAndUnit> readMeasure(const QString &text, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const std::optional<double> number = match.hasMatch() ? readNumber(match.captured(1)) : std::nullopt;
    if (!number)
        return std::nullopt;
    return NumberAndUnit { *number, unitOf(match, 2) };
}

// A temperature or depth read as a number and its unit: in metric units kept as typed, and either
// kept to what a three-character box holds.
Reading<TypedMeasure> typedMeasure(Measure measure, const NumberAndUnit &read, bool metric, const QString &outOfReach)
{
    // A metric number is stored as metric and its imperial value derived from it; an imperial one
    // is rounded to a whole number and leaves `metric` unset, which tells later code how it was
    // typed.
    TypedMeasure typed;
    if (metric) {
        typed.metric = metricFromNumber(measure, read.number);
        if (!typed.metric)
            return { std::nullopt, outOfReach.arg(read.number) };
        typed.imperial = imperialImage(measure, *typed.metric);
    } else {
        typed.imperial = roundHalfEven(read.number);
    }
    // The limit is tested on the imperial value in both cases, so a metric entry is held to the
    // same box as an imperial one.
    if (!imperialImageFits(measure, typed.imperial))
        return { std::nullopt, outOfReach.arg(typed.imperial) };
    return { typed, {} };
}

// Drops the metric amount and passes a problem on unchanged. The value has already been through
// imperialImageFits, so it is narrowed to int without another test.
Reading<int> imperialOnly(const Reading<TypedMeasure> &typed)
{
    if (!typed.value)
        return { std::nullopt, typed.problem };
    return { int(typed.value->imperial), {} };
}

// The words in order of spelling, so "Largemouth Bass" finds "Bass - Largemouth".
QStringList sortedWords(const QString &text)
{
    // "Bass - Largemouth" and "Largemouth Bass" both become the list "bass", "largemouth".
    // Repeated words are kept, so a name with a word twice differs from one with it once.
    static const QRegularExpression between(QStringLiteral("[^\\w]+"));
    QStringList words = text.toCaseFolded().split(between, Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// A pick list's names under both keys, made once.
struct NameIndex {
    // Finds names that differ only in case, spaces or punctuation.
    QHash<QString, QString> byKey;
    // Finds names whose words stand in another order.
    QHash<QStringList, QString> byWords;
    // The names are copied into both tables, so the list need not outlive the index. Where two
    // names fold to the same key, the later one replaces the earlier.
    explicit NameIndex(const QStringList &names)
    {
        for (const QString &name : names) {
            byKey.insert(lettersAndDigitsKey(name), name);
            byWords.insert(sortedWords(name), name);
        }
    }
    // The closer key is tried before the order-free one, and the result is the pick list's own
    // spelling, not the text of the cell.
    std::optional<QString> find(const QString &text) const
    {
        const auto byItsKey = byKey.constFind(lettersAndDigitsKey(text));
        if (byItsKey != byKey.constEnd())
            return *byItsKey;
        const auto byItsWords = byWords.constFind(sortedWords(text));
        if (byItsWords != byWords.constEnd())
            return *byItsWords;
        return std::nullopt;
    }
};

// Gives 1 to 12, or 0 when no month fits. English names are tried along with the locale's, since a
// file need not be in the user's language.
int monthFromName(const QString &name, const QLocale &locale)
{
    const QString folded = name.toCaseFolded().remove(QLatin1Char('.'));
    // One or two letters would fit several months: "Ju" begins both June and July.
    if (folded.size() < 3)
        return 0;
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale &names : { english, locale }) {
            // Any beginning of three letters or more will do, so "Sept" finds September. The
            // locale's short name is compared as well, since it need not be the beginning of the
            // full one. If a beginning fits two months, the earlier month wins.
            const QString full = names.monthName(month).toCaseFolded();
            if (full == folded || (full.startsWith(folded) && folded.size() >= 3)
                || names.monthName(month, QLocale::ShortFormat).toCaseFolded().remove(QLatin1Char('.')) == folded)
                return month;
        }
    }
    return 0;
}

int fullYear(const QString &year)
{
    const int number = year.toInt();
    if (year.size() != 2)
        return number;
    // Two digits name the century that makes the date no later than this year.
    const int thisYear = QDate::currentDate().year();
    // In 2025, "25" becomes 2025 and "26" becomes 2026, which is later than this year and so turns
    // into 1926.
    const int candidate = (thisYear / 100) * 100 + number;
    return candidate > thisYear ? candidate - 100 : candidate;
}

// A time after the date: "06:30", "6:30 PM", "18:30:15".
std::optional<QTime> readTime(const QString &text)
{
    // A null QTime means that no time was given, which is fine; nullopt means that there was text
    // but it is no time. dated relies on the difference.
    if (text.isEmpty())
        return QTime();
    // Seconds are optional, and a fraction of a second is accepted but dropped.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?\\s*([AaPp]\\.?[Mm]\\.?)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const QString half = match.captured(4).toLower().remove(QLatin1Char('.'));
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 6 PM is 18.
        hour = hour % 12 + (half == QLatin1String("pm") ? 12 : 0);
    }
    // Missing seconds are empty text, which toInt turns into 0. Values out of range, such as
    // 25:00, make the QTime invalid and are refused below.
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

struct NumericDate {
    // This and `second` stay undecided between day and month; readDate chooses.
    int first = 0;
    int second = 0;
    // Already a full year, even when the text had two digits.
    int year = 0;
    bool dayFirstOnly = false; // dots: written day first wherever they are used
    // What follows the date, usually a time, still unread; empty when nothing follows.
    QString rest;
};

std::optional<NumericDate> numericDate(const QString &text)
{
    // The back-reference asks for the same separator twice, so "15/06-2024" is refused. Only the
    // form is checked here: "45/99/2024" passes, and is found to be no date when readDate builds
    // the QDate.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?:[ T,]+(.*))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return NumericDate { match.captured(1).toInt(), match.captured(3).toInt(), fullYear(match.captured(4)),
        match.captured(2) == QLatin1String("."), match.captured(5).trimmed() };
}

// The common end of readDate's numeric and named forms. The day is checked before the time, so an
// impossible date is reported as such even if the time is unreadable too.
Reading<CatchDate> dated(const QDate &day, const QString &timeText, Wording wording)
{
    if (!day.isValid())
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "no such date")) };
    const std::optional<QTime> time = readTime(timeText);
    if (!time)
        return { std::nullopt,
            why(wording, QT_TRANSLATE_NOOP("ValueRules", "the time after the date cannot be read")) };
    return { CatchDate { day, *time }, {} };
}

} // namespace

Reading<TypedMeasure> readTypedWeight(const QString &text, WeightUnit bareUnit, Wording wording)
{
    // Matches one number with its optional unit at the front of the text, and the loop below cuts
    // it off. A match always takes at least one digit, so the loop comes to an end.
    static const QRegularExpression part(QStringLiteral("^\\s*") + numberPattern
            + QStringLiteral("\\s*(lbs?\\.?|pounds?|#|oz\\.?|ounces?|kgs?\\.?|kilos?|"
                             "kilograms?|g\\.?|grams?)?\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    // One metric amount, or pounds and then ounces ("7 lb 4 oz", "7 lb 4"), or one of them.
    QString rest = text.trimmed();
    // The imperial total in ounces: "7 lb 4 oz" adds 7 × 16 and 4, which makes 116.
    double ounces = 0;
    // Set only by a metric amount, grams included, and decides further down which kind of measure
    // is built.
    std::optional<double> kilograms;
    // The units read so far, one letter each and in order; two is the most a weight may have.
    QStringList units;
    while (!rest.isEmpty()) {
        const QRegularExpressionMatch match = part.match(rest);
        const std::optional<double> number
            = match.hasMatch() && match.capturedLength() > 0 ? readNumber(match.captured(1)) : std::nullopt;
        if (!number || units.size() == 2)
            return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a weight")) };
        // One letter tells the units apart once "#" and the "p" of pounds have been turned into
        // "l" below.
        QString unit = unitOf(match, 2).left(1);
        // A bare first number has the column's unit, while a bare second one means ounces, so "7
        // lb 4" reads as 7 pounds 4 ounces.
        if (unit.isEmpty() && units.isEmpty())
            unit = bareUnit == WeightUnit::Kilograms ? QStringLiteral("k")
                : bareUnit == WeightUnit::Grams      ? QStringLiteral("g")
                                                     : QStringLiteral("l");
        else if (unit.isEmpty())
            unit = QStringLiteral("o");
        if (unit == QLatin1String("#") || unit == QLatin1String("p"))
            unit = QStringLiteral("l");
        // The only pair allowed is pounds followed by ounces; "7 kg 4 oz" and "4 oz 7 lb" are both
        // refused.
        if (!units.isEmpty() && (units.first() != QLatin1String("l") || unit != QLatin1String("o")))
            return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a weight")) };
        units << unit;
        if (unit == QLatin1String("k") || unit == QLatin1String("g"))
            kilograms = unit == QLatin1String("k") ? *number : *number / 1000.0;
        else
            ounces += *number * (unit == QLatin1String("o") ? 1.0 : double(ouncesPerPound));
        // Goes on behind the matched part; text that does not begin with a number then fails the
        // test at the top of the loop.
        rest = rest.mid(match.capturedLength());
    }
    // Empty or blank text never enters the loop and is refused here, not read as zero.
    if (units.isEmpty())
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a weight")) };
    TypedMeasure weight;
    if (kilograms) {
        weight.metric = metricFromNumber(Measure::Weight, *kilograms);
        if (!weight.metric)
            return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a weight")) };
        weight.imperial = imperialImage(Measure::Weight, *weight.metric);
    } else {
        if (std::fabs(ounces) >= 1e15)
            return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a weight")) };
        // Rounded to whole ounces only after the parts are added, so "7.5 lb" is exactly 120.
        weight.imperial = roundHalfEven(ounces);
    }
    // The metric amount is tested too, because a few grams below zero can round to zero ounces.
    if (weight.imperial < 0 || (weight.metric && *weight.metric < 0))
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "a weight cannot be below nothing")) };
    if (!imperialImageFits(Measure::Weight, weight.imperial))
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "more than %1 pounds")).arg(widestPounds) };
    return { weight, {} };
}

// For callers that need only pounds and ounces: the total in ounces goes through weightOf, and the
// metric amount is lost.
Reading<Weight> readWeight(const QString &text, WeightUnit bareUnit, Wording wording)
{
    const Reading<TypedMeasure> typed = readTypedWeight(text, bareUnit, wording);
    if (!typed.value)
        return { std::nullopt, typed.problem };
    return { weightOf(typed.value->imperial), {} };
}

Reading<TypedMeasure> readTypedTemperature(const QString &text, TemperatureUnit bareUnit, Wording wording)
{
    // The degree sign or word is matched but not captured, so the unit is only the letter or name
    // after it: "20 °C" gives "c", and "68°" gives none and falls back on the column's unit.
    static const QRegularExpression pattern(QStringLiteral("^") + numberPattern
            + QStringLiteral("\\s*(?:°|º|deg\\.?|degrees?)?\\s*(f|c|fahrenheit|celsius)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const std::optional<NumberAndUnit> measure = readMeasure(text, pattern);
    if (!measure)
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a temperature")) };
    const bool celsius
        = measure->unit.isEmpty() ? bareUnit == TemperatureUnit::Celsius : measure->unit.startsWith(QLatin1Char('c'));
    // The %1 is left in the reason on purpose; typedMeasure fills it with the number it refuses.
    return typedMeasure(Measure::Temperature, *measure, celsius,
        why(wording, QT_TRANSLATE_NOOP("ValueRules", "a temperature out of reach (%1 °F)")));
}

Reading<int> readTemperature(const QString &text, TemperatureUnit bareUnit, Wording wording)
{
    return imperialOnly(readTypedTemperature(text, bareUnit, wording));
}

Reading<TypedMeasure> readTypedDepth(const QString &text, DepthUnit bareUnit, Wording wording)
{
    static const QRegularExpression pattern(
        QStringLiteral("^") + numberPattern + QStringLiteral("\\s*(ft\\.?|feet|foot|'|m\\.?|meters?|metres?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const std::optional<NumberAndUnit> measure = readMeasure(text, pattern);
    if (!measure)
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a depth")) };
    // Among the units the pattern allows, only those for metres begin with "m"; "ft", "feet",
    // "foot" and the foot mark count as feet.
    const bool metres
        = measure->unit.isEmpty() ? bareUnit == DepthUnit::Metres : measure->unit.startsWith(QLatin1Char('m'));
    return typedMeasure(Measure::Depth, *measure, metres,
        why(wording, QT_TRANSLATE_NOOP("ValueRules", "a depth out of reach (%1 feet)")));
}

Reading<int> readDepth(const QString &text, DepthUnit bareUnit, Wording wording)
{
    return imperialOnly(readTypedDepth(text, bareUnit, wording));
}

Reading<int> readFishLength(const QString &text, BareLengthUnit bareUnit, Wording wording)
{
    // The number as the other readers take it; its unit, or the column's, is read as the catch window reads one.
    static const QRegularExpression pattern(QStringLiteral("^") + numberPattern + QStringLiteral("\\s*(.*)$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a length")) };
    QString unit = match.captured(2);
    if (unit.isEmpty())
        unit = bareUnit == BareLengthUnit::Millimetres ? QStringLiteral("mm")
            : bareUnit == BareLengthUnit::Centimetres  ? QStringLiteral("cm")
                                                       : QStringLiteral("in");
    // The text is rebuilt with a decimal point because readLength is given the C locale: "45,5 cm"
    // goes in as "45.5 cm". A unit is always present by now, so a bare number keeps the unit of
    // its column.
    const LengthReading length
        = readLength(withDecimalPoint(match.captured(1)) + QLatin1Char(' ') + unit, LengthUnit::Inches, QLocale::c());
    if (!length.millimetres)
        return { std::nullopt, asReason(length.problem) };
    return { *length.millimetres, {} };
}

Reading<double> readCoordinateText(const QString &text, CoordinateAxis axis)
{
    QString written = text;
    // A single comma is a decimal comma only if there is no point beside it. withDecimalPoint
    // would not do here: it takes "45,123" for thousands and would make it 45123 instead of 45.123
    // degrees.
    if (written.count(QLatin1Char(',')) == 1 && !written.contains(QLatin1Char('.')))
        written.replace(QLatin1Char(','), QLatin1Char('.'));
    const CoordinateReading coordinate = readCoordinate(written, axis);
    if (!coordinate.degrees)
        return { std::nullopt, asReason(coordinate.problem) };
    return { *coordinate.degrees, {} };
}

Reading<GeoPosition> readPositionText(const QString &text)
{
    // Passed on as written, since a comma here may be what separates latitude from longitude.
    const PositionReading position = readPosition(text);
    if (!position.position)
        return { std::nullopt, asReason(position.problem) };
    return { *position.position, {} };
}

Reading<ReleaseMark> readReleaseMark(const QString &text, Wording wording)
{
    using enum ReleaseMark::Says;
    // The keys must be in the folded form that lettersAndDigitsKey gives. Yes and No are kept
    // apart from Released and Kept, because their meaning depends on which column they stand in.
    static const QHash<QString, ReleaseMark::Says> words = {
        { QStringLiteral("yes"), Yes },
        { QStringLiteral("y"), Yes },
        { QStringLiteral("true"), Yes },
        { QStringLiteral("no"), No },
        { QStringLiteral("n"), No },
        { QStringLiteral("false"), No },
        { QStringLiteral("r"), Released },
        { QStringLiteral("released"), Released },
        { QStringLiteral("cr"), Released },
        { QStringLiteral("candr"), Released },
        { QStringLiteral("catchandrelease"), Released },
        { QStringLiteral("k"), Kept },
        { QStringLiteral("kept"), Kept },
        { QStringLiteral("keep"), Kept },
        { QStringLiteral("harvested"), Kept },
    };
    const auto word = words.constFind(lettersAndDigitsKey(text));
    if (word != words.constEnd())
        return { ReleaseMark { *word, 0 }, {} };
    // Five digits at most, so toInt cannot overflow. A minus sign is refused, and "1" or "0" is a
    // number of fish, not yes or no.
    static const QRegularExpression count(QStringLiteral("^\\s*\\+?(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = count.match(text);
    if (!match.hasMatch())
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not yes, no or a number of fish")) };
    return { ReleaseMark { Count, match.captured(1).toInt() }, {} };
}

Reading<int> readWholeNumber(const QString &text, int widest, Wording wording)
{
    static const QRegularExpression pattern(QStringLiteral("^") + numberPattern + QStringLiteral("$"));
    const std::optional<NumberAndUnit> measure = readMeasure(text, pattern);
    if (!measure)
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a number")) };
    // Fractions are rounded and not refused, so "2.5" becomes 2.
    const long long whole = roundHalfEven(measure->number);
    long long highest = 9;
    // Builds the largest number of `widest` digits: for 3 it goes from 9 to 99 to 999.
    for (int digits = 1; digits < qBound(1, widest, 12); ++digits)
        highest = highest * 10 + 9;
    // The minus sign takes up one character of the box, so a width of 3 reaches down only to -99,
    // and a width of 1 allows nothing below zero.
    const long long lowest = -(highest / 10);
    if (whole < lowest || whole > highest)
        return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "%1 does not fit its box")).arg(whole) };
    return { int(whole), {} };
}

// The forms are tried from the clearest to the loosest: year first, then numbers, then a month's
// name, then the locale's own short format. A text that has one of the first two forms is settled
// there, even if it turns out to be no date.
Reading<CatchDate> readDate(const QString &text, DateOrder order, const QLocale &locale, Wording wording)
{
    const QString trimmed = text.simplified();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](.*))?$"));
    QRegularExpressionMatch match = iso.match(trimmed);
    if (match.hasMatch()) {
        // Excel-style "2024-06-15 00:00:00" and ISO's "T" both carry the time after the day.
        QString time = match.captured(4).trimmed();
        // The mark is only dropped; the time stays as written and is not moved to another time
        // zone.
        if (time.endsWith(QLatin1Char('Z')))
            time.chop(1);
        return dated(
            QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()), time, wording);
    }
    if (const std::optional<NumericDate> numeric = numericDate(trimmed)) {
        // The day surely comes first with dots or with a first number above 12; with two equal
        // numbers either order gives the same date.
        bool dayFirst = numeric->dayFirstOnly || numeric->first > 12 || numeric->first == numeric->second;
        // Both numbers could be the month here, so `order` decides: "05/06/2024" is 5 June with
        // DayFirst and is refused with Unknown. If the second number is above 12, dayFirst stays
        // false and "06/15/2024" is 15 June.
        if (!dayFirst && numeric->second <= 12) {
            if (order == DateOrder::Unknown)
                return { std::nullopt,
                    why(wording, QT_TRANSLATE_NOOP("ValueRules", "day and month could be swapped")) };
            dayFirst = order == DateOrder::DayFirst;
        }
        // A month above 12 either way is no date, which QDate says for us.
        const int day = dayFirst ? numeric->first : numeric->second;
        const int month = dayFirst ? numeric->second : numeric->first;
        return dated(QDate(numeric->year, month, day), numeric->rest, wording);
    }
    // Takes "June 15, 2024" and "Jun 15th 2024 6:30 PM". The character range adds accented Latin
    // letters, for month names such as "août".
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z\\x{00C0}-\\x{024F}.]+)\\s*(\\d{1,2})(?:st|nd|rd|th)?,?\\s*(\\d{4})(?:[ ,T]+(.*))?$"));
    static const QRegularExpression dayFirstNamed(QStringLiteral(
        "^(\\d{1,2})(?:st|nd|rd|th)?[ .-]*([A-Za-z\\x{00C0}-\\x{024F}.]+)[ ,.-]*(\\d{4})(?:[ ,T]+(.*))?$"));
    match = monthFirst.match(trimmed);
    if (match.hasMatch()) {
        const int month = monthFromName(match.captured(1), locale);
        // An unknown month name is no failure yet; the text goes on to the next form and finally
        // to the locale.
        if (month > 0)
            return dated(QDate(match.captured(3).toInt(), month, match.captured(2).toInt()),
                match.captured(4).trimmed(), wording);
    }
    match = dayFirstNamed.match(trimmed);
    if (match.hasMatch()) {
        const int month = monthFromName(match.captured(2), locale);
        if (month > 0)
            return dated(QDate(match.captured(3).toInt(), month, match.captured(1).toInt()),
                match.captured(4).trimmed(), wording);
    }
    // The whole text must be a date in the locale's short format, so nothing read here carries a
    // time.
    const QDate localeDay = locale.toDate(trimmed, QLocale::ShortFormat);
    if (localeDay.isValid())
        return { CatchDate { localeDay, QTime() }, {} };
    return { std::nullopt, why(wording, QT_TRANSLATE_NOOP("ValueRules", "not a date")) };
}

// One clear cell can settle a whole column: "15/06/2024" proves DayFirst and "06/15/2024"
// MonthFirst, while "05/06/2024" proves nothing. Dots are read day first anyway and so say nothing
// about cells with other separators.
DateOrder dateOrderProvedBy(const QString &text)
{
    const std::optional<NumericDate> numeric = numericDate(text.simplified());
    if (!numeric || numeric->dayFirstOnly)
        return DateOrder::Unknown;
    if (numeric->first > 12 && numeric->second <= 12)
        return DateOrder::DayFirst;
    if (numeric->second > 12 && numeric->first <= 12)
        return DateOrder::MonthFirst;
    return DateOrder::Unknown;
}

// True for just those numeric dates that readDate refuses when the order is Unknown, so its
// conditions and these must change together.
bool dateIsSwappable(const QString &text)
{
    const std::optional<NumericDate> numeric = numericDate(text.simplified());
    return numeric && !numeric->dayFirstOnly && numeric->first <= 12 && numeric->second <= 12
        && numeric->first != numeric->second;
}

std::optional<QString> matchSpecies(const QString &text)
{
    // Built on the first call and kept for the rest of the run, so the species list is read only
    // once.
    static const NameIndex index(CatchVocabularies::species());
    return index.find(text);
}

std::optional<QString> speciesContaining(const QString &text)
{
    const QStringList words = sortedWords(text);
    // Without this, text with no words would count as contained in every name, because all_of is
    // true for an empty list.
    if (words.isEmpty())
        return std::nullopt;
    std::optional<QString> found;
    for (const QString &name : CatchVocabularies::species()) {
        const QStringList nameWords = sortedWords(name);
        if (std::all_of(words.cbegin(), words.cend(), [&](const QString &word) { return nameWords.contains(word); })) {
            // A second name with all the words makes the text ambiguous, and no answer is better
            // than an arbitrary one. Words must match whole, in any order.
            if (found)
                return std::nullopt;
            found = name;
        }
    }
    return found;
}

std::optional<QString> matchNameAmong(const QString &text, const QStringList &names)
{
    // The index is built anew for each call because the names come from the caller, so the cost
    // grows with the list for every cell looked up.
    return NameIndex(names).find(text);
}

std::optional<QString> matchWeather(const QString &text)
{
    static const NameIndex index(CatchVocabularies::weather());
    return index.find(text);
}

std::optional<QString> matchWind(const QString &text)
{
    // Abbreviations share neither key nor words with the full names, so NameIndex could not find
    // them. The names given here must be spelled as in windDirections(), since nothing compares
    // the two.
    static const QHash<QString, QString> shortNames = {
        { QStringLiteral("n"), QStringLiteral("North") },
        { QStringLiteral("ne"), QStringLiteral("Northeast") },
        { QStringLiteral("nw"), QStringLiteral("Northwest") },
        { QStringLiteral("s"), QStringLiteral("South") },
        { QStringLiteral("se"), QStringLiteral("Southeast") },
        { QStringLiteral("sw"), QStringLiteral("Southwest") },
        { QStringLiteral("e"), QStringLiteral("East") },
        { QStringLiteral("w"), QStringLiteral("West") },
    };
    const auto found = shortNames.constFind(lettersAndDigitsKey(text));
    if (found != shortNames.constEnd())
        return *found;
    static const NameIndex index(CatchVocabularies::windDirections());
    return index.find(text);
}

std::optional<QString> waterTypeFromWords(const QString &text)
{
    const QString words = lettersAndDigitsKey(text);
    // The text is searched for parts of words, and the fresh words come first: "brackish river" is
    // therefore Freshwater.
    for (const char *fresh : { "fresh", "lake", "river", "pond", "creek", "stream", "reservoir" }) {
        if (words.contains(QLatin1String(fresh)))
            return QStringLiteral("Freshwater");
    }
    for (const char *salt : { "salt", "sea", "ocean", "marine", "offshore", "inshore", "surf", "brackish" }) {
        if (words.contains(QLatin1String(salt)))
            return QStringLiteral("Saltwater");
    }
    return std::nullopt;
}

std::optional<QString> catchTypeFromWords(const QString &text)
{
    const QString words = lettersAndDigitsKey(text);
    // "one" must be the whole text, because it also occurs inside other words, such as "none".
    if (words.contains(QLatin1String("single")) || words == QLatin1String("one"))
        return QStringLiteral("Single Fish");
    if (words.contains(QLatin1String("multi")) || words.contains(QLatin1String("several"))
        || words.contains(QLatin1String("many")))
        return QStringLiteral("Multiple Fish");
    return std::nullopt;
}

const QStringList &waterTypeNames()
{
    // waterTypeFromWords returns these same spellings as literals of its own, so a change must be
    // made in both places.
    static const QStringList names = { QStringLiteral("Freshwater"), QStringLiteral("Saltwater") };
    return names;
}

const QStringList &catchTypeNames()
{
    // The same two spellings are written out in catchTypeFromWords and must agree with it.
    static const QStringList names = { QStringLiteral("Single Fish"), QStringLiteral("Multiple Fish") };
    return names;
}

// Accepts only the names themselves, in any case or word order; looser descriptions such as "lake"
// are left to waterTypeFromWords.
std::optional<QString> matchWaterType(const QString &text)
{
    static const NameIndex index(waterTypeNames());
    return index.find(text);
}

// "fish, single" is found here by its words, while "one" or "several" needs catchTypeFromWords.
std::optional<QString> matchCatchType(const QString &text)
{
    static const NameIndex index(catchTypeNames());
    return index.find(text);
}
