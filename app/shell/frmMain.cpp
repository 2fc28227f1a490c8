/*
 * Builds the main window's menus and turns their commands into child windows, dialogs and calls of
 * the shell hooks. Commands for child windows go through openSingle, which keeps one frame per
 * name in m_singles and leaves the framing and activation to showChildWindow; file commands go
 * through runFileHook. A hook that is not set makes its command do nothing. The constructor builds
 * the window, Form_Load then fills it and creates objFishbait, and closeEvent closes the children
 * before it calls ShutDown.
 */
#include "frmMain.h"

#include "ChildAccessKeys.h"
#include "HelpWindow.h"
#include "MdiWorkArea.h"
#include "Pictures.h"
#include "Pointer.h"
#include "RuntimeError.h"
#include "frmAbout.h"
#include "frmFishPic.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "Fishbait.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

#include <new>

namespace {

// The factory lives in a function-local static, made on first use and shared by the whole program.
// It is returned by reference so that setFishbaitFactory can replace it in place.
frmMain::FishbaitFactory &fishbaitFactory()
{
    static frmMain::FishbaitFactory factory = [] { return std::make_unique<Fishbait>(); };
    return factory;
}

// Checks only that one of the three files exists and returns the base name unchanged, without the
// suffix it found. With none of them there it throws error 53, which Form_Load's trap catches.
QString pictureOrFail(const QString &baseName)
{
    for (const char *suffix : { ".svg", ".png", ".jpg" }) {
        if (QFileInfo::exists(programFile(QLatin1String("images/") + baseName + QLatin1String(suffix))))
            return baseName;
    }
    throw RuntimeError::fileNotFound();
}

// Child windows of the work area have a fixed border and no maximise button.
const Qt::WindowFlags childWindowFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
    , m_workArea(new MdiWorkArea(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setCentralWidget(m_workArea);
    // 15 twips to the pixel: 12180 / 15 = 812 wide and 8415 / 15 = 561 high.
    resize(12180 / 15, 8415 / 15);
    // The menus connect to the work area, so it has to exist by now; the initialiser list has made
    // it.
    buildMenus();
    new ChildAccessKeys(m_workArea);
    // The menu bar by keyboard, also when the active child window's access keys win over its own.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // first() needs a list that is not empty; buildMenus has already put the File menu there, so
    // F10 lands on it.
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
    // The work area goes through its windows with Ctrl+Tab itself; Ctrl+F6 is the other habit.
    auto *nextWindow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this);
    connect(nextWindow, &QShortcut::activated, m_workArea, &QMdiArea::activateNextSubWindow);
    auto *previousWindow = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this);
    connect(previousWindow, &QShortcut::activated, m_workArea, &QMdiArea::activatePreviousSubWindow);
}

frmMain::~frmMain() = default;

void frmMain::setFishbaitFactory(FishbaitFactory factory)
{
    // An empty factory brings the default one back, so the stored function can always be called.
    fishbaitFactory() = factory ? std::move(factory) : [] { return std::make_unique<Fishbait>(); };
}

// Turns both ways of failing into a RuntimeError, the one type the trap in Form_Load handles:
// running out of memory becomes error 7, a null result error 91. When the factory throws, the
// assignment does not happen and objFishbait keeps what it held; a null result has already
// replaced it.
void frmMain::createFishbait()
{
    try {
        objFishbait = fishbaitFactory()();
    } catch (const std::bad_alloc &) {
        throw RuntimeError::outOfMemory();
    }
    if (!objFishbait)
        throw RuntimeError::objectNotSet();
}

void frmMain::Form_Load()
{
    ScreenPointer::normal();
    // Each step is a function of its own so that the loop can go on with the next one after a
    // failure. Put in one try block, a missing icon would also cost the background and the
    // caption.
    const std::function<void()> steps[] = {
        [] {
            if (QClipboard *clipboard = QGuiApplication::clipboard())
                clipboard->clear();
        },
        [this] { setWindowIcon(loadIcon(pictureOrFail(QStringLiteral("earth")))); },
        [this] { m_workArea->setBackgroundPicture(pictureOrFail(QStringLiteral("boat"))); },
        [this] { setWindowTitle(AppInfo::title + QLatin1String("  -  ") + AppInfo::version()); },
        [this] { createFishbait(); },
        [] { ScreenPointer::normal(); },
    };
    // With the boat picture missing, the third step throws error 53, the handler creates
    // objFishbait, and the loop goes on to the caption and then creates the object again in its
    // own step. A RuntimeError thrown by the handler is not caught by the same try: it leaves
    // Form_Load and the remaining steps do not run.
    for (const auto &step : steps) {
        try {
            step();
        } catch (const RuntimeError &) {
            // Errors 91 and 430 once meant the data library was not registered; registration has
            // nothing to do here, so every error gets the same second creation.
            createFishbait();
        }
    }
}

