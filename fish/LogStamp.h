#pragma once

#include "FishExport.h"

#include <QString>

#include <optional>

// What tells one state of the log file from another, read without opening it as a database: which
// file it is, its size and time of change, and the change counter SQLite raises in the file's header
// with every write transaction. A write by any program, this one included, changes it.
struct LogStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changedNs = 0;
    quint32 changeCounter = 0;

    friend bool operator==(const LogStamp &, const LogStamp &) = default;
};

// The stamp of the file at `path`; none when it is not a regular file that can be read.
FISH_EXPORT std::optional<LogStamp> stampOfLog(const QString &path);
