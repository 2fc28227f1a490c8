#pragma once

#include <QStringList>

inline constexpr char photosSynopsis[] = "photos import FOLDER [--dry-run] [--database PATH]\n"
                                         "  creelix-cli photos export FOLDER [--with-positions] [--database PATH]";

// `photos import FOLDER`: each picture of the folder on the catch of the day it was taken, one line
// for each; 0 when every one was placed or was there already, 1 when some were not placed, 2 when
// the folder or the log could not be read or written. `photos export FOLDER`: every stored picture
// as a file named after its catch, never over a file that is there; 1 when some were there.
int runPhotosCommand(const QStringList &arguments);