void frmMain::buildMenus()
{
    const auto addMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption, void (frmMain::*slot)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // A null slot leaves the action unconnected, for callers that connect it themselves: the
        // reports, which need their kind passed along, and the window commands, most of which go
        // to the work area.
        if (slot != nullptr)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu *file = addMenu("mnuFile", tr("&File"));
    addItem(file, "mnuFileAddTrip", tr("Add New Catch"), &frmMain::mnuFileAddTrip_Click);
    file->addSeparator();
    addItem(file, "mnuFileFind", tr("&Find Catches..."), &frmMain::mnuFileFind_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    file->addSeparator();
    addItem(file, "mnuFileExport", tr("&Export Catches..."), &frmMain::mnuFileExport_Click);
    addItem(file, "mnuFileImport", tr("&Import Catches..."), &frmMain::mnuFileImport_Click);
    addItem(file, "mnuFileAttachPhotos", tr("A&ttach Photos from Folder..."), &frmMain::mnuFileAttachPhotos_Click);
    file->addSeparator();
    addItem(file, "mnuFileBackUp", tr("&Back Up Now"), &frmMain::mnuFileBackUp_Click);
    addItem(file, "mnuFileRestore", tr("&Restore From Backup..."), &frmMain::mnuFileRestore_Click);
    addItem(
        file, "mnuFileSecondBackupFolder", tr("&Second Backup Folder..."), &frmMain::mnuFileSecondBackupFolder_Click);
    file->addSeparator();
    addItem(file, "mnuFileExit", tr("Exit"), &frmMain::mnuFileExit_Click);

    QMenu *utils = addMenu("mnuUtils", tr("&Utilities"));
    addItem(utils, "mnuUtilsEditUserProfile", tr("Update Your Profile"), &frmMain::mnuUtilsEditUserProfile_Click);
    utils->addSeparator();
    addItem(utils, "mnuUtilsFishAnatomy", tr("Fish - External Anatomy"), &frmMain::mnuUtilsFishAnatomy_Click);
    utils->addSeparator();
    addItem(utils, "mnuUtilsFishInternalAnatomy", tr("Fish - Internal Anatomy"),
        &frmMain::mnuUtilsFishInternalAnatomy_Click);
    utils->addSeparator();
    addItem(utils, "mnuUtilsOwnSpecies", tr("Species of Your &Own..."), &frmMain::mnuUtilsOwnSpecies_Click);
    addItem(utils, "mnuUtilsSpots", tr("S&pots..."), &frmMain::mnuUtilsSpots_Click);
    utils->addSeparator();
    addItem(utils, "mnuUtilsUnitsAndLanguage", tr("Units and &Language..."), &frmMain::mnuUtilsUnitsAndLanguage_Click);

    QMenu *reports = addMenu("mnuReports", tr("&Reports"));
    const auto addReport = [&](const char *name, const QString &caption, ReportKind kind) {
        QAction *action = addItem(reports, name, caption, nullptr);
        connect(action, &QAction::triggered, this, [this, kind] {
            // The hook is looked up at the click and not when the menu is built, so one that is
            // set later still works. The kind is captured by value because addReport has long
            // returned by then.
            if (shellHooks().runReport)
                shellHooks().runReport(kind, *this);
        });
        return action;
    };
    addReport("mnuReportsCatchRecords", tr("Catch Records"), ReportKind::CatchRecords);
    reports->addSeparator();
    addReport("mnuReportsFreshwater", tr("Freshwater Catch Records"), ReportKind::Freshwater);
    reports->addSeparator();
    addReport("mnuReportsSaltwater", tr("Saltwater Catch Records"), ReportKind::Saltwater);
    // Hidden along with the species item below; left visible, it would put two separators next to
    // each other.
    reports->addSeparator()->setVisible(false);
    QAction *species = addReport("mnuReportsSpecies", tr("Species Catch Records"), ReportKind::Species);
    species->setVisible(false);
    species->setEnabled(false);
    reports->addSeparator();
    addItem(reports, "mnuReportsStats", tr("&Statistics and Personal Bests..."), &frmMain::mnuReportsStats_Click);
    reports->addSeparator();
    addReport("mnuReportsCatchRecordsWithPhotos", tr("Catch Records with Photos"), ReportKind::CatchRecordsWithPhotos);

    m_windowMenu = addMenu("mnuWindow", tr("&Window"));
    QAction *cascadeItem = addItem(m_windowMenu, "mnuWindowCascade", tr("Cascade"), nullptr);
    connect(cascadeItem, &QAction::triggered, this, &frmMain::cascade);
    m_windowMenu->addSeparator();
    QAction *tileH = addItem(m_windowMenu, "mnuWindowH", tr("Tile Horizontally"), nullptr);
    connect(tileH, &QAction::triggered, m_workArea, &MdiWorkArea::tileHorizontally);
    m_windowMenu->addSeparator();
    QAction *tileV = addItem(m_windowMenu, "mnuWindowV", tr("Tile Vertically"), nullptr);
    connect(tileV, &QAction::triggered, m_workArea, &MdiWorkArea::tileVertically);
    m_windowMenu->addSeparator();
    QAction *icons = addItem(m_windowMenu, "mnuWindowArrangeIcons", tr("Arrange Icons"), nullptr);
    connect(icons, &QAction::triggered, m_workArea, &MdiWorkArea::arrangeIcons);
    // The list of windows is made anew each time the menu opens, so opening, closing or renaming a
    // child window needs no notice to the menu.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);

    QMenu *help = addMenu("mnuHelp", tr("&Help"));
    addItem(help, "mnuHelpShowHelp", tr("Creelix Help"), &frmMain::mnuHelpShowHelp_Click);
    help->addSeparator();
    addItem(help, "mnuHelpCheckUpdates", tr("Check For Updates"), &frmMain::mnuHelpCheckUpdates_Click);
    help->addSeparator();
    addItem(help, "mnuHelpAbout", tr("About Creelix"), &frmMain::mnuHelpAbout_Click);
}

void frmMain::rebuildWindowList()
{
    // Deleting an action also takes it out of the menu. The list holds the separator too, so that
    // goes as well, and it must be cleared at once, or the next opening would delete the same
    // pointers again.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = m_workArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowListActions << m_windowMenu->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QString title = window->windowTitle();
        // A window without a title is listed under its widget's object name, so its entry has
        // something to read besides the number.
        if (title.isEmpty())
            title = window->widget() != nullptr ? window->widget()->objectName() : QString();
        QAction *action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
        action->setCheckable(true);
        action->setChecked(window == m_workArea->activeSubWindow());
        // The entries outlive the menu's closing, until the next rebuild. The guarded pointer
        // turns null when the window is destroyed, and the entry then does nothing.
        connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window) {
                if (window->isMinimized())
                    window->showNormal();
                m_workArea->setActiveSubWindow(window);
            }
        });
        m_windowListActions << action;
    }
}

