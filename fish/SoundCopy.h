#pragma once

#include "FishExport.h"

#include <QString>

// A log refused for what it holds beside the catches (an index or a trigger a database browser
// added) keeps its catches: they, their photos and the profile are copied into a new log made from
// the newest shipped schema, and nothing else is; a log of an older version gives a copy of this
// one. The log itself is never changed. `copy` must not exist yet. The problem in words; empty when
// made, with `catches` copied.
FISH_EXPORT QString makeSoundCopy(const QString &log, const QString &copy, qint64 *catches);
