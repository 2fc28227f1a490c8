#pragma once

#include "FishExport.h"

#include <QString>

struct sqlite3;

// One SQLite connection to one file, closed however the work on it ends: for work on whole files
// (checks, a new database, copies), where the library's own connection does not reach.
class FISH_EXPORT SqliteFile
{
public:
    SqliteFile() = default;
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    // Read-only: never writes, and refuses a file that needs a journal rolled back. As it is:
    // read-write, never created, no setting changed, so a crash's journal is rolled back first.
    // Writable: that, with the library's own settings. Creating: a new copy. Each gives SQLite's
    // words for what went wrong, empty once open.
    QString openReadOnly(const QString &path);
    QString openAsItIs(const QString &path);
    QString openWritable(const QString &path);
    QString openNew(const QString &path);

    sqlite3 *handle() const { return m_db; }
    QString lastProblem() const;
    bool run(const char *sql);

    // The first column of the first row as text: empty when there is no row, null when the
    // statement fails.
    QString firstValue(const char *sql) const;
    // What a listing shows of a catch log; -1 and empty when they cannot be read.
    qint64 catchCount() const;
    QString profileName() const;

private:
    QString open(const QString &path, int flags);

    sqlite3 *m_db = nullptr;
};

// Every page of `from` into `into` with SQLite's online backup API, in one step: `into` holds the
// whole copy or, should anything fail or the process die, what it held before (SQLite keeps a
// write transaction on it to the end). The problem in words; empty when copied.
FISH_EXPORT QString copyDatabase(SqliteFile &from, SqliteFile &into);