void frmMain::showChildWindow(QWidget *window)
{
    // A widget that already sits in a frame has that frame as its parent. It is restored and
    // brought to the front, not framed a second time. A widget without a parent gives null here
    // and goes on to get a new frame.
    if (auto *existing = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (existing->isMinimized())
            existing->showNormal();
        m_workArea->setActiveSubWindow(existing);
        return;
    }
    QMdiSubWindow *frame = m_workArea->addSubWindow(window, childWindowFlags);
    // Closing destroys the frame and the widget in it, which clears the guarded pointer in
    // m_singles; the next request for that name then makes a new window.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(window->windowIcon());
    frame->show();
    // A window larger than the work area would open partly out of sight, its edge scrolled away:
    // it is fitted in, down to its smallest size.
    const QSize room = m_workArea->viewport()->size();
    // With room for 800 x 500, a frame of 900 x 400 at (40, 60) becomes 800 x 400 and moves to (0,
    // 60). The minimum size can keep a frame larger than the room; max(0, ...) then holds the
    // upper bound at 0, as std::clamp requires it not to be below the lower one.
    if (frame->width() > room.width() || frame->height() > room.height()) {
        frame->resize(frame->size().boundedTo(room));
        frame->move(std::clamp(frame->x(), 0, std::max(0, room.width() - frame->width())),
            std::clamp(frame->y(), 0, std::max(0, room.height() - frame->height())));
    }
    m_workArea->setActiveSubWindow(frame);
    // The menu that asked for the window gives the focus back to where it was when it closes, which
    // would bring the previous window to the front again; the new one is made active after that.
    QTimer::singleShot(0, frame, [this, frame] { m_workArea->setActiveSubWindow(frame); });
}

void frmMain::cascade()
{
    m_workArea->cascade();
}

