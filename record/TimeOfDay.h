#pragma once

#include <QString>

// What the free text of a catch's Time Of Day says: a clock time, a part of the day, or nothing
// that places it in the day (the statistics count it; a folder's photos are placed by it).
struct TimeOfDay {
    enum class Kind { Hour, DayPart, NotGiven };
    enum class DayPart { Morning, Noon, Afternoon, Evening, Night };

    Kind kind = Kind::NotGiven;
    int hour = 0; // 0 to 23, for Kind::Hour
    DayPart part = DayPart::Morning; // for Kind::DayPart
    int minute = 0; // 0 to 59, for Kind::Hour

    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// Reads a clock time anywhere in the text ("6:10 AM", "6:10 pm", "18:10", "6am", "7.45pm") as its
// hour and minute; otherwise the first word that names a part of the day ("Morning", "early morning",
// "Dawn", "late afternoon", "Dusk", "midnight"); anything else is not given.
TimeOfDay readTimeOfDay(const QString &text);

QString dayPartName(TimeOfDay::DayPart part);
