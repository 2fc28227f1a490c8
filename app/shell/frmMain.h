#pragma once

#include "ShellHooks.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

class Fishbait;
class MdiWorkArea;
class QMdiSubWindow;
class QMenu;

// The program's main window: a frame whose menus reach every function and in whose work area the
// other windows open. Closing it ends the program.
class frmMain : public QMainWindow, public ChildWindowHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The load step: icon, background, caption, and a fresh objFishbait. Lets a RuntimeError through
    // only when its own retry of the creation fails as well.
    void Form_Load();

    MdiWorkArea *workArea() const { return m_workArea; }

    void showChildWindow(QWidget *window) override;
    void cascade() override;

    // How the load step makes objFishbait; tests replace it to make the creation fail.
    using FishbaitFactory = std::function<std::unique_ptr<Fishbait>()>;
    static void setFishbaitFactory(FishbaitFactory factory);

    void mnuFileAddTrip_Click();
    void mnuFileFind_Click();
    void mnuReportsStats_Click();
    // Opens the catch window, or brings it to the front; null when none could be made.
    QWidget *openCatchWindow();
    void mnuFileExport_Click();
    void mnuFileImport_Click();
    void mnuFileAttachPhotos_Click();
    void mnuFileBackUp_Click();
    void mnuFileRestore_Click();
    void mnuFileSecondBackupFolder_Click();
    void mnuFileExit_Click();
    void mnuUtilsEditUserProfile_Click();
    void mnuUtilsFishAnatomy_Click();
    void mnuUtilsFishInternalAnatomy_Click();
    void mnuUtilsOwnSpecies_Click();
    void mnuUtilsSpots_Click();
    void mnuUtilsUnitsAndLanguage_Click();
    void mnuHelpShowHelp_Click();
    void mnuHelpCheckUpdates_Click();
    void mnuHelpAbout_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void rebuildWindowList();
    void openSingle(const QString &name, const std::function<QWidget *()> &make);
    // Puts the focus where the single window of that name wants it, once it is in front.
    void focusSingle(const QString &name);
    void runFileHook(const std::function<void(QWidget &)> &hook);
    void createFishbait();

    MdiWorkArea *m_workArea = nullptr;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_windowListActions;
    QMap<QString, QPointer<QMdiSubWindow>> m_singles;
};
