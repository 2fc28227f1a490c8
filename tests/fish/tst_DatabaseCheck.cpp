/*
 * Checks which files databaseFileProblem accepts as a catch database and with which words it
 * refuses the others. Data rows name a kind of damage or a hostile log; the test builds that file
 * in a temporary folder, runs the check and compares the start of its answer, an empty answer
 * meaning accepted. In both refusal tests the file's content is compared before and after, because
 * checking must not write to it. A last test opens an unchecked file directly, to show that the
 * connection itself holds back what the file brings.
 */
#include "DatabaseCheck.h"

#include "HostileLogs.h"
#include "KnownSchemas.h"
#include "SqliteFile.h"
#include "TestProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

// QtTest carries column values in QVariant, so the type must be registered before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(HostileLog)

class tst_DatabaseCheck : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotASoundCatchDatabase_data();
    void refusesWhatIsNotASoundCatchDatabase();
    void refusesAFileThatHoldsWhatACatchLogNeverDoes_data();
    void refusesAFileThatHoldsWhatACatchLogNeverDoes();
    void acceptsTheShippedSchemaLaidOutOtherwiseAndAFileLeftInWal();
    void connectionsRunNothingAFileBrings();
};

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Truncating matters when the new content is shorter than the old, as no tail of the former file
// may remain. Passing an empty array leaves a file of zero bytes, which SQLite opens as an empty
// database.
void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

void tst_DatabaseCheck::refusesWhatIsNotASoundCatchDatabase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem"); // start of the expected words; empty: accepted

    QTest::newRow("sound catch database") << QStringLiteral("none") << QString();
    QTest::newRow("random bytes") << QStringLiteral("random") << QStringLiteral("it is not a database");
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("it is not a Creelix catch database");
    QTest::newRow("truncated copy") << QStringLiteral("truncated") << QStringLiteral("it is damaged");
    QTest::newRow("another program's database")
        << QStringLiteral("foreign") << QStringLiteral("it is not a Creelix catch database");
    // The expected number is derived from the current schema version, so this row needs no change
    // when that version goes up.
    QTest::newRow("newer schema") << QStringLiteral("newer")
                                  << QStringLiteral("it was made by a newer version of Creelix (schema version %1)")
                                         .arg(creelixSchemaVersion + 1);
    QTest::newRow("sound log of version 1") << QStringLiteral("version 1") << QString();
    // A table that is fine in version 2 is refused here, because the file still counts as version
    // 1: what a log may hold depends on its version.
    QTest::newRow("version 1 that holds photos")
        << QStringLiteral("version 1 with photos") << QStringLiteral("it holds a table (tblPhotos) that a catch log");
    QTest::newRow("sound log of version 2") << QStringLiteral("version 2") << QString();
    QTest::newRow("sound log of version 3") << QStringLiteral("version 3") << QString();
    // The next three rows drop one table each and leave the version number alone, so the file
    // claims the newest schema without having it.
    QTest::newRow("newest without the metric measures")
        << QStringLiteral("drop tblMetricMeasures") << QStringLiteral("it has no table tblMetricMeasures");
    QTest::newRow("newest without photos")
        << QStringLiteral("drop tblPhotos") << QStringLiteral("it has no table tblPhotos");
    QTest::newRow("newest without spots")
        << QStringLiteral("drop tblSpots") << QStringLiteral("it has no table tblSpots");
}

void tst_DatabaseCheck::refusesWhatIsNotASoundCatchDatabase()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    const QString path = folder.databasePath();
    // Enough rows to spread the table over many pages, so a cut-off copy misses some.
    folder.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                               "INSERT INTO tblMain (CatchID, Notes) SELECT 'C-' || i, printf('%.500c', 'x') FROM n"));

    // The words in the damage column double as instructions: a whole word picks a branch, while
    // "version " and "drop " are prefixes with the argument behind them. "none" matches no branch
    // and leaves the shipped database with its 400 rows.
    if (damage == QLatin1String("random")) {
        QByteArray bytes(8192, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        overwrite(path, bytes);
    } else if (damage == QLatin1String("empty")) {
        overwrite(path, {});
    } else if (damage == QLatin1String("truncated")) {
        // The first half keeps SQLite's header, so the file still passes for a database and the
        // loss shows up as damage instead.
        overwrite(path, contents(path).left(contents(path).size() / 2));
    } else if (damage == QLatin1String("foreign")) {
        QFile::remove(path);
        overwrite(path, {});
        folder.exec(QStringLiteral("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('hello')"));
    } else if (damage == QLatin1String("newer")) {
        folder.exec(QStringLiteral("PRAGMA user_version = %1").arg(creelixSchemaVersion + 1));
    } else if (damage.startsWith(QLatin1String("version "))) {
        // Field 1 between blanks is the number, so "version 1 with photos" gives 1 just as
        // "version 1" does. The file is built anew and gets one row, to be more than a bare
        // schema.
        QFile::remove(path);
        TestProgramFolder::makeCatchLogOfVersion(path, damage.section(QLatin1Char(' '), 1, 1).toInt());
        folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID) VALUES ('C-1')"));
        // Cuts the table's definition out of the version 2 schema: what follows its name, up to
        // the first CREATE INDEX. The separator is lost in section(), so it is put back in front.
        // The table is thus a genuine one and wrong just for this version.
        if (damage == QLatin1String("version 1 with photos"))
            folder.exec(QLatin1String("CREATE TABLE tblPhotos")
                + QString::fromUtf8(knownSchemaSql(2))
                      .section(QLatin1String("CREATE TABLE tblPhotos"), 1)
                      .section(QLatin1String("CREATE INDEX"), 0, 0));
    } else if (damage.startsWith(QLatin1String("drop "))) {
        folder.exec(QLatin1String("DROP TABLE ") + damage.section(QLatin1Char(' '), 1));
    }
    // Taken after the damage is done, so a difference later on can come from the check alone.
    const QByteArray checksum = QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256);

    const QString found = databaseFileProblem(path);

    // An empty prefix would match whatever was found, since startsWith is true for it, so
    // acceptance needs a comparison of its own.
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.startsWith(problem), qPrintable(found));
    QCOMPARE(QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256), checksum);
}

