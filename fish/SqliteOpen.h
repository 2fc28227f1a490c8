#pragma once

#include "FishExport.h"

#include <QString>

struct sqlite3;

// The one place a connection to a file is opened. Every file may come from elsewhere (a copied
// log, a backup, a download), so every connection is set up defensively: the schema can neither
// run code (triggers and views are off, functions in it are untrusted) nor be written around
// SQLite's own rules. Also: extended result codes, and a busy file that answers within seconds.
// Returns SQLite's result code; `*db` is set even on failure, for its message, and the caller
// closes it.
FISH_EXPORT int openSqlite(const QString &path, int flags, sqlite3 **db);

// What every connection that writes the catch log holds besides, the library's own and a backup's
// or a restore's alike: a rollback journal (one file at rest, whatever a copied file brought), a
// commit that survives a power cut, and every page's cells checked as they are read. SQLite's code.
int applyLogSettings(sqlite3 *db);

// As the library's connections wait on a busy file.
inline constexpr int sqliteBusyTimeoutMs = 2000;
