#include "DatabaseCheck.h"

#include "SqliteFile.h"

#include <sqlite3.h>

namespace {

// One integer from a pragma, or the SQLite error text when it cannot be read.
bool pragmaNumber(sqlite3 *db, const char *sql, int *value, QString *error)
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            *value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_ROW)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

QString quickCheck(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    else
        result = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return result;
}

} // namespace

QString databaseFileProblem(const QString &path)
{
    // Opened for writing where allowed, so that a transaction cut short by a crash is rolled back
    // as SQLite promises; a file that is not a database is only read.
    SqliteFile file;
    const QString problem = file.openAsItIs(path);
    if (!problem.isEmpty())
        return QStringLiteral("it cannot be opened (%1)").arg(problem);
    return openDatabaseProblem(file);
}

QString openDatabaseProblem(const SqliteFile &file)
{
    sqlite3 *db = file.handle();
    int applicationId = 0;
    int version = 0;
    QString error;
    if (!pragmaNumber(db, "PRAGMA application_id", &applicationId, &error)) {
        if ((sqlite3_errcode(db) & 0xFF) == SQLITE_CORRUPT)
            return QStringLiteral("it is damaged (%1)").arg(error);
        return QStringLiteral("it is not a database (%1)").arg(error);
    }
    if (!pragmaNumber(db, "PRAGMA user_version", &version, &error))
        return QStringLiteral("it cannot be read (%1)").arg(error);
    if (applicationId != creelixApplicationId)
        return QStringLiteral("it is not a Creelix catch database");
    if (version > creelixSchemaVersion)
        return QStringLiteral("it was made by a newer version of Creelix (schema version %1)").arg(version);
    if (version < 1)
        return QStringLiteral("its schema version is unknown");
    const QString check = quickCheck(db);
    if (check != QLatin1String("ok"))
        return QStringLiteral("it is damaged (%1)").arg(check.left(200));
    return {};
}
