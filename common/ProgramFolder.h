#pragma once

#include <QString>

// The folder that holds the program and the library; every file the system uses lies under it.
QString programFolder();

// Joins the program folder and a relative name such as "bait/fish.tfn".
QString programFile(const QString &relativeName);

// Tests point both deliverables at a temporary program folder. An empty folder stands for one
// that cannot be found.
void setProgramFolderOverride(const QString &folder);
void clearProgramFolderOverride();
