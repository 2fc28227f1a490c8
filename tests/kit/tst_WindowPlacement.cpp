/*
 * Checks that a window returns to its saved place, moved inside the visible area where needed.
 * placedInside() is tested as plain arithmetic; the other tests store a rectangle under
 * "test/geometry", hand the window to keep() with the name "test" and then show it. The setting
 * has to be there before the window is shown, and closing the window writes the new place back.
 */
#include "WindowPlacement.h"

#include "UserSettings.h"

#include "TestProgramFolder.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void aSavedPlaceIsMovedInsideTheArea_data();
    void aSavedPlaceIsMovedInsideTheArea();
    void aWindowSavedOffTheScreenComesBackInside();
    void aWindowInTheWorkAreaComesBackWhereItWasOrInside_data();
    void aWindowInTheWorkAreaComesBackWhereItWasOrInside();
};

void tst_WindowPlacement::aSavedPlaceIsMovedInsideTheArea_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("expected");

    // The area is (100, 50) to (899, 649).
    QTest::newRow("inside stays") << QRect(200, 100, 300, 200) << QRect(200, 100, 300, 200);
    // The last column is 600 + 300 - 1 = 899 and the last row 450 + 200 - 1 = 649, exactly the
    // area's own.
    QTest::newRow("on the last pixel stays") << QRect(600, 450, 300, 200) << QRect(600, 450, 300, 200);
    QTest::newRow("one pixel over comes back") << QRect(601, 451, 300, 200) << QRect(600, 450, 300, 200);
    QTest::newRow("far right and below") << QRect(5000, 4000, 300, 200) << QRect(600, 450, 300, 200);
    QTest::newRow("left and above") << QRect(-900, -20, 300, 200) << QRect(100, 50, 300, 200);
    // Too large to be moved in, so it is cut to the area's 800 by 600 and put in its top left
    // corner.
    QTest::newRow("larger than the area") << QRect(0, 0, 2000, 900) << QRect(100, 50, 800, 600);
    // A null rectangle stays null instead of being moved to the corner, so "nothing saved" can
    // still be told apart.
    QTest::newRow("nothing saved") << QRect() << QRect();
}

void tst_WindowPlacement::aSavedPlaceIsMovedInsideTheArea()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, expected);
    QCOMPARE(WindowPlacement::placedInside(saved, QRect(100, 50, 800, 600)), expected);
}

void tst_WindowPlacement::aWindowSavedOffTheScreenComesBackInside()
{
    TestProgramFolder folder;
    // As left on a second screen that is gone now.
    UserSettings::setValue(QStringLiteral("test/geometry"), QRect(6000, 3000, 320, 240));
    QWidget window;
    WindowPlacement::keep(window, QStringLiteral("test"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The window system may place the window a little after it is exposed, hence the retry; the
    // message gives the position if it never fits.
    QTRY_VERIFY2(screen.contains(window.frameGeometry()),
        qPrintable(
            QStringLiteral("%1,%2 on %3x%4").arg(window.x()).arg(window.y()).arg(screen.width()).arg(screen.height())));
    QCOMPARE(window.frameGeometry().size(), QSize(320, 240));

    // Where the user leaves it is kept when it closes.
    window.move(screen.topLeft() + QPoint(40, 30));
    window.close();
    QCOMPARE(UserSettings::value(QStringLiteral("test/geometry")).toRect(),
        QRect(screen.topLeft() + QPoint(40, 30), QSize(320, 240)));
}

void tst_WindowPlacement::aWindowInTheWorkAreaComesBackWhereItWasOrInside_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("where it was") << QRect(50, 40, 300, 200) << QRect(50, 40, 300, 200);
    // An empty rectangle: in the work area's bottom right corner.
    QTest::newRow("off the work area") << QRect(2000, 1500, 300, 200) << QRect();
}

void tst_WindowPlacement::aWindowInTheWorkAreaComesBackWhereItWasOrInside()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, expected);
    TestProgramFolder folder;
    UserSettings::setValue(QStringLiteral("test/geometry"), saved);
    QMdiArea workArea;
    workArea.resize(600, 400);
    workArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workArea));
    auto *window = new QWidget;
    // keep() gets the content widget before it has a frame, yet the place checked below is that of
    // the sub-window around it.
    WindowPlacement::keep(*window, QStringLiteral("test"));
    QMdiSubWindow *frame = workArea.addSubWindow(window);

    frame->show();

    const QRect inside = workArea.viewport()->rect();
    // The corner is known only once the work area has its size. bottomRight() is the last pixel
    // inside, so a 300 by 200 window starts 299 and 199 before it: in a 600 by 400 viewport at
    // (300, 200).
    if (expected.isNull())
        expected = QRect(inside.bottomRight() - QPoint(299, 199), QSize(300, 200));
    QTRY_COMPARE(frame->geometry(), expected);
    QVERIFY(inside.contains(frame->geometry()));
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
