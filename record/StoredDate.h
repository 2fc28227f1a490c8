#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// A catch date as the log stores it: "yyyy-MM-dd", or "yyyy-MM-dd HH:mm:ss" when it carries a clock
// time. It is a calendar day as written, whatever the time zone, so it is read and written in UTC.
struct StoredMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    QDate date() const { return QDate(year, month, day); }
    QDateTime dateTime() const { return QDateTime(date(), QTime(hour, minute, second), Qt::UTC); }
    // yyyyMMddHHmmss as one number, which orders moments as time does.
    qint64 sortKey() const
    {
        return ((qint64(year) * 10000 + month * 100 + day) * 1000000) + hour * 10000 + minute * 100 + second;
    }
};

// The one reader of a stored date: digits read in place, far cheaper than a formatted parse per row.
// Nothing when the text is neither form or names no real day or time.
std::optional<StoredMoment> readStoredMoment(QStringView text);
// The stored date as a UTC date and time, midnight when it has no time; invalid when unreadable.
QDateTime readStoredDate(QStringView text);

// What the log stores for a day and a clock time; a time that is invalid or midnight stores the day
// alone. Empty for an invalid day.
QString storedDateText(const QDate &day, const QTime &time = QTime());
QString storedDateText(const QDateTime &moment);
// A moment with its time always, even midnight: when the profile was added or changed.
QString storedMomentText(const QDateTime &moment);
