/*
 * Checks how backup file names are read and written, and which backups the keeping rule lets go.
 * It works on values alone: no backup file is made and the day is passed in, so the results do not
 * depend on the clock. The data rows describe backups as short texts, which backup() and backups()
 * turn into BackupName values before anything is compared.
 */
#include "BackupNames.h"
#include "KeepingRule.h"

#include <QtTest>

class tst_KeepingRule : public QObject
{
    Q_OBJECT

private slots:
    void namesSayWhenABackupWasMade_data();
    void namesSayWhenABackupWasMade();
    void keepsTheLastTenAndTheNewestOfEachOfTwelveMonths_data();
    void keepsTheLastTenAndTheNewestOfEachOfTwelveMonths();
};

namespace {

// "2026-12-16 09:30" or "2026-12-16 09:30 #2" (the second backup of that minute).
BackupName backup(const QString &text)
{
    // Without " #" there is one part and the sequence is 1; "2026-12-16 09:30 #2" splits into the
    // time and the sequence 2.
    const QStringList parts = text.split(QStringLiteral(" #"));
    return { QDateTime::fromString(parts.at(0), QStringLiteral("yyyy-MM-dd HH:mm")),
        parts.size() > 1 ? parts.at(1).toInt() : 1 };
}

QList<BackupName> backups(const QStringList &texts)
{
    QList<BackupName> names;
    for (const QString &text : texts)
        names << backup(text);
    return names;
}

// One backup a day at 09:30, from `first` on, `count` days.
QStringList daily(const QDate &first, int count)
{
    // daily(2026-12-01, 3) gives the 1st, 2nd and 3rd of December, oldest first.
    QStringList texts;
    for (int day = 0; day < count; ++day)
        texts << first.addDays(day).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:30");
    return texts;
}

} // namespace

void tst_KeepingRule::namesSayWhenABackupWasMade_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("made"); // empty: not a backup's name

    QTest::newRow("first of its minute") << QStringLiteral("fish-2026-12-16-0930.tfn")
                                         << QStringLiteral("2026-12-16 09:30");
    QTest::newRow("second of its minute")
        << QStringLiteral("fish-2026-12-16-0930-2.tfn") << QStringLiteral("2026-12-16 09:30 #2");
    // The first backup of a minute carries no number. Were "-1" accepted too, two file names would
    // stand for one backup and the way back to the name would no longer be exact.
    QTest::newRow("a sequence never written") << QStringLiteral("fish-2026-12-16-0930-1.tfn") << QString();
    QTest::newRow("no such month") << QStringLiteral("fish-2026-13-16-0930.tfn") << QString();
    // Minutes end at 59, so four digits alone do not make a time.
    QTest::newRow("no such minute") << QStringLiteral("fish-2026-12-16-0960.tfn") << QString();
    // A copy still being written must not count as a backup, or it could push a finished one out
    // of the last ten.
    QTest::newRow("unfinished copy") << QStringLiteral("fish-2026-12-16-0930.tfn.part") << QString();
    QTest::newRow("a damaged log kept aside") << QStringLiteral("fish-2026-12-16-0930-damaged.tfn") << QString();
    QTest::newRow("the user's own copy") << QStringLiteral("fish-before-trip.tfn") << QString();
    QTest::newRow("the log's name") << QStringLiteral("fish.tfn") << QString();
}

void tst_KeepingRule::namesSayWhenABackupWasMade()
{
    QFETCH(QString, fileName);
    QFETCH(QString, made);

    const std::optional<BackupName> parsed = parseBackupFileName(fileName);

    if (made.isEmpty()) {
        QVERIFY2(!parsed, qPrintable(fileName));
        return;
    }
    // Leaves the test when nothing was parsed, before the value is read below.
    QVERIFY(parsed);
    QCOMPARE(*parsed, backup(made));
    // Writing the parsed value must give the very name it came from, so reading and writing cannot
    // drift apart.
    QCOMPARE(backupFileName(*parsed), fileName);
}

void tst_KeepingRule::keepsTheLastTenAndTheNewestOfEachOfTwelveMonths_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("letGo");

    const QDate today(2026, 12, 16);
    QTest::newRow("ten: all kept") << daily(QDate(2026, 12, 1), 10) << today << QStringList();
    QTest::newRow("eleven in one month: the oldest goes")
        << daily(QDate(2026, 12, 1), 11) << today << QStringList { QStringLiteral("2026-12-01 09:30") };
    // Nine days from December 2 to 10 and two backups of December 1 make eleven, so one goes. Both
    // have the same minute and the sequence decides: 1 goes, 2 stays, although 2 is listed first
    // here.
    QTest::newRow("the second of a minute is the newer")
        << (daily(QDate(2026, 12, 2), 9) << QStringLiteral("2026-12-01 09:30 #2") << QStringLiteral("2026-12-01 09:30"))
        << today << QStringList { QStringLiteral("2026-12-01 09:30") };
    // The newest of each month stays for twelve months (this one and the eleven before it); the
    // others of an old month go, and so does everything older than the twelve months.
    QTest::newRow("months back") << (daily(QDate(2026, 12, 1), 10)
        << QStringLiteral("2026-11-30 20:00") << QStringLiteral("2026-11-02 08:00")
        << QStringLiteral("2026-01-31 23:59") << QStringLiteral("2026-01-01 00:00")
        << QStringLiteral("2025-12-31 23:59"))
                                 << today
                                 << QStringList { QStringLiteral("2026-11-02 08:00"),
                                        QStringLiteral("2026-01-01 00:00"), QStringLiteral("2025-12-31 23:59") };
    // On January 12, 2027 the twelve months reach back to February 2026. The ten January backups
    // fill the last ten, February keeps its only one, and that of January 2026 goes although it is
    // the newest of its month.
    QTest::newRow("across the new year") << (daily(QDate(2027, 1, 2), 10)
        << QStringLiteral("2026-02-10 12:00") << QStringLiteral("2026-01-10 12:00"))
                                         << QDate(2027, 1, 12) << QStringList { QStringLiteral("2026-01-10 12:00") };
    // The last ten are December 3 to 12. The newest of the month, the 12th, is among them, so the
    // month saves no other and the 1st and 2nd go.
    QTest::newRow("a month's newest beyond the last ten")
        << (daily(QDate(2026, 12, 1), 12)) << today
        << QStringList { QStringLiteral("2026-12-02 09:30"), QStringLiteral("2026-12-01 09:30") };
}

void tst_KeepingRule::keepsTheLastTenAndTheNewestOfEachOfTwelveMonths()
{
    QFETCH(QStringList, stored);
    QFETCH(QDate, today);
    QFETCH(QStringList, letGo);

    QList<BackupName> found = backupsToLetGo(backups(stored), today);
    QList<BackupName> expected = backups(letGo);
    // Both lists are sorted because the order in which backups are let go is not part of the rule.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
}

QTEST_APPLESS_MAIN(tst_KeepingRule)
#include "tst_KeepingRule.moc"
