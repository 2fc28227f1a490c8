/*
 * Checks that the first committed write of a run leads to at most one backup a day, and that a
 * full disk gives a reported problem instead. A write through Fishbait reaches noteWrite() by the
 * hook set with setAfterCommittedWrite, and finish() then hands back the outcome, or nothing when
 * no backup was started. The hook is shared by the whole process, so it is taken out after each
 * test.
 */
#include "AutomaticBackup.h"
#include "BackupRoom.h"

#include "Fishbait.h"

#include "BackupTesting.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QScopeGuard>
#include <QtTest>

class tst_AutomaticBackup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneBackupADayAfterTheFirstCommittedWriteOfARun();
    void noBackupIsStartedWithoutRoom();
};

namespace {

QStringList catchText(const QString &catchId)
{
    // AddCatch and UpdateCatch get thirteen texts; the one at index 11 is the catch's ID, which
    // DeleteCatch is later given.
    QStringList text(13, QStringLiteral("Mill Pond"));
    text[11] = catchId;
    return text;
}

bool addCatch(Fishbait &fishbait, const QString &catchId)
{
    return fishbait.AddCatch(catchText(catchId), QDateTime(QDate(2026, 6, 2), QTime(0, 0)), { 60, 55 }, { 3, 4 }, 1, 8);
}

QStringList backupsIn(const TestProgramFolder &folder)
{
    return filesIn(folder.path() + QLatin1String("/bait/backups")).filter(QStringLiteral(".tfn"));
}

} // namespace

void tst_AutomaticBackup::cleanup()
{
    // The hook refers to locals of the test that set it. Qt Test calls cleanup() after a failed
    // test too, so no later write can reach a destroyed run.
    setAfterCommittedWrite(nullptr);
}

void tst_AutomaticBackup::oneBackupADayAfterTheFirstCommittedWriteOfARun()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QDateTime now(QDate(2026, 12, 16), QTime(9, 30));
    auto run = std::make_unique<AutomaticBackup>([&] { return now; });
    // Captures the pointer by reference, so a run put in its place below gets the writes without
    // setting the hook again.
    setAfterCommittedWrite([&] { run->noteWrite(); });
    Fishbait fishbait;

    // A write that changed nothing is no write.
    QVERIFY(!fishbait.UpdateCatch(catchText(QStringLiteral("C-404")), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QVERIFY(!run->finish());
    QVERIFY(backupsIn(folder).isEmpty());

    QVERIFY(addCatch(fishbait, QStringLiteral("C-1")));
    const std::optional<BackupOutcome> first = run->finish();
    QVERIFY(first);
    QVERIFY2(first->problem.isEmpty(), qPrintable(first->problem));
    QCOMPARE(first->catches, qint64(1));
    QCOMPARE(backupsIn(folder), QStringList { QStringLiteral("fish-2026-12-16-0930.tfn") });

    // 10:30 on the same day: the run has already made its backup, so this write starts none.
    now = now.addSecs(3600);
    QVERIFY(addCatch(fishbait, QStringLiteral("C-2")));
    QVERIFY(!run->finish());

    // A later run the same day finds the day's backup; the next day's first write makes another.
    run = std::make_unique<AutomaticBackup>([&] { return now; });
    QVERIFY(fishbait.UpdateOwner(QStringList(8, QStringLiteral("Ann"))));
    QVERIFY(!run->finish());
    // Now 10:30 on the 17th, which gives the second file its 1030 name.
    now = now.addDays(1);
    run = std::make_unique<AutomaticBackup>([&] { return now; });
    boxes.answer(MessageAnswer::Yes);
    QVERIFY(fishbait.DeleteCatch(QStringLiteral("C-1")));
    const std::optional<BackupOutcome> nextDay = run->finish();
    QVERIFY(nextDay && nextDay->problem.isEmpty());
    // C-1 and C-2 were added and C-1 deleted, so the copy, made after the delete, holds one.
    QCOMPARE(nextDay->catches, qint64(1));
    QCOMPARE(backupsIn(folder),
        QStringList({ QStringLiteral("fish-2026-12-16-0930.tfn"), QStringLiteral("fish-2026-12-17-1030.tfn") }));
    QCOMPARE(boxes.unexpected.size(), 0);
}

void tst_AutomaticBackup::noBackupIsStartedWithoutRoom()
{
    TestProgramFolder folder;
    setFreeSpaceReader([](const QString &) { return std::optional<qint64>(4096); });
    const auto systemAgain = qScopeGuard([] { setFreeSpaceReader({}); });
    AutomaticBackup run([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 30)); });
    setAfterCommittedWrite([&] { run.noteWrite(); });
    Fishbait fishbait;

    QVERIFY(addCatch(fishbait, QStringLiteral("C-1")));

    const std::optional<BackupOutcome> outcome = run.finish();
    QVERIFY(outcome);
    QVERIFY2(outcome->problem.startsWith(QStringLiteral("there is not enough free space in ")),
        qPrintable(outcome->problem));
    QVERIFY(!QFileInfo::exists(folder.path() + QLatin1String("/bait/backups")));
    QVERIFY(folder.errorLog().contains(outcome->problem));
}

QTEST_GUILESS_MAIN(tst_AutomaticBackup)
#include "tst_AutomaticBackup.moc"
