/*
 * Checks reading the number out of a catch id and making the id that follows the largest record
 * number. Each slot runs once for every row its _data partner adds, fetching the columns by name,
 * so names and types must agree in both. Zero is a valid number, which leaves -1 to mean no id.
 */
#include "CatchId.h"

#include <QtTest>

class tst_CatchId : public QObject
{
    Q_OBJECT

private slots:
    void catchIdNumberReadsOnlyIdsTheProgramMakes_data();
    void catchIdNumberReadsOnlyIdsTheProgramMakes();
    void nextCatchIdFollowsTheLargestRecordNumber_data();
    void nextCatchIdFollowsTheLargestRecordNumber();
};

void tst_CatchId::catchIdNumberReadsOnlyIdsTheProgramMakes_data()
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

void tst_CatchId::catchIdNumberReadsOnlyIdsTheProgramMakes()
{
    QFETCH(QString, catchId);
    QFETCH(qint64, number);
    QCOMPARE(catchIdNumber(catchId), number);
}

void tst_CatchId::nextCatchIdFollowsTheLargestRecordNumber_data()
{
    QTest::addColumn<QVariant>("largest");
    QTest::addColumn<QString>("catchId");
    QTest::addColumn<qint64>("number");

    // A null largest value counts like zero, so numbering starts at C-1.
    QTest::newRow("empty table (null)") << QVariant() << QStringLiteral("C-1") << qint64(1);
    QTest::newRow("zero") << QVariant(qint64(0)) << QStringLiteral("C-1") << qint64(1);
    QTest::newRow("41") << QVariant(qint64(41)) << QStringLiteral("C-42") << qint64(42);
    // 5000000000 is above 4294967296, the count of 32-bit values, so a narrower integer on the way
    // would give a wrong id.
    QTest::newRow("beyond 32 bits") << QVariant(qint64(5000000000)) << QStringLiteral("C-5000000001")
                                    << qint64(5000000001);
}

void tst_CatchId::nextCatchIdFollowsTheLargestRecordNumber()
{
    QFETCH(QVariant, largest);
    QFETCH(QString, catchId);
    QFETCH(qint64, number);
    // No row expects -7, so the second comparison fails if catchIdAfter leaves its output argument
    // unset.
    qint64 handedBack = -7;
    QCOMPARE(catchIdAfter(largest, handedBack), catchId);
    QCOMPARE(handedBack, number);
}

QTEST_MAIN(tst_CatchId)
#include "tst_CatchId.moc"
