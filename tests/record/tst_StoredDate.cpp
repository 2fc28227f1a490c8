/*
 * Checks the conversion between stored date text and date-times in both directions, one table row
 * at a time. Reading goes through readStoredDate and readStoredMoment, which have to agree on
 * which text counts as a moment. Writing goes through two forms of storedDateText, and what they
 * write has to read back as the same UTC date-time.
 */
#include "StoredDate.h"

#include <QtTest>

class tst_StoredDate : public QObject
{
    Q_OBJECT

private slots:
    void storedTextIsReadOnlyWhenItNamesARealMoment_data();
    void storedTextIsReadOnlyWhenItNamesARealMoment();
    void writtenDatesReadBackTheSame_data();
    void writtenDatesReadBackTheSame();
};

void tst_StoredDate::storedTextIsReadOnlyWhenItNamesARealMoment_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("moment");

    // Built in UTC so the expected moments don't shift with the machine's time zone; a day alone
    // expects 00:00:00.
    const auto at = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
    };
    QTest::newRow("day") << "2024-06-15" << at(2024, 6, 15);
    QTest::newRow("day and time") << "2024-06-15 07:45:30" << at(2024, 6, 15, 7, 45, 30);
    QTest::newRow("last second") << "2024-06-15 23:59:59" << at(2024, 6, 15, 23, 59, 59);
    QTest::newRow("ISO T") << "2024-06-15T23:59:59" << QDateTime();
    QTest::newRow("leap day") << "2024-02-29" << at(2024, 2, 29);
    QTest::newRow("no leap day") << "2023-02-29" << QDateTime();
    QTest::newRow("month 13") << "2024-13-01" << QDateTime();
    QTest::newRow("day 0") << "2024-06-00" << QDateTime();
    QTest::newRow("year 0") << "0000-06-15" << QDateTime();
    QTest::newRow("hour 24") << "2024-06-15 24:00:00" << QDateTime();
    // Ten characters with both later dashes in place, so checking length and dashes alone would
    // let it through.
    QTest::newRow("minus sign in year") << "-024-06-15" << QDateTime();
    QTest::newRow("slashes") << "2024/06/15" << QDateTime();
    QTest::newRow("short") << "2024-6-15" << QDateTime();
    QTest::newRow("minutes only") << "2024-06-15 07:45" << QDateTime();
    QTest::newRow("other separator") << "2024-06-15x07:45:30" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void tst_StoredDate::storedTextIsReadOnlyWhenItNamesARealMoment()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, moment);
    // For refused text both sides are invalid date-times, which compare equal.
    QCOMPARE(readStoredDate(stored), moment);
    const std::optional<StoredMoment> read = readStoredMoment(stored);
    QCOMPARE(read.has_value(), moment.isValid());
    // 2024-06-15 07:45:30 must give the key 20240615074530, fourteen digits and so too long for 32
    // bits.
    if (read)
        QCOMPARE(read->sortKey(), moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong());
}

void tst_StoredDate::writtenDatesReadBackTheSame_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("stored");

    QTest::newRow("no time") << QDate(2024, 6, 15) << QTime() << "2024-06-15";
    // Same text as the row above: a stored midnight can't be told from a day without a time.
    QTest::newRow("midnight is the day alone") << QDate(2024, 6, 15) << QTime(0, 0) << "2024-06-15";
    QTest::newRow("time") << QDate(1999, 12, 31) << QTime(23, 5, 9) << "1999-12-31 23:05:09";
    QTest::newRow("no day") << QDate() << QTime(8, 0) << "";
}

void tst_StoredDate::writtenDatesReadBackTheSame()
{
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(QString, stored);
    QCOMPARE(storedDateText(day, time), stored);
    QCOMPARE(storedDateText(QDateTime(day, time.isValid() ? time : QTime(0, 0), Qt::UTC)), stored);
    // Without a day the stored text is empty and there is no moment to read back.
    if (day.isValid())
        QCOMPARE(readStoredDate(stored), QDateTime(day, time.isValid() ? time : QTime(0, 0), Qt::UTC));
}

QTEST_APPLESS_MAIN(tst_StoredDate)
#include "tst_StoredDate.moc"
