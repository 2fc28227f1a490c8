/*
 * Checks that the busy pointer lasts as long as the work it covers and is gone afterwards. step()
 * holds a BusyPointer, reports what ScreenPointer::isBusy() says meanwhile, and leaves in one of
 * three ways. The tests then ask Qt itself, through pointerIsNormal(), whether an override cursor
 * is left. That cursor belongs to the whole application, so cleanup() resets it between tests.
 */
#include "Pointer.h"

#include <QApplication>
#include <QtTest>

#include <stdexcept>

namespace {

enum class Way { ToTheEnd, EarlyReturn, Thrown };

// A step that may leave at any point; what it saw of the pointer while working is kept.
void step(Way way, bool *busyWhileWorking)
{
    // It needs a name: an unnamed object would be destroyed before the next line. As a local it is
    // destroyed on the return and on the throw alike.
    const BusyPointer busy;
    *busyWhileWorking = ScreenPointer::isBusy();
    if (way == Way::EarlyReturn)
        return;
    if (way == Way::Thrown)
        throw std::runtime_error("failed");
}

bool pointerIsNormal()
{
    // Qt stacks override cursors and gives null once the stack is empty, so one left at any depth
    // shows here.
    return QApplication::overrideCursor() == nullptr;
}

} // namespace

class tst_BusyPointer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyWayOutOfAStepSetsThePointerBack_data();
    void everyWayOutOfAStepSetsThePointerBack();
    void anInnerStepLeavesThePointerToTheOuterOne();
    void endingForAMessageGivesTheNormalPointerWhoeverMadeItBusy();
};

void tst_BusyPointer::cleanup()
{
    ScreenPointer::normal();
}

void tst_BusyPointer::everyWayOutOfAStepSetsThePointerBack_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("to the end") << Way::ToTheEnd;
    QTest::newRow("early return") << Way::EarlyReturn;
    QTest::newRow("thrown") << Way::Thrown;
}

void tst_BusyPointer::everyWayOutOfAStepSetsThePointerBack()
{
    QFETCH(Way, way);
    bool busyWhileWorking = false;
    try {
        step(way, &busyWhileWorking);
    } catch (const std::runtime_error &) {
        QCOMPARE(way, Way::Thrown);
    }
    QVERIFY(busyWhileWorking);
    QVERIFY(pointerIsNormal());
}

void tst_BusyPointer::anInnerStepLeavesThePointerToTheOuterOne()
{
    {
        const BusyPointer outer;
        bool innerBusy = false;
        step(Way::EarlyReturn, &innerBusy);
        QVERIFY(innerBusy);
        // The outer step is still working.
        QVERIFY(ScreenPointer::isBusy());
    }
    QVERIFY(pointerIsNormal());
}

void tst_BusyPointer::endingForAMessageGivesTheNormalPointerWhoeverMadeItBusy()
{
    {
        const BusyPointer outer;
        BusyPointer inner;
        inner.end();
        QVERIFY(pointerIsNormal());
        // A later step of the outer one has the hourglass again, and only while it works.
        bool laterBusy = false;
        step(Way::ToTheEnd, &laterBusy);
        QVERIFY(laterBusy);
        // outer is still alive here, so its being in scope must not bring the hourglass back.
        QVERIFY(pointerIsNormal());
    }
    QVERIFY(pointerIsNormal());
}

QTEST_MAIN(tst_BusyPointer)
#include "tst_BusyPointer.moc"
