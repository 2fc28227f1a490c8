#include "ProfileTesting.h"

#include "Fishbait.h"
#include "ScriptedMessageBoxes.h"
#include "modGlobal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace ProfileTesting;

class tst_frmAddOwner : public QObject
{
    Q_OBJECT

private slots:
    void standsAloneCentredWithItsNote();
    void savingStoresTheProfileAndReturnsToStartUp();
    void leavingWithoutAProfileEndsTheProgram_data();
    void leavingWithoutAProfileEndsTheProgram();
    void escapeKeepsTheWindowAndWhatWasTyped();
};

namespace {

enum class Leave { ExitClicked, AltX, Closed };

// Runs what happens in a child process and gives its exit status, or -1 when it did not end.
int exitStatusOf(const std::function<void()> &inChild)
{
    const pid_t child = fork();
    if (child == 0) {
        inChild();
        std::_Exit(3); // still running: nothing ended the program
    }
    if (child < 0)
        return -1;
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 30000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

void tst_frmAddOwner::standsAloneCentredWithItsNote()
{
    TestProgramFolder folder;
    frmAddOwner form;

    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint)); // no border, no title bar
    QCOMPARE(form.windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(form.isModal());
    QCOMPARE(form.size(), QSize(370, 274));
    QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label12"))->text(), QStringLiteral("User Profile"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
        QStringLiteral("This only needs to be done on first use"));
}

void tst_frmAddOwner::savingStoresTheProfileAndReturnsToStartUp()
{
    // GIVEN a first start: no profile, and the main window's data object already made
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    objFishbait = std::make_unique<Fishbait>();
    const Fishbait *mainWindowsObject = objFishbait.get();
    strFullName.clear();

    // WHEN start-up shows the window and the user types a profile, the e-mail left out, and saves
    frmAddOwner form;
    QVERIFY(objFishbait != nullptr && objFishbait.get() != mainWindowsObject); // its own, fresh one
    boxes.answer(MessageAnswer::Ok);
    QTimer::singleShot(0, &form, [&form] {
        fill(form,
            { QStringLiteral(" Lee "), QStringLiteral("Ann "), QStringLiteral("12 Main St"), QStringLiteral("Dover"),
                QStringLiteral("DE"), QStringLiteral("19901"), QString() });
        QTest::mouseClick(button(form, "cmdSave"), Qt::LeftButton);
    });
    QTimer::singleShot(20000, &form, [&form] { form.done(99); }); // a save that never hands back control
    const int result = form.exec();

    // THEN control returns to start-up with the profile stored and the full name known
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[Record Saved Successfully|exclamation|ok|default ok] Profile Information Saved! "));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblOwner")), QStringLiteral("1"));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT OwnerID || '|' || FullName || '|' || LName || '|' || FName || '|' "
                                          "|| Address || '|' || City || '|' || State || '|' || Zip || '|' || "
                                          "quote(Email) || '|' || quote(ModDate) FROM tblOwner")),
        QStringLiteral("Lee - 431|Ann Lee|Lee|Ann|12 Main St|Dover|DE|19901|''|NULL"));
    QCOMPARE(strFullName, QStringLiteral("Ann Lee"));
}

void tst_frmAddOwner::leavingWithoutAProfileEndsTheProgram_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::newRow("eXit clicked") << Leave::ExitClicked;
    QTest::newRow("Alt+X") << Leave::AltX;
    QTest::newRow("window closed") << Leave::Closed;
}

void tst_frmAddOwner::leavingWithoutAProfileEndsTheProgram()
{
    QFETCH(Leave, leave);

    // GIVEN the window with a complete profile typed in but not saved
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes; // a box in the child would otherwise wait for a click forever

    // WHEN the user leaves it
    const int status = exitStatusOf([leave] {
        frmAddOwner form;
        fill(form, annLee());
        showActive(form);
        switch (leave) {
        case Leave::ExitClicked:
            QTest::mouseClick(button(form, "cmdExit"), Qt::LeftButton);
            break;
        case Leave::AltX:
            QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
            break;
        case Leave::Closed:
            form.close();
            break;
        }
        QTest::qWait(2000); // a mnemonic presses its button only after a short flash
    });

    // THEN the program ends at once and normally, and no profile is stored
    QCOMPARE(status, 0);
    QCOMPARE(ownerTable(folder), QStringLiteral("0: "));
}

void tst_frmAddOwner::escapeKeepsTheWindowAndWhatWasTyped()
{
    // GIVEN the window with a profile typed in
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const int status = exitStatusOf([] {
        frmAddOwner form;
        fill(form, annLee());
        showActive(form);

        // WHEN Esc is pressed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(200);

        // THEN the window stays open with what was typed, and the program goes on
        std::_Exit(form.isVisible() && boxTexts(form) == annLee() ? 4 : 5);
    });
    QCOMPARE(status, 4);
    QCOMPARE(ownerTable(folder), QStringLiteral("0: "));
}

QTEST_MAIN(tst_frmAddOwner)
#include "tst_frmAddOwner.moc"
