#pragma once

#include "FishExport.h"

#include <QString>

// Readies a text for a quoted SQL value: every apostrophe doubled once, NUL characters removed,
// blanks (and only blanks) trimmed at both ends. The caller's text is not touched.
FISH_EXPORT QString Clean(const QString &strText);

// What a cleaned value stores once its doubled apostrophes are read back as one.
FISH_EXPORT QString cleanedStoredValue(const QString &strText);
