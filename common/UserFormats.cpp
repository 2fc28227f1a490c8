/*
 * Builds date and time patterns from the system locale and formats values with them; the C locale
 * gets fixed patterns instead. Each call asks for the system locale anew, so no pattern is kept
 * between calls.
 */
#include "UserFormats.h"

#include <QDateTime>
#include <QLocale>

namespace UserFormats {

namespace {

bool isPosixLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

} // namespace

QString shortDateFormat()
{
    const QLocale locale = QLocale::system();
    if (isPosixLocale(locale))
        return QStringLiteral("M/d/yyyy");
    // A short format of dd.MM.yy becomes dd.MM.yyyy; the check keeps a yyyy from being doubled to
    // yyyyyyyy.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year would read back a century off.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString longTimeFormat()
{
    const QLocale locale = QLocale::system();
    if (isPosixLocale(locale))
        return QStringLiteral("h:mm:ss AP");
    QString format = locale.timeFormat(QLocale::LongFormat);
    // The time zone name adds nothing to a local log line.
    format.remove(QLatin1Char('t'));
    // Taking the t out of "HH:mm:ss t" leaves a blank at the end.
    return format.trimmed();
}

QString shortTimeFormat()
{
    const QLocale locale = QLocale::system();
    if (isPosixLocale(locale))
        return QStringLiteral("h:mm AP");
    return locale.timeFormat(QLocale::ShortFormat);
}

QString shortDate(const QDate &date)
{
    return QLocale::system().toString(date, shortDateFormat());
}

QString longTime(const QDateTime &moment)
{
    return QLocale::system().toString(moment.time(), longTimeFormat());
}

QString shortTime(const QDateTime &moment)
{
    return QLocale::system().toString(moment.time(), shortTimeFormat());
}

QString dateTimeText(const QDateTime &moment)
{
    // A moment of exactly 00:00:00 therefore shows as its date alone.
    if (moment.time() == QTime(0, 0))
        return shortDate(moment.date());
    return shortDate(moment.date()) + QLatin1Char(' ') + longTime(moment);
}

} // namespace UserFormats
