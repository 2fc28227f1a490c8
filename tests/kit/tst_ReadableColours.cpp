// Colours a window asks for stay as asked where they read well, and move just far enough where not.

#include "ReadableColours.h"

#include <QColor>
#include <QtTest>

class tst_ReadableColours : public QObject
{
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void aColourThatReadsIsKept_data();
    void aColourThatReadsIsKept();
    void aColourThatDoesNotReadKeepsItsHueAndReads_data();
    void aColourThatDoesNotReadKeepsItsHueAndReads();
};

void tst_ReadableColours::contrastIsMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
}

void tst_ReadableColours::contrastIsMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QCOMPARE(qRound(contrastRatio(first, second) * 100), qRound(ratio * 100));
}

void tst_ReadableColours::aColourThatReadsIsKept_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::newRow("caption blue on a light window") << QColor(0, 0, 255) << QColor(0xef, 0xef, 0xef);
    QTest::newRow("black on a light window") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef);
    QTest::newRow("black on bright green") << QColor(Qt::black) << QColor(0, 255, 0);
}

void tst_ReadableColours::aColourThatReadsIsKept()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QCOMPARE(readableOn(wanted, background), wanted);
}

void tst_ReadableColours::aColourThatDoesNotReadKeepsItsHueAndReads_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::newRow("caption blue on a dark window") << QColor(0, 0, 255) << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black on a dark window") << QColor(Qt::black) << QColor(0x35, 0x35, 0x35);
    QTest::newRow("dark red on black") << QColor(0xb0, 0, 0) << QColor(Qt::black);
    QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white);
}

void tst_ReadableColours::aColourThatDoesNotReadKeepsItsHueAndReads()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    const QColor made = readableOn(wanted, background);
    QVERIFY(contrastRatio(made, background) >= 4.5);
    QVERIFY(made != wanted);
    if (wanted.hsvHue() >= 0)
        QVERIFY(qAbs(made.hsvHue() - wanted.hsvHue()) <= 8);
}

QTEST_MAIN(tst_ReadableColours)
#include "tst_ReadableColours.moc"
