/*
 * Drives the backup command, the restore window and the window that brings single catches back,
 * through their real buttons and lists. Each test gets a new program folder, fills its log, makes
 * backups under fixed times and then changes the log, so that log and backup can be told apart.
 * Message boxes are answered from a script: the answers are queued before the click that needs
 * them, and the boxes shown are compared afterwards. Checksums, log contents and the
 * wholeLogChanged signal show whether the log was replaced or left alone.
 */
#include "BackupActions.h"
#include "frmBringBack.h"

#include "TestPhotos.h"
#include "frmRestore.h"

#include "Backup.h"
#include "BackupRoom.h"

#include "FoundCatchesModel.h"
#include "CatchListModel.h"
#include "ShellHooks.h"
#include "frmCatch.h"
#include "frmFind.h"
#include "frmStats.h"
#include "modGlobal.h"

#include "DatabaseCheck.h"

#include "BackupTesting.h"
#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

class tst_frmRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backUpNowSaysWhereAndHowManyOrWhyNot();
    void listsEachBackupNewestFirstWithWhatItHolds();
    void aRestoreIsShownByEveryOpenList();
    void aDamagedBackupIsRefusedAndTheWindowStays();
    void noMeansNothingHappens();
    void bringsBackTheChosenLostCatchesAndNothingElse();
    void comesBackWhereItWasLeft();

private:
    // Made anew for each test, so that no log or backup is carried over to the next.
    std::unique_ptr<TestProgramFolder> m_folder;
    // Holds the queued answers and the boxes shown; a box without an answer lands in `unexpected`
    // and fails the test in cleanup().
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

namespace {

QString backups(const TestProgramFolder &folder)
{
    return folder.path() + QLatin1String("/bait/backups");
}

// The time passed in becomes the file name, so December 16, 2026 at 9:30 gives
// fish-2026-12-16-0930.tfn. A failure ends the program, as QVERIFY cannot be used in a function
// that returns a value.
QString backUpAt(const QDateTime &made)
{
    const BackupOutcome outcome = makeBackup(logBackupPlace(), made);
    if (!outcome.problem.isEmpty())
        qFatal("fixture backup failed: %s", qPrintable(outcome.problem));
    return outcome.file;
}

// The item at `index` must exist, so check the number of rows first.
QStringList row(const QTreeWidget &list, int index)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.topLevelItem(index)->text(column);
    return texts;
}

} // namespace

void tst_frmRestore::init()
{
    // The hooks are shared by the whole program; what one test's windows set must not reach the
    // next test.
    shellHooks() = {};
    m_folder = std::make_unique<TestProgramFolder>();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
}

void tst_frmRestore::cleanup()
{
    // value(0) gives a default box when the list is empty, where at(0) would not be allowed.
    QVERIFY2(m_boxes->unexpected.isEmpty(), qPrintable(describe(m_boxes->unexpected.value(0))));
    m_boxes.reset();
    m_folder.reset();
}

