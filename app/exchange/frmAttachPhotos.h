#pragma once

#include "FolderPlacement.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Attach Photos from Folder: a folder of pictures planned onto the catches of their days, shown
// photo by photo before anything is stored, then attached one catch at a time.
class frmAttachPhotos : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAttachPhotos)

public:
    explicit frmAttachPhotos(QWidget *parent = nullptr);

    // Plans the folder's photos and shows where each would go.
    void showPlanFor(const QString &folder);
    // Stores the planned photos and says what became of them.
    void attach();

    QTableWidget *plan() const { return m_plan; }

private:
    void chooseFolder();
    void showPlan();

    QLineEdit *m_folder = nullptr;
    QTableWidget *m_plan = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_cmdAttach = nullptr;
    QList<PhotoPlace> m_places;
};

// The File menu's command, in front of `owner`.
void attachPhotosFromFolder(QWidget &owner);
