// Faults that arrive while the catch window is open, each met through the window's real save: the
// file locked by another program, an error log that cannot be written, a read-only file or folder.
#include "frmCatch.h"

#include "CatchListModel.h"
#include "CatchVocabularies.h"
#include "WindowDriver.h"

#include "../catch/CatchFixtures.h"

#include "ProgramFolder.h"
#include "ScriptedMessageBoxes.h"
#include "RefusedCommits.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using namespace WindowDriver;
using CatchFixtures::insertCatch;

namespace {

// Set in the environment of the unprivileged copy of this program: the program folder to open.
const char *const childFolderVariable = "CREELIX_READONLY_CHILD_FOLDER";
constexpr uid_t nobody = 65534;

QString storedLocation(const TestProgramFolder &folder, const QString &catchId)
{
    return folder.scalar(QStringLiteral("SELECT Location FROM tblMain WHERE CatchID = '%1'").arg(catchId));
}

int storedCount(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")).toInt();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opens the window on `folder`, saves one valid catch and tells, one line each, what it saw. Runs in
// this process or, as another user, in the copy started for the read-only cases.
QStringList saveOnceIn(const QString &folder)
{
    setProgramFolderOverride(folder);
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Ok);
    boxes.answer(MessageAnswer::Ok);
    QStringList seen = { QStringLiteral("user %1").arg(geteuid()) };
    {
        frmCatch window;
        window.show();
        seen << QStringLiteral("listed %1").arg(window.catchList()->rowCount());
        fillValidAdd(window, QStringLiteral("Typed Lake"), QStringLiteral("typed notes"));
        cmdSaveAdd(window)->click();
        for (const QString &text : described(boxes))
            seen << QLatin1String("box ") + QString(text).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
        seen << QLatin1String("kept ") + panelEntry(window);
        seen << QStringLiteral("listed %1").arg(window.catchList()->rowCount());
    }
    seen << QStringLiteral("unexpected boxes %1").arg(boxes.unexpected.size());
    clearProgramFolderOverride();
    return seen;
}

bool ownTo(const QString &path, uid_t user, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return (user == geteuid() || ::chown(name.constData(), user, user) == 0) && ::chmod(name.constData(), mode) == 0;
}

} // namespace

class tst_RunningFaults : public QObject
{
    Q_OBJECT

private slots:
    void fileLockedByAnotherProgramFailsTheSaveUntilReleased_data();
    void fileLockedByAnotherProgramFailsTheSaveUntilReleased();
    void unwritableErrorLogLosesTheEntryAndTheSaveStillAnswers_data();
    void unwritableErrorLogLosesTheEntryAndTheSaveStillAnswers();
    void readOnlyFileOrFolderListsTheCatchesAndRefusesTheSave_data();
    void readOnlyFileOrFolderListsTheCatchesAndRefusesTheSave();
};

void tst_RunningFaults::fileLockedByAnotherProgramFailsTheSaveUntilReleased_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("function"); // the library operation that meets the lock
    QTest::addColumn<QString>("logLabel"); // empty: that operation writes no log entry

    // An exclusive lock keeps even readers out: the new catch ID cannot be read.
    QTest::newRow("exclusive lock") << "BEGIN EXCLUSIVE;"
                                    << "GetNewCatchID"
                                    << "";
    // A reserved lock lets the ID be read; the insert cannot get the write lock.
    QTest::newRow("reserved lock") << "BEGIN IMMEDIATE;"
                                   << "AddCatch"
                                   << "AddCatch - DLL Function";
}

