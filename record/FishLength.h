#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A fish's length as the log stores it: whole millimetres, more than 0 and at most longestFishMm.
// A tenth of an inch is 2.54 mm, so whole millimetres give back every length typed with one decimal
// in either unit.
enum class LengthUnit { Inches, Centimetres };

inline constexpr int longestFishMm = 10000;

// The millimetres read, or the problem in a short sentence; neither for empty text.
struct LengthReading {
    std::optional<int> millimetres;
    QString problem;
};

// A number as the user types it, in `typedIn` unless a unit follows it ("21.5 in", "21.5\"",
// "54.6 cm", "546 mm"); the locale's decimal point and '.' both read as one. Rounded half away from
// zero to the millimetre.
LengthReading readLength(const QString &text, LengthUnit typedIn, const QLocale &locale = QLocale());

// One decimal always, rounded half away from zero, with the locale's decimal point: "21.5" for a
// box, "21.5 in" for lists and printouts.
QString lengthNumber(int millimetres, LengthUnit unit, const QLocale &locale = QLocale());
QString lengthText(int millimetres, LengthUnit unit, const QLocale &locale = QLocale());
QString lengthUnitWord(LengthUnit unit);
