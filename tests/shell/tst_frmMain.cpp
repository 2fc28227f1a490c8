/*
 * Checks the main window through its menus, its load and its child windows, mostly by calling
 * Form_Load() and the ..._Click() methods directly. Part of what steers it lies outside the
 * window: shellHooks() can supply a child window, objFishbait holds the data object and
 * setFishbaitFactory() decides how one is made. init() clears the first two and cleanup() takes
 * the factory away, so that a test does not meet what another left behind. The tiling test uses a
 * bare MdiWorkArea, without the main window.
 */
#include "frmMain.h"

#include "MdiWorkArea.h"
#include "RuntimeError.h"
#include "ShellHooks.h"
#include "modGlobal.h"

#include "Fishbait.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuTreeIsAsDesigned();
    void loadSetsCaptionPicturesAndDataObject();
    void loadRetriesTheCreationOnce_data();
    void loadRetriesTheCreationOnce();
    void addNewCatchTwiceLeavesOneWindow();
    void windowMenuListsTheOpenWindows();
    void tilingSkipsMinimisedWindows();
    void theKeyboardGoesFromChildWindowToChildWindow_data();
    void theKeyboardGoesFromChildWindowToChildWindow();
};

namespace {

// Flattens the menus into lines that can be compared in one go: a line with object name and
// caption for each menu, then its items indented by two spaces, with separators as "-". Each entry
// of the bar must have a menu, as it is used without a check.
QStringList menuTree(QMenuBar *bar)
{
    QStringList lines;
    for (QAction *top : bar->actions()) {
        lines << top->menu()->objectName() + QLatin1Char(' ') + top->text();
        for (QAction *item : top->menu()->actions()) {
            QString line = item->isSeparator()
                ? QStringLiteral("  -")
                : QLatin1String("  ") + item->objectName() + QLatin1Char(' ') + item->text();
            // Asks the action for its own flag, so hidden items are found although the window is
            // not shown in menuTreeIsAsDesigned().
            if (!item->isVisible())
                line += QLatin1String(" (hidden)");
            // Separators are left out of the disabled mark. An item that is both hidden and
            // disabled gets both marks, in this order, as mnuReportsSpecies does in the expected
            // list.
            if (!item->isEnabled() && !item->isSeparator())
                line += QLatin1String(" (disabled)");
            lines << line;
        }
    }
    return lines;
}

} // namespace

void tst_frmMain::init()
{
    // The hook in addNewCatchTwiceLeavesOneWindow() captures that test's local counter by
    // reference. Left in place, a later test could call it after the counter is gone.
    shellHooks() = {};
    // Emptied so that a test finding objFishbait set knows that its own Form_Load() made it.
    objFishbait.reset();
}

void tst_frmMain::cleanup()
{
    // Runs after a failed test too. The factory in loadRetriesTheCreationOnce() refers to locals
    // of that test and must not be called once it has ended.
    frmMain::setFishbaitFactory(nullptr);
}

