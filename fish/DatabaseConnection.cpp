/*
 * Wraps one SQLite handle that exists between open and close; a null handle is what marks the
 * connection as closed. Statements are prepared, bound and run through SqliteStatement, while the
 * transaction calls send fixed SQL through runPlain. A failure becomes a number and a text in
 * m_error, which stay until the next failure or clearErrors, so a later success does not wipe
 * them. Callers open, begin, work, commit or roll back, and then close.
 */
#include "DatabaseConnection.h"

#include "Recordset.h"
#include "SqliteOpen.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

DatabaseConnection::~DatabaseConnection()
{
    close();
}

bool DatabaseConnection::open()
{
    if (m_db != nullptr)
        return failWith(3705, QStringLiteral("Operation is not allowed when the object is open."));
    const QString path = m_databasePath;
    if (path.isEmpty())
        return failWith(SQLITE_CANTOPEN, QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN)));

    // READWRITE without CREATE: a missing file fails instead of being made anew. One connection is
    // only ever used by one thread, so SQLite's own locking of it is spared.
    int rc = openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &m_db);
    if (rc == SQLITE_OK)
        rc = applyLogSettings(m_db);
    // A catch's photos go with it, in the statement that deletes it.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // The message is read from the handle, so fail has to run before close sets the handle to
    // null.
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return false;
    }
    return true;
}

void DatabaseConnection::close()
{
    if (m_db == nullptr)
        return;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool DatabaseConnection::beginTransaction()
{
    return runPlain("BEGIN");
}

bool DatabaseConnection::beginWriteTransaction()
{
    // Takes the write lock at once, so a locked file fails here rather than halfway through.
    return runPlain("BEGIN IMMEDIATE");
}

bool DatabaseConnection::commitTransaction()
{
    return runPlain("COMMIT");
}

bool DatabaseConnection::rollbackTransaction()
{
    return runPlain("ROLLBACK");
}

bool DatabaseConnection::inTransaction() const
{
    // Asks SQLite instead of keeping a flag, because SQLite can roll a transaction back by itself
    // after some errors. Autocommit is off, hence 0, while a transaction is open.
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

std::unique_ptr<Recordset> DatabaseConnection::query(const QString &sql, const QVariantList &values)
{
    if (m_db == nullptr) {
        failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
        return nullptr;
    }
    SqliteStatement statement(m_db, sql.toUtf8());
    statement.bindAll(values);
    auto rows = std::make_unique<Recordset>();
    int rc = SQLITE_OK;
    if (!rows->readAll(statement, &rc)) {
        fail(rc);
        return nullptr;
    }
    return rows;
}

bool DatabaseConnection::queryInParts(
    const QString &sql, int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &take)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    SqliteStatement statement(m_db, sql.toUtf8());
    int rc = SQLITE_ROW;
    // rc stays SQLITE_ROW while more rows may follow. The last part can come back empty and is
    // then not handed over. Parts taken before a failure are not called back, so the taker must
    // drop them when the answer is false.
    while (rc == SQLITE_ROW) {
        auto rows = std::make_unique<Recordset>();
        if (!rows->readUpTo(statement, rowsPerPart, &rc))
            return fail(rc);
        if (rows->rowCount() > 0)
            take(std::move(rows));
    }
    return true;
}

bool DatabaseConnection::execute(const QString &sql, const QVariantList &values)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    SqliteStatement statement(m_db, sql.toUtf8());
    statement.bindAll(values);
    return statement.run() || fail(statement.result());
}

bool DatabaseConnection::executeEach(const QString &sql, qsizetype count,
    const std::function<QVariantList(qsizetype)> &row, const std::function<bool(qsizetype, qint64 rowId)> &afterEach)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    SqliteStatement statement(m_db, sql.toUtf8());
    for (qsizetype at = 0; at < count; ++at) {
        statement.bindAll(row(at));
        const int rc = statement.step();
        // Only SQLITE_DONE counts as success here: a statement that returns a row is reported as
        // misuse.
        if (rc != SQLITE_DONE)
            return fail(rc == SQLITE_OK || rc == SQLITE_ROW ? SQLITE_MISUSE : rc);
        statement.reset();
        // A refusal by afterEach sets no error here, so lastError holds one only if the callback's
        // own work on this connection failed.
        if (afterEach && !afterEach(at, sqlite3_last_insert_rowid(m_db)))
            return false;
    }
    return statement.result() == SQLITE_OK || fail(statement.result());
}

qint64 DatabaseConnection::changes() const
{
    return m_db == nullptr ? 0 : sqlite3_changes64(m_db);
}

bool DatabaseConnection::runPlain(const char *sql)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || fail(rc);
}

bool DatabaseConnection::fail(int code)
{
    // The message of the handle is the specific one ("no such table: tblMain"); without a handle,
    // or when it has nothing to say, the code's own text.
    const bool handleKnows = m_db != nullptr && sqlite3_errcode(m_db) != SQLITE_OK;
    const char *message = handleKnows ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    // Extended codes are cut to their primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, is 8 * 256 +
    // 19 and is kept as 19.
    return failWith(code & 0xFF, QString::fromUtf8(message));
}

bool DatabaseConnection::failWith(int number, const QString &description)
{
    m_error = { number, description };
    return false;
}
