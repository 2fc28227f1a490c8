/*
 * Reads a time of day out of free text. readTimeOfDay asks clockTime for a clock time first and
 * turns to namedDayPart's word list only when there is none, so "evening, 6:10" is read as the
 * hour 6:10. dayPartName gives the display name of a part.
 */
#include "TimeOfDay.h"

#include <QRegularExpression>
#include <QTime>

#include <array>
#include <optional>

namespace {

// "6:10 AM", "6am", "7.45 p.m." with a twelve-hour clock; "18:10" with minutes on a 24-hour one. A
// bare number ("about 6") is no clock time: it may as well be a count.
std::optional<QTime> clockTime(const QString &text)
{
    // One pattern per thread: the log is read on two.
    static thread_local const QRegularExpression clock(
        QStringLiteral(R"((?<![\d:.])(\d{1,2})(?:[:.](\d{2}))?\s*(?:([ap])\.?\s*m\b\.?)?)"),
        QRegularExpression::CaseInsensitiveOption);
    // Goes on to the next candidate when one is no time: in "3 fish at 6:10" the bare 3 falls
    // through and 6:10 is returned.
    for (QRegularExpressionMatchIterator matches = clock.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const int hour = match.captured(1).toInt();
        const bool hasMinutes = match.capturedLength(2) > 0;
        // Absent minutes convert to 0, so "6am" is 6:00.
        const int minute = match.captured(2).toInt();
        if (minute > 59)
            continue;
        const QString half = match.captured(3).toLower();
        if (!half.isEmpty()) {
            // An hour that doesn't fit the twelve-hour clock drops the whole candidate: "18:10 pm"
            // is not read as 18:10.
            if (hour < 1 || hour > 12)
                continue;
            // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM
            // is 12 and 7 PM is 19.
            return QTime(hour % 12 + (half == QLatin1String("p") ? 12 : 0), minute);
        }
        if (hasMinutes && hour <= 23)
            return QTime(hour, minute);
    }
    return std::nullopt;
}

std::optional<TimeOfDay::DayPart> namedDayPart(const QString &text)
{
    using Part = TimeOfDay::DayPart;
    struct Word {
        const char *word;
        Part part;
    };
    // Whole words only, so "afternoon" never reads as "noon".
    static const std::array<Word, 14> words = { {
        { "morning", Part::Morning },
        { "dawn", Part::Morning },
        { "sunrise", Part::Morning },
        { "daybreak", Part::Morning },
        { "noon", Part::Noon },
        { "midday", Part::Noon },
        { "afternoon", Part::Afternoon },
        { "evening", Part::Evening },
        { "dusk", Part::Evening },
        { "sunset", Part::Evening },
        { "twilight", Part::Evening },
        { "night", Part::Night },
        { "midnight", Part::Night },
        { "overnight", Part::Night },
    } };
    static thread_local const QRegularExpression wordPattern(QStringLiteral(R"(\p{L}+)"));
    // The text's order decides, not the table's: "dusk, then night" is Evening. Words are runs of
    // letters, so "mid-day" splits into "mid" and "day" and matches nothing.
    for (QRegularExpressionMatchIterator found = wordPattern.globalMatch(text); found.hasNext();) {
        const QString word = found.next().captured().toLower();
        for (const Word &known : words) {
            if (word == QLatin1String(known.word))
                return known.part;
        }
    }
    return std::nullopt;
}

} // namespace

TimeOfDay readTimeOfDay(const QString &text)
{
    TimeOfDay reading;
    if (const std::optional<QTime> time = clockTime(text)) {
        reading.kind = TimeOfDay::Kind::Hour;
        reading.hour = time->hour();
        reading.minute = time->minute();
    } else if (const std::optional<TimeOfDay::DayPart> part = namedDayPart(text)) {
        reading.kind = TimeOfDay::Kind::DayPart;
        reading.part = *part;
    }
    // When neither reader finds anything, the reading keeps its default values.
    return reading;
}

QString dayPartName(TimeOfDay::DayPart part)
{
    switch (part) {
    case TimeOfDay::DayPart::Morning:
        return QStringLiteral("Morning");
    case TimeOfDay::DayPart::Noon:
        return QStringLiteral("Noon");
    case TimeOfDay::DayPart::Afternoon:
        return QStringLiteral("Afternoon");
    case TimeOfDay::DayPart::Evening:
        return QStringLiteral("Evening");
    case TimeOfDay::DayPart::Night:
        return QStringLiteral("Night");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}
