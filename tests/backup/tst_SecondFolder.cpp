/*
 * Checks the backup that goes to a second folder, such as one on a stick: once a day, only into a
 * folder that exists, and along with the automatic backup. The last test checks the reminder for a
 * folder without a recent backup. Most tests pass a fixed morning as the time; the reminder takes
 * no time, so its test dates the backup back from today instead.
 */
#include "AutomaticBackup.h"
#include "BackupActions.h"
#include "SecondFolder.h"

#include "Fishbait.h"
#include "UserSettings.h"

#include "BackupTesting.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

class tst_SecondFolder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void theDaysBackupGoesToTheSecondFolderOnceADay();
    void aFolderThatIsNotThereIsNeverMade();
    void theAutomaticBackupWritesBothFolders();
    void aReminderComesAfterThirtyDaysWithoutABackup_data();
    void aReminderComesAfterThirtyDaysWithoutABackup();
};

namespace {

const QDateTime morning(QDate(2026, 12, 16), QTime(9, 30));

} // namespace

void tst_SecondFolder::cleanup()
{
    // The hook set by the automatic backup test refers to a local of that test. Clearing it here,
    // which happens after a failed test too, keeps a later write from calling an object that is
    // gone.
    setAfterCommittedWrite(nullptr);
}

void tst_SecondFolder::theDaysBackupGoesToTheSecondFolderOnceADay()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 3);
    QTemporaryDir stick;

    const SecondFolderOutcome first = backUpToSecondFolder(folder.databasePath(), stick.path(), morning);
    // A minute later the file would get another name, so a second backup on the same day would
    // show as a second file.
    const SecondFolderOutcome again = backUpToSecondFolder(folder.databasePath(), stick.path(), morning.addSecs(60));

    QVERIFY2(first.made, qPrintable(first.backup.problem));
    QCOMPARE(first.backup.catches, qint64(3));
    QCOMPARE(first.backup.file, stick.filePath(QStringLiteral("fish-2026-12-16-0930.tfn")));
    QCOMPARE(logContent(first.backup.file), logContent(folder.databasePath()));
    // Nothing due is not a failure: the outcome is neither made, nor a missing folder, nor a
    // problem.
    QVERIFY(!again.made && !again.folderMissing && again.backup.problem.isEmpty());
    QCOMPARE(filesIn(stick.path()).filter(QStringLiteral(".tfn")),
        QStringList { QStringLiteral("fish-2026-12-16-0930.tfn") });
    QCOMPARE(newestBackupDay(stick.path()), morning.date());
}

void tst_SecondFolder::aFolderThatIsNotThereIsNeverMade()
{
    TestProgramFolder folder;
    QTemporaryDir media;
    // Neither "stick" nor "backups" below it exists, as when the drive is not plugged in.
    const QString unplugged = media.filePath(QStringLiteral("stick/backups"));

    const SecondFolderOutcome outcome = backUpToSecondFolder(folder.databasePath(), unplugged, morning);

    QVERIFY(outcome.folderMissing);
    QVERIFY(!outcome.made);
    QCOMPARE(filesIn(media.path()), QStringList());
    // A missing folder has no newest backup, which is told by a null date.
    QCOMPARE(newestBackupDay(unplugged), QDate());
}

void tst_SecondFolder::theAutomaticBackupWritesBothFolders()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir stick;
    // The first function gives the time, the second the folder. The folder is captured by
    // reference, so `stick` has to be declared before and outlive this object.
    AutomaticBackup automatic([] { return morning; }, [&] { return stick.path(); });
    setAfterCommittedWrite([&] { automatic.noteWrite(); });

    // Saving the profile is the committed write that reaches noteWrite() through the hook; without
    // it finish() would have no change to back up.
    QVERIFY(Fishbait().UpdateOwner(QStringList(8, QStringLiteral("Ann"))));
    const std::optional<BackupOutcome> made = automatic.finish();

    QVERIFY(made && made->problem.isEmpty());
    QCOMPARE(filesIn(folder.path() + QLatin1String("/bait/backups")).filter(QStringLiteral(".tfn")),
        QStringList { QStringLiteral("fish-2026-12-16-0930.tfn") });
    QCOMPARE(filesIn(stick.path()).filter(QStringLiteral(".tfn")),
        QStringList { QStringLiteral("fish-2026-12-16-0930.tfn") });
}

void tst_SecondFolder::aReminderComesAfterThirtyDaysWithoutABackup_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<bool>("reminded");
    QTest::newRow("29 days, there") << 29 << true << false;
    // The edge of the rule: 29 days are passed over in silence, 30 bring the reminder.
    QTest::newRow("30 days, there") << 30 << true << true;
    QTest::newRow("29 days as last seen, not there") << 29 << false << false;
    QTest::newRow("45 days as last seen, not there") << 45 << false << true;
}

void tst_SecondFolder::aReminderComesAfterThirtyDaysWithoutABackup()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, plugged);
    QFETCH(bool, reminded);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir media;
    const QString stick = media.filePath(QStringLiteral("stick"));
    const QDateTime then = QDateTime::currentDateTime().addDays(-daysAgo);
    QVERIFY(QDir().mkdir(stick));
    QVERIFY(backUpToSecondFolder(folder.databasePath(), stick, then).made);
    UserSettings::setValue(QStringLiteral("backup/secondFolder"), stick);
    // A folder that is gone needs two calls, one while it is there and one after, and each reminds
    // when the backup is old enough: 45 days and gone give 2 boxes, 30 days and there 1, 29 days
    // 0.
    const int boxesDue = reminded ? (plugged ? 1 : 2) : 0;
    for (int box = 0; box < boxesDue; ++box)
        boxes.answer(MessageAnswer::Ok);
    if (!plugged) {
        // Seen there at the last start, and gone since.
        remindOfSecondBackupFolder();
        // From here on the backup's day cannot be read from the folder, only from what the call
        // above remembered.
        QVERIFY(QDir(stick).removeRecursively());
    }

    remindOfSecondBackupFolder();

    QVERIFY(boxes.unexpected.isEmpty());
    QCOMPARE(boxes.shown.size(), boxesDue);
    if (reminded)
        QVERIFY(describe(boxes.shown.last()).contains(QStringLiteral("has had no backup for %1 days").arg(daysAgo)));
}

QTEST_MAIN(tst_SecondFolder)
#include "tst_SecondFolder.moc"