void tst_RunningFaults::fileLockedByAnotherProgramFailsTheSaveUntilReleased()
{
    QFETCH(QString, begin);
    QFETCH(QString, function);
    QFETCH(QString, logLabel);
    const QString shellProgram = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shellProgram.isEmpty())
        QSKIP("the sqlite3 shell is not installed: no other program can hold the lock");

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    frmCatch window;
    window.show();
    fillValidAdd(window, QStringLiteral("Typed Lake"), QStringLiteral("typed notes"));
    const QString entry = panelEntry(window);

    QProcess shell;
    shell.start(shellProgram, { folder.databasePath() });
    QVERIFY2(shell.waitForStarted(), qPrintable(shell.errorString()));
    shell.write(begin.toUtf8()
        + "\nINSERT INTO tblMain (ID, CatchID, Location) VALUES (50, 'C-50', 'Other Program');\n"
          "SELECT 'holding';\n");
    QByteArray said;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (said += shell.readAllStandardOutput() + shell.readAllStandardError()).contains("holding"), said.constData(),
        10000);

    boxes.answer(MessageAnswer::Ok);
    boxes.answer(MessageAnswer::Ok);
    cmdSaveAdd(window)->click();

    QVERIFY(boxes.unexpected.isEmpty());
    const QString locked = libraryBox(5, QStringLiteral("database is locked"), function);
    QCOMPARE(described(boxes), (QStringList { locked, notSaved() }));
    QCOMPARE(panelEntry(window), entry);
    QCOMPARE(window.catchList()->rowCount(), 1);
    if (logLabel.isEmpty()) {
        QCOMPARE(folder.errorLog(), QString());
    } else {
        QVERIFY2(folder.errorLog().contains(logLabel), qPrintable(folder.errorLog()));
        QVERIFY2(folder.errorLog().contains(QLatin1String("database is locked")), qPrintable(folder.errorLog()));
    }

    shell.write("COMMIT;\n.quit\n");
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(shell.readAllStandardError(), QByteArray());

    // The entry the user kept is saved once the other program lets go, after the other program's row.
    boxes.shown.clear();
    boxes.answer(MessageAnswer::Yes);
    cmdSaveAdd(window)->click();
    QVERIFY(boxes.unexpected.isEmpty());
    QCOMPARE(described(boxes), QStringList { savedQuestion() });
    QCOMPARE(storedLocation(folder, QStringLiteral("C-51")), QStringLiteral("Typed Lake"));
    QCOMPARE(storedLocation(folder, QStringLiteral("C-50")), QStringLiteral("Other Program"));
    QCOMPARE(storedCount(folder), 3);
    QCOMPARE(window.catchList()->rowCount(), 3);
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

void tst_RunningFaults::unwritableErrorLogLosesTheEntryAndTheSaveStillAnswers_data()
{
    QTest::addColumn<QString>("log"); // what stands where error.log would be
    QTest::addColumn<QString>("damage"); // how the save fails
    QTest::addColumn<QString>("libraryBox");

    const QString gone
        = libraryBox(14, QStringLiteral("unable to open database file"), QStringLiteral("GetNewCatchID"));
    const QString refused = libraryBox(19, QStringLiteral("constraint failed"), QStringLiteral("AddCatch"));
    // With the database gone the save stops at the catch ID, which logs nothing; a refused insert
    // is the failure that does try to write the log.
    QTest::newRow("log is a folder, database missing") << "folder"
                                                       << "missing" << gone;
    QTest::newRow("log is a folder, insert refused") << "folder"
                                                     << "refused" << refused;
    QTest::newRow("log on a full device, database missing") << "full device"
                                                            << "missing" << gone;
    QTest::newRow("log on a full device, insert refused") << "full device"
                                                          << "refused" << refused;
}

