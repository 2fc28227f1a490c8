/*
 * Runs the program's start against temporary portable and installed folders and checks the boxes
 * shown, the files written and whether the start goes on. Starts that may end the process, and
 * claims on the single-instance lock, run in a forked child, which reports through its exit status
 * and a text file. Starts that return to their caller run in the test process with scripted boxes.
 * These leave globals, hooks and the main window behind, so they are reset around each test.
 */
#include "modMain.h"

#include "RuntimeError.h"
#include "ShellHooks.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modGlobal.h"

#include "DatabaseCheck.h"
#include "Fishbait.h"
#include "ProgramFolder.h"

#include "InstalledProgramFolder.h"
#include "ScriptedMessageBoxes.h"
#include "Backup.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class tst_modMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyIsRefusedAndTouchesNothing();
    void lockOfAKilledCopyDoesNotBlock();
    void lockThatCannotBeMadeDoesNotBlock();
    void lockIsOnePerUsersLog();
    void missingDatabaseSaysSoAndEnds_data();
    void missingDatabaseSaysSoAndEnds();
    void installedFirstStartMakesTheUsersLogBeforeTheProfile();
    void installedLogThatCannotBeMadeSaysSoAndEnds();
    void foreignFileIsRefusedAndLeftAlone();
    void aRefusedLogIsOfferedTheNewestSoundBackup_data();
    void aRefusedLogIsOfferedTheNewestSoundBackup();
    void anOlderLogIsBackedUpAndBroughtUpToThisVersionAtStart();
    void anOlderLogThatCannotBeBroughtUpSaysWhyAndEnds();
    void startUpTrapLogsAndShowsOtherErrors();
    void startUpTrapResumesSilentlyOn53And75_data();
    void startUpTrapResumesSilentlyOn53And75();
    void firstStartAsksForAProfileBeforeTheSplash();
    void loadOwnerNameTakesTheFullNameAsStored_data();
    void loadOwnerNameTakesTheFullNameAsStored();
};

