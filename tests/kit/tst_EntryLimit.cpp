#include "EntryLimit.h"

#include <QLineEdit>
#include <QtTest>

class tst_EntryLimit : public QObject
{
    Q_OBJECT

private slots:
    void typingStopsAtTheLimit();
    void storedValueIsShownWholeAndNeverGrows();
};

void tst_EntryLimit::typingStopsAtTheLimit()
{
    QLineEdit box;
    setEntryLimit(&box, 5);
    QTest::keyClicks(&box, QStringLiteral("Bluegill"));
    QCOMPARE(box.text(), QStringLiteral("Blueg"));
}

void tst_EntryLimit::storedValueIsShownWholeAndNeverGrows()
{
    // GIVEN a box of 5 characters showing a stored value of 9
    QLineEdit box;
    setEntryLimit(&box, 5);
    showStoredText(&box, QStringLiteral("Mill Pond"));
    QCOMPARE(box.text(), QStringLiteral("Mill Pond"));

    // WHEN the user types at its end, then shortens it and types again
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("s"));
    QCOMPARE(box.text(), QStringLiteral("Mill Pond"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("xyz"));

    // THEN it never grows past what it was, and once emptied the entry limit holds again
    QCOMPARE(box.text(), QStringLiteral("Mill Po"));
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("Bluegill"));
    QCOMPARE(box.text(), QStringLiteral("Blueg"));
}

QTEST_MAIN(tst_EntryLimit)
#include "tst_EntryLimit.moc"
