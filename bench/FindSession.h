#pragma once

#include <QString>

// One user's session with the Find Catches window, in a process of its own as the catch window's
// session is: the window opened first on a fresh heap, a species name typed into the search box one
// key at a time from the moment it opened, the filters cleared, then one species picked. Prints each
// figure as a `name value unit` line on standard output. False, with a line on standard error, when
// the list holds other rows than it must: `expectedRows` when nothing filters it, at least the
// species' catches and fewer than all under the search, exactly the species' under its filter.
bool runFindSession(const QString &folder, int expectedRows);

// The figure the catch part sets against its floor.
inline constexpr char findOpenName[] = "find_open_ms";
