#include "DatabaseConnection.h"

#include "Recordset.h"
#include "SqliteOpen.h"

#include <sqlite3.h>

namespace {

// Each statement is finalised however it ends.
struct StatementGuard {
    sqlite3_stmt *statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

int bindValues(sqlite3_stmt *statement, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(
                statement, i + 1, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(
                statement, i + 1, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else {
            rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace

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
    const int rc = openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &m_db);
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return false;
    }
    if (!runPlain("PRAGMA journal_mode=DELETE") || !runPlain("PRAGMA synchronous=EXTRA")
        || !runPlain("PRAGMA trusted_schema=OFF")
        || !runPlain("PRAGMA cell_size_check=ON")
        // A catch's photos go with it, in the statement that deletes it.
        || !runPlain("PRAGMA foreign_keys=ON")) {
        const DatabaseError error = m_error;
        close();
        m_error = error;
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
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

std::unique_ptr<Recordset> DatabaseConnection::query(const QString &sql, const QVariantList &values)
{
    if (m_db == nullptr) {
        failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
        return nullptr;
    }
    StatementGuard guard;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &guard.statement, nullptr);
    if (rc == SQLITE_OK)
        rc = bindValues(guard.statement, values);
    if (rc != SQLITE_OK) {
        fail(rc);
        return nullptr;
    }
    auto rows = std::make_unique<Recordset>();
    if (!rows->readAll(guard.statement, &rc)) {
        fail(rc);
        return nullptr;
    }
    return rows;
}

bool DatabaseConnection::execute(const QString &sql, const QVariantList &values)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    StatementGuard guard;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &guard.statement, nullptr);
    if (rc == SQLITE_OK)
        rc = bindValues(guard.statement, values);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(guard.statement)) == SQLITE_ROW) { }
    }
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        return fail(rc);
    return true;
}

bool DatabaseConnection::executeEach(
    const QString &sql, qsizetype count, const std::function<QVariantList(qsizetype)> &row)
{
    if (m_db == nullptr)
        return failWith(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    StatementGuard guard;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &guard.statement, nullptr);
    for (qsizetype at = 0; at < count; ++at) {
        if (rc == SQLITE_OK)
            rc = bindValues(guard.statement, row(at));
        if (rc == SQLITE_OK)
            rc = sqlite3_step(guard.statement);
        if (rc != SQLITE_DONE)
            return fail(rc == SQLITE_OK || rc == SQLITE_ROW ? SQLITE_MISUSE : rc);
        rc = sqlite3_reset(guard.statement);
    }
    return rc == SQLITE_OK || fail(rc);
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
    return failWith(code & 0xFF, QString::fromUtf8(message));
}

bool DatabaseConnection::failWith(int number, const QString &description)
{
    m_error = { number, description };
    return false;
}
