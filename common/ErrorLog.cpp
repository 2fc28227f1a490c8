#include "ErrorLog.h"

#include "AppInfo.h"
#include "ProgramFolder.h"
#include "UserFormats.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/file.h>

namespace {

const QString dashLine = QLatin1Char('%') + QString(51, QLatin1Char('-')) + QLatin1Char('%');
const QString blankLine = QLatin1Char('%') + QString(51, QLatin1Char(' ')) + QLatin1Char('%');
const QString shortDashLine = QLatin1Char('%') + QString(33, QLatin1Char('-')) + QLatin1Char('%');
const QString informationLine = QStringLiteral("% Error Information %");
const QString separatorLine = QStringLiteral("---");

QString banner(ErrorLogEntry kind)
{
    const int indent = kind == ErrorLogEntry::StartUp ? 11 : 14;
    return QString(indent, QLatin1Char(' ')) + AppInfo::title + QLatin1String(" - Error Log");
}

QString errorText(const ErrorLogEvent &event, bool fileIsNew)
{
    if (event.kind == ErrorLogEntry::StartUp) {
        const QString sign = event.number < 0 ? QString() : QStringLiteral(" ");
        return QLatin1String("Error:") + sign + QString::number(event.number);
    }
    const QString lead = fileIsNew ? QStringLiteral(" ") : QString();
    return lead + QLatin1String("Error: ") + QString::number(event.number);
}

QString dateLine(const ErrorLogEvent &event, bool fileIsNew, const QDateTime &now)
{
    return UserFormats::shortDate(now.date()) + QLatin1Char(' ') + UserFormats::longTime(now) + QLatin1Char(' ')
        + errorText(event, fileIsNew);
}

} // namespace

QStringList errorLogLines(const ErrorLogEvent &event, bool fileIsNew, const QDateTime &now)
{
    QStringList lines;
    if (fileIsNew)
        lines << dashLine << banner(event.kind) << dashLine;

    lines << blankLine;
    switch (event.kind) {
    case ErrorLogEntry::Method:
        lines << dateLine(event, fileIsNew, now) << event.label << dashLine << event.description << dashLine;
        break;
    case ErrorLogEntry::Construction:
        if (!fileIsNew)
            lines << informationLine;
        lines << dateLine(event, fileIsNew, now) << event.label << dashLine << event.description << shortDashLine;
        break;
    case ErrorLogEntry::StartUp:
        lines << dateLine(event, fileIsNew, now) << event.label << separatorLine << event.description << dashLine;
        break;
    }
    return lines;
}

void AppendErrorLog(const ErrorLogEvent &event)
{
    const QString folderPath = errorLogFolder();
    if (folderPath.isEmpty())
        return;
    // A folder named error.log fails here, and counts as present: nothing is written.
    QFile log(QDir(folderPath).filePath(QStringLiteral("error.log")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    // One entry at a time, from any thread, either deliverable's copy of this code, or another
    // process: a new file gets its banner once, and no entry is cut into by another. The lock goes
    // with the file when it closes.
    ::flock(log.handle(), LOCK_EX);
    const bool fileIsNew = log.size() == 0;

    QByteArray bytes;
    for (const QString &line : errorLogLines(event, fileIsNew, QDateTime::currentDateTime()))
        bytes += line.toLocal8Bit() + "\r\n";
    // A failed write (a full disk, say) loses the entry; nobody is told.
    log.write(bytes);
}