void tst_RunningFaults::unwritableErrorLogLosesTheEntryAndTheSaveStillAnswers()
{
    QFETCH(QString, log);
    QFETCH(QString, damage);
    QFETCH(QString, libraryBox);
    const QString fullDevice = QStringLiteral("/dev/full");
    if (log == QLatin1String("full device") && !QFileInfo(fullDevice).exists())
        QSKIP("this system has no /dev/full");

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    if (log == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("error.log")));
    else
        QVERIFY(QFile::link(fullDevice, folder.errorLogPath()));
    frmCatch window;
    window.show();
    QCOMPARE(window.catchList()->rowCount(), 1);
    fillValidAdd(window, QStringLiteral("Typed Lake"), QStringLiteral("typed notes"));
    const QString entry = panelEntry(window);
    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(folder.databasePath()));
    }
    std::optional<RefusedCommits> refused;
    if (damage == QLatin1String("refused"))
        refused.emplace();

    boxes.answer(MessageAnswer::Ok);
    boxes.answer(MessageAnswer::Ok);
    cmdSaveAdd(window)->click();

    QVERIFY(boxes.unexpected.isEmpty());
    QCOMPARE(described(boxes), (QStringList { libraryBox, notSaved() }));
    QCOMPARE(panelEntry(window), entry);
    QCOMPARE(window.catchList()->rowCount(), 1);
    // The log writer neither replaced what stands in the log's place nor wrote into the folder.
    const QFileInfo standing(folder.errorLogPath());
    if (log == QLatin1String("folder")) {
        QVERIFY(standing.isDir());
        QCOMPARE(QDir(folder.errorLogPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    } else {
        QVERIFY(standing.isSymLink());
        QCOMPARE(standing.symLinkTarget(), fullDevice);
    }
    if (damage == QLatin1String("refused"))
        QCOMPARE(storedCount(folder), 1);
    else
        QVERIFY(!QFile::exists(folder.databasePath())); // the failed open did not make a new file
}

void tst_RunningFaults::readOnlyFileOrFolderListsTheCatchesAndRefusesTheSave_data()
{
    QTest::addColumn<bool>("folderReadOnly"); // else the database file is
    QTest::addColumn<QString>("libraryBox");
    QTest::addColumn<bool>("logged");

    // The file opens read-only and gives its rows; the write lock is refused.
    QTest::newRow("database file read-only")
        << false << libraryBox(8, QStringLiteral("attempt to write a readonly database"), QStringLiteral("AddCatch"))
        << true;
    // The file itself is writable, but the journal cannot be made beside it, nor the log.
    QTest::newRow("program folder read-only")
        << true << libraryBox(8, QStringLiteral("attempt to write a readonly database"), QStringLiteral("AddCatch"))
        << false;
}

void tst_RunningFaults::readOnlyFileOrFolderListsTheCatchesAndRefusesTheSave()
{
    QFETCH(bool, folderReadOnly);
    QFETCH(QString, libraryBox);
    QFETCH(bool, logged);
    const bool root = geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (root && setpriv.isEmpty())
        QSKIP("running as root, which ignores file modes, and setpriv is missing to run as another user");
    const uid_t user = root ? nobody : geteuid();

    // Two stored catches, copied into a folder the user running the save can reach.
    TestProgramFolder source;
    insertCatch(source, 1);
    insertCatch(source, 2);
    QTemporaryDir place;
    QVERIFY(place.isValid());
    QVERIFY(ownTo(place.path(), geteuid(), 0755));
    const QString program = place.filePath(QStringLiteral("program"));
    const QString bait = program + QLatin1String("/bait");
    const QString database = bait + QLatin1String("/fish.tfn");
    QVERIFY(QDir().mkpath(bait));
    source.exec(QStringLiteral("VACUUM INTO '%1'").arg(database));
    QVERIFY(ownTo(database, user, folderReadOnly ? 0644 : 0444));
    QVERIFY(ownTo(bait, user, folderReadOnly ? 0555 : 0755));
    QVERIFY(ownTo(program, user, folderReadOnly ? 0555 : 0755));
    const QByteArray before = fileBytes(database);

    QStringList seen;
    if (root) {
        const QString runtime = place.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(ownTo(runtime, user, 0700));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(childFolderVariable), program);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("HOME"), runtime);
        child.setProcessEnvironment(environment);
        child.start(setpriv,
            { QStringLiteral("--reuid=%1").arg(user), QStringLiteral("--regid=%1").arg(user),
                QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath() });
        QVERIFY(child.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));
        seen = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else {
        seen = saveOnceIn(program);
    }

    const QStringList expected = {
        QStringLiteral("user %1").arg(user),
        QStringLiteral("listed 2"),
        QLatin1String("box ") + QString(libraryBox).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n")),
        QLatin1String("box ") + notSaved(),
        QLatin1String("kept Typed Lake|typed notes|fresh|") + CatchVocabularies::species().at(7),
        QStringLiteral("listed 2"),
        QStringLiteral("unexpected boxes 0"),
    };
    QCOMPARE(seen, expected);

    // The file is as it was: no half-written change, no journal left behind.
    QCOMPARE(fileBytes(database), before);
    QVERIFY(!QFile::exists(database + QLatin1String("-journal")));
    QCOMPARE(TestProgramFolder::readOnlyScalarOn(database, "PRAGMA integrity_check"), QStringLiteral("ok"));
    const QString log = QString::fromLocal8Bit(fileBytes(program + QLatin1String("/error.log")));
    if (logged)
        QVERIFY2(log.contains(QLatin1String("AddCatch - DLL Function")), qPrintable(log));
    else
        QVERIFY(!QFile::exists(program + QLatin1String("/error.log")));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The copy of this program started as another user for the read-only cases.
    if (const QString folder = qEnvironmentVariable(childFolderVariable); !folder.isEmpty()) {
        for (const QString &line : saveOnceIn(folder))
            std::printf("%s\n", line.toUtf8().constData());
        return 0;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_RunningFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RunningFaults.moc"
