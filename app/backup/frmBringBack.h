#pragma once

#include "CatchesBack.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// Bring Back Catches: the catches of one backup that the log has lost (gone, or changed since),
// each with a box to tick; the ticked ones are added back to the log, all or none, and every open
// list then shows them.
class frmBringBack final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmBringBack)

public:
    frmBringBack(const QString &backupMade, QList<LostCatch> lost, QWidget *parent = nullptr);

    void cmdBringBack_Click();

private:
    QList<LostCatch> ticked() const;
    void showTicked();

    QList<LostCatch> m_lost;
    QTreeWidget *m_lvCatches = nullptr;
    QLabel *m_lblTicked = nullptr;
    QPushButton *m_cmdBringBack = nullptr;
};

// Reads what the backup holds that the log lacks and offers it, or says why not.
void bringBackFrom(QWidget &owner, const QString &backupFile, const QString &backupMade);
