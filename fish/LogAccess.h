#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class DatabaseConnection;
class Recordset;

// One operation on the log as the tables beside the catches make it: the connection opened, one
// transaction, closed again. A write that fails stores nothing, logs the failure and says why.
class LogAccess
{
public:
    explicit LogAccess(std::shared_ptr<DatabaseConnection> connection);

    // The rows, or none when the log cannot be read.
    std::unique_ptr<Recordset> read(const QString &sql, const QVariantList &values = {});
    // Several statements read in one transaction, each given the open connection; false when the
    // log cannot be read.
    bool readTogether(const std::function<bool(DatabaseConnection &)> &work);
    // The rows of a table a log kept at an older version may lack: `rows` stays empty when the log
    // lacks the table; false when the log cannot be read.
    bool readLaterTable(
        const QString &table, const QString &sql, const QVariantList &values, std::unique_ptr<Recordset> *rows);
    // A later table's rows by the record number of their catch (its MainID column): every row, or
    // those of one catch. The table and its columns are the program's own names.
    bool readByRecordNumber(
        const QString &table, const QString &columns, std::optional<qint64> only, std::unique_ptr<Recordset> *rows);
    bool write(const QString &label, const std::function<bool(DatabaseConnection &)> &work, QString *problem);

private:
    std::shared_ptr<DatabaseConnection> m_connection;
};

// Whether the open log has that table: a log kept at an older version, read as it is, lacks the
// tables of later versions. Nothing when the log cannot be read.
std::optional<bool> holdsTable(DatabaseConnection &connection, const QString &table);
