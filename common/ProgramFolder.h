#pragma once

#include <QString>

// Two folders, one rule. The program folder holds the program's files. The data folder holds the
// user's log: bait/fish.tfn, error.log and bait/backups/. A program folder that holds bait/ is
// portable and is its own data folder; one without it is installed (read-only, shared by every
// user of the computer), and each user's data folder is $XDG_DATA_HOME/creelix. Nothing else
// builds these paths.

// The folder that holds the program and the library.
QString programFolder();

// Joins the program folder and a relative name such as "images/earth.svg".
QString programFile(const QString &relativeName);

// True when the program folder holds bait/, so the user's log lives beside the program.
bool isPortable();

// Where the user's log lives; empty when the program folder cannot be found.
QString dataFolder();

// Joins the data folder and a relative name such as "bait/backups".
QString dataFile(const QString &relativeName);

// The catch database, bait/fish.tfn in the data folder.
QString databasePath();

// Tests point both deliverables at a temporary program folder; the data folder follows the rule
// from there. An empty folder stands for one that cannot be found.
void setProgramFolderOverride(const QString &folder);
void clearProgramFolderOverride();
