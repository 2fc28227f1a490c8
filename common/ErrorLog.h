#pragma once

#include <QString>
#include <QStringList>

class QDateTime;

// error.log in the data folder, shared by the library and the program. Writers only append.

enum class ErrorLogEntry {
    Method, // a library operation's failure ("AddCatch - DLL Function", ...)
    Construction, // the library could not set up its connection
    StartUp, // the program's start-up trap
};

struct ErrorLogEvent {
    ErrorLogEntry kind = ErrorLogEntry::Method;
    QString label;
    qint64 number = 0;
    QString description;
};

inline const QString startUpLogLabel = QStringLiteral("SubMain Load Procedure");

// The lines one entry adds: the banner first when the entry creates the file.
QStringList errorLogLines(const ErrorLogEvent &event, bool fileIsNew, const QDateTime &now);

// Appends the entry to error.log in the data folder. A log that cannot be written loses the
// entry silently; the caller's failure path goes on regardless.
void AppendErrorLog(const ErrorLogEvent &event);
