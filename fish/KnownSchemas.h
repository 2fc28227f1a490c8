#pragma once

#include "FishExport.h"

#include <QByteArray>

// The schema text of each version of the catch log this program knows, as shipped; empty for a
// version it does not know. Built into the library, so no file on disk can change what a sound
// log is.
FISH_EXPORT QByteArray knownSchemaSql(int version);
