#include "SqliteFloors.h"

#include "Figures.h"

#include "DatabaseConnection.h"
#include "SqliteStatement.h"

#include <QElapsedTimer>
#include <QProcess>

#include <sqlite3.h>

namespace {

const char *const readEveryCatch = "SELECT * FROM tblMain;";

// The connection's handle stays private to the library; an auto extension runs inside every open
// and so hands over the very connection the library made, settings and all, without copying them.
sqlite3 *openedConnection = nullptr;

int catchConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    openedConnection = db;
    return SQLITE_OK;
}

void (*const catchConnectionEntry)() = reinterpret_cast<void (*)()>(catchConnection);

// Reads each cell as the row set does (numbers as numbers, texts as UTF-8) without keeping any.
bool stepRows(sqlite3 *db, long long &rows)
{
    SqliteStatement every(db, readEveryCatch);
    sqlite3_stmt *statement = every.handle();
    const int columns = sqlite3_column_count(statement);
    int rc = SQLITE_ROW;
    rows = 0;
    while ((rc = every.step()) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                sqlite3_column_int64(statement, column);
                break;
            case SQLITE_FLOAT:
                sqlite3_column_double(statement, column);
                break;
            case SQLITE_NULL:
                break;
            default:
                sqlite3_column_text(statement, column);
                sqlite3_column_bytes(statement, column);
            }
        }
    }
    return rc == SQLITE_DONE;
}

} // namespace

double sqliteShellReadMs(const QString &database)
{
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"),
        { QStringLiteral("-batch"), QStringLiteral("-init"), QStringLiteral("/dev/null"), database,
            QString::fromLatin1(readEveryCatch) });
    if (!shell.waitForFinished(120000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    return elapsedMs(timer);
}

CellWalk stepEveryCell(const QString &database)
{
    CellWalk walk;
    QElapsedTimer timer;
    timer.start();
    // Opened, read in one transaction and closed, as the library reads the catch list.
    DatabaseConnection connection;
    connection.setDatabasePath(database);
    openedConnection = nullptr;
    sqlite3_auto_extension(catchConnectionEntry);
    const bool opened = connection.open();
    sqlite3_cancel_auto_extension(catchConnectionEntry);
    long long rows = 0;
    if (!opened || openedConnection == nullptr || !connection.beginTransaction() || !stepRows(openedConnection, rows)
        || !connection.commitTransaction())
        return walk;
    connection.close();
    walk.ms = elapsedMs(timer);
    walk.rows = rows;
    return walk;
}
