/*
 * Runs reads and writes as one open, transaction, close cycle on the shared connection. The read
 * methods all funnel into readTogether, which reports failure by its return value alone. Writes go
 * through write, which also logs a failure and announces a commit.
 */
#include "LogAccess.h"

#include "CommittedWrites.h"
#include "DatabaseConnection.h"
#include "Recordset.h"

#include "ErrorLog.h"

LogAccess::LogAccess(std::shared_ptr<DatabaseConnection> connection)
    : m_connection(std::move(connection))
{
}

std::unique_ptr<Recordset> LogAccess::read(const QString &sql, const QVariantList &values)
{
    std::unique_ptr<Recordset> rows;
    readTogether([&](DatabaseConnection &connection) {
        rows = connection.query(sql, values);
        return rows != nullptr;
    });
    return rows;
}

bool LogAccess::readTogether(const std::function<bool(DatabaseConnection &)> &work)
{
    if (!m_connection || !m_connection->open())
        return false;
    DatabaseConnection &connection = *m_connection;
    const bool read = connection.beginTransaction() && work(connection);
    // Ends the transaction even when work failed, so the connection is not closed with one
    // pending.
    if (connection.inTransaction())
        connection.commitTransaction();
    connection.close();
    connection.clearErrors();
    return read;
}

bool LogAccess::readLaterTable(
    const QString &table, const QString &sql, const QVariantList &values, std::unique_ptr<Recordset> *rows)
{
    return readTogether([&](DatabaseConnection &connection) {
        const std::optional<bool> held = holdsTable(connection, table);
        if (held && *held)
            *rows = connection.query(sql, values);
        // A missing table gives true with rows untouched; a failed lookup or a null query result
        // gives false.
        return held && (!*held || *rows != nullptr);
    });
}

bool LogAccess::readByRecordNumber(
    const QString &table, const QString &columns, std::optional<qint64> only, std::unique_ptr<Recordset> *rows)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, table);
    return readLaterTable(table, only ? sql + QStringLiteral(" WHERE MainID = ?;") : sql + QLatin1Char(';'),
        only ? QVariantList { *only } : QVariantList {}, rows);
}

bool LogAccess::write(const QString &label, const std::function<bool(DatabaseConnection &)> &work, QString *problem)
{
    *problem = QStringLiteral("the catch log cannot be opened");
    if (m_connection) {
        DatabaseConnection &connection = *m_connection;
        // Each step runs only if the one before succeeded, so work returning false prevents the
        // commit.
        if (connection.open() && connection.beginWriteTransaction() && work(connection)
            && connection.commitTransaction()) {
            connection.close();
            problem->clear();
            announceCommittedWrite();
            return true;
        }
        // Copied before the rollback, close and clearErrors below can replace or erase it.
        const DatabaseError error = connection.lastError();
        if (!error.description.isEmpty())
            *problem = error.description;
        if (connection.inTransaction())
            connection.rollbackTransaction();
        connection.close();
        connection.clearErrors();
    }
    // Also reached with no connection, when problem still holds the default text.
    AppendErrorLog({ ErrorLogEntry::Method, label, 0, *problem });
    return false;
}

std::optional<bool> holdsTable(DatabaseConnection &connection, const QString &table)
{
    const std::unique_ptr<Recordset> found = connection.query(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?;"), { table });
    // COUNT yields a row even for a missing table, so null means only that the query failed.
    return found != nullptr ? std::optional(found->integer(0, 0) == 1) : std::nullopt;
}
