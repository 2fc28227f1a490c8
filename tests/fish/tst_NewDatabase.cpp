/*
 * Tests makeDataFolderOnFirstStart against a simulated installed program, with a new
 * InstalledProgramFolder in each test. One test lets the first start succeed, then inspects the
 * database and runs owner operations on it; the two data-driven ones cover starts that must change
 * nothing and starts that must fail. Both of those compare a listing of the user's data home taken
 * before the call with one taken after it. The function reports through its string: empty when
 * there is nothing to complain of, otherwise the problem in words.
 */
#include "NewDatabase.h"

#include "DatabaseCheck.h"
#include "Fishbait.h"
#include "Recordset.h"

#include "InstalledProgramFolder.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// An installed copy's first start for a user: the user's data folder, made whole or not at all.
class tst_NewDatabase : public QObject
{
    Q_OBJECT

private slots:
    void firstStartMakesTheUsersOwnLogAndEveryOperationUsesIt();
    void portableOrAlreadyMadeIsLeftAlone_data();
    void portableOrAlreadyMadeIsLeftAlone();
    void failedFirstStartLeavesNoDataFolder_data();
    void failedFirstStartLeavesNoDataFolder();
};

namespace {

int pragma(const QString &database, const char *sql)
{
    bool read = false;
    const int value = TestProgramFolder::readOnlyScalarOn(database, sql).toInt(&read);
    return read ? value : -1;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

void tst_NewDatabase::firstStartMakesTheUsersOwnLogAndEveryOperationUsesIt()
{
    // GIVEN an installed program that this user has never started
    InstalledProgramFolder folder;
    const QStringList programBefore = InstalledProgramFolder::listing(folder.path());

    // WHEN the first start makes the data folder
    QCOMPARE(makeDataFolderOnFirstStart(), QString());

    // THEN it holds a sound, empty catch database made from the schema, private to the user
    QCOMPARE(entriesOf(folder.userDataHome()), QStringList { QStringLiteral("creelix") });
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
    QCOMPARE(pragma(folder.databasePath(), "PRAGMA application_id"), creelixApplicationId);
    QCOMPARE(pragma(folder.databasePath(), "PRAGMA user_version"), creelixSchemaVersion);
    QCOMPARE(pragma(folder.databasePath(), "SELECT COUNT(*) FROM tblMain"), 0);
    QCOMPARE(pragma(folder.databasePath(), "SELECT COUNT(*) FROM tblOwner"), 0);
    // Masks out all but the group and other read bits, so the result must be empty: mode 0700
    // leaves nothing, while 0755 would leave 0044.
    QCOMPARE(QFileInfo(folder.dataFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
        QFileDevice::Permissions());

    // AND the library reads and writes that file, and logs its failures beside it
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    QVERIFY(fishbait.AddOwner({ QStringLiteral("Lee"), QStringLiteral("Ann"), {}, {}, {}, {}, {},
        QStringLiteral("Ann Lee"), QStringLiteral("Lee - 431"), {} }));
    QCOMPARE(pragma(folder.databasePath(), "SELECT COUNT(*) FROM tblOwner"), 1);
    // With its file gone, the next update has to fail. The answer to the resulting message box is
    // queued before that call, since the box is expected to open inside it.
    QVERIFY(QFile::remove(folder.databasePath()));
    boxes.answer(MessageAnswer::Ok);
    QVERIFY(!fishbait.UpdateOwner({ QStringLiteral("Lee"), {}, {}, {}, {}, {}, {}, {}, {}, {} }));
    QFile log(folder.errorLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("UpdateOwner - DLL Function"));

    // AND nothing was written under the program folder
    QCOMPARE(InstalledProgramFolder::listing(folder.path()), programBefore);
}

void tst_NewDatabase::portableOrAlreadyMadeIsLeftAlone_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("portable program folder") << true;
    // The user's database has gone: that is said at start-up, never covered over by a new one.
    QTest::newRow("data folder there, database gone") << false;
}

void tst_NewDatabase::portableOrAlreadyMadeIsLeftAlone()
{
    QFETCH(bool, portable);
    // Declared before portableFolder and therefore destroyed after it. portableFolder itself sits
    // outside the if so that it lives through the call under test.
    InstalledProgramFolder installed;
    std::unique_ptr<TestProgramFolder> portableFolder;
    if (portable)
        portableFolder = std::make_unique<TestProgramFolder>(); // points the program at itself
    else
        QVERIFY(QDir().mkpath(installed.dataFolder() + QLatin1String("/bait")));
    // Listed after the data folder is set up, so the bait folder belongs to the expected state and
    // a difference can come only from the call.
    const QStringList dataHomeBefore = InstalledProgramFolder::listing(installed.userDataHome());

    QCOMPARE(makeDataFolderOnFirstStart(), QString());

    QCOMPARE(InstalledProgramFolder::listing(installed.userDataHome()), dataHomeBefore);
}

void tst_NewDatabase::failedFirstStartLeavesNoDataFolder_data()
{
    QTest::addColumn<QString>("fault");
    // A fragment of the expected message, matched with contains, so the wording around it may
    // vary.
    QTest::addColumn<QString>("said");
    QTest::newRow("schema missing") << "schema missing"
                                    << "cannot be read";
    QTest::newRow("schema that does not run") << "broken schema"
                                              << "the database schema does not run";
    QTest::newRow("schema of another program") << "foreign schema"
                                               << "the schema is not the one this version of Creelix understands";
    QTest::newRow("data home cannot be made") << "file in the way"
                                              << "cannot be made";
}

void tst_NewDatabase::failedFirstStartLeavesNoDataFolder()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    InstalledProgramFolder folder;
    // The broken schema begins with a valid statement, so it fails after a table could have been
    // created. The foreign one runs to its end but sets neither application_id nor user_version.
    if (fault == QLatin1String("schema missing"))
        QVERIFY(QFile::remove(folder.schemaPath()));
    else if (fault == QLatin1String("broken schema"))
        writeFile(folder.schemaPath(), "CREATE TABLE tblMain (ID INTEGER);\nCREATE TABLE (;");
    else if (fault == QLatin1String("foreign schema"))
        writeFile(folder.schemaPath(), "CREATE TABLE tblMain (ID INTEGER);");
    else
        writeFile(folder.userDataHome() + QLatin1String("/share"), "a file where a folder should be");
    // share is a plain file by now, so no data folder can be made below it.
    if (fault == QLatin1String("file in the way"))
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.userDataHome() + QLatin1String("/share/data")));
    const QStringList dataHomeBefore = InstalledProgramFolder::listing(folder.userDataHome());

    const QString problem = makeDataFolderOnFirstStart();

    QVERIFY2(problem.contains(said), qPrintable(problem));
    QCOMPARE(InstalledProgramFolder::listing(folder.userDataHome()), dataHomeBefore);
}

QTEST_MAIN(tst_NewDatabase)
#include "tst_NewDatabase.moc"