namespace {

// Records boxes in a file, for a child process whose own memory the test cannot read.
class BoxesToFile final : public MessageBoxService
{
public:
    // Constructing the object installs it, so a child body makes one before it calls Main.
    // Questions are declined unless the test asks for another answer.
    explicit BoxesToFile(QString path, MessageAnswer toQuestions = MessageAnswer::No)
        : m_path(std::move(path))
        , m_toQuestions(toQuestions)
    {
        installMessageBoxService(this);
    }
    MessageAnswer show(const MessageBoxRequest &request) override
    {
        // The file is opened and closed for each box, so the text is on its way to disk before the
        // program can end the process, which would skip a later flush.
        QFile file(m_path);
        file.open(QIODevice::Append);
        file.write(describe(request).toUtf8() + '\n');
        // The chosen answer goes to yes-or-no boxes alone; other boxes get Ok.
        return request.buttons == MessageButtons::YesNo ? m_toQuestions : MessageAnswer::Ok;
    }

private:
    QString m_path;
    MessageAnswer m_toQuestions;
};

QString readAll(const QString &path)
{
    // Opened without text translation, so the carriage returns in box texts survive for
    // comparison. A file that was never made reads as an empty string.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Runs the body in a copy of this process and returns its exit code. Globals, hooks and
// environment changed by the body stay in the child; only files and the exit code reach the test.
// A result of 0 means the body ended the process normally, and 99 means that it came back.
int runInChild(const std::function<void()> &body)
{
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(99); // the body was expected to end the process itself
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives -1, so a crash cannot pass for a normal end.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void throwOnEveryCreation(int number)
{
    // The number is captured by value because the factory outlives this call; it stays in place
    // until cleanup removes it.
    frmMain::setFishbaitFactory([number]() -> std::unique_ptr<Fishbait> {
        throw RuntimeError { number, QStringLiteral("Injected failure") };
    });
}

} // namespace

void tst_modMain::init()
{
    // Hooks set by a test capture its local variables by reference, so one left in place would
    // refer to variables that no longer exist.
    shellHooks() = {};
    strFullName.clear();
    strProcedure.clear();
    objFishbait.reset();
}

void tst_modMain::cleanup()
{
    // Cleanup also runs after a failed check, so a throwing factory cannot reach the next test.
    frmMain::setFishbaitFactory(nullptr);
    // The window may not exist, and it is hidden rather than destroyed, so that later visibility
    // checks do not see the window of an earlier start.
    if (frmMain *window = mainWindow())
        window->hide();
}

void tst_modMain::secondCopyIsRefusedAndTouchesNothing()
{
    TestProgramFolder folder;
    // With the database gone, a start that got past the lock would complain about that instead.
    // The single box expected below therefore shows that the lock is checked first.
    QFile::remove(folder.databasePath());
    const QString boxes = folder.path() + QLatin1String("/boxes");
    const int status = runInChild([&] {
        BoxesToFile record(boxes);
        // This lock plays the running copy and has to stay in scope while Main tries to take the
        // same path.
        QLockFile firstCopy(singleInstanceLockPath());
        firstCopy.lock();
        // A refused start returns false, which becomes 0. Without this exit the helper would
        // report 99.
        _exit(Main() ? 1 : 0);
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(boxes),
        QStringLiteral("[Creelix|exclamation|ok|default ok] Creelix is already running on this "
                       "computer! \n"));
    QVERIFY(!QFile::exists(folder.errorLogPath()));
}

void tst_modMain::lockOfAKilledCopyDoesNotBlock()
{
    TestProgramFolder folder;
    // Forked by hand because runInChild turns every signal into -1, while this test must know that
    // it was SIGKILL.
    const pid_t killed = fork();
    if (killed == 0) {
        // If the claim fails the child exits with 1 and the signal check below fails, so the test
        // cannot pass without a lock having been held.
        if (claimSingleInstance())
            raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    // Waiting also reaps the child, so its process id no longer counts as a live process when the
    // next copy looks at the lock.
    waitpid(killed, &status, 0);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // SIGKILL leaves no chance to tidy up. The file must still be there, or the second claim would
    // prove nothing about stale locks.
    QVERIFY(QFile::exists(singleInstanceLockPath()));
    QCOMPARE(runInChild([] { _exit(claimSingleInstance() ? 0 : 1); }), 0);
}

void tst_modMain::lockThatCannotBeMadeDoesNotBlock()
{
    // A folder where the lock file belongs: it can never be made, yet no copy is running.
    TestProgramFolder folder;
    QVERIFY(QDir().mkpath(singleInstanceLockPath()));
    const int status = runInChild([] { _exit(claimSingleInstance() ? 0 : 1); });
    // Removed before the comparison, which leaves the function on failure and would leave the
    // folder in the way.
    QDir(singleInstanceLockPath()).removeRecursively();
    QCOMPARE(status, 0);
}

void tst_modMain::lockIsOnePerUsersLog()
{
    // GIVEN one installed program, and a user whose data home is reached through a symbolic link
    InstalledProgramFolder folder;
    QTemporaryDir otherHome;
    const QString linkedHome = otherHome.filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(folder.userDataHome(), linkedHome));
    qputenv("XDG_DATA_HOME", QFile::encodeName(linkedHome));

    // THEN the lock of a first start is the lock once the log is made, however the folder is named
    const QString beforeFirstStart = singleInstanceLockPath();
    // Creating the folder must not alter the lock's path, or a copy started before it existed and
    // one started after would hold different locks and both run.
    QVERIFY(QDir().mkpath(folder.dataFolder()));
    QCOMPARE(singleInstanceLockPath(), beforeFirstStart);
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.userDataHome()));
    QCOMPARE(singleInstanceLockPath(), beforeFirstStart);

    // AND another user of the same program has a lock of their own
    qputenv("XDG_DATA_HOME", QFile::encodeName(otherHome.path()));
    // A different data home means a different log, so the two users must not shut each other out.
    QVERIFY(singleInstanceLockPath() != beforeFirstStart);
}

void tst_modMain::missingDatabaseSaysSoAndEnds_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("portable") << false;
    // A portable folder that lost all of bait/ is not taken for an installed copy.
    QTest::newRow("portable, bait folder gone") << false;
    // The user's data folder is there, so this is not a first start: no new database covers the loss.
    QTest::newRow("installed") << true;
}

