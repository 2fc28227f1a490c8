#pragma once

#include <QString>

// Two folders, one rule. The program folder holds the program's files. The data folder holds the
// user's log: bait/fish.tfn, error.log and bait/backups/. The package's program folder holds a
// marker file and is installed (read-only, shared by every user of the computer): each user's
// data folder is $XDG_DATA_HOME/creelix. Any other program folder is portable and is its own data
// folder. Nothing else builds these paths.

// The folder that holds the program and the library.
QString programFolder();

// Joins the program folder and a relative name such as "images/earth.svg".
QString programFile(const QString &relativeName);

// The file the package puts in its program folder.
inline const QString installedMarkerName = QStringLiteral("installed");

// True unless the program folder is the package's, so the user's log lives beside the program.
bool isPortable();

// Where the user's log lives; empty when the program folder cannot be found.
QString dataFolder();

// Joins the data folder and a relative name such as "bait/backups".
QString dataFile(const QString &relativeName);

// The catch database, bait/fish.tfn in the data folder.
QString databasePath();

// Where error.log is written: the data folder, unless a command works on another log.
QString errorLogFolder();
// A command line that works on another catch log keeps its error log with that log: in its data
// folder when it is one's bait/fish.tfn, else in the user's own data folder when there is one,
// else nowhere.
void useErrorLogOfDatabase(const QString &database);

// Tests point both deliverables at a temporary program folder; the data folder follows the rule
// from there. An empty folder stands for one that cannot be found.
void setProgramFolderOverride(const QString &folder);
void clearProgramFolderOverride();
