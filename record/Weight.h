#pragma once

#include <QString>

#include <optional>

// A weight as the log stores it: whole pounds and ounces, in two columns.
struct Weight {
    int pounds = 0;
    int ounces = 0;
};

inline constexpr int ouncesPerPound = 16;

// The stored pounds and ounces as one count of ounces; ounces of 16 or more carry into pounds.
constexpr qint64 totalOunces(qint64 pounds, qint64 ounces)
{
    return pounds * ouncesPerPound + ounces;
}

// A stored weight's ounces from its two columns; none when neither holds a value.
constexpr std::optional<qint64> storedOunces(const std::optional<qint64> &pounds, const std::optional<qint64> &ounces)
{
    if (!pounds && !ounces)
        return std::nullopt;
    return totalOunces(pounds.value_or(0), ounces.value_or(0));
}

constexpr Weight weightOf(qint64 ounces)
{
    return Weight { int(ounces / ouncesPerPound), int(ounces % ouncesPerPound) };
}

// The one text form of a weight in the windows and printouts: "7 lb 4 oz". A stored weight is shown
// as stored; a count of ounces with its pounds carried.
QString weightText(const Weight &weight);
QString weightText(qint64 ounces);