void tst_modMain::missingDatabaseSaysSoAndEnds()
{
    QFETCH(bool, installed);
    // Only the folder the row needs is made, and it is held out here so that it outlives the child
    // and the checks.
    std::unique_ptr<TestProgramFolder> portable;
    std::unique_ptr<InstalledProgramFolder> installedFolder;
    QString database;
    QString log;
    if (installed) {
        installedFolder = std::make_unique<InstalledProgramFolder>();
        // The folder for the database is made but the database is not, which marks an installed
        // copy that was used before.
        QVERIFY(QDir().mkpath(installedFolder->dataFolder() + QLatin1String("/bait")));
        database = installedFolder->databasePath();
        log = installedFolder->errorLogPath();
    } else {
        portable = std::make_unique<TestProgramFolder>();
        QFile::remove(portable->databasePath());
        // Both portable rows carry the same data and differ by name alone, so renaming that row
        // means changing this text too.
        if (QByteArray(QTest::currentDataTag()).contains("bait folder gone"))
            QVERIFY(QDir(portable->path() + QLatin1String("/bait")).removeRecursively());
        database = portable->databasePath();
        log = portable->errorLogPath();
    }
    QTemporaryDir scratch;
    const QString boxes = scratch.filePath(QStringLiteral("boxes"));
    const int status = runInChild([&] {
        BoxesToFile record(boxes);
        // Main has to end the process itself here; if it returned, the status would be 99 rather
        // than 0.
        Main();
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(boxes),
        QStringLiteral("[ ERROR - DATABASE NOT FOUND|critical|ok|default ok] Database Not Found."
                       "\r\n\r\nThe database must reside in the folder where it was originally "
                       "installed.\n"));
    QVERIFY(!QFile::exists(log));
    // Opening a missing SQLite file can create an empty one, so the check for a database must not
    // leave one behind.
    QVERIFY(!QFile::exists(database));
}

void tst_modMain::installedFirstStartMakesTheUsersLogBeforeTheProfile()
{
    // GIVEN an installed program this user has never started
    InstalledProgramFolder folder;
    // Taken before the start, to be compared with the same listing afterwards.
    const QStringList programBefore = InstalledProgramFolder::listing(folder.path());
    QTemporaryDir scratch;
    const QString seen = scratch.filePath(QStringLiteral("seen"));

    // WHEN it starts and the user leaves the first-use window, which ends the program
    const int status = runInChild([&] {
        BoxesToFile record(seen);
        // The hook writes to the same file as the boxes, so a box shown before or after it would
        // appear in order in the one record.
        shellHooks().showFirstUseProfile = [&] {
            {
                // The inner block closes the file, and so writes the line, before ShutDown ends
                // the process.
                QFile file(seen);
                file.open(QIODevice::Append);
                file.write("first-use window, database "
                    + QByteArray(QFile::exists(folder.databasePath()) ? "made" : "missing") + '\n');
            }
            ShutDown();
        };
        Main();
    });

    // THEN the user's data folder and database were made before the first-use window, with no box
    QCOMPARE(status, 0);
    QCOMPARE(readAll(seen), QStringLiteral("first-use window, database made\n"));
    // An empty string means that no problem was found in the new database.
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
    // AND nothing was written under the installed program folder, nor an error log anywhere
    QCOMPARE(InstalledProgramFolder::listing(folder.path()), programBefore);
    QVERIFY(!QFile::exists(folder.errorLogPath()));
}

void tst_modMain::installedLogThatCannotBeMadeSaysSoAndEnds()
{
    InstalledProgramFolder folder;
    {
        // A plain file named share stands where a folder is needed, so nothing can be created
        // beneath it, whatever rights the test runs with.
        QFile inTheWay(folder.userDataHome() + QLatin1String("/share"));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    }
    const QString dataHome = folder.userDataHome() + QLatin1String("/share/data");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    QTemporaryDir scratch;
    const QString boxes = scratch.filePath(QStringLiteral("boxes"));

    // Ended at the box: a start that went on would come back from Main, which the child reports.
    const int status = runInChild([&] {
        BoxesToFile record(boxes);
        Main();
    });

    QCOMPARE(status, 0);
    // One arg call fills both places marked %1: the log's folder, which has /creelix added, and
    // the data home that could not be made.
    QCOMPARE(readAll(boxes),
        QStringLiteral("[Creelix|critical|ok|default ok] Your catch log could not be made in\r\n"
                       "%1/creelix\r\nthe folder %1 cannot be made.\r\n\r\nCreelix will now "
                       "close.\n")
            .arg(dataHome));
}

void tst_modMain::foreignFileIsRefusedAndLeftAlone()
{
    TestProgramFolder folder;
    {
        QFile file(folder.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file exists and is not empty, so the refusal must come from its content.
        file.write(QByteArray(4096, 'z'));
    }
    const QString boxes = folder.path() + QLatin1String("/boxes");
    const int status = runInChild([&] {
        BoxesToFile record(boxes);
        Main();
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(boxes),
        QStringLiteral("[Creelix|critical|ok|default ok] The catch database\r\n%1\r\ncannot be "
                       "used: it is not a database (file is not a database).\r\n\r\nThe file "
                       "has been left as it is. Creelix will now close.\n")
            .arg(folder.databasePath()));
    QCOMPARE(readAll(folder.databasePath()).toUtf8(), QByteArray(4096, 'z'));
    QVERIFY(!QFile::exists(folder.errorLogPath()));
}

// Lets the test data table carry this enum as a column type.
Q_DECLARE_METATYPE(MessageAnswer)

void tst_modMain::aRefusedLogIsOfferedTheNewestSoundBackup_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("restored") << MessageAnswer::Yes;
    QTest::newRow("declined") << MessageAnswer::No;
}

void tst_modMain::aRefusedLogIsOfferedTheNewestSoundBackup()
{
    // GIVEN a log with a sound backup, which then gains a trigger that would delete every catch
    QFETCH(MessageAnswer, answer);
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Species) VALUES ('C-1', 'Perch')"));
    // The order matters: the catch is stored first, the backup is taken while the log is sound,
    // and the trigger comes last. The backup therefore holds one catch and no trigger.
    const BackupOutcome backup = makeBackup(logBackupPlace(), QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
    folder.exec(QStringLiteral("CREATE TRIGGER evil AFTER INSERT ON tblMain BEGIN DELETE FROM tblMain; END"));
    // Reads raw bytes, since decoding a database as UTF-8 could make different files compare
    // equal.
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray refused = bytesOf(folder.databasePath());
    const QString seen = folder.path() + QLatin1String("/seen");

    // WHEN the program starts and the user answers the offer
    const int status = runInChild([&] {
        BoxesToFile record(seen, answer);
        // Reaching this hook shows that the start went on after the restore. The log has no owner,
        // so a profile is asked for, and the hook then ends the child.
        shellHooks().showFirstUseProfile = [&] {
            {
                QFile file(seen);
                file.open(QIODevice::Append);
                file.write("started\n");
            }
            ShutDown();
        };
        Main();
    });

    // THEN the box named what is wrong and the backup; a Yes restored it and the start went on
    QCOMPARE(status, 0);
    const QString offer
        = QStringLiteral("[Creelix|question|yesno|default no] The catch database\r\n%1\r\ncannot be used: "
                         "it holds a trigger (evil), which a catch log never does.\r\n\r\nThe newest "
                         "backup, %2, holds 1 catches.\r\n\r\nRestore it now? The file as it is will be "
                         "kept in the backups folder.\n")
              .arg(folder.databasePath(), backup.file);
    if (answer == MessageAnswer::Yes) {
        QCOMPARE(readAll(seen), offer + QLatin1String("started\n"));
        QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
        QCOMPARE(folder.scalar(QStringLiteral("SELECT CatchID FROM tblMain")), QStringLiteral("C-1"));
        // The refused file is kept under its own suffix, so the restore loses nothing.
        const QStringList kept
            = QDir(folder.path() + QLatin1String("/bait/backups")).entryList({ QStringLiteral("*-damaged.tfn") });
        QCOMPARE(kept.size(), 1);
    } else {
        QCOMPARE(readAll(seen),
            offer
                + QLatin1String("[Creelix|critical|ok|default ok] The file has been left as it is. "
                                "Creelix will now close.\n"));
        // Declining must leave the log byte for byte as it was, trigger included.
        QCOMPARE(bytesOf(folder.databasePath()), refused);
    }
}

namespace {

QByteArray bytesOfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the folder's database with one of schema version 1 that holds one catch and one owner.
// The old file goes first, so nothing of the current schema remains. The owner row gives the start
// a name to load.
void makeVersion1Log(const TestProgramFolder &folder)
{
    QFile::remove(folder.databasePath());
    TestProgramFolder::makeCatchLogOfVersion(folder.databasePath(), 1);
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Species) VALUES ('C-1', 'Perch');"
                               "INSERT INTO tblOwner (FullName) VALUES ('Ann Lee')"));
}

} // namespace

