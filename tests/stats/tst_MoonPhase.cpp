/*
 * Checks the computed moon phase and the Moon's angle from the Sun against published moments. Rows
 * of dates and expected phases feed one comparison, and a separate test looks at the raw angle
 * behind a new moon. The tests share no state, so they can run in any order.
 */
#include "MoonPhase.h"

#include <QDate>
#include <QtTest>

class tst_MoonPhase : public QObject
{
    Q_OBJECT

private slots:
    void phaseOfPublishedDates_data();
    void phaseOfPublishedDates();
    void elongationAtAPublishedNewMoon();
};

void tst_MoonPhase::phaseOfPublishedDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<MoonPhase>("phase");

    // Published phases (UTC). The days between them fall in the eighth of the cycle around each.
    QTest::newRow("new moon 2024-01-11 11:57") << QDate(2024, 1, 11) << MoonPhase::New;
    QTest::newRow("first quarter 2024-01-18 03:53") << QDate(2024, 1, 18) << MoonPhase::FirstQuarter;
    QTest::newRow("full moon 2024-01-25 17:54") << QDate(2024, 1, 25) << MoonPhase::Full;
    QTest::newRow("last quarter 2024-02-02 23:18") << QDate(2024, 2, 2) << MoonPhase::LastQuarter;
    QTest::newRow("new moon 2024-04-08 18:21, total solar eclipse") << QDate(2024, 4, 8) << MoonPhase::New;
    QTest::newRow("full moon 2024-09-18 02:34, lunar eclipse") << QDate(2024, 9, 18) << MoonPhase::Full;
    QTest::newRow("full moon 2024-12-15 09:02") << QDate(2024, 12, 15) << MoonPhase::Full;
    QTest::newRow("new moon 2019-01-06 01:28") << QDate(2019, 1, 6) << MoonPhase::New;
    QTest::newRow("full moon 2019-01-21 05:16") << QDate(2019, 1, 21) << MoonPhase::Full;
    // An eighth of the 29.5-day cycle is about 3.7 days, or 1.8 either side of the exact moment.
    // Three days on, the Moon has gained some 37 degrees, past the 22.5 where New ends.
    QTest::newRow("three days after a new moon") << QDate(2024, 1, 14) << MoonPhase::WaxingCrescent;
    QTest::newRow("three days after a first quarter") << QDate(2024, 1, 21) << MoonPhase::WaxingGibbous;
    QTest::newRow("four days after a full moon") << QDate(2024, 1, 29) << MoonPhase::WaningGibbous;
    QTest::newRow("three days before a new moon") << QDate(2024, 2, 6) << MoonPhase::WaningCrescent;
}

void tst_MoonPhase::phaseOfPublishedDates()
{
    QFETCH(QDate, date);
    QFETCH(MoonPhase, phase);
    // Compared by name, so a failure prints the two phases in words.
    QCOMPARE(moonPhaseName(moonPhaseOn(date)), moonPhaseName(phase));
}

void tst_MoonPhase::elongationAtAPublishedNewMoon()
{
    // 2024-01-11 at noon UTC is three minutes after the new moon: the Moon stands within a degree of the Sun.
    const double elongation = moonElongation(QDate(2024, 1, 11).toJulianDay());
    // The angle wraps at 360, so a moment just before new moon reads near 359.9 and one just after
    // near 0.1.
    QVERIFY2(elongation > 359.0 || elongation < 1.0, qPrintable(QString::number(elongation)));
}

QTEST_APPLESS_MAIN(tst_MoonPhase)
#include "tst_MoonPhase.moc"
