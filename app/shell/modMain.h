#pragma once

#include <QString>

class frmMain;

// The program's start-up. Returns true when the main window is shown and the program runs on,
// false when the start ended early (a second copy, or the start-up trap). A missing database or a
// first-use window left without a profile end the process inside.
bool Main();

// True when bait/fish.tfn is in the data folder; makes the program folder current.
bool DatabaseExists();

// Sets strFullName from the profile, or opens the first-use profile window.
void LoadOwnerName();

// The main window, once Main has loaded it.
frmMain *mainWindow();

// Holds the single-instance lock for the life of the process; false when another copy holds it.
// One lock per data folder.
bool claimSingleInstance();
QString singleInstanceLockPath();
