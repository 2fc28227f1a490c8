#include "ProgramFolder.h"

#include "ErrorLog.h"

#include "InstalledProgramFolder.h"
#include "TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

// Where the user's log goes: beside a portable program, or in the user's own data folder when the
// program is installed.
class tst_ProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void theLogGoesToTheDataFolderOfEachMode_data();
    void theLogGoesToTheDataFolderOfEachMode();
    void installedWithoutXdgDataHomeUsesTheHomeFolder();
    void noProgramFolderMeansNoDataFolder();
};

void tst_ProgramFolder::theLogGoesToTheDataFolderOfEachMode_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("portable") << false;
    QTest::newRow("installed") << true;
}

void tst_ProgramFolder::theLogGoesToTheDataFolderOfEachMode()
{
    QFETCH(bool, installed);
    // GIVEN a program folder of that mode, and for the installed one a user whose log has been made
    std::unique_ptr<TestProgramFolder> portableFolder;
    std::unique_ptr<InstalledProgramFolder> installedFolder;
    QString program;
    QString expected;
    if (installed) {
        installedFolder = std::make_unique<InstalledProgramFolder>();
        program = installedFolder->path();
        expected = installedFolder->dataFolder();
        QVERIFY(QDir().mkpath(expected + QLatin1String("/bait")));
    } else {
        portableFolder = std::make_unique<TestProgramFolder>();
        program = portableFolder->path();
        expected = program;
    }
    const QStringList programBefore = InstalledProgramFolder::listing(program);

    // THEN the database and the error log are named in the data folder
    QCOMPARE(isPortable(), !installed);
    QCOMPARE(programFolder(), program);
    QCOMPARE(dataFolder(), expected);
    QCOMPARE(databasePath(), expected + QLatin1String("/bait/fish.tfn"));

    // AND an error is written there
    AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("AddCatch - DLL Function"), 14, QStringLiteral("x") });
    QFile log(expected + QLatin1String("/error.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("AddCatch - DLL Function"));
    // AND an installed program folder is left as it was
    if (installed)
        QCOMPARE(InstalledProgramFolder::listing(program), programBefore);
}

void tst_ProgramFolder::installedWithoutXdgDataHomeUsesTheHomeFolder()
{
    InstalledProgramFolder folder;
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", previousHome); });
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");

    QCOMPARE(dataFolder(), home.path() + QLatin1String("/.local/share/creelix"));
}

void tst_ProgramFolder::noProgramFolderMeansNoDataFolder()
{
    setProgramFolderOverride(QString());
    const auto restore = qScopeGuard([] { clearProgramFolderOverride(); });

    QCOMPARE(dataFolder(), QString());
    QCOMPARE(databasePath(), QString());
    QVERIFY(!isPortable());
}

QTEST_MAIN(tst_ProgramFolder)
#include "tst_ProgramFolder.moc"