void tst_frmRestore::backUpNowSaysWhereAndHowManyOrWhyNot()
{
    addCatches(*m_folder, QStringLiteral("old"), 12);

    // The answer has to be queued first, as backUpNow() returns only after its box is answered.
    m_boxes->answer(MessageAnswer::Ok);
    backUpNow();

    const QStringList made = filesIn(backups(*m_folder)).filter(QStringLiteral(".tfn"));
    QCOMPARE(made.size(), 1);
    const qint64 size = QFileInfo(backups(*m_folder) + QLatin1Char('/') + made.at(0)).size();
    QVERIFY(size > 0);
    QCOMPARE(describe(m_boxes->shown.at(0)),
        describe({ QStringLiteral("Backup Made! \r\n\r\n12 Catch records were copied to\r\n%1/%2 "
                                  "\r\n\r\nThe backup takes %3. ")
                       .arg(backups(*m_folder), made.at(0), backupSizeText(size)),
            QStringLiteral("Creelix"), MessageIcon::Information }));
    // A size as people read it: "28.0 kB".
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d kB$")).match(backupSizeText(size)).hasMatch(),
        qPrintable(backupSizeText(size)));

    // A folder without room for the backup is said, and nothing is begun there.
    setFreeSpaceReader([](const QString &) { return std::optional<qint64>(1000); });
    // A failed check leaves the test early; the guard then still takes the 1000 byte reader away,
    // which would otherwise make later backups fail.
    const auto systemAgain = qScopeGuard([] { setFreeSpaceReader({}); });
    // All files are listed here, not just .tfn ones, so an unfinished copy left behind would show
    // too.
    const QStringList filesBefore = filesIn(backups(*m_folder));
    m_boxes->answer(MessageAnswer::Ok);
    backUpNow();
    QCOMPARE(filesIn(backups(*m_folder)), filesBefore);
    QCOMPARE(m_boxes->shown.size(), 2);
    QCOMPARE(m_boxes->shown.at(1).icon, MessageIcon::Critical);
    QVERIFY2(m_boxes->shown.at(1).text.startsWith(
                 QStringLiteral("The Backup was NOT Made! \r\n\r\nthere is not enough free space in %1: ")
                     .arg(backups(*m_folder))),
        qPrintable(m_boxes->shown.at(1).text));
    // The guard acts only at the end of the test, but the next part needs the real free space, or
    // its backup would be refused for the wrong reason.
    setFreeSpaceReader({});
    // Takes the box about space away, so the next one is again at index 1.
    m_boxes->shown.removeLast();

    // A log that is not a catch log any more is not backed up.
    m_folder->exec(QStringLiteral("PRAGMA application_id = 7"));
    m_boxes->answer(MessageAnswer::Ok);
    backUpNow();

    // The changed application ID leaves a sound database that is no longer a catch log, so the
    // refusal comes from the check of what the file is, and the first backup stays the only one.
    QCOMPARE(filesIn(backups(*m_folder)).filter(QStringLiteral(".tfn")), made);
    QCOMPARE(m_boxes->shown.at(1).icon, MessageIcon::Critical);
    QVERIFY2(m_boxes->shown.at(1).text.startsWith(
                 QStringLiteral("The Backup was NOT Made! \r\n\r\nthe catch log fails its check: it is not a Creelix")),
        qPrintable(m_boxes->shown.at(1).text));
}

