/*
 * Runs creelix-cli as a child process under a German locale, once from a folder with a translation
 * catalogue and once from a folder without, and compares what it prints and writes. Both folders
 * are built once, before the tests: the program and libFish.so are copied in, then lupdate
 * collects the source texts and lrelease compiles them for one folder only. The data-driven test
 * gives both copies the same command line and the same log, so a difference can come only from the
 * catalogue. The last test looks for the mark on standard error.
 */
#include "TestProgramFolder.h"

#include <QtTest>

// creelix-cli in a German session, from two program folders alike but for one thing: one holds a
// German catalogue in which every text of the code creelix-cli runs is marked as translated. What
// it says to the user on standard error comes out marked; what it writes for scripts must not.
class tst_CliLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardOutputAndFilesStayAsScriptsReadThem_data();
    void standardOutputAndFilesStayAsScriptsReadThem();
    void standardErrorSpeaksTheCatalogue();

private:
    QTemporaryDir m_work;
    QString m_plain;
    QString m_german;
};

namespace {

// Put before a text by lrelease and looked for by the tests, so "Usage:" reads "DE:Usage:"
// wherever the catalogue was used.
const QString marked = QStringLiteral("DE:");

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run creelixCliIn(const QString &programFolder, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so one left over from the caller's session would
    // override the German set below.
    for (const QString &setting :
        { QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANGUAGE") })
        environment.remove(setting);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(programFolder + QStringLiteral("/creelix-cli"), arguments);
    // False also when the program could not be started, so a missing copy ends the whole test
    // program here and not in a puzzling comparison.
    if (!process.waitForFinished(120000))
        qFatal("creelix-cli did not finish");
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

bool run(const QString &program, const QStringList &arguments)
{
    // QProcess::execute gives a negative value for a program that cannot start or that crashes, so
    // those count as failures too.
    return QProcess::execute(program, arguments) == 0;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that is not there reads as empty, which lets commands that write no file go through
    // the same comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_CliLanguage::initTestCase()
{
    m_plain = m_work.filePath(QStringLiteral("plain"));
    m_german = m_work.filePath(QStringLiteral("german"));
    // Each folder needs its own copy of the program, because the catalogue is put in a
    // translations folder beside one copy only.
    for (const QString &folder : { m_plain, m_german }) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QStringLiteral(CREELIX_CLI), folder + QStringLiteral("/creelix-cli")));
        QVERIFY(QFile::copy(QStringLiteral(CREELIX_FISH), folder + QStringLiteral("/libFish.so")));
    }
    const QString catalogue = m_work.filePath(QStringLiteral("creelix_de.ts"));
    QStringList sources;
    for (const char *folder : { "cli", "common", "record", "fish", "exchange", "photos", "backup" })
        sources << QStringLiteral(CREELIX_SOURCE_DIR "/") + QLatin1String(folder);
    // The catalogue is new, so its entries are all untranslated; -markuntranslated below then
    // makes each one its source text with the mark in front.
    QVERIFY(run(QStringLiteral(CREELIX_LUPDATE),
        QStringList { QStringLiteral("-silent") } << sources << QStringLiteral("-ts") << catalogue));
    QVERIFY(QDir().mkpath(m_german + QStringLiteral("/translations")));
    QVERIFY(run(QStringLiteral(CREELIX_LRELEASE),
        { QStringLiteral("-silent"), QStringLiteral("-markuntranslated"), marked, catalogue, QStringLiteral("-qm"),
            m_german + QStringLiteral("/translations/creelix_de.qm") }));
}

void tst_CliLanguage::standardOutputAndFilesStayAsScriptsReadThem_data()
{
    QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for a file read and one written
    QTest::newRow("help") << QStringList { QStringLiteral("--help") };
    QTest::newRow("export") << QStringList { QStringLiteral("export"), QStringLiteral("OUT") };
    QTest::newRow("import's report") << QStringList { QStringLiteral("import"), QStringLiteral("IN"),
        QStringLiteral("--dry-run") };
    QTest::newRow("photos import's lines") << QStringList { QStringLiteral("photos"), QStringLiteral("import"),
        QStringLiteral("FOLDER"), QStringLiteral("--dry-run") };
}

void tst_CliLanguage::standardOutputAndFilesStayAsScriptsReadThem()
{
    QFETCH(QStringList, arguments);
    TestProgramFolder log;
    log.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species, CaughtDate, Notes) VALUES "
                            "(2, 'C-2', 'Walleye', '2024-06-15', 'Caught at dawn');"));
    const QString in = log.path() + QStringLiteral("/in.csv");
    // The weight "heavy" cannot be read, so the import's report has a rejected row to word as well
    // as a good one.
    QVERIFY(writeFile(in, "Date,Fish,Weight,Bait\n2024-06-15,Walleye,3 lb,\n2024-06-16,Perch,heavy,minnow\n"));
    const QString photos = log.path() + QStringLiteral("/camera");
    QVERIFY(QDir().mkpath(photos));
    // Text under a picture's name, which gives the photos import a line to print without needing a
    // real picture.
    QVERIFY(writeFile(photos + QStringLiteral("/notes.jpg"), "Caught at dawn.\n"));
    const QString out = log.path() + QStringLiteral("/out.csv");
    arguments.replaceInStrings(QStringLiteral("IN"), in);
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    arguments.replaceInStrings(QStringLiteral("FOLDER"), photos);
    // The program folders hold no log of their own, so each command that needs one is told where
    // it is.
    if (arguments.first() != QLatin1String("--help"))
        arguments << QStringLiteral("--database") << log.databasePath();

    const Run plain = creelixCliIn(m_plain, arguments);
    // Read before the second run, which writes to the same path.
    const QByteArray plainFile = contents(out);
    const Run german = creelixCliIn(m_german, arguments);

    // Two empty outputs would compare equal and prove nothing.
    QVERIFY2(!plain.out.isEmpty(), qPrintable(plain.err));
    QCOMPARE(german.out, plain.out);
    QCOMPARE(german.status, plain.status);
    QCOMPARE(contents(out), plainFile);
}

void tst_CliLanguage::standardErrorSpeaksTheCatalogue()
{
    const Run plain = creelixCliIn(m_plain, { QStringLiteral("impotr") });
    const Run german = creelixCliIn(m_german, { QStringLiteral("impotr") });
    // A known command without its file gets a usage text of its own, which must be translated as
    // well.
    const Run refused = creelixCliIn(m_german, { QStringLiteral("export") });

    QVERIFY(plain.err.startsWith(QLatin1String("Usage:\n")));
    QVERIFY2(german.err.startsWith(marked + QLatin1String("Usage:\n")), qPrintable(german.err));
    QVERIFY2(refused.err.startsWith(marked + QLatin1String("Usage: creelix-cli export")), qPrintable(refused.err));
    QVERIFY(german.out.isEmpty() && refused.out.isEmpty());
}

QTEST_MAIN(tst_CliLanguage)
#include "tst_CliLanguage.moc"
