/*
 * Checks how text typed by people becomes stored values: weights, measures, dates, coordinates and
 * names. Each table row goes through stored(), which picks the reader by the row's kind, turns its
 * unit into the reader's own enum and flattens the result into one string, so a single comparison
 * serves quite different types. Readers that return a Reading bring their own problem text through
 * outcome(); the matchers give no reason, so a miss becomes "!none". A separate date test calls
 * the readers directly, to ask whether a date is swappable and which order it proves.
 */
#include "StoredDate.h"
#include "ValueRules.h"

#include <QtTest>

// Each case: the kind of value, the text as a person wrote it, and what is stored ("7 4" for
// pounds and ounces, a number, a date, a name) or, after "!", the problem said.
class tst_ValueRules : public QObject
{
    Q_OBJECT

private slots:
    void readsValuesAsPeopleWriteThem_data();
    void readsValuesAsPeopleWriteThem();
    void swappableDatesAreReadOnlyOnceTheOrderIsKnown();
};

namespace {

// The mark keeps a refusal apart from a value, so a reader that stored the words of a problem
// would not pass for one that refused.
QString problem(const QString &text)
{
    return QLatin1Char('!') + text;
}

// Callers name T outright, as in outcome<Weight>, because it cannot be deduced from a lambda
// passed for a std::function. show is called just when there is a value, so it needs no check of
// its own.
template <typename T> QString outcome(const Reading<T> &reading, const std::function<QString(const T &)> &show)
{
    return reading.value ? show(*reading.value) : problem(reading.problem);
}

// The unit is what the reader has to be told from outside the text. An empty or unknown one falls
// to the last choice of each conditional: pounds, Fahrenheit, feet, inches or an unknown date
// order.
QString stored(const QString &kind, const QString &text, const QString &unit)
{
    const auto number = [](const int &value) { return QString::number(value); };
    if (kind == QLatin1String("weight")) {
        const WeightUnit bare = unit == QLatin1String("kg") ? WeightUnit::Kilograms
            : unit == QLatin1String("g")                    ? WeightUnit::Grams
                                                            : WeightUnit::Pounds;
        return outcome<Weight>(readWeight(text, bare),
            [](const Weight &w) { return QStringLiteral("%1 %2").arg(w.pounds).arg(w.ounces); });
    }
    // A prefix test, so the typed kinds share one way of being shown. Depth is what remains after
    // the two comparisons inside, so a further typed kind needs its own comparison before that
    // last return.
    if (kind.startsWith(QLatin1String("typed"))) {
        // The imperial image and the metric value as typed, "-" when it was typed in imperial units.
        const auto typed = [](const TypedMeasure &measure) {
            // The presence of a metric value is tested, not its size, so a typed 0 would show as 0
            // and not as "-".
            return QStringLiteral("%1 %2")
                .arg(measure.imperial)
                .arg(measure.metric ? QString::number(*measure.metric) : QStringLiteral("-"));
        };
        const bool metric = unit == QLatin1String("metric");
        if (kind == QLatin1String("typed weight"))
            return outcome<TypedMeasure>(
                readTypedWeight(text, metric ? WeightUnit::Kilograms : WeightUnit::Pounds), typed);
        if (kind == QLatin1String("typed temperature"))
            return outcome<TypedMeasure>(
                readTypedTemperature(text, metric ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit), typed);
        return outcome<TypedMeasure>(readTypedDepth(text, metric ? DepthUnit::Metres : DepthUnit::Feet), typed);
    }
    if (kind == QLatin1String("temperature"))
        return outcome<int>(
            readTemperature(text, unit == QLatin1String("C") ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit),
            number);
    if (kind == QLatin1String("depth"))
        return outcome<int>(readDepth(text, unit == QLatin1String("m") ? DepthUnit::Metres : DepthUnit::Feet), number);
    // With 3 as the second argument, 1000 is refused as not fitting its box.
    if (kind == QLatin1String("quantity"))
        return outcome<int>(readWholeNumber(text, 3), number);
    if (kind == QLatin1String("date")) {
        const DateOrder order = unit == QLatin1String("day first") ? DateOrder::DayFirst
            : unit == QLatin1String("month first")                 ? DateOrder::MonthFirst
                                                                   : DateOrder::Unknown;
        // The C locale fixes the month names to English, so "Jun 15, 2024" reads the same whatever
        // the machine's own locale is.
        return outcome<CatchDate>(readDate(text, order, QLocale::c()),
            [](const CatchDate &date) { return storedDateText(date.day, date.time); });
    }
    if (kind == QLatin1String("length")) {
        const BareLengthUnit bare = unit == QLatin1String("mm") ? BareLengthUnit::Millimetres
            : unit == QLatin1String("cm")                       ? BareLengthUnit::Centimetres
                                                                : BareLengthUnit::Inches;
        return outcome<int>(readFishLength(text, bare), number);
    }
    if (kind == QLatin1String("release")) {
        return outcome<ReleaseMark>(readReleaseMark(text), [](const ReleaseMark &mark) {
            using enum ReleaseMark::Says;
            switch (mark.says) {
            case Yes:
                return QStringLiteral("yes");
            case No:
                return QStringLiteral("no");
            case Released:
                return QStringLiteral("released");
            case Kept:
                return QStringLiteral("kept");
            // Count carries a number, so it leaves the switch for the return below; the other
            // answers are complete as words.
            case Count:
                break;
            }
            return QString::number(mark.count);
        });
    }
    // Five decimals hide the last bits of a double, so degrees worked out from minutes and seconds
    // can be compared as text.
    if (kind == QLatin1String("latitude") || kind == QLatin1String("longitude"))
        return outcome<double>(
            readCoordinateText(
                text, kind == QLatin1String("latitude") ? CoordinateAxis::Latitude : CoordinateAxis::Longitude),
            [](const double &degrees) { return QString::number(degrees, 'f', 5); });
    if (kind == QLatin1String("position"))
        return outcome<GeoPosition>(readPositionText(text), positionText);
    // The match depends on the names handed over here. Walleye, which matchSpecies finds, is none
    // in this list, and with Zander it is the other way round.
    if (kind == QLatin1String("own species"))
        return matchNameAmong(text, { QStringLiteral("Zander"), QStringLiteral("Barbel - Common") })
            .value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("species"))
        return matchSpecies(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("species by part"))
        return speciesContaining(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("weather"))
        return matchWeather(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("wind"))
        return matchWind(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("water"))
        return waterTypeFromWords(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("water type"))
        return matchWaterType(text).value_or(problem(QStringLiteral("none")));
    if (kind == QLatin1String("catch type"))
        return matchCatchType(text).value_or(problem(QStringLiteral("none")));
    // A kind not named above ends up here; the table's "catch" rows rely on that. A new kind needs
    // its own branch before this line, or its text is read as a catch type.
    return catchTypeFromWords(text).value_or(problem(QStringLiteral("none")));
}

} // namespace

