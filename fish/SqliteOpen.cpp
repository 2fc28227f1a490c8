/*
 * Opens SQLite connections with their guards set, and gives those that write a log their journal
 * settings.
 */
#include "SqliteOpen.h"

#include <QFile>

#include <sqlite3.h>

namespace {

bool switchOff(sqlite3 *db, int option)
{
    // Starts at -1, so only a value SQLite really reported back as 0 passes.
    int now = -1;
    return sqlite3_db_config(db, option, 0, &now) == SQLITE_OK && now == 0;
}

} // namespace

int openSqlite(const QString &path, int flags, sqlite3 **db)
{
    *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), db, flags, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_extended_result_codes(*db, 1);
    sqlite3_busy_timeout(*db, sqliteBusyTimeoutMs);
    int defensive = 0;
    // Each setting is read back as well as set, and the first one refused makes the whole opening
    // fail, though `*db` still has to be closed.
    const bool guarded = sqlite3_db_config(*db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) == SQLITE_OK && defensive == 1
        && switchOff(*db, SQLITE_DBCONFIG_ENABLE_TRIGGER) && switchOff(*db, SQLITE_DBCONFIG_ENABLE_VIEW)
        && switchOff(*db, SQLITE_DBCONFIG_TRUSTED_SCHEMA) && switchOff(*db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION);
    // A connection that could not be made safe is no connection.
    return guarded ? SQLITE_OK : SQLITE_ERROR;
}

int applyLogSettings(sqlite3 *db)
{
    return sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA; PRAGMA cell_size_check=ON", nullptr,
        nullptr, nullptr);
}
