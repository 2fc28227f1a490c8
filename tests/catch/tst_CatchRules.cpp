#include "CatchRules.h"

#include <QVariant>
#include <QtTest>

class tst_CatchRules : public QObject
{
    Q_OBJECT

private slots:
    void numericBoxTextBecomesA16BitWholeNumber_data();
    void numericBoxTextBecomesA16BitWholeNumber();
    void nextCatchIdFollowsTheLargestRecordNumber_data();
    void nextCatchIdFollowsTheLargestRecordNumber();
    void catchIdNumberReadsOnlyIdsTheProgramMakes_data();
    void catchIdNumberReadsOnlyIdsTheProgramMakes();
};

void tst_CatchRules::numericBoxTextBecomesA16BitWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("whole") << QStringLiteral("7") << 7;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("half to even, down") << QStringLiteral("2.5") << 2;
    QTest::newRow("half to even, up") << QStringLiteral("3.5") << 4;
    QTest::newRow("half to even, zero") << QStringLiteral("0.5") << 0;
    QTest::newRow("negative half to even") << QStringLiteral("-2.5") << -2;
    QTest::newRow("negative half up") << QStringLiteral("-3.5") << -4;
    QTest::newRow("just above a half") << QStringLiteral("2.51") << 3;
    QTest::newRow("above a half beyond double precision") << QStringLiteral("0.50000000000000001") << 1;
    QTest::newRow("just below a half") << QStringLiteral("2.4999") << 2;
    QTest::newRow("fraction only") << QStringLiteral(".6") << 1;
    QTest::newRow("trailing point") << QStringLiteral("5.") << 5;
    QTest::newRow("plus sign") << QStringLiteral("+12") << 12;
    QTest::newRow("minus sign") << QStringLiteral("-5") << -5;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("largest") << QStringLiteral("32767") << 32767;
    QTest::newRow("smallest") << QStringLiteral("-32768") << -32768;
    QTest::newRow("one above the range") << QStringLiteral("32768") << 0;
    QTest::newRow("one below the range") << QStringLiteral("-32769") << 0;
    QTest::newRow("rounds out of the range") << QStringLiteral("32767.5") << 0;
    QTest::newRow("rounds to the smallest") << QStringLiteral("-32768.5") << -32768;
    QTest::newRow("far out of range") << QStringLiteral("70000") << 0;
    QTest::newRow("twenty digits") << QStringLiteral("99999999999999999999") << 0;
    QTest::newRow("letters") << QStringLiteral("ten") << 0;
    QTest::newRow("number then letters") << QStringLiteral("12lb") << 0;
    QTest::newRow("exponent is not a plain number") << QStringLiteral("1e3") << 0;
    QTest::newRow("thousands separator") << QStringLiteral("1,000") << 0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << 0;
    QTest::newRow("other script digits") << QStringLiteral("\u0663") << 0;
    QTest::newRow("blanks around") << QStringLiteral(" 42 ") << 42;
}

void tst_CatchRules::numericBoxTextBecomesA16BitWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(int(textToInteger(text)), number);
}

void tst_CatchRules::nextCatchIdFollowsTheLargestRecordNumber_data()
{
    QTest::addColumn<QVariant>("largest");
    QTest::addColumn<QString>("catchId");
    QTest::addColumn<qint64>("number");

    QTest::newRow("empty table (null)") << QVariant() << QStringLiteral("C-1") << qint64(1);
    QTest::newRow("zero") << QVariant(qint64(0)) << QStringLiteral("C-1") << qint64(1);
    QTest::newRow("41") << QVariant(qint64(41)) << QStringLiteral("C-42") << qint64(42);
    QTest::newRow("beyond 32 bits") << QVariant(qint64(5000000000)) << QStringLiteral("C-5000000001")
                                    << qint64(5000000001);
}

void tst_CatchRules::nextCatchIdFollowsTheLargestRecordNumber()
{
    QFETCH(QVariant, largest);
    QFETCH(QString, catchId);
    QFETCH(qint64, number);
    qint64 handedBack = -7;
    QCOMPARE(catchIdAfter(largest, handedBack), catchId);
    QCOMPARE(handedBack, number);
}

void tst_CatchRules::catchIdNumberReadsOnlyIdsTheProgramMakes_data()
{
    QTest::addColumn<QString>("catchId");
    QTest::addColumn<qint64>("number");

    QTest::newRow("C-9") << QStringLiteral("C-9") << qint64(9);
    QTest::newRow("C-10") << QStringLiteral("C-10") << qint64(10);
    QTest::newRow("C-0") << QStringLiteral("C-0") << qint64(0);
    QTest::newRow("no number") << QStringLiteral("C-") << qint64(-1);
    QTest::newRow("lower case") << QStringLiteral("c-5") << qint64(-1);
    QTest::newRow("trailing letter") << QStringLiteral("C-5a") << qint64(-1);
    QTest::newRow("other prefix") << QStringLiteral("X-1") << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void tst_CatchRules::catchIdNumberReadsOnlyIdsTheProgramMakes()
{
    QFETCH(QString, catchId);
    QFETCH(qint64, number);
    QCOMPARE(catchIdNumber(catchId), number);
}

QTEST_GUILESS_MAIN(tst_CatchRules)
#include "tst_CatchRules.moc"
