#pragma once

#include "GeoPosition.h"
#include "Measures.h"
#include "Weight.h"
#include "Wording.h"
#include "Wording.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// How values as people write them in spreadsheets become the values a catch stores. Each reader
// gives the stored value, or says in a few words why the text cannot be one. Empty text is the
// caller's business: these readers are handed something to read. Their own words for why are
// English unless the caller asks for the user's language; record/'s readers say theirs.

template <typename T> struct Reading {
    std::optional<T> value;
    QString problem;
};

enum class WeightUnit { Pounds, Kilograms, Grams };
enum class TemperatureUnit { Fahrenheit, Celsius };
enum class DepthUnit { Feet, Metres };
enum class BareLengthUnit { Inches, Centimetres, Millimetres };

// A measure as typed: its imperial image, which tblMain keeps, and the metric value (record/Measures)
// when it was typed in a metric unit, to be shown again as typed.
struct TypedMeasure {
    qint64 imperial = 0;
    std::optional<qint64> metric;
};

// "7 lb 4 oz", "7.25 lb", "3,2 kg", "1500 g"; a bare number is in `bareUnit`. Rounded to the ounce.
Reading<TypedMeasure> readTypedWeight(const QString &text, WeightUnit bareUnit, Wording wording = Wording::English);
Reading<Weight> readWeight(const QString &text, WeightUnit bareUnit, Wording wording = Wording::English);
// "51", "51°F", "10.5 °C" to whole degrees Fahrenheit.
Reading<TypedMeasure> readTypedTemperature(
    const QString &text, TemperatureUnit bareUnit, Wording wording = Wording::English);
Reading<int> readTemperature(const QString &text, TemperatureUnit bareUnit, Wording wording = Wording::English);
// "12 ft", "3.5 m" to whole feet.
Reading<TypedMeasure> readTypedDepth(const QString &text, DepthUnit bareUnit, Wording wording = Wording::English);
Reading<int> readDepth(const QString &text, DepthUnit bareUnit, Wording wording = Wording::English);
// "21.5 in", "54.6 cm", "546 mm", "21,5"; a bare number is in `bareUnit`. To whole millimetres, as
// the catch window reads a length.
Reading<int> readFishLength(const QString &text, BareLengthUnit bareUnit, Wording wording = Wording::English);

// A latitude or a longitude alone, as record/GeoPosition reads one; alone, a comma can only be a
// decimal comma ("41,5012").
Reading<double> readCoordinateText(const QString &text, CoordinateAxis axis);
// A latitude and longitude together, or a map link, as record/GeoPosition reads them.
Reading<GeoPosition> readPositionText(const QString &text);

// What a column of releases (or of fish kept) says of a row: yes or no in words ("yes", "false",
// "y"), released or kept in words that mean it in any column ("R", "K", "C&R", "kept"), or a count.
struct ReleaseMark {
    enum class Says { Yes, No, Released, Kept, Count };
    Says says = Says::No;
    int count = 0;
};
Reading<ReleaseMark> readReleaseMark(const QString &text, Wording wording = Wording::English);

// A whole number as the catch window's number boxes take it (a fraction rounded half to even);
// `widest` is how many characters its box holds.
Reading<int> readWholeNumber(const QString &text, int widest, Wording wording = Wording::English);

// Day and month, where a date is written with both as numbers.
enum class DateOrder { Unknown, DayFirst, MonthFirst };

struct CatchDate {
    QDate day;
    QTime time; // invalid when the text gives none
};

// ISO dates, "Jun 15, 2024", "15 June 2024", "15.06.2024", "6/15/2024" and the locale's short
// form, each perhaps followed by a time. Where day and month could be swapped, `order` decides;
// with Unknown the date is not read.
Reading<CatchDate> readDate(
    const QString &text, DateOrder order, const QLocale &locale, Wording wording = Wording::English);
// The order the text proves (a number above 12 can only be a day); Unknown when it proves none.
DateOrder dateOrderProvedBy(const QString &text);
// True when the text reads as two different dates with day and month swapped.
bool dateIsSwappable(const QString &text);

// The pick lists' own spelling of a value, matched without regard to case, blanks and dashes.
std::optional<QString> matchSpecies(const QString &text);
// The one species whose name holds every word of the text ("Pike" is "Pike - Northern"); none
// when no name or more than one does ("Trout").
std::optional<QString> speciesContaining(const QString &text);
// One of these names (the angler's own species), matched as the pick lists' names are.
std::optional<QString> matchNameAmong(const QString &text, const QStringList &names);
std::optional<QString> matchWeather(const QString &text);
std::optional<QString> matchWind(const QString &text);
// "Freshwater" or "Saltwater" from words such as "fresh", "lake", "salt", "sea".
std::optional<QString> waterTypeFromWords(const QString &text);
// "Single Fish" or "Multiple Fish" from words such as "single", "multiple".
std::optional<QString> catchTypeFromWords(const QString &text);

// What may be chosen for every row of a file, as stored, and the name matched without regard to
// case, blanks and dashes ("saltwater", "single-fish").
const QStringList &waterTypeNames();
const QStringList &catchTypeNames();
std::optional<QString> matchWaterType(const QString &text);
std::optional<QString> matchCatchType(const QString &text);
