#include "Backup.h"
#include "LogUpgrade.h"

#include "CatchPhotos.h"
#include "DatabaseCheck.h"
#include "Fishbait.h"

#include "BackupTesting.h"
#include "LogContents.h"
#include "ScriptedMessageBoxes.h"

#include <QtTest>

// A log of an older version is backed up as it is and then brought up to this one; a restore of an
// older backup brings up the restored log, never the backup.
class tst_LogUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anOlderLogIsBackedUpAsItWasThenUpgraded();
    void aLogOfThisVersionIsNeitherBackedUpNorChanged();
    void aLogThatCannotBeBackedUpIsLeftAsItIs();
    void aRestoredOlderBackupBecomesALogOfThisVersionAndStaysAsItWas();
    void aRestoreBringsPhotosBack();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

const QDateTime now(QDate(2026, 12, 16), QTime(9, 30));

QStringList catchesAndProfile(const QString &path)
{
    return tableCells(path, QStringLiteral("tblMain")) + tableCells(path, QStringLiteral("tblOwner"));
}

// Turns a log of this version into a version 1 log with the same catches and profile.
void makeVersion1Log(const TestProgramFolder &folder)
{
    QFile::remove(folder.databasePath());
    TestProgramFolder::makeCatchLogOfVersion(folder.databasePath(), 1);
    addCatches(folder, QStringLiteral("Old"), 40);
    setProfile(folder, QStringLiteral("Ann Lee"));
}

} // namespace

void tst_LogUpgrade::init()
{
    m_folder.reset(); // before the next: a folder that goes takes the program folder with it
    m_folder = std::make_unique<TestProgramFolder>();
}

void tst_LogUpgrade::cleanup()
{
    m_folder.reset();
}

void tst_LogUpgrade::anOlderLogIsBackedUpAsItWasThenUpgraded()
{
    makeVersion1Log(*m_folder);
    const QStringList before = catchesAndProfile(m_folder->databasePath());

    const UpgradeOutcome outcome = upgradeLog(logBackupPlace(), now);

    QCOMPARE(outcome.problem, QString());
    QCOMPARE(outcome.from, 1);
    QCOMPARE(outcome.backup, m_folder->path() + QLatin1String("/bait/backups/fish-2026-12-16-0930.tfn"));
    QCOMPARE(schemaVersionOf(outcome.backup), 1);
    QCOMPARE(catchesAndProfile(outcome.backup), before);
    QCOMPARE(schemaVersionOf(m_folder->databasePath()), creelixSchemaVersion);
    QCOMPARE(databaseFileProblem(m_folder->databasePath()), QString());
    QCOMPARE(catchesAndProfile(m_folder->databasePath()), before);
}

void tst_LogUpgrade::aLogOfThisVersionIsNeitherBackedUpNorChanged()
{
    addCatches(*m_folder, QStringLiteral("New"), 3);
    const QByteArray before = fileChecksum(m_folder->databasePath());

    const UpgradeOutcome outcome = upgradeLog(logBackupPlace(), now);

    QCOMPARE(outcome.problem, QString());
    QCOMPARE(outcome.backup, QString());
    QCOMPARE(fileChecksum(m_folder->databasePath()), before);
    QVERIFY(!QFile::exists(m_folder->path() + QLatin1String("/bait/backups")));
}

void tst_LogUpgrade::aLogThatCannotBeBackedUpIsLeftAsItIs()
{
    // GIVEN a version 1 log whose backups folder cannot be made: a file has its name
    makeVersion1Log(*m_folder);
    const QString blocked = m_folder->path() + QLatin1String("/bait/backups");
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray before = fileChecksum(m_folder->databasePath());

    const UpgradeOutcome outcome = upgradeLog(logBackupPlace(), now);

    QVERIFY2(outcome.problem.startsWith(QLatin1String("it could not be backed up first, so it was left as it is: ")),
        qPrintable(outcome.problem));
    QCOMPARE(fileChecksum(m_folder->databasePath()), before);
    QVERIFY(m_folder->errorLog().contains(QLatin1String("it could not be backed up first")));
}

