/*
 * Checks which folder is offered for each kind of file. rememberFolderOf(), or a setting written
 * directly, supplies the last folder, and startFolderFor() answers with it or falls back to
 * Documents and then to the home folder. HOME and the current folder belong to the whole process,
 * so init() replaces both before each row and cleanup() restores them.
 */
#include "StartFolder.h"

#include "UserSettings.h"

#include "TestProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Where save and open windows start, with a home folder and a config folder of the test's own.
class tst_StartFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsInTheLastFolderElseDocumentsNeverTheProgramFolder_data();
    void startsInTheLastFolderElseDocumentsNeverTheProgramFolder();
    void eachKindOfFileKeepsItsOwnFolder();

private:
    // Held by pointer so that init() can make a new one for each data row; settings from one row
    // would otherwise reach the next.
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_homeBefore;
    QString m_currentBefore;
};

void tst_StartFolder::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_home = std::make_unique<QTemporaryDir>();
    m_homeBefore = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    // The program makes its own folder current, as the start-up does.
    m_currentBefore = QDir::currentPath();
    QDir::setCurrent(m_folder->path());
}

void tst_StartFolder::cleanup()
{
    // Both process-wide values are put back before the folders they point to are deleted.
    QDir::setCurrent(m_currentBefore);
    qputenv("HOME", m_homeBefore);
    m_home.reset();
    m_folder.reset();
}

void tst_StartFolder::startsInTheLastFolderElseDocumentsNeverTheProgramFolder_data()
{
    QTest::addColumn<QString>("remembered"); // the folder kept in the settings, "~" for the home folder
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("documentsExist");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the last folder used") << "~/catches" << true << true << "~/catches";
    QTest::newRow("the last folder has gone") << "~/catches" << false << true << "~/Documents";
    QTest::newRow("no folder used yet") << "" << false << true << "~/Documents";
    // Without a leading "~" the path would resolve against the current folder, which init() has
    // set to the program's own.
    QTest::newRow("a relative folder is the program's") << "bait" << true << true << "~/Documents";
    QTest::newRow("no Documents folder") << "" << false << false << "~";
}

void tst_StartFolder::startsInTheLastFolderElseDocumentsNeverTheProgramFolder()
{
    QFETCH(QString, remembered);
    QFETCH(bool, folderExists);
    QFETCH(bool, documentsExist);
    QFETCH(QString, expected);
    // The path is taken by value, since replace() changes the string it is called on. "~/catches"
    // becomes the catches folder under the temporary home, and "bait" passes through unchanged.
    const auto inHome = [this](QString path) { return path.replace(QLatin1Char('~'), m_home->path()); };
    if (documentsExist)
        QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Documents")));
    if (folderExists && remembered.startsWith(QLatin1Char('~')))
        QVERIFY(QDir().mkpath(inHome(remembered)));
    // With nothing remembered the key stays unwritten, as on a first run, rather than holding an
    // empty text.
    if (!remembered.isEmpty())
        UserSettings::setValue(QStringLiteral("folders/pdf"), inHome(remembered));

    const QString start = startFolderFor(FileKind::Pdf);

    QCOMPARE(start, inHome(expected));
    QVERIFY(start != m_folder->path());
    QCOMPARE(suggestedFileFor(FileKind::Pdf, QStringLiteral("statistics.pdf")),
        inHome(expected) + QStringLiteral("/statistics.pdf"));
}

void tst_StartFolder::eachKindOfFileKeepsItsOwnFolder()
{
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("sheets")));
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("prints")));

    // A file's path goes in and its folder is what comes back. The file is never created; the
    // folder was made above.
    rememberFolderOf(FileKind::Csv, m_home->path() + QStringLiteral("/sheets/catches.csv"));
    rememberFolderOf(FileKind::Pdf, m_home->path() + QStringLiteral("/prints/report.pdf"));
    rememberFolderOf(FileKind::Png, QString()); // a cancelled window changes nothing

    QCOMPARE(startFolderFor(FileKind::Csv), m_home->path() + QStringLiteral("/sheets"));
    QCOMPARE(startFolderFor(FileKind::Pdf), m_home->path() + QStringLiteral("/prints"));
    QCOMPARE(startFolderFor(FileKind::Png), m_home->path() + QStringLiteral("/Documents"));
    // Nothing was ever remembered for this kind, and the folders of the others must not leak into
    // it.
    QCOMPARE(startFolderFor(FileKind::Backup), m_home->path() + QStringLiteral("/Documents"));
}

QTEST_MAIN(tst_StartFolder)
#include "tst_StartFolder.moc"
