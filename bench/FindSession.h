#pragma once

#include <QString>

// One user's session with the Find Catches window, in a process of its own as the catch window's
// session is: the window opened on a fresh heap, one species picked and dropped, a species name typed
// into the search box one key at a time, the filters cleared, then one catch saved in a catch window
// while the Find window stays open. Prints each figure as a `name value unit` line on standard output.
// False, with a line on standard error, when a list holds other rows than it must: `expectedRows`
// when nothing filters it, every catch of the species and no other under the species filter, at
// least those under the search, and one more everywhere after the save.
bool runFindSession(const QString &folder, int expectedRows);

// The figure the catch part sets against its floor.
inline constexpr char findOpenName[] = "find_open_ms";
