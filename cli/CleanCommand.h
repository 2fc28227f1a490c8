#pragma once

#include <QStringList>

inline constexpr char cleanSynopsis[] = "clean NEWFILE [--database PATH]";

// The catches and the profile of a log refused for something a catch log never holds, copied
// into a new, sound log; the log itself is left as it is.
int runCleanCommand(const QStringList &arguments);