void tst_frmMain::menuTreeIsAsDesigned()
{
    frmMain window;
    // Order, captions, separators and marks are all compared, so a change to a menu of frmMain has
    // to be made here as well.
    const QStringList expected = {
        QStringLiteral("mnuFile &File"),
        QStringLiteral("  mnuFileAddTrip Add New Catch"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuFileFind &Find Catches..."),
        QStringLiteral("  -"),
        QStringLiteral("  mnuFileExport &Export Catches..."),
        QStringLiteral("  mnuFileImport &Import Catches..."),
        QStringLiteral("  mnuFileAttachPhotos A&ttach Photos from Folder..."),
        QStringLiteral("  -"),
        QStringLiteral("  mnuFileBackUp &Back Up Now"),
        QStringLiteral("  mnuFileRestore &Restore From Backup..."),
        QStringLiteral("  mnuFileSecondBackupFolder &Second Backup Folder..."),
        QStringLiteral("  -"),
        QStringLiteral("  mnuFileExit Exit"),
        QStringLiteral("mnuUtils &Utilities"),
        QStringLiteral("  mnuUtilsEditUserProfile Update Your Profile"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuUtilsFishAnatomy Fish - External Anatomy"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuUtilsFishInternalAnatomy Fish - Internal Anatomy"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuUtilsOwnSpecies Species of Your &Own..."),
        QStringLiteral("  mnuUtilsSpots S&pots..."),
        QStringLiteral("  -"),
        QStringLiteral("  mnuUtilsUnitsAndLanguage Units and &Language..."),
        QStringLiteral("mnuReports &Reports"),
        QStringLiteral("  mnuReportsCatchRecords Catch Records"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuReportsFreshwater Freshwater Catch Records"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuReportsSaltwater Saltwater Catch Records"),
        QStringLiteral("  - (hidden)"),
        QStringLiteral("  mnuReportsSpecies Species Catch Records (hidden) (disabled)"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuReportsStats &Statistics and Personal Bests..."),
        QStringLiteral("  -"),
        QStringLiteral("  mnuReportsCatchRecordsWithPhotos Catch Records with Photos"),
        QStringLiteral("mnuWindow &Window"),
        QStringLiteral("  mnuWindowCascade Cascade"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuWindowH Tile Horizontally"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuWindowV Tile Vertically"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuWindowArrangeIcons Arrange Icons"),
        QStringLiteral("mnuHelp &Help"),
        QStringLiteral("  mnuHelpShowHelp Creelix Help"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuHelpCheckUpdates Check For Updates"),
        QStringLiteral("  -"),
        QStringLiteral("  mnuHelpAbout About Creelix"),
    };
    QCOMPARE(menuTree(window.menuBar()), expected);
}

void tst_frmMain::loadSetsCaptionPicturesAndDataObject()
{
    TestProgramFolder folder;
    QVERIFY(QDir().mkpath(folder.path() + QLatin1String("/images")));
    // Lays just two pictures, which is enough for the icon and the "boat" background checked
    // below.
    for (const char *name : { "earth.svg", "boat.svg" })
        QVERIFY(QFile::copy(QStringLiteral(CREELIX_IMAGES "/") + QLatin1String(name),
            folder.path() + QLatin1String("/images/") + QLatin1String(name)));
    frmMain window;
    window.Form_Load();
    QCOMPARE(window.windowTitle(), QStringLiteral("Creelix  -  2.0"));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.workArea()->backgroundPicture(), QStringLiteral("boat"));
    QVERIFY(objFishbait);
}

void tst_frmMain::loadRetriesTheCreationOnce_data()
{
    // The three errors lead to the same outcome: the retry does not depend on which number was
    // thrown.
    QTest::addColumn<int>("firstError");
    QTest::newRow("object not set (91)") << 91;
    QTest::newRow("expected interface (430)") << 430;
    QTest::newRow("any other") << 5;
}

void tst_frmMain::loadRetriesTheCreationOnce()
{
    QFETCH(int, firstError);
    TestProgramFolder folder; // no pictures: icon and background each cost one more creation
    ScriptedMessageBoxes boxes;
    int creations = 0;
    frmMain::setFishbaitFactory([&]() -> std::unique_ptr<Fishbait> {
        // Calls 1 and 2 succeed, call 3 throws the row's error and call 4, the retry, succeeds.
        // The counter goes up before the comparison, so the failing call is counted as well and
        // the total is 4.
        if (++creations == 3)
            throw RuntimeError { firstError, QStringLiteral("first try fails") };
        return std::make_unique<Fishbait>();
    });
    frmMain window;
    window.Form_Load();
    QCOMPARE(creations, 4); // icon, picture, the step itself, its retry
    QVERIFY(objFishbait);
    QCOMPARE(window.windowTitle(), QStringLiteral("Creelix  -  2.0"));
    // An error made good by the retry leaves no trace: no message box, and no error log in the
    // program folder.
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!QFile::exists(folder.errorLogPath()));
}

void tst_frmMain::addNewCatchTwiceLeavesOneWindow()
{
    int made = 0;
    // Stands in for the real catch window and counts how often one is made. The object name lets
    // the test recognise it in the work area later.
    shellHooks().makeCatchWindow = [&] {
        ++made;
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("frmCatch"));
        window->setFixedSize(300, 200);
        return window;
    };
    frmMain window;
    window.resize(1000, 700);
    window.show();
    // Opens another child window first, so that the cascade has two windows whose positions can be
    // compared.
    window.mnuUtilsFishAnatomy_Click();
    window.mnuFileAddTrip_Click();
    window.mnuFileAddTrip_Click();
    // The second click must bring back the window already open instead of making another. The work
    // area then holds two: the anatomy window and this one.
    QCOMPARE(made, 1);
    QCOMPARE(window.workArea()->subWindowList().size(), 2);
    QCOMPARE(window.workArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmCatch"));
    // Cascaded: each window a step further in.
    const QList<QMdiSubWindow *> windows = window.workArea()->subWindowList(QMdiArea::CreationOrder);
    // In creation order, index 0 is the anatomy window and index 1 the catch window, which must
    // lie further right and further down.
    QVERIFY(windows.at(1)->pos().x() > windows.at(0)->pos().x());
    QVERIFY(windows.at(1)->pos().y() > windows.at(0)->pos().y());
}

void tst_frmMain::windowMenuListsTheOpenWindows()
{
    frmMain window;
    window.show();
    window.mnuUtilsFishAnatomy_Click();
    window.mnuUtilsFishInternalAnatomy_Click();
    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("mnuWindow"));
    // The menu is not opened on screen, so the signal that comes before opening is sent by hand;
    // the window entries are read after it.
    emit menu->aboutToShow();
    QStringList listed;
    for (QAction *action : menu->actions()) {
        // The fixed entries, such as "Cascade" and "Arrange Icons", have no leading "&". The
        // window entries begin with "&1 ", "&2 " and so on, which picks them out.
        if (action->text().startsWith(QLatin1Char('&')))
            listed << action->text();
    }
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed.at(0).startsWith(QLatin1String("&1 ")));
    QVERIFY(listed.at(1).startsWith(QLatin1String("&2 ")));
}

void tst_frmMain::tilingSkipsMinimisedWindows()
{
    MdiWorkArea area;
    area.resize(900, 600);
    area.show();
    QList<QMdiSubWindow *> windows;
    for (int i = 0; i < 3; ++i) {
        windows << area.addSubWindow(new QWidget);
        windows.last()->show();
    }
    // The middle one of three is minimised, so that tiling has to close the gap between the first
    // and the last.
    windows.at(1)->showMinimized();

    area.tileVertically();
    // Divided by two, not three, as the minimised window gets no share. With a viewport 900 wide,
    // window 0 covers x from 0 to 449 and window 2 starts at 450.
    const int width = area.viewport()->width() / 2;
    QCOMPARE(windows.at(0)->geometry(), QRect(0, 0, width, area.viewport()->height()));
    QCOMPARE(windows.at(2)->geometry(), QRect(width, 0, width, area.viewport()->height()));

    area.tileHorizontally();
    // Now the two share the height. With a viewport 600 high, window 2 starts at y = 300 and has
    // the full width.
    const int height = area.viewport()->height() / 2;
    QCOMPARE(windows.at(2)->geometry(), QRect(0, height, area.viewport()->width(), height));

    area.arrangeIcons();
    QCOMPARE(windows.at(1)->pos().x(), 0);
    // QRect::bottom() is top + height - 1, the last row inside the rectangle. In a viewport 600
    // high, a window resting on the lower edge has its bottom at 599.
    QCOMPARE(windows.at(1)->geometry().bottom(), area.viewport()->height() - 1);
}

void tst_frmMain::theKeyboardGoesFromChildWindowToChildWindow_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Ctrl+F6") << QKeyCombination(Qt::ControlModifier, Qt::Key_F6);
    QTest::newRow("Ctrl+Shift+F6") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F6);
    QTest::newRow("Ctrl+Tab") << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab);
}

void tst_frmMain::theKeyboardGoesFromChildWindowToChildWindow()
{
    QFETCH(QKeyCombination, key);
    frmMain window;
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    // Keyboard focus depends on the window being active, and the window system may grant that
    // later than the call, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.mnuUtilsFishAnatomy_Click();
    window.mnuUtilsFishInternalAnatomy_Click();
    QMdiSubWindow *before = window.workArea()->activeSubWindow();
    QVERIFY(before != nullptr);

    // Sends the key where a real one would go, to the widget with the focus, or to the active
    // frame if none has it. The focus is looked up again for the release below, as the key press
    // may have moved it.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : before, key.key(),
        key.keyboardModifiers());
    if (key.key() == Qt::Key_Tab) // the work area switches when Ctrl is let go
        QTest::keyRelease(
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : before, Qt::Key_Control);

    // Waits and tries again, since the switch may come only after further events are handled.
    QTRY_VERIFY(window.workArea()->activeSubWindow() != before);
    // Null also differs from the window before, so the line above would pass with no window active
    // at all. With two windows open, going forwards or backwards leads to the same other one, so
    // the rows need no expected target.
    QVERIFY(window.workArea()->activeSubWindow() != nullptr);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