void tst_modMain::anOlderLogIsBackedUpAndBroughtUpToThisVersionAtStart()
{
    TestProgramFolder folder;
    makeVersion1Log(folder);
    // No answers are scripted, because an upgrade that works is expected to show no box.
    ScriptedMessageBoxes boxes;

    QVERIFY(Main());

    QVERIFY(boxes.shown.isEmpty());
    QCOMPARE(strFullName, QStringLiteral("Ann Lee"));
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA user_version")), QString::number(creelixSchemaVersion));
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
    const QString backups = folder.path() + QLatin1String("/bait/backups");
    const QStringList made = QDir(backups).entryList({ QStringLiteral("fish-*.tfn") }, QDir::Files);
    QCOMPARE(made.size(), 1);
    const QString backup = backups + QLatin1Char('/') + made.first();
    // The backup still says version 1, so it was taken before the upgrade changed the log.
    QCOMPARE(TestProgramFolder::scalarOn(backup, QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    QCOMPARE(TestProgramFolder::scalarOn(backup, QStringLiteral("SELECT CatchID || Species FROM tblMain")),
        QStringLiteral("C-1Perch"));
}

void tst_modMain::anOlderLogThatCannotBeBroughtUpSaysWhyAndEnds()
{
    // A file where the backups folder belongs: no backup, so no upgrade.
    TestProgramFolder folder;
    makeVersion1Log(folder);
    QFile blocker(folder.path() + QLatin1String("/bait/backups"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray before = bytesOfFile(folder.databasePath());
    const QString boxes = folder.path() + QLatin1String("/boxes");

    const int status = runInChild([&] {
        BoxesToFile record(boxes);
        Main();
    });

    QCOMPARE(status, 0);
    const QString said = readAll(boxes);
    // Only the fixed beginning and end are compared; the cause between them is left open, and the
    // whole text is printed on failure.
    QVERIFY2(said.startsWith(QStringLiteral("[Creelix|critical|ok|default ok] The catch database\r\n%1\r\ncould "
                                            "not be brought up to this version of Creelix: it could not be backed "
                                            "up first, so it was left as it is: ")
                                 .arg(folder.databasePath())),
        qPrintable(said));
    QVERIFY2(said.endsWith(QLatin1String(".\r\n\r\nCreelix will now close.\n")), qPrintable(said));
    // Without a backup the upgrade must not begin, so the log's bytes are unchanged.
    QCOMPARE(bytesOfFile(folder.databasePath()), before);
}

void tst_modMain::startUpTrapLogsAndShowsOtherErrors()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // Creating the data object now fails with 429. Unlike 53 and 75, tested further down, this
    // number is reported and stops the start.
    throwOnEveryCreation(429);
    bool profileAsked = false;
    shellHooks().showFirstUseProfile = [&] { profileAsked = true; };
    // Queued before Main, which shows the box while it runs.
    boxes.answer(MessageAnswer::Ok);

    QVERIFY(!Main());

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[Creelix|critical|ok|default ok] ERROR #429\r\n\r\nInjected failure\r\n"
                       "In the: ModMain code module\r\nProcedure: SubMain Load Procedure"));
    QCOMPARE(strProcedure, QStringLiteral("SubMain Load Procedure"));
    const QStringList log = folder.errorLog().split(QStringLiteral("\r\n"));
    QCOMPARE(log.at(1), QStringLiteral("           Creelix - Error Log"));
    // Only the tail is compared, so the time written ahead of it does not matter; the M fits both
    // AM and PM.
    QVERIFY2(log.at(4).endsWith(QLatin1String("M Error: 429")), qPrintable(log.at(4)));
    QCOMPARE(log.mid(5, 3),
        (QStringList {
            QStringLiteral("SubMain Load Procedure"), QStringLiteral("---"), QStringLiteral("Injected failure") }));
    QVERIFY(!profileAsked);
    // The main window has been built by the time the error strikes, but it must not be shown.
    QVERIFY(mainWindow() && !mainWindow()->isVisible());
}

void tst_modMain::startUpTrapResumesSilentlyOn53And75_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("53") << 53;
    QTest::newRow("75") << 75;
}