void tst_DatabaseCheck::refusesAFileThatHoldsWhatACatchLogNeverDoes_data()
{
    QTest::addColumn<HostileLog>("log");
    for (const HostileLog &log : hostileLogs())
        QTest::newRow(qPrintable(log.name)) << log;
}

void tst_DatabaseCheck::refusesAFileThatHoldsWhatACatchLogNeverDoes()
{
    QFETCH(HostileLog, log);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tfn"));
    makeHostileLog(path, log);
    const QByteArray before = contents(path);

    const QString found = databaseFileProblem(path);

    QVERIFY2(found.startsWith(log.problem), qPrintable(found));
    QCOMPARE(contents(path), before);
}

void tst_DatabaseCheck::acceptsTheShippedSchemaLaidOutOtherwiseAndAFileLeftInWal()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("laid-out.tfn"));
    // The shipped statements with every blank and line break changed, and in capitals.
    QFile shipped(TestProgramFolder::schemaPath());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString schema = QString::fromUtf8(shipped.readAll());
    // Comments must go before the lines are joined below: a "--" comment runs to the end of its
    // line and would otherwise swallow the statements after it.
    schema.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    schema = schema.simplified().replace(QLatin1String(", "), QLatin1String(" ,\n  ")).toUpper();
    // Capitals went over the names too. Those of the tables and the index get their spelling back,
    // while keywords and column names stay in capitals.
    schema.replace(QLatin1String("TBLMAIN"), QLatin1String("tblMain"))
        .replace(QLatin1String("TBLOWNER"), QLatin1String("tblOwner"))
        .replace(QLatin1String("TBLPHOTOS"), QLatin1String("tblPhotos"))
        .replace(QLatin1String("TBLCATCHDETAILS"), QLatin1String("tblCatchDetails"))
        .replace(QLatin1String("TBLSPOTS"), QLatin1String("tblSpots"))
        .replace(QLatin1String("TBLOWNSPECIES"), QLatin1String("tblOwnSpecies"))
        .replace(QLatin1String("TBLMETRICMEASURES"), QLatin1String("tblMetricMeasures"))
        .replace(QLatin1String("IDXPHOTOSOFCATCH"), QLatin1String("idxPhotosOfCatch"));
    overwrite(path, {});
    TestProgramFolder::execOn(path, schema);
    QCOMPARE(databaseFileProblem(path), QString());

    // WAL mode is recorded in the file itself, so the next connection, the one the check opens,
    // meets it again.
    TestProgramFolder::execOn(path, QStringLiteral("PRAGMA journal_mode=WAL"));
    QCOMPARE(databaseFileProblem(path), QString());
}

void tst_DatabaseCheck::connectionsRunNothingAFileBrings()
{
    // Even a connection to a file never checked fires no trigger and reads no view.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tfn"));
    makeHostileLog(path, hostileLogs().first());
    TestProgramFolder::execOn(path, QStringLiteral("CREATE VIEW everything AS SELECT * FROM tblMain"));
    SqliteFile file;
    QCOMPARE(file.openWritable(path), QString());
    QVERIFY(file.run("INSERT INTO tblMain (CatchID) VALUES ('C-2')"));
    // One row was there and one was added. A trigger that put in another would raise the count,
    // one that deleted would lower it.
    QCOMPARE(file.catchCount(), 2);
    QVERIFY(!file.run("SELECT * FROM everything"));
    // SQLite lets a statement edit its schema table once writable_schema is on, so this pair must
    // fail as a whole.
    QVERIFY(!file.run("PRAGMA writable_schema=ON; DELETE FROM sqlite_schema"));
}

QTEST_MAIN(tst_DatabaseCheck)
#include "tst_DatabaseCheck.moc"