void tst_frmRestore::listsEachBackupNewestFirstWithWhatItHolds()
{
    // The first backup holds 3 catches of Ann Old, the second 5 of Bob New, so each row shows
    // whether it was read from its own file.
    addCatches(*m_folder, QStringLiteral("old"), 3);
    setProfile(*m_folder, QStringLiteral("Ann Old"));
    backUpAt(QDateTime(QDate(2026, 11, 2), QTime(8, 5)));
    addCatches(*m_folder, QStringLiteral("new"), 2);
    setProfile(*m_folder, QStringLiteral("Bob New"));
    backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    // The name is a proper backup name, so the file is listed under the time in it, although its
    // bytes are no database.
    QFile unreadable(backups(*m_folder) + QLatin1String("/fish-2026-12-01-0700.tfn"));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.write(QByteArray(4096, 'x'));
    unreadable.close();
    // Does not end in .tfn and must stay out of the list.
    QFile foreign(backups(*m_folder) + QLatin1String("/notes.txt"));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    // A copy the user keeps under a name of their own is offered, dated by its file; the copy of a
    // damaged log a restore kept is not.
    const QString kept = backups(*m_folder) + QLatin1String("/fish-before-the-trip.tfn");
    QVERIFY(QFile::copy(backups(*m_folder) + QLatin1String("/fish-2026-11-02-0805.tfn"), kept));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadWrite));
    // The file has to be open for its time to be set. November 20 puts it between the backups of
    // December 1 and November 2, which shows that it is sorted by that time.
    QVERIFY(keptFile.setFileTime(QDateTime(QDate(2026, 11, 20), QTime(17, 45, 31)), QFileDevice::FileModificationTime));
    keptFile.close();
    QVERIFY(QFile::copy(kept, backups(*m_folder) + QLatin1String("/fish-2026-12-10-1200-damaged.tfn")));
    m_folder->exec(QStringLiteral("DELETE FROM tblMain WHERE ID > 4"));

    // Opened after the files are in place, since the list is checked as it was first filled.
    frmRestore window;
    auto *list = control<QTreeWidget>(window, "lvBackups");

    // Six files are in the folder; the text file and the damaged copy are left out.
    QCOMPARE(list->topLevelItemCount(), 4);
    // Column 1 is skipped because it holds the size, which depends on how the database lays out
    // its pages. It is checked below for the one file whose size is known, 4096 bytes.
    QCOMPARE(row(*list, 0).mid(0, 1) << row(*list, 0).mid(2),
        QStringList({ QStringLiteral("12/16/2026 9:30 AM"), QStringLiteral("5"), QStringLiteral("Bob New") }));
    QCOMPARE(row(*list, 1).mid(0, 1) << row(*list, 1).mid(2),
        QStringList({ QStringLiteral("12/1/2026 7:00 AM"), QStringLiteral("cannot be read"),
            QStringLiteral("it is not a database (file is not a database)") }));
    QCOMPARE(row(*list, 2).mid(0, 1) << row(*list, 2).mid(2),
        QStringList({ QStringLiteral("11/20/2026 5:45 PM (fish-before-the-trip.tfn)"), QStringLiteral("3"),
            QStringLiteral("Ann Old") }));
    QCOMPARE(row(*list, 3).mid(0, 1) << row(*list, 3).mid(2),
        QStringList({ QStringLiteral("11/2/2026 8:05 AM"), QStringLiteral("3"), QStringLiteral("Ann Old") }));
    QCOMPARE(row(*list, 1).at(1), QStringLiteral("4.0 kB"));
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QVERIFY(control<QPushButton>(window, "cmdRestore")->isEnabled());
    // Deleting IDs above 4 left the log with 4 catches while the newest backup holds 5, so the
    // label must count the log itself.
    QCOMPARE(control<QLabel>(window, "lblLog")->text(), QStringLiteral("The catch log holds 4 catches now."));

    auto *problem = control<QLabel>(window, "lblProblem");
    // isHidden() and not isVisible(): before the window is shown no control in it is visible, so
    // isVisible() would tell nothing here.
    QVERIFY(problem->isHidden());

    // The one that cannot be read says why in full below the list, where the column cuts it short,
    // and is not offered.
    window.show();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QVERIFY(problem->isVisible());
    QCOMPARE(
        problem->text(), QStringLiteral("This backup cannot be read: it is not a database (file is not a database)."));
    QVERIFY(!control<QPushButton>(window, "cmdRestore")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "cmdBringBack")->isEnabled());
    // The Return key must not get round the disabled button: no question may appear and the window
    // stays open.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_boxes->shown.size(), 0);
    QVERIFY(window.isVisible());
    // Moving on to a readable backup takes the message away and offers the restore again.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(problem->isHidden());
    QVERIFY(control<QPushButton>(window, "cmdRestore")->isEnabled());
}

