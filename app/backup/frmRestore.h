#pragma once

#include "BackupFolder.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// Restore From Backup: the log's backups, newest first, with when each was made, its size, its
// catches and its profile. The chosen one is checked, the log is backed up, and the backup is put
// back as the log; every open list then shows it.
class frmRestore final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmRestore)

public:
    explicit frmRestore(QWidget *parent = nullptr);

    void cmdRestore_Click();

private:
    void fillList();

    QList<BackupSummary> m_backups;
    QLabel *m_lblFolder = nullptr;
    QTreeWidget *m_lvBackups = nullptr;
    QPushButton *m_cmdRestore = nullptr;
};
