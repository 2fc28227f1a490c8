#pragma once

#include "FishExport.h"

#include <QString>

// A user's log, its journal and its backups are theirs alone: files 0600, folders 0700. SQLite
// gives a journal the mode of its database, so a private log has a private journal.

// Makes the file empty and private unless it is there already; false when it cannot be made.
FISH_EXPORT bool createPrivateFile(const QString &path);
// Makes the folder (and any missing parent) with the last one private; true when it is there.
FISH_EXPORT bool makePrivateFolder(const QString &path);
// Takes the group's and others' rights from what is there: the data folder, bait/, the log and
// every backup. Files of another owner are left alone.
FISH_EXPORT void keepLogPrivate(const QString &dataFolder);
