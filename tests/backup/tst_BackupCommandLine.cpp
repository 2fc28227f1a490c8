/*
 * Runs the command line program as a child process and checks what a scheduled job sees of it: the
 * exit status, both output streams and the files left on disk. cli() gathers the first three into
 * a Run, and standAloneLog() puts a log into a temporary directory of the test's own. One test
 * backs a log up, empties it and restores it; the other takes failing arguments from its data rows
 * and checks that the log stays as it was.
 */
#include "BackupTesting.h"
#include "TestProgramFolder.h"

#include <QProcess>
#include <QtTest>

class tst_BackupCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void backupAndRestoreForANightlyJob();
    void failuresSayWhyOnStandardErrorAndExitTwo_data();
    void failuresSayWhyOnStandardErrorAndExitTwo();
};

namespace {

struct Run {
    // Stays at -1 when the process did not start, crashed or ran out of time, so a comparison with
    // 0 or 2 fails then.
    int status = -1;
    QString out;
    QString error;
};

Run cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(CREELIX_CLI), arguments);
    Run run;
    // waitForFinished() is also false for a program that could not be started, so this covers that
    // case as well as a run of more than a minute.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A catch database of its own, apart from any program folder, as a nightly job names it.
QString standAloneLog(const QTemporaryDir &dir, const TestProgramFolder &folder)
{
    // The space in the name shows that the path reaches the program as one argument.
    const QString path = dir.filePath(QStringLiteral("my log.tfn"));
    if (!QFile::copy(folder.databasePath(), path))
        qFatal("cannot copy the fixture log");
    return path;
}

} // namespace

void tst_BackupCommandLine::backupAndRestoreForANightlyJob()
{
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 25);
    QTemporaryDir dir;
    const QString log = standAloneLog(dir, folder);
    const QString oldLog = logContent(log);

    const Run backup = cli({ QStringLiteral("backup"), QStringLiteral("--database"), log });

    QCOMPARE(backup.status, 0);
    // The backups folder is expected beside the named log, not in the program folder.
    const QStringList made = filesIn(dir.filePath(QStringLiteral("backups"))).filter(QStringLiteral(".tfn"));
    QCOMPARE(made.size(), 1);
    const QString file = dir.filePath(QStringLiteral("backups/") + made.at(0));
    QCOMPARE(backup.out,
        QStringLiteral("Backup made: %1 (25 catches). The backup takes %2.\n")
            .arg(file, QLocale().formattedDataSize(QFileInfo(file).size(), 1, QLocale::DataSizeTraditionalFormat)));
    QCOMPARE(backup.error, QString());

    // With the log emptied, the old content can only come back through the restore.
    TestProgramFolder::execOn(log, QStringLiteral("DELETE FROM tblMain"));
    const Run restore = cli({ QStringLiteral("restore"), file, QStringLiteral("--database"), log });

    QCOMPARE(restore.status, 0);
    QVERIFY2(restore.out.startsWith(QStringLiteral("Restored %1 (25 catches) into %2\n").arg(file, log)),
        qPrintable(restore.out));
    QCOMPARE(logContent(log), oldLog);
    // The second file is the emptied log, kept by the restore before it replaced it.
    QCOMPARE(filesIn(dir.filePath(QStringLiteral("backups"))).filter(QStringLiteral(".tfn")).size(), 2);
}

void tst_BackupCommandLine::failuresSayWhyOnStandardErrorAndExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments"); // LOG and BACKUP stand for the files
    QTest::addColumn<QString>("error");

    QTest::newRow("restore of random bytes") << QStringList {
        QStringLiteral("restore"), QStringLiteral("BACKUP"), QStringLiteral("--database"), QStringLiteral("LOG")
    } << QStringLiteral("The backup was NOT restored: BACKUP: it is not a database");
    QTest::newRow("backup of a log that is not one")
        << QStringList { QStringLiteral("backup"), QStringLiteral("--database"), QStringLiteral("BACKUP") }
        << QStringLiteral("The backup was NOT made: the catch log fails its check: it is not a database");
    // Has neither placeholder, so its texts are used as they stand.
    QTest::newRow("restore without a file") << QStringList { QStringLiteral("restore") }
                                            << QStringLiteral("Usage: creelix-cli restore FILE [--database PATH]");
}

void tst_BackupCommandLine::failuresSayWhyOnStandardErrorAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    TestProgramFolder folder;
    addCatches(folder, QStringLiteral("old"), 5);
    QTemporaryDir dir;
    const QString log = standAloneLog(dir, folder);
    const QString backup = dir.filePath(QStringLiteral("random.tfn"));
    QFile file(backup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One repeated byte gives the file no database header, so it fails as "not a database" and not
    // as a damaged one.
    file.write(QByteArray(8192, '\x5a'));
    file.close();
    // The match is case-sensitive: BACKUP becomes the path, while the command word "backup" stays.
    arguments.replaceInStrings(QStringLiteral("LOG"), log).replaceInStrings(QStringLiteral("BACKUP"), backup);
    const QByteArray logBefore = fileChecksum(log);

    const Run run = cli(arguments);

    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // replace() changes its string in place, hence the copy. Only the beginning is compared, so
    // further detail may follow.
    QVERIFY2(run.error.startsWith(QString(error).replace(QStringLiteral("BACKUP"), backup)), qPrintable(run.error));
    QCOMPARE(fileChecksum(log), logBefore);
    QVERIFY(filesIn(dir.filePath(QStringLiteral("backups"))).filter(QStringLiteral(".tfn")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_BackupCommandLine)
#include "tst_BackupCommandLine.moc"
