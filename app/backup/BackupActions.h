#pragma once

class QWidget;

// File > Back Up Now: a backup of the log at once, and where it went.
void backUpNow();

// File > Restore From Backup...: the restore window, modal over the given window.
void restoreFromBackup(QWidget &owner);

// File > Second Backup Folder...: a folder on another disk that gets the day's backup too; chosen
// once, and made use of at once. Cancelled while one is chosen, it offers to stop using it.
void chooseSecondBackupFolder(QWidget &owner);

// At start-up: a second backup folder that has gone 30 days without a backup is mentioned.
void remindOfSecondBackupFolder();

// The day's automatic backup after the first committed write of this run; ShutDown lets one
// under way finish.
void startAutomaticBackups();
