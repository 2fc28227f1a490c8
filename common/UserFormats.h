#pragma once

#include <QString>

class QDate;
class QDateTime;

// The user's short date and long time formats, for display and the error log.
namespace UserFormats {

QString shortDateFormat();
QString longTimeFormat();
QString shortTimeFormat();

QString shortDate(const QDate &date);
QString longTime(const QDateTime &moment);
// To the minute, for what is only known to the minute.
QString shortTime(const QDateTime &moment);

// A date, followed by a blank and the time when the value carries a time other than midnight.
QString dateTimeText(const QDateTime &moment);

} // namespace UserFormats
