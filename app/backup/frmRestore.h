#pragma once

#include "BackupFolder.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// Restore From Backup: the log's backups, newest first, with when each was made, its size, its
// catches and its profile (one that cannot be read is shown with why, and cannot be restored), and
// how many catches the log holds now. The chosen one is checked, the log is backed up, and the
// backup is put back as the log; every open list then shows it. Bring Back Catches adds chosen
// catches of a backup to the log instead.
class frmRestore final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmRestore)

public:
    explicit frmRestore(QWidget *parent = nullptr);

    void cmdRestore_Click();
    void cmdBringBack_Click();

private:
    void fillList();
    // The backup chosen, when it can be read.
    const BackupSummary *chosenBackup() const;
    void showChoice();

    QList<BackupSummary> m_backups;
    QLabel *m_lblFolder = nullptr;
    QLabel *m_lblProblem = nullptr;
    QLabel *m_lblLog = nullptr;
    QTreeWidget *m_lvBackups = nullptr;
    QPushButton *m_cmdRestore = nullptr;
    QPushButton *m_cmdBringBack = nullptr;
};