void tst_ValueRules::readsValuesAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit"); // the unit the column's name gives bare numbers; a date's order
    QTest::addColumn<QString>("expected");
    // The row name joins kind, text and unit because the same text comes back with other units:
    // 05/12/2024 stands in the table three times, once for each date order.
    const auto row = [](const char *kind, const QString &text, const char *unit, const QString &expected) {
        QTest::addRow("%s %s %s", kind, qPrintable(text), unit)
            << QString::fromLatin1(kind) << text << QString::fromLatin1(unit) << expected;
    };

    row("weight", QStringLiteral("7 lb 4 oz"), "", QStringLiteral("7 4"));
    // Typed in a box of the chosen units: the ounces, degrees or feet stored and the metric value
    // kept as typed (grams, tenths of a degree, centimetres), none when typed in imperial units.
    row("typed weight", QStringLiteral("2.35"), "metric", QStringLiteral("83 2350"));
    // The unit in the text wins over the box. 2,35 kg is 2350 g or 82.89 oz, stored as 83, and the
    // grams are kept although the box is imperial.
    row("typed weight", QStringLiteral("2,35 kg"), "imperial", QStringLiteral("83 2350"));
    // 5 × 16 + 3 = 83 ounces, the same as 2.35 kg, but without a metric value because the text was
    // in pounds.
    row("typed weight", QStringLiteral("5 lb 3 oz"), "metric", QStringLiteral("83 -"));
    row("typed weight", QStringLiteral("454 g"), "metric", QStringLiteral("16 454"));
    // 4536 kg is about 10000.2 lb, so the limit in pounds also holds for a weight typed in
    // kilograms.
    row("typed weight", QStringLiteral("4536"), "metric", problem(QStringLiteral("more than 9999 pounds")));
    row("typed weight", QStringLiteral("-0.1"), "metric", problem(QStringLiteral("a weight cannot be below nothing")));
    // -2.5 °C is exactly 27.5 °F, which becomes 28, while the typed value stays exact as -25
    // tenths.
    row("typed temperature", QStringLiteral("-2.5"), "metric", QStringLiteral("28 -25"));
    row("typed temperature", QStringLiteral("14.5 °C"), "imperial", QStringLiteral("58 145"));
    row("typed temperature", QStringLiteral("58"), "imperial", QStringLiteral("58 -"));
    // 538 °C is 1000.4 °F; the problem names the converted and rounded temperature, not the number
    // typed.
    row("typed temperature", QStringLiteral("538"), "metric",
        problem(QStringLiteral("a temperature out of reach (1000 °F)")));
    // 4.2 m is 13.78 ft, stored as 14; the 420 cm keep what the rounding to feet loses.
    row("typed depth", QStringLiteral("4.2"), "metric", QStringLiteral("14 420"));
    row("typed depth", QStringLiteral("14.5 m"), "imperial", QStringLiteral("48 1450"));
    row("typed depth", QStringLiteral("12 ft"), "metric", QStringLiteral("12 -"));
    row("weight", QStringLiteral("7 lbs 4 oz"), "", QStringLiteral("7 4"));
    row("weight", QStringLiteral("7lbs. 4oz."), "", QStringLiteral("7 4"));
    // A bare number after the pounds is taken as ounces, whatever unit the column gives to a
    // number on its own.
    row("weight", QStringLiteral("7 lb 4"), "", QStringLiteral("7 4"));
    row("weight", QStringLiteral("7.25 lb"), "", QStringLiteral("7 4"));
    row("weight", QStringLiteral("7.25"), "", QStringLiteral("7 4"));
    row("weight", QStringLiteral("1.5 lb"), "", QStringLiteral("1 8")); // a fraction of a pound is ounces
    row("weight", QStringLiteral("5,5"), "", QStringLiteral("5 8")); // a decimal comma
    row("weight", QStringLiteral("7 lb 15.6 oz"), "", QStringLiteral("8 0")); // 16 ounces carry to a pound
    row("weight", QStringLiteral("12 oz"), "", QStringLiteral("0 12"));
    row("weight", QStringLiteral("3.2 kg"), "", QStringLiteral("7 1")); // 112.88 oz
    row("weight", QStringLiteral("3,2 kg"), "", QStringLiteral("7 1"));
    row("weight", QStringLiteral("1500 g"), "", QStringLiteral("3 5")); // 52.91 oz
    // Three digits after the comma make it a thousands comma, where 5,5 and 3,2 above are decimal.
    // Read as 1.5 g, this fish would be stored as 0 0.
    row("weight", QStringLiteral("1,500 g"), "", QStringLiteral("3 5")); // a thousands comma
    row("weight", QStringLiteral("3.2"), "kg", QStringLiteral("7 1"));
    row("weight", QStringLiteral("1500"), "g", QStringLiteral("3 5"));
    // Pounds have to come before ounces, and kilograms and grams are not added up in the next row.
    // Both texts are refused whole, not read as far as their first part.
    row("weight", QStringLiteral("4 oz 7 lb"), "", problem(QStringLiteral("not a weight")));
    row("weight", QStringLiteral("3 kg 200 g"), "", problem(QStringLiteral("not a weight")));
    row("weight", QStringLiteral("heavy"), "", problem(QStringLiteral("not a weight")));
    row("weight", QStringLiteral("-2 lb"), "", problem(QStringLiteral("a weight cannot be below nothing")));
    row("weight", QStringLiteral("10000 lb"), "", problem(QStringLiteral("more than 9999 pounds")));

    row("temperature", QStringLiteral("51"), "", QStringLiteral("51"));
    row("temperature", QStringLiteral("51°F"), "", QStringLiteral("51"));
    row("temperature", QStringLiteral("51 F"), "", QStringLiteral("51"));
    row("temperature", QStringLiteral("10.5 °C"), "", QStringLiteral("51")); // 50.9
    // -5 × 1.8 + 32 = 23. A minus sign is fine in a temperature, where a weight below zero has its
    // own problem.
    row("temperature", QStringLiteral("-5C"), "", QStringLiteral("23"));
    row("temperature", QStringLiteral("20"), "C", QStringLiteral("68"));
    row("temperature", QStringLiteral("20 °F"), "C", QStringLiteral("20")); // the value's own unit wins
    row("temperature", QStringLiteral("72.5"), "", QStringLiteral("72")); // half to even
    row("temperature", QStringLiteral("warm"), "", problem(QStringLiteral("not a temperature")));
    row("temperature", QStringLiteral("1000"), "", problem(QStringLiteral("a temperature out of reach (1000 °F)")));

    row("depth", QStringLiteral("12 ft"), "", QStringLiteral("12"));
    row("depth", QStringLiteral("12'"), "", QStringLiteral("12"));
    // 3.5 m is 11.48 ft, which rounds down to 11.
    row("depth", QStringLiteral("3.5 m"), "", QStringLiteral("11"));
    row("depth", QStringLiteral("3.5"), "m", QStringLiteral("11"));
    row("depth", QStringLiteral("deep"), "", problem(QStringLiteral("not a depth")));

    row("quantity", QStringLiteral("3"), "", QStringLiteral("3"));
    // A fraction is brought to a whole number here and not refused, unlike in a release mark,
    // where 2.5 is a problem.
    row("quantity", QStringLiteral("2.5"), "", QStringLiteral("2"));
    row("quantity", QStringLiteral("1000"), "", problem(QStringLiteral("1000 does not fit its box")));

    // Whole millimetres, as the catch window reads a length; a bare number in the column's unit.
    row("length", QStringLiteral("21.5 in"), "", QStringLiteral("546"));
    row("length", QStringLiteral("21.5\""), "mm", QStringLiteral("546")); // the value's own unit wins
    // 21.5 × 25.4 = 546.1, stored as 546 mm.
    row("length", QStringLiteral("21.5"), "", QStringLiteral("546"));
    row("length", QStringLiteral("54.6 cm"), "", QStringLiteral("546"));
    row("length", QStringLiteral("54,6"), "cm", QStringLiteral("546")); // a decimal comma
    row("length", QStringLiteral("546"), "mm", QStringLiteral("546"));
    row("length", QStringLiteral("1,000 mm"), "", QStringLiteral("1000")); // a thousands comma
    // Half to even, as used for temperatures, would give 0 here, and 0 is refused as a length.
    row("length", QStringLiteral("0.5 mm"), "", QStringLiteral("1")); // half away from zero
    row("length", QStringLiteral("0"), "", problem(QStringLiteral("length must be more than 0")));
    row("length", QStringLiteral("-3 in"), "", problem(QStringLiteral("length must be more than 0")));
    row("length", QStringLiteral("394 in"), "", problem(QStringLiteral("length is too long"))); // 10008 mm
    // One more than 10000, given in millimetres so that no conversion or rounding blurs the edge.
    row("length", QStringLiteral("10001"), "mm", problem(QStringLiteral("length is too long")));
    // A number with a unit that lengths do not take has a different problem from plain words,
    // which get "not a length" in the next row.
    row("length", QStringLiteral("21 ft"), "", problem(QStringLiteral("length must be a number")));
    row("length", QStringLiteral("long"), "", problem(QStringLiteral("not a length")));

    // Yes stays apart from released, and no from kept: the reader reports what was said and leaves
    // open what a plain yes means for the fish.
    row("release", QStringLiteral("Yes"), "", QStringLiteral("yes"));
    row("release", QStringLiteral("TRUE"), "", QStringLiteral("yes"));
    row("release", QStringLiteral("n"), "", QStringLiteral("no"));
    row("release", QStringLiteral("false"), "", QStringLiteral("no"));
    row("release", QStringLiteral("R"), "", QStringLiteral("released"));
    row("release", QStringLiteral("C&R"), "", QStringLiteral("released"));
    row("release", QStringLiteral("k"), "", QStringLiteral("kept"));
    row("release", QStringLiteral("Kept"), "", QStringLiteral("kept"));
    // Zero is a count here and not a "no". Blanks around a number do not matter, as the next row
    // shows, but a count below zero is refused.
    row("release", QStringLiteral("0"), "", QStringLiteral("0"));
    row("release", QStringLiteral(" 3 "), "", QStringLiteral("3"));
    row("release", QStringLiteral("-1"), "", problem(QStringLiteral("not yes, no or a number of fish")));
    row("release", QStringLiteral("2.5"), "", problem(QStringLiteral("not yes, no or a number of fish")));
    row("release", QStringLiteral("maybe"), "", problem(QStringLiteral("not yes, no or a number of fish")));

    row("latitude", QStringLiteral("41.5012"), "", QStringLiteral("41.50120"));
    row("latitude", QStringLiteral("41,5012"), "", QStringLiteral("41.50120")); // alone, a comma is decimal
    // 41 + 30/60 + 4/3600 = 41.50111, and the S makes it negative.
    row("latitude", QStringLiteral("41°30'04\"S"), "", QStringLiteral("-41.50111"));
    row("longitude", QStringLiteral("-81,6944"), "", QStringLiteral("-81.69440"));
    // 81 + 41.67/60 = 81.6945, made negative by the W. A blank does for the degree sign, and the
    // minutes may have decimals.
    row("longitude", QStringLiteral("81 41.67 W"), "", QStringLiteral("-81.69450"));
    // 95 would do as a longitude, so the range has to follow the axis the caller names.
    row("latitude", QStringLiteral("95"), "", problem(QStringLiteral("latitude must be between -90 and 90")));
    row("longitude", QStringLiteral("-181"), "", problem(QStringLiteral("longitude must be between -180 and 180")));
    row("latitude", QStringLiteral("1,234,5"), "",
        problem(QStringLiteral("latitude must be degrees north or south, e.g. 41.5012 or 41°30'04\"N")));
    // In a pair the comma parts latitude from longitude, where a lone coordinate takes it as
    // decimal.
    row("position", QStringLiteral("41.5012, -81.6944"), "", QStringLiteral("41.50120, -81.69440"));
    row("position", QStringLiteral("geo:41.5012,-81.6944"), "", QStringLiteral("41.50120, -81.69440"));
    // A latitude in a pair keeps the same range and brings the same problem as one on its own.
    row("position", QStringLiteral("95, 0"), "", problem(QStringLiteral("latitude must be between -90 and 90")));

    row("date", QStringLiteral("2024-06-15"), "", QStringLiteral("2024-06-15"));
    // Midnight counts as no time, so just the date is stored. The 06:30 in the next row is kept
    // and filled up with seconds.
    row("date", QStringLiteral("2024-06-15 00:00:00"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("2024-06-15T06:30"), "", QStringLiteral("2024-06-15 06:30:00"));
    row("date", QStringLiteral("Jun 15, 2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("June 15th 2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("15 Jun 2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("15-Jun-2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("15.06.2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("06.05.2024"), "", QStringLiteral("2024-05-06")); // dots: day first
    // 15 cannot be a month, so the order is clear without being told; the next row settles the
    // opposite order in the same way.
    row("date", QStringLiteral("6/15/2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("15/06/2024"), "", QStringLiteral("2024-06-15"));
    row("date", QStringLiteral("6/15/2024 6:30 PM"), "", QStringLiteral("2024-06-15 18:30:00"));
    row("date", QStringLiteral("5/5/2024"), "", QStringLiteral("2024-05-05")); // the same either way
    // This could be 5 June or 6 May. With no order given the text is refused, since a guess would
    // store a wrong date that looks right.
    row("date", QStringLiteral("6/5/2024"), "", problem(QStringLiteral("day and month could be swapped")));
    row("date", QStringLiteral("05/12/2024"), "", problem(QStringLiteral("day and month could be swapped")));
    // The same text as in the rows before and after. Knowing the order turns the refusal into 5
    // December here and 12 May in the next row.
    row("date", QStringLiteral("05/12/2024"), "day first", QStringLiteral("2024-12-05"));
    row("date", QStringLiteral("05/12/2024"), "month first", QStringLiteral("2024-05-12"));
    row("date", QStringLiteral("12/05/2024"), "day first", QStringLiteral("2024-05-12"));
    row("date", QStringLiteral("2024-02-30"), "", problem(QStringLiteral("no such date")));
    // 13 cannot be a month in either place, so this is no date at all and not a swappable one.
    row("date", QStringLiteral("13/13/2024"), "", problem(QStringLiteral("no such date")));
    row("date", QStringLiteral("yesterday"), "", problem(QStringLiteral("not a date")));

    row("species", QStringLiteral("bass - largemouth"), "", QStringLiteral("Bass - Largemouth"));
    // Case and the blanks around the dash do not count, but what comes back is the list's own
    // spelling, not the text as typed.
    row("species", QStringLiteral("BASS-LARGEMOUTH"), "", QStringLiteral("Bass - Largemouth"));
    // The words may also come in spoken order, without the dash; "common barbel" finds "Barbel -
    // Common" further down in the same way.
    row("species", QStringLiteral("Largemouth Bass"), "", QStringLiteral("Bass - Largemouth"));
    row("species", QStringLiteral("  walleye "), "", QStringLiteral("Walleye"));
    row("species", QStringLiteral("Bluegill"), "", QStringLiteral("Bluegill"));
    row("species", QStringLiteral("Zander"), "", problem(QStringLiteral("none")));
    row("own species", QStringLiteral("ZANDER"), "", QStringLiteral("Zander"));
    row("own species", QStringLiteral("common barbel"), "", QStringLiteral("Barbel - Common"));
    row("own species", QStringLiteral("Walleye"), "", problem(QStringLiteral("none")));
    // A part of the name is enough for this matcher, and the full name is what comes back.
    row("species by part", QStringLiteral("Pike"), "", QStringLiteral("Pike - Northern"));
    row("species by part", QStringLiteral("crappie"), "", QStringLiteral("Panfish - Crappie"));
    row("species by part", QStringLiteral("Trout"), "", problem(QStringLiteral("none")));
    row("species by part", QStringLiteral("Zander"), "", problem(QStringLiteral("none")));

    row("weather", QStringLiteral("clear-warm"), "", QStringLiteral("Clear - Warm"));
    row("weather", QStringLiteral("Sunny"), "", problem(QStringLiteral("none")));
    row("wind", QStringLiteral("NE"), "", QStringLiteral("Northeast"));
    row("wind", QStringLiteral("north-west"), "", QStringLiteral("Northwest"));
    row("wind", QStringLiteral("calm"), "", problem(QStringLiteral("none")));
    row("water", QStringLiteral("Fresh"), "", QStringLiteral("Freshwater"));
    row("water", QStringLiteral("salt water"), "", QStringLiteral("Saltwater"));
    row("water", QStringLiteral("?"), "", problem(QStringLiteral("none")));
    // Loose words are enough here, as "Fresh" is for water. The "water type" and "catch type" rows
    // that match give the whole name and differ from it just in case, a blank or a dash.
    row("catch", QStringLiteral("multiple"), "", QStringLiteral("Multiple Fish"));
    row("catch", QStringLiteral("Single Fish"), "", QStringLiteral("Single Fish"));
    row("water type", QStringLiteral("SALTWATER"), "", QStringLiteral("Saltwater"));
    row("water type", QStringLiteral("fresh water"), "", QStringLiteral("Freshwater"));
    row("water type", QStringLiteral("lake"), "", problem(QStringLiteral("none")));
    row("catch type", QStringLiteral("multiple-fish"), "", QStringLiteral("Multiple Fish"));
    row("catch type", QStringLiteral("one"), "", problem(QStringLiteral("none")));
}

void tst_ValueRules::readsValuesAsPeopleWriteThem()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    // Values and refusals are both strings by now, so a wrong problem text fails just as a wrong
    // number does.
    QCOMPARE(stored(kind, text, unit), expected);
}

void tst_ValueRules::swappableDatesAreReadOnlyOnceTheOrderIsKnown()
{
    // Either 6 May or 5 June 2024. Both are real dates, so the text cannot prove an order by
    // itself.
    const QString text = QStringLiteral("06/05/2024");
    QVERIFY(dateIsSwappable(text));
    QCOMPARE(dateOrderProvedBy(text), DateOrder::Unknown);
    QCOMPARE(readDate(text, DateOrder::DayFirst, QLocale::c()).value->day, QDate(2024, 5, 6));
    QCOMPARE(readDate(text, DateOrder::MonthFirst, QLocale::c()).value->day, QDate(2024, 6, 5));
    // 25 is more than 12 and must be the day, so its place gives the order: first here, second in
    // the next line.
    QCOMPARE(dateOrderProvedBy(QStringLiteral("25/06/2024")), DateOrder::DayFirst);
    QCOMPARE(dateOrderProvedBy(QStringLiteral("06/25/2024")), DateOrder::MonthFirst);
    // With dots there is no doubt here: 15 cannot be a month, and the table reads even 06.05.2024
    // as day first without being told.
    QVERIFY(!dateIsSwappable(QStringLiteral("15.06.2024")));
}

QTEST_MAIN(tst_ValueRules)
#include "tst_ValueRules.moc"
