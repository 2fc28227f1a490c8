#pragma once

#include <QString>

// One user's session with the catch window, run in a process of its own so the first open pays what
// it pays in the program: the window opened on a heap nothing has warmed (fonts and style already
// loaded, as the main window would have them), one catch saved, the list sorted by each of its
// columns in turn, then the window opened again; beside it Find Catches and Statistics are opened,
// Statistics' period changed and back, and one more catch saved with all three open. Prints each figure as a `name
// value unit` line on standard output for the catch part to gather. False, with a line on standard error, when the list
// holds a number of rows other than `expectedRows` (then one more after each save).
bool runCatchSession(const QString &folder, int expectedRows, const QString &screenshot);

// The figures the catch part sets against its floors.
inline constexpr char openWindowFirstName[] = "open_window_first_ms";
inline constexpr char saveRefreshName[] = "save_refresh_ms";
