#include "SqliteFile.h"

#include "PrivateFiles.h"
#include "SqliteOpen.h"

#include <sqlite3.h>

SqliteFile::~SqliteFile()
{
    sqlite3_close_v2(m_db);
}

QString SqliteFile::openReadOnly(const QString &path)
{
    return open(path, SQLITE_OPEN_READONLY);
}

QString SqliteFile::openAsItIs(const QString &path)
{
    return open(path, SQLITE_OPEN_READWRITE);
}

QString SqliteFile::openWritable(const QString &path)
{
    QString problem = openAsItIs(path);
    // The library's own settings: one file at rest, and a commit that survives a power cut.
    if (problem.isEmpty() && (!run("PRAGMA journal_mode=DELETE") || !run("PRAGMA synchronous=EXTRA")))
        problem = lastProblem();
    return problem;
}

QString SqliteFile::openNew(const QString &path)
{
    // Made private before SQLite writes a page of it; SQLite would make it readable by all.
    if (path != QLatin1String(":memory:") && !createPrivateFile(path))
        return QStringLiteral("the file cannot be made");
    return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

QString SqliteFile::open(const QString &path, int flags)
{
    if (openSqlite(path, flags, &m_db) != SQLITE_OK)
        return lastProblem();
    return {};
}

QString SqliteFile::lastProblem() const
{
    return m_db == nullptr ? QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)) : QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool SqliteFile::run(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString SqliteFile::firstValue(const char *sql) const
{
    sqlite3_stmt *statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            value = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)), sqlite3_column_bytes(statement, 0));
        else if (rc == SQLITE_DONE)
            value = QLatin1String("");
    }
    sqlite3_finalize(statement);
    return value;
}

qint64 SqliteFile::catchCount() const
{
    const QString count = firstValue("SELECT COUNT(*) FROM tblMain");
    return count.isEmpty() ? -1 : count.toLongLong();
}

QString SqliteFile::profileName() const
{
    return firstValue("SELECT FullName FROM tblOwner LIMIT 1");
}

QString copyDatabase(SqliteFile &from, SqliteFile &into)
{
    sqlite3_backup *backup = sqlite3_backup_init(into.handle(), "main", from.handle(), "main");
    if (backup == nullptr)
        return into.lastProblem();
    // All pages in one step: the source stays read-locked for the copy alone (a writer waits on
    // its busy timeout), and the copy never restarts behind a busy writer.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE && finished == SQLITE_OK)
        return {};
    // SQLite's words for the first code that went wrong ("database or disk is full").
    return QString::fromUtf8(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished));
}