// Opens the window of that name, or brings the open one to the front. The entry is created null on
// first use, and stays null when there is no maker or the maker returns null, so a later call
// simply tries again.
void frmMain::openSingle(const QString &name, const std::function<QWidget *()> &make)
{
    QPointer<QMdiSubWindow> &open = m_singles[name];
    if (open) {
        showChildWindow(open->widget());
        return;
    }
    if (!make)
        return;
    QWidget *window = make();
    if (window == nullptr)
        return;
    showChildWindow(window);
    // The frame is known only now: showChildWindow has put the widget into it, which made it the
    // widget's parent.
    open = qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

void frmMain::mnuFileAddTrip_Click()
{
    openCatchWindow();
}

QWidget *frmMain::openCatchWindow()
{
    openSingle(QStringLiteral("frmCatch"), shellHooks().makeCatchWindow);
    cascade();
    const QPointer<QMdiSubWindow> &frame = m_singles[QStringLiteral("frmCatch")];
    // Still null when no catch window could be made; the cascade of the other windows has been
    // done all the same.
    if (frame == nullptr)
        return nullptr;
    // The cascade leaves the window opened last in front; the catch window is the one asked for.
    if (frame->isMinimized())
        frame->showNormal();
    m_workArea->setActiveSubWindow(frame);
    return frame->widget();
}

void frmMain::mnuFileFind_Click()
{
    openSingle(QStringLiteral("frmFind"), shellHooks().makeFindWindow);
    focusSingle(QStringLiteral("frmFind"));
}

void frmMain::focusSingle(const QString &name)
{
    // After the work area has activated the window (and given the focus back to where it was
    // last), the window's own choice of where the user types first.
    QTimer::singleShot(0, this, [this, name] {
        // The name is captured by value and looked up when the timer fires, so a window closed in
        // the meantime is found as null and the focus stays where it is.
        if (const QPointer<QMdiSubWindow> &frame = m_singles[name]; frame != nullptr && frame->widget() != nullptr)
            frame->widget()->setFocus(Qt::ShortcutFocusReason);
    });
}

void frmMain::mnuReportsStats_Click()
{
    openSingle(QStringLiteral("frmStats"), shellHooks().makeStatsWindow);
    focusSingle(QStringLiteral("frmStats"));
}

void frmMain::mnuFileExport_Click()
{
    runFileHook(shellHooks().exportCatches);
}

void frmMain::mnuFileImport_Click()
{
    runFileHook(shellHooks().importCatches);
}

void frmMain::mnuFileAttachPhotos_Click()
{
    runFileHook(shellHooks().attachPhotosFromFolder);
}

void frmMain::mnuFileBackUp_Click()
{
    runFileHook(shellHooks().backUpNow);
}

void frmMain::mnuFileRestore_Click()
{
    runFileHook(shellHooks().restoreFromBackup);
}

void frmMain::mnuFileSecondBackupFolder_Click()
{
    runFileHook(shellHooks().chooseSecondBackupFolder);
}

// The common path of the file commands: an unset hook is passed over, and a set one gets this
// window to work with.
void frmMain::runFileHook(const std::function<void(QWidget &)> &hook)
{
    if (hook)
        hook(*this);
}

void frmMain::mnuFileExit_Click()
{
    // Goes through closeEvent, so the menu item and the title bar's close button end the program
    // the same way.
    close();
}

void frmMain::mnuUtilsEditUserProfile_Click()
{
    unsetCursor();
    openSingle(QStringLiteral("frmEditOwner"), shellHooks().makeEditOwnerWindow);
    cascade();
}

void frmMain::mnuUtilsFishAnatomy_Click()
{
    // The new window has no parent yet; adding it to the work area gives it one, and with that an
    // owner. The internal anatomy command does the same.
    openSingle(QStringLiteral("frmFishPic"), [] { return new frmFishPic; });
    cascade();
}

void frmMain::mnuUtilsOwnSpecies_Click()
{
    openSingle(QStringLiteral("frmOwnSpecies"), shellHooks().makeOwnSpeciesWindow);
}

void frmMain::mnuUtilsSpots_Click()
{
    openSingle(QStringLiteral("frmSpots"), shellHooks().makeSpotsWindow);
}

void frmMain::mnuUtilsUnitsAndLanguage_Click()
{
    if (shellHooks().chooseUnitsAndLanguage)
        shellHooks().chooseUnitsAndLanguage(*this);
}

void frmMain::mnuUtilsFishInternalAnatomy_Click()
{
    openSingle(QStringLiteral("frmFishPic2"), [] { return new frmFishPic2; });
    cascade();
}

void frmMain::mnuHelpShowHelp_Click()
{
    HelpWindow::showHelpTopics();
}

void frmMain::mnuHelpCheckUpdates_Click()
{
    const QString viewer = ReadRegistryString(webViewerCommandKey, QString(), { 1, 0, 1, 0, 0, 0, 0 }, 0);
    const QString address = AppInfo::productPageAddress();
    // No viewer or no address: there is nothing to start, and nothing is shown.
    if (viewer.isEmpty() || address.isEmpty())
        return;
    // The viewer is taken whole as the program's name and the address as a separate argument, so
    // spaces in either split nothing. The started process goes on running after this program ends.
    QProcess::startDetached(viewer, { address });
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout::showAbout(this);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The children are closed first, so their own close handling runs before ShutDown. The event
    // is then accepted whatever the children did: one that refuses to close does not keep the
    // program open.
    m_workArea->closeAllSubWindows();
    ScreenPointer::normal();
    event->accept();
    ShutDown();
}
