#pragma once

class QWidget;

// File > Back Up Now: a backup of the log at once, and where it went.
void backUpNow();

// File > Restore From Backup...: the restore window, modal over the given window.
void restoreFromBackup(QWidget &owner);

// The day's automatic backup after the first committed write of this run; ShutDown lets one
// under way finish.
void startAutomaticBackups();
