#pragma once

#include "FishExport.h"

#include <QString>

class SqliteFile;

// This program's mark in a database file's header, and the schema version it understands.
inline constexpr int creelixApplicationId = 1129466968; // "CRLX"
inline constexpr int creelixSchemaVersion = 4;

// The problems below are in English whatever the user's language: the backups write them into
// error.log too.

// What is wrong with a database file, in words for the user; empty when it is a sound catch
// database of this program: its schema exactly one this program knows (no trigger, view or other
// object a catch log never holds) and every page readable. Never changes a file that is not one.
FISH_EXPORT QString databaseFileProblem(const QString &path);

// Why a file SQLite would not open cannot be used, in the user's words: not there, not theirs to
// read, or SQLite's own words.
FISH_EXPORT QString unopenedFileProblem(const QString &path, const QString &sqliteProblem);

// The file's schema alone, without reading every page: for listings, where a damaged page can
// wait until the file is chosen.
FISH_EXPORT QString openDatabaseSchemaProblem(const SqliteFile &file);

// How much of a file a check reads: its schema alone (for listings, where a damaged page can wait
// until the file is chosen), or every page too.
enum class CheckDepth { SchemaOnly, EveryPage };

// Opens `path` read-only into `file` and checks it inside a read transaction that stays open, so
// what was checked is what is read or copied after. The problem in words; empty when sound.
FISH_EXPORT QString openCheckedReadOnly(SqliteFile &file, const QString &path, CheckDepth depth);

// The same checks on a connection the caller opened: a backup is checked inside the very read
// transaction it is copied in, so what was checked is what is copied.
FISH_EXPORT QString openDatabaseProblem(const SqliteFile &file);
