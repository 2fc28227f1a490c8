/*
 * Checks that catchIdNumber gives the number after "C-", and -1 for a text that is not such an ID;
 * QtTest runs the test function once for each row its _data twin adds.
 */
#include "CatchId.h"

#include <QtTest>

class tst_CatchId : public QObject
{
    Q_OBJECT

private slots:
    void catchIdNumberReadsOnlyIdsTheProgramMakes_data();
    void catchIdNumberReadsOnlyIdsTheProgramMakes();
};

void tst_CatchId::catchIdNumberReadsOnlyIdsTheProgramMakes_data()
{
    QTest::addColumn<QString>("catchId");
    QTest::addColumn<qint64>("number");

    QTest::newRow("C-9") << QStringLiteral("C-9") << qint64(9);
    QTest::newRow("C-10") << QStringLiteral("C-10") << qint64(10);
    // 0 is a number an ID may carry, so a refused text is told by -1, not by 0.
    QTest::newRow("C-0") << QStringLiteral("C-0") << qint64(0);
    QTest::newRow("no number") << QStringLiteral("C-") << qint64(-1);
    QTest::newRow("lower case") << QStringLiteral("c-5") << qint64(-1);
    QTest::newRow("trailing letter") << QStringLiteral("C-5a") << qint64(-1);
    QTest::newRow("other prefix") << QStringLiteral("X-1") << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void tst_CatchId::catchIdNumberReadsOnlyIdsTheProgramMakes()
{
    QFETCH(QString, catchId);
    QFETCH(qint64, number);
    QCOMPARE(catchIdNumber(catchId), number);
}

QTEST_MAIN(tst_CatchId)
#include "tst_CatchId.moc"