void tst_frmRestore::aRestoreIsShownByEveryOpenList()
{
    addCatches(*m_folder, QStringLiteral("old"), 30);
    setProfile(*m_folder, QStringLiteral("Ann Old"));
    const QString oldLog = logContent(m_folder->databasePath());
    backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    m_folder->exec(QStringLiteral("DELETE FROM tblMain WHERE ID > 10"));
    setProfile(*m_folder, QStringLiteral("Bob New"));
    // This global holds the name from the profile. It is set to the new one so that the check at
    // the end can see the restore bring the old one back.
    strFullName = QStringLiteral("Bob New");
    frmCatch catchWindow;
    frmFind findWindow;
    frmStats statsWindow;
    // Shows that the windows had loaded the ten remaining catches before the restore, so the 30
    // below can only come from a refresh.
    QCOMPARE(catchWindow.catchList()->rowCount(), 10);
    QCOMPARE(findWindow.found()->rowCount(), 10);
    QCOMPARE(statsWindow.figures().total.catches, 10);
    QSignalSpy wholeLog(&CatchChanges::instance(), &CatchChanges::wholeLogChanged);
    frmRestore window;

    // Answers are used in the order given: Yes to the question, then Ok to the report.
    m_boxes->answer(MessageAnswer::Yes);
    m_boxes->answer(MessageAnswer::Ok);
    control<QPushButton>(window, "cmdRestore")->click();

    QCOMPARE(m_boxes->shown.size(), 2);
    QCOMPARE(describe(m_boxes->shown.at(0)),
        describe({ QStringLiteral("Replace the catch log with the backup made 12/16/2026 9:30 AM? \r\n\r\n"
                                  "The catch log as it is now is backed up first. "),
            QStringLiteral("Creelix"), MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No }));
    const QStringList kept = filesIn(backups(*m_folder)).filter(QStringLiteral(".tfn"));
    // One is the backup restored from, the other the log of ten catches as it was just before.
    QCOMPARE(kept.size(), 2);
    QVERIFY2(m_boxes->shown.at(1).text.startsWith(QStringLiteral(
                 "Catch Log Restored! \r\n\r\n30 Catch records from the backup made 12/16/2026 9:30 AM.\r\n"
                 "The catch log as it was is kept in\r\n")),
        qPrintable(m_boxes->shown.at(1).text));
    QCOMPARE(m_boxes->shown.at(1).icon, MessageIcon::Information);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(logContent(m_folder->databasePath()), oldLog);
    // One signal for the whole restore, so each open list reloads once and not for every catch.
    QCOMPARE(wholeLog.count(), 1);
    QCOMPARE(catchWindow.catchList()->rowCount(), 30);
    QCOMPARE(findWindow.found()->rowCount(), 30);
    QCOMPARE(statsWindow.figures().total.catches, 30);
    QCOMPARE(strFullName, QStringLiteral("Ann Old"));
}

void tst_frmRestore::aDamagedBackupIsRefusedAndTheWindowStays()
{
    addCatches(*m_folder, QStringLiteral("old"), 30);
    const QString backup = backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    const QByteArray logBefore = fileChecksum(m_folder->databasePath());
    QSignalSpy wholeLog(&CatchChanges::instance(), &CatchChanges::wholeLogChanged);
    // Cutting the file in half keeps its beginning, so it still looks like a database but lacks
    // pages, unlike a file that is none at all. A QVERIFY in here leaves only the lambda; the
    // failure is recorded and the test goes on.
    const auto damage = [&] {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    };

    // A backup damaged before the window opens is not offered: nothing is asked.
    damage();
    {
        frmRestore window;
        QVERIFY(!control<QPushButton>(window, "cmdRestore")->isEnabled());
        QVERIFY(!control<QPushButton>(window, "cmdBringBack")->isEnabled());
        // Called directly because a disabled button ignores clicks: the handler has to refuse by
        // itself as well.
        window.cmdRestore_Click();
        QCOMPARE(m_boxes->shown.size(), 0);
    }

    // One damaged while the window is open is refused by the restore's own check.
    m_folder->exec(QStringLiteral("DELETE FROM tblMain WHERE ID > 20"));
    // Frees the name, so that the new backup of the same minute gets it and `backup` points to the
    // sound file.
    QFile::remove(backup);
    backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    const QByteArray logNow = fileChecksum(m_folder->databasePath());
    frmRestore window;
    // The window has already read the sound file and offers it, so only the check made during the
    // restore can notice the damage.
    damage();
    m_boxes->answer(MessageAnswer::Yes);
    m_boxes->answer(MessageAnswer::Ok);
    control<QPushButton>(window, "cmdRestore")->click();

    QCOMPARE(m_boxes->shown.size(), 2);
    QCOMPARE(m_boxes->shown.at(1).icon, MessageIcon::Critical);
    QVERIFY2(m_boxes->shown.at(1).text.startsWith(
                 QStringLiteral("This Backup cannot be Restored! \r\n\r\n%1\r\nit is damaged").arg(backup)),
        qPrintable(m_boxes->shown.at(1).text));
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // Makes sure that the log did change after the first checksum, so the comparison with `logNow`
    // is the one that counts.
    QVERIFY(logNow != logBefore);
    QCOMPARE(fileChecksum(m_folder->databasePath()), logNow);
    // A refused restore must not make the open lists reload.
    QCOMPARE(wholeLog.count(), 0);
}