void tst_modMain::startUpTrapResumesSilentlyOn53And75()
{
    QFETCH(int, number);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    throwOnEveryCreation(number);
    bool profileAsked = false;
    shellHooks().showFirstUseProfile = [&] { profileAsked = true; };

    // For these two numbers the start carries on to its end although the data object was never
    // made, without a box or a log entry.
    QVERIFY(Main());

    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!QFile::exists(folder.errorLogPath()));
    QVERIFY(profileAsked); // no data object: the profile cannot be read, so it is asked for
    QVERIFY(mainWindow()->isVisible());
}

void tst_modMain::firstStartAsksForAProfileBeforeTheSplash()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // Both flags start out true, so the test also fails if the hook is never called.
    bool splashWasUp = true;
    bool mainWindowWasVisible = true;
    shellHooks().showFirstUseProfile = [&] {
        // This list includes hidden windows, so a splash that was built but not yet shown would be
        // found too.
        const QWidgetList windows = QApplication::topLevelWidgets();
        splashWasUp = std::any_of(
            windows.cbegin(), windows.cend(), [](QWidget *w) { return qobject_cast<frmSplash *>(w) != nullptr; });
        mainWindowWasVisible = mainWindow()->isVisible();
        // A failed QVERIFY leaves only this lambda; Main would go on, but the test is still marked
        // as failed.
        QVERIFY(objFishbait->AddOwner({ QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("1 Main St"),
            QStringLiteral("Dover"), QStringLiteral("DE"), QStringLiteral("19901"), QString(),
            QStringLiteral("Ann Lee"), QStringLiteral("Lee - 431"), QString() }));
        strFullName = QStringLiteral("Ann Lee");
    };

    QVERIFY(Main());

    QVERIFY(!splashWasUp);
    QVERIFY(!mainWindowWasVisible);
    QVERIFY(mainWindow()->isVisible());
    QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Creelix  -  2.0"));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT FullName FROM tblOwner")), QStringLiteral("Ann Lee"));
    QCOMPARE(QDir::currentPath(), folder.path());
    QVERIFY(boxes.shown.isEmpty());
}

