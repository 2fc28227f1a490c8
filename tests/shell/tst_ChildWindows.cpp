// The main window with the real child windows in its work area: whose access keys win, and how the
// menus and the stacking of windows behave after a question box.

#include "frmMain.h"

#include "MdiWorkArea.h"
#include "ReportActions.h"
#include "ShellHooks.h"
#include "FoundCatchesModel.h"
#include "frmCatch.h"
#include "frmFind.h"
#include "frmImport.h"
#include "modGlobal.h"

#include "Fishbait.h"

#include "CatchFixtures.h"
#include "ScriptedMessageBoxes.h"
#include "RealMessageBoxes.h"
#include "TestProgramFolder.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWizard>
#include <QtTest>

using namespace WindowDriver;

class tst_ChildWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void accessKeyOfTheActiveChildWinsOverTheMenuBar();
    void menuBarStaysReachableWithF10();
    void menusAndStackingBehaveAfterAQuestionBox();
    void theMainWindowIsActiveAgainAfterAModalWindow();
    void foundCatchOpensInTheCatchWindowAndAnUpdateThereRefreshesTheFind_data();
    void foundCatchOpensInTheCatchWindowAndAnUpdateThereRefreshesTheFind();
};

namespace {

QMenu *menu(const frmMain &window, const char *name)
{
    return control<QMenu>(window, QLatin1String(name));
}

// Opens the catch window the way "Add New Catch" does, in a shown and active main window.
frmCatch *openCatchWindow(frmMain &window)
{
    window.resize(1280, 900);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the main window never became active");
    window.mnuFileAddTrip_Click();
    auto *catchWindow = window.findChild<frmCatch *>();
    if (catchWindow == nullptr)
        qFatal("no catch window");
    QTest::qWait(50); // the work area activates the new window once the menu's focus hand-back is done
    return catchWindow;
}

void clickRow(const frmCatch &catchWindow, int row)
{
    auto *list = control<QTableView>(catchWindow, QStringLiteral("lvCatch"));
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Answers the next real message box with a click on `button`, as a user would.
void clickInNextBox(QMessageBox::StandardButton button)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll->deleteLater();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
    poll->start(20);
}

QMdiSubWindow *topmostChild(const frmMain &window)
{
    const QList<QMdiSubWindow *> stack = window.workArea()->subWindowList(QMdiArea::StackingOrder);
    return stack.isEmpty() ? nullptr : stack.last();
}

} // namespace

void tst_ChildWindows::init()
{
    shellHooks() = {};
    shellHooks().makeCatchWindow = [] { return new frmCatch; };
    shellHooks().runReport = [](ReportKind kind, ChildWindowHost &host) { runReportAction(kind, host); };
    objFishbait.reset();
}

void tst_ChildWindows::accessKeyOfTheActiveChildWinsOverTheMenuBar()
{
    // GIVEN the catch window over the main window, a record loaded into its update panel
    TestProgramFolder folder;
    CatchFixtures::insertCatch(folder, 1);
    ScriptedMessageBoxes boxes;
    frmMain window;
    frmCatch *catchWindow = openCatchWindow(window);
    clickRow(*catchWindow, 0);
    QCOMPARE(txtEdit(*catchWindow, 0)->text(), QStringLiteral("Mill Pond"));

    // WHEN Alt+U is pressed: the Update button's key, and the Utilities menu's
    boxes.answer(MessageAnswer::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);

    // THEN the button fires and the menu stays shut
    QTRY_COMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().title, QStringLiteral("Record Updated Successfully"));
    QVERIFY(!menu(window, "mnuUtils")->isVisible());
}

void tst_ChildWindows::menuBarStaysReachableWithF10()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmMain window;
    frmCatch *catchWindow = openCatchWindow(window);
    txtAdd(*catchWindow, 0)->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);

    QTRY_VERIFY(menu(window, "mnuFile")->isVisible());
    QTest::keyClick(menu(window, "mnuFile"), Qt::Key_Escape);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_ChildWindows::menusAndStackingBehaveAfterAQuestionBox()
{
    // GIVEN the catch window with a valid catch typed in, notes included, and the focus in the notes
    TestProgramFolder folder;
    // The report needs its icon, and reads the database relative to the program folder.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("images")));
    QVERIFY(
        QFile::copy(QStringLiteral(CREELIX_IMAGES "/earth.svg"), folder.path() + QLatin1String("/images/earth.svg")));
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    RealMessageBoxes realBoxes;
    installMessageBoxService(&realBoxes);
    const auto takeAwayBoxes = qScopeGuard([] { installMessageBoxService(nullptr); });
    frmMain window;
    frmCatch *catchWindow = openCatchWindow(window);
    fillValidAdd(*catchWindow, QStringLiteral("Mill Pond"), QStringLiteral("Near the dam"));
    QTextEdit *notes = rtBoxAdd(*catchWindow);
    notes->setFocus();
    QTRY_VERIFY(notes->hasFocus());

    // WHEN it is saved and the real question box is answered Yes, to add another
    clickInNextBox(QMessageBox::Yes);
    QTest::keyClick(notes, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("1"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_VERIFY(catchWindow->isVisible());

    // THEN the menu bar's access keys open their menus rather than typing into the notes
    // Activation comes back through the window system, a moment after the box has gone.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(menu(window, "mnuReports")->isVisible());
    QCOMPARE(notes->toPlainText(), QString());
    QTest::keyClick(menu(window, "mnuReports"), Qt::Key_Escape);
    QTRY_VERIFY(!menu(window, "mnuReports")->isVisible());

    // AND a report chosen with the mouse opens in front of the catch window
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu(window, "mnuReports")->menuAction()).center());
    QMenu *reports = menu(window, "mnuReports");
    QTRY_VERIFY(reports->isVisible());
    QAction *catchRecords = reports->findChild<QAction *>(QStringLiteral("mnuReportsCatchRecords"));
    QVERIFY(catchRecords != nullptr);
    QTest::mouseClick(reports, Qt::LeftButton, {}, reports->actionGeometry(catchRecords).center());
    QTRY_VERIFY(window.workArea()->subWindowList().size() == 2);
    QTRY_VERIFY(topmostChild(window) != nullptr && topmostChild(window)->widget() != catchWindow);
    QTest::qWait(100);
    QVERIFY(topmostChild(window)->widget() != catchWindow);
    QVERIFY(window.workArea()->activeSubWindow() == topmostChild(window));
}