void tst_frmRestore::noMeansNothingHappens()
{
    addCatches(*m_folder, QStringLiteral("old"), 5);
    backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    // The log now differs from its backup, so a restore in spite of the No would change the
    // checksum.
    m_folder->exec(QStringLiteral("DELETE FROM tblMain"));
    const QByteArray logBefore = fileChecksum(m_folder->databasePath());
    frmRestore window;

    m_boxes->answer(MessageAnswer::No);
    control<QPushButton>(window, "cmdRestore")->click();

    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(fileChecksum(m_folder->databasePath()), logBefore);
    // The copy of the present log is made only after a Yes, so the first backup is still alone.
    QCOMPARE(filesIn(backups(*m_folder)).filter(QStringLiteral(".tfn")).size(), 1);
}

void tst_frmRestore::bringsBackTheChosenLostCatchesAndNothingElse()
{
    addCatches(*m_folder, QStringLiteral("old"), 6);
    // The ID goes into the date and the weight to make each catch recognisable: ID 3 becomes
    // 2024-06-13 with 3 pounds, shown later as 6/13/2024 and 3 lb 0 oz.
    m_folder->exec(
        QStringLiteral("UPDATE tblMain SET CaughtDate = '2024-06-1' || ID, Species = 'Walleye', Pounds = ID"));
    QVERIFY(TestPhotos::attach(3, { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
    // This photo belongs to a catch that will be changed but not chosen, to show that its photos
    // are left alone.
    QVERIFY(TestPhotos::attach(5, { QStringLiteral("kept.jpg") }));
    m_folder->exec(QStringLiteral("INSERT INTO tblCatchDetails VALUES (3, 546, 1, 41.5, -81.7)"));
    const QString backup = backUpAt(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    const QString backupBefore = logContent(backup);
    // Since the backup: old-3 deleted, old-4 deleted and its ID given to another catch, old-5
    // changed, and two new catches saved.
    m_folder->exec(
        QStringLiteral("DELETE FROM tblMain WHERE ID IN (3, 4);"
                       "UPDATE tblMain SET Location = 'Moved' WHERE ID = 5;"
                       "INSERT INTO tblMain (CatchID, Location) VALUES ('old-4', 'Other'), ('C-8', 'New');"));
    // IDs 1 to 6 were in use, so the two new catches have 7 and 8, and whatever is brought back
    // starts at 9.
    const QString logBefore = logContent(m_folder->databasePath());

    QList<LostCatch> lost;
    QString problem;
    QVERIFY2(findLostCatches(backup, &lost, &problem), qPrintable(problem));
    frmBringBack window(QStringLiteral("12/16/2026 9:30 AM"), lost);
    auto *list = control<QTreeWidget>(window, "lvCatches");
    // The catches old-1, old-2 and old-6 are the same in both, and C-8 is not in the backup, so
    // three are left to offer.
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(row(*list, 0),
        QStringList({ QStringLiteral("old-3"), QStringLiteral("6/13/2024"), QStringLiteral("Walleye"),
            QStringLiteral("3 lb 0 oz"), QStringLiteral("old"), QStringLiteral("missing") }));
    // First and last column joined: the catch ID and the state. The log has an old-4, but with
    // other content, so it counts as changed and not as missing.
    QCOMPARE(row(*list, 1).constFirst() + row(*list, 1).constLast(), QStringLiteral("old-4changed"));
    QCOMPARE(row(*list, 2).constFirst() + row(*list, 2).constLast(), QStringLiteral("old-5changed"));
    auto *bringBack = control<QPushButton>(window, "cmdBringBack");
    // Nothing is ticked at first, so there is nothing to bring back.
    QVERIFY(!bringBack->isEnabled());

    // WHEN two are ticked and brought back
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QCOMPARE(control<QLabel>(window, "lblTicked")->text(), QStringLiteral("2 of 3 ticked"));
    QSignalSpy wholeLog(&CatchChanges::instance(), &CatchChanges::wholeLogChanged);
    m_boxes->answer(MessageAnswer::Ok);
    bringBack->click();

    // THEN they follow the log's catches, old-3 under its own catch ID and old-4 under a new one;
    // nothing else of the log changed, and the backup was not written to
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(describe(m_boxes->shown.at(0)),
        describe({ QStringLiteral("Catches Brought Back! \r\n\r\n2 Catch records were added to the catch log: "
                                  "old-3, C-10 "),
            QStringLiteral("Creelix"), MessageIcon::Information }));
    QCOMPARE(wholeLog.count(), 1);
    // The inner query sorts the rows, which gives group_concat a fixed order. old-4 is taken by ID
    // 7, so the one from the backup becomes C-10, with the date and weight it had under ID 4.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT group_concat(ID || ' ' || CatchID || ' ' || CaughtDate || ' ' || "
                                             "Pounds, ', ') FROM (SELECT * FROM tblMain WHERE ID > 8 ORDER BY ID)")),
        QStringLiteral("9 old-3 2024-06-13 3, 10 C-10 2024-06-14 4"));
    // old-3 brings its photos back in their order; old-4 had none, and old-5 was not chosen.
    const QString photosOf = QStringLiteral(
        "SELECT ifnull(group_concat(FileName, ' '), '') FROM (SELECT FileName FROM tblPhotos WHERE MainID = %1 "
        "ORDER BY SortOrder)");
    // The photos must hang on the new ID 9; the old ID 3 is no longer in the log.
    QCOMPARE(m_folder->scalar(photosOf.arg(9)), QStringLiteral("a.jpg b.jpg"));
    QCOMPARE(m_folder->scalar(photosOf.arg(10)), QString());
    // and its length, release and position
    QCOMPARE(
        m_folder->scalar(QStringLiteral("SELECT group_concat(MainID || ' ' || LengthMm || ' ' || Released || ' ' || "
                                        "Latitude || ' ' || Longitude) FROM tblCatchDetails WHERE MainID > 8")),
        QStringLiteral("9 546 1 41.5 -81.7"));
    // Bringing old-5 back by mistake would add this photo a second time.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos WHERE FileName = 'kept.jpg'")),
        QStringLiteral("1"));
    // Compares the text up to the first '#' as a beginning only, since rows were added to the log.
    QVERIFY(logContent(m_folder->databasePath()).startsWith(logBefore.section(QLatin1Char('#'), 0, 0)));
    QCOMPARE(logContent(backup), backupBefore);
}

void tst_frmRestore::comesBackWhereItWasLeft()
{
    const QRect place(30, 40, 620, 400);
    {
        frmRestore window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets events that are already waiting run first, before the window is moved.
        QTest::qWait(0);
        window.setGeometry(place);
        // Escape closes the window and the block then destroys it, so the place can reach the next
        // window only by having been saved.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    frmRestore window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Tries again for a while, as the window system may apply the geometry only after the window
    // is exposed.
    QTRY_COMPARE(window.geometry(), place);
}

// The tests open real widgets, so they need the full application object that this macro makes.
QTEST_MAIN(tst_frmRestore)
#include "tst_frmRestore.moc"