void tst_modMain::loadOwnerNameTakesTheFullNameAsStored_data()
{
    // The value goes into the statement as it stands, so text rows bring their own quotes and NULL
    // can be a real null.
    QTest::addColumn<QString>("fullName"); // SQL literal
    QTest::addColumn<QString>("expected");
    QTest::newRow("a name") << QStringLiteral("'Ann Lee'") << QStringLiteral("Ann Lee");
    QTest::newRow("empty") << QStringLiteral("''") << QString();
    QTest::newRow("missing") << QStringLiteral("NULL") << QString();
}

void tst_modMain::loadOwnerNameTakesTheFullNameAsStored()
{
    QFETCH(QString, fullName);
    QFETCH(QString, expected);
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblOwner (OwnerID, FullName) VALUES ('Lee - 431', %1)").arg(fullName));
    // A name other than the expected ones, so the empty results show that the load overwrote it
    // rather than left it alone.
    strFullName = QStringLiteral("before");
    bool profileAsked = false;
    shellHooks().showFirstUseProfile = [&] { profileAsked = true; };
    // Main is not run here, so the test makes the data object itself, after the folder it reads
    // from and before the load that uses it.
    objFishbait = std::make_unique<Fishbait>();

    LoadOwnerName();

    QCOMPARE(strFullName, expected);
    // An owner row with an empty or null name still counts as a profile, so none is asked for.
    QVERIFY(!profileAsked);
    QVERIFY(!rsData);
}

QTEST_MAIN(tst_modMain)
#include "tst_modMain.moc"