void tst_ChildWindows::theMainWindowIsActiveAgainAfterAModalWindow()
{
    TestProgramFolder folder;
    shellHooks().importCatches = importCatches;
    frmMain window;
    openCatchWindow(window);

    // WHEN Import Catches is opened and cancelled
    auto *poll = new QTimer;
    connect(poll, &QTimer::timeout, poll, [poll] {
        auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
        if (wizard == nullptr || !wizard->isVisible())
            return;
        poll->deleteLater();
        wizard->reject();
    });
    poll->start(20);
    window.mnuFileImport_Click();

    // THEN the main window has the activation back, so what opens next opens in front
    QTRY_VERIFY(QApplication::activeWindow() == &window);
}

void tst_ChildWindows::foundCatchOpensInTheCatchWindowAndAnUpdateThereRefreshesTheFind_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("catchWindowOpen");
    QTest::newRow("double-click") << false << false;
    QTest::newRow("Enter") << true << false;
    QTest::newRow("double-click, the catch window open behind") << false << true;
    QTest::newRow("Enter, the catch window open behind") << true << true;
}

void tst_ChildWindows::foundCatchOpensInTheCatchWindowAndAnUpdateThereRefreshesTheFind()
{
    QFETCH(bool, byEnter);
    QFETCH(bool, catchWindowOpen);
    // GIVEN two catches and the Find window, wired to the catch window as the program wires it
    TestProgramFolder folder;
    CatchFixtures::insertCatch(folder, 1);
    CatchFixtures::insertCatch(folder, 2, { { QStringLiteral("Location"), QStringLiteral("'Bass Lake'") } });
    ScriptedMessageBoxes boxes;
    frmMain window;
    shellHooks().makeFindWindow = [] { return new frmFind; };
    shellHooks().openCatchRecord = [&window](const QString &catchId) {
        if (auto *catchWindow = qobject_cast<frmCatch *>(window.openCatchWindow()))
            catchWindow->showCatchRecord(catchId);
    };
    if (catchWindowOpen)
        openCatchWindow(window);
    window.resize(1280, 900);
    window.show();
    window.mnuFileFind_Click();
    auto *find = window.findChild<frmFind *>();
    QVERIFY(find != nullptr);
    control<QLineEdit>(*find, QStringLiteral("txtSearch"))->setText(QStringLiteral("bass"));
    QTRY_COMPARE(find->found()->catchIds(), QStringList { QStringLiteral("C-2") });

    // WHEN the found catch is double-clicked, or chosen and Enter pressed
    auto *list = control<QTableView>(*find, QStringLiteral("lvFound"));
    const QPoint cell = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    if (byEnter)
        QTest::keyClick(list, Qt::Key_Return);
    else
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);

    // THEN it is loaded in the catch window's update panel, in front, with the focus there
    auto *catchWindow = window.findChild<frmCatch *>();
    QVERIFY(catchWindow != nullptr);
    QCOMPARE(control<QLabel>(*catchWindow, QStringLiteral("lblID"))->text(), QStringLiteral("C-2"));
    QCOMPARE(txtEdit(*catchWindow, 0)->text(), QStringLiteral("Bass Lake"));
    QTest::qWait(50);
    QCOMPARE(window.findChild<QMdiArea *>()->activeSubWindow()->widget(), catchWindow);
    QCOMPARE(QApplication::focusWidget(), txtEdit(*catchWindow, 0));

    // AND an update there shows in the found catches at once
    txtEdit(*catchWindow, 0)->setText(QStringLiteral("Pike Lake"));
    boxes.answer(MessageAnswer::Yes);
    control<QPushButton>(*catchWindow, QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(find->found()->catchIds(), QStringList());
    QVERIFY(find->summary().startsWith(QStringLiteral("0 of 2 catches")));
}

QTEST_MAIN(tst_ChildWindows)
#include "tst_ChildWindows.moc"
