#pragma once

#include "FishExport.h"

#include <QString>

// The first start of an installed copy for this user: makes the data folder with a fresh catch
// database from the schema that ships in the program folder (schema/fish.sql). A portable folder,
// and a data folder that is already there (even one whose database has gone), are left alone.
// Returns what went wrong, in words for the user; empty when there is nothing more to do.
FISH_EXPORT QString makeDataFolderOnFirstStart();

// A new catch database at `path` from `schema`, all of it in one transaction; a schema that does
// not mark the file as the catch database this program understands is refused. The problem in
// words; empty when made.
FISH_EXPORT QString createCatchDatabase(const QString &path, const QByteArray &schema);
