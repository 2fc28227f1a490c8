#pragma once

#include "FishExport.h"

#include <QString>

// The schema version a catch log says it has (its user_version); 0, with SQLite's words, when it
// cannot be read. Only reads the file.
FISH_EXPORT int storedSchemaVersion(const QString &path, QString *problem);

struct LadderOutcome {
    int from = 0; // the version the log had
    int reached = 0; // the version it has now
    QString problem; // in words for the user; empty when it reached this program's version
};

// Brings a sound catch log of an older version up to this program's, one step per version. Each
// step runs in one transaction of its own, and its result must be exactly the schema of the next
// version, or the step is undone: a failed step leaves the log as it was before that step. The
// caller checks the log and backs it up first. A log already of this version is left alone.
FISH_EXPORT LadderOutcome climbSchemaLadder(const QString &path);
