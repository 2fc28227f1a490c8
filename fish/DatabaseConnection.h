#pragma once

#include "FishExport.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class Recordset;
struct sqlite3;

struct DatabaseError {
    int number = 0;
    QString description;
};

// A configured connection to the catch database: set up once, opened and closed around each
// operation, one transaction at a time. Values always travel as bound parameters.
class FISH_EXPORT DatabaseConnection
{
public:
    static constexpr int clientSideCursor = 3;

    DatabaseConnection() = default;
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    void setConnectionString(const QString &connectionString) { m_connectionString = connectionString; }
    QString connectionString() const { return m_connectionString; }
    void setCursorLocation(int location) { m_cursorLocation = location; }
    int cursorLocation() const { return m_cursorLocation; }
    void clearErrors() { m_error = {}; }
    DatabaseError lastError() const { return m_error; }

    // The file the connection opens. The connection string only shows it: a path may hold ";".
    void setDatabasePath(const QString &path) { m_databasePath = path; }
    QString databasePath() const { return m_databasePath; }

    bool open();
    bool isOpen() const { return m_db != nullptr; }
    void close();

    bool beginTransaction();
    bool beginWriteTransaction();
    bool commitTransaction();
    bool rollbackTransaction();
    bool inTransaction() const;

    // Runs one SELECT; null when it did not run.
    std::unique_ptr<Recordset> query(const QString &sql, const QVariantList &values = {});
    // Runs one SELECT, its rows handed over in parts of at most `rowsPerPart` as they are read, so
    // the taker may work on one part while the next is read; false when it did not run to its end.
    bool queryInParts(const QString &sql, int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &take);
    // Runs one statement that returns no rows.
    bool execute(const QString &sql, const QVariantList &values = {});
    // Runs one statement `count` times, prepared once, with the values `row` gives for each; stops
    // at the first failure. `afterEach`, when given, runs after each row with the row's index and the
    // rowid it inserted, and stops the run by answering false.
    bool executeEach(const QString &sql, qsizetype count, const std::function<QVariantList(qsizetype)> &row,
        const std::function<bool(qsizetype, qint64 rowId)> &afterEach = {});
    // Rows the last statement inserted, changed or deleted.
    qint64 changes() const;

private:
    bool fail(int code);
    bool failWith(int number, const QString &description);
    bool runPlain(const char *sql);

    QString m_connectionString;
    QString m_databasePath;
    int m_cursorLocation = 0;
    DatabaseError m_error;
    sqlite3 *m_db = nullptr;
};
