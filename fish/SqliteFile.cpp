#include "SqliteFile.h"

#include "PrivateFiles.h"
#include "SqliteOpen.h"
#include "SqliteStatement.h"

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
    if (problem.isEmpty() && applyLogSettings(m_db) != SQLITE_OK)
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
    SqliteStatement statement(m_db, sql);
    const int rc = statement.step();
    if (rc == SQLITE_ROW)
        return statement.text(0);
    return rc == SQLITE_DONE ? QString(QLatin1String("")) : QString();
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