void tst_LogUpgrade::aRestoredOlderBackupBecomesALogOfThisVersionAndStaysAsItWas()
{
    // GIVEN a backup from the days of version 1, and a log of this version that has moved on
    QTemporaryDir elsewhere;
    const QString oldBackup = elsewhere.filePath(QStringLiteral("fish-2019-05-01-0800.tfn"));
    makeVersion1Log(*m_folder);
    QVERIFY(QFile::copy(m_folder->databasePath(), oldBackup));
    QVERIFY(upgradeLog(logBackupPlace(), now.addDays(-1)).problem.isEmpty());
    addCatches(*m_folder, QStringLiteral("Later"), 5);
    const QByteArray backupBytes = fileChecksum(oldBackup);
    const QStringList backupCells = catchesAndProfile(oldBackup);

    // WHEN it is restored
    const RestoreOutcome outcome = restoreBackup(logBackupPlace(), oldBackup, now);

    // THEN the log holds its catches as a sound log of this version; the backup file is untouched
    QCOMPARE(outcome.problem, QString());
    QCOMPARE(outcome.catches, 40);
    QCOMPARE(schemaVersionOf(m_folder->databasePath()), creelixSchemaVersion);
    QCOMPARE(databaseFileProblem(m_folder->databasePath()), QString());
    QCOMPARE(catchesAndProfile(m_folder->databasePath()), backupCells);
    QCOMPARE(fileChecksum(oldBackup), backupBytes);
    QCOMPARE(schemaVersionOf(outcome.keptAs), creelixSchemaVersion);
    QCOMPARE(TestProgramFolder::readOnlyScalarOn(outcome.keptAs, "SELECT COUNT(*) FROM tblMain"), QStringLiteral("45"));
    // Nothing of the upgraded copy is left behind.
    for (const QString &name : filesIn(m_folder->path() + QLatin1String("/bait/backups")))
        QVERIFY2(name.startsWith(QLatin1String("fish-20")) && name.endsWith(QLatin1String(".tfn")), qPrintable(name));
}

void tst_LogUpgrade::aRestoreBringsPhotosBack()
{
    // GIVEN a backup of a catch with photos, and a log where that catch has been deleted since
    m_folder->exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species) VALUES (1, 'C-1', 'Perch')"));
    QStringList photosBefore;
    {
        Fishbait fishbait;
        CatchPhotos photos(fishbait.conDataBase());
        NewPhoto photo;
        photo.facts.fileName = QStringLiteral("perch.jpg");
        photo.facts.pixelWidth = 800;
        photo.facts.pixelHeight = 600;
        photo.thumbnail = "small";
        photo.picture = "large";
        QString problem;
        QVERIFY(photos.add(1, { photo, photo }, &problem));
        photosBefore = tableCells(m_folder->databasePath(), QStringLiteral("tblPhotos"));
        const BackupOutcome backup = makeBackup(logBackupPlace(), now.addDays(-1));
        QVERIFY2(backup.problem.isEmpty(), qPrintable(backup.problem));
        ScriptedMessageBoxes boxes;
        boxes.answer(MessageAnswer::Yes);
        QVERIFY(fishbait.DeleteCatch(QStringLiteral("C-1")));
    }
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));

    // WHEN the backup is restored
    const QString backupFile = m_folder->path() + QLatin1String("/bait/backups/fish-2026-12-15-0930.tfn");
    const RestoreOutcome outcome = restoreBackup(logBackupPlace(), backupFile, now);

    // THEN the catch's photos are back as they were
    QCOMPARE(outcome.problem, QString());
    QCOMPARE(photosBefore.size(), 2);
    QCOMPARE(tableCells(m_folder->databasePath(), QStringLiteral("tblPhotos")), photosBefore);
}

QTEST_MAIN(tst_LogUpgrade)
#include "tst_LogUpgrade.moc"
