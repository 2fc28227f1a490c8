/*
 * Converts between the log's date text and Qt's dates. Reading goes through readStoredMoment,
 * which checks the shape, then the digits, then the calendar; writing drops a midnight time, which
 * reading puts back.
 */
#include "StoredDate.h"

namespace {

// Digits at [from, from + count), or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    // Does no bounds check: readStoredMoment must have settled the length first.
    int value = 0;
    for (qsizetype at = from; at < from + count; ++at) {
        const QChar c = text.at(at);
        // Compared with '0' to '9' because digitValue also accepts the digits of other scripts.
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

std::optional<StoredMoment> readStoredMoment(QStringView text)
{
    // The length is tested first, so the at() calls stay inside the text.
    if ((text.size() != 10 && text.size() != 19) || text.at(4) != u'-' || text.at(7) != u'-')
        return std::nullopt;
    StoredMoment moment;
    moment.year = digitsAt(text, 0, 4);
    moment.month = digitsAt(text, 5, 2);
    moment.day = digitsAt(text, 8, 2);
    // The year needs its own test because QDate accepts negative years, and -1 would pass for one.
    if (moment.year < 0 || !QDate::isValid(moment.year, moment.month, moment.day))
        return std::nullopt;
    if (text.size() == 19) {
        if (text.at(10) != u' ' || text.at(13) != u':' || text.at(16) != u':')
            return std::nullopt;
        moment.hour = digitsAt(text, 11, 2);
        moment.minute = digitsAt(text, 14, 2);
        moment.second = digitsAt(text, 17, 2);
        if (moment.hour < 0 || moment.minute < 0 || moment.second < 0
            || !QTime::isValid(moment.hour, moment.minute, moment.second))
            return std::nullopt;
    }
    return moment;
}

QDateTime readStoredDate(QStringView text)
{
    const std::optional<StoredMoment> moment = readStoredMoment(text);
    return moment ? moment->dateTime() : QDateTime();
}

QString storedDateText(const QDate &day, const QTime &time)
{
    if (!day.isValid())
        return QString(QLatin1String(""));
    if (!time.isValid() || time == QTime(0, 0))
        return day.toString(QStringLiteral("yyyy-MM-dd"));
    // In UTC no clock time is skipped by a change to summer time.
    return storedMomentText(QDateTime(day, time, Qt::UTC));
}

QString storedMomentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString storedDateText(const QDateTime &moment)
{
    return moment.isValid() ? storedDateText(moment.date(), moment.time()) : QString(QLatin1String(""));
}
