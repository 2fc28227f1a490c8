#include "TestProgramFolder.h"

#include <QtTest>

#include <sqlite3.h>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run creelixCli(const TestProgramFolder &folder, QStringList arguments)
{
    arguments << QStringLiteral("--database") << folder.databasePath();
    QProcess process;
    process.start(QStringLiteral(CREELIX_CLI), arguments);
    if (!process.waitForFinished(120000))
        qFatal("creelix-cli did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

QString stored(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral(
        "SELECT ifnull(group_concat(CaughtDate || ' ' || Species || ifnull(' ' || nullif(WaterType, ''), ''), ', '), '') "
        "FROM (SELECT * FROM tblMain ORDER BY ID)"));
}

} // namespace

class tst_CreelixCli : public QObject
{
    Q_OBJECT

private slots:
    void importSaysWhatHappenedInItsExitStatus_data();
    void importSaysWhatHappenedInItsExitStatus();
    void aMillionRowsWithOneBadRowStoreNothingUnderStrict();
    void exportWritesEveryCatchInRecordOrder();
    void usageIsTheAnswerToHelpAndTheComplaintOtherwise();
};

void tst_CreelixCli::importSaysWhatHappenedInItsExitStatus_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("said"); // a line of the report or of the error output
    QTest::addColumn<bool>("locked"); // another program holds the log's write lock throughout

    const QByteArray clean = "Date,Fish,Weight\n2024-06-15,Walleye,3 lb\n2024-06-16,Perch,1 lb\n";
    const QByteArray oneBad = "Date,Fish,Weight\n2024-06-15,Walleye,3 lb\n2024-06-16,Perch,heavy\n";
    const QByteArray swappable = "Date,Fish\n06/05/2024,Walleye\n";
    const QString both = QStringLiteral("2024-06-15 Walleye, 2024-06-16 Perch");
    const QString walleye = QStringLiteral("2024-06-15 Walleye");

    QTest::newRow("clean") << clean << QStringList() << 0 << both << QStringLiteral("Added: 2") << false;
    QTest::newRow("a rejected row") << oneBad << QStringList() << 1 << walleye
                                    << QStringLiteral("Row 3 rejected: Weight \"heavy\": not a weight") << false;
    QTest::newRow("strict") << oneBad << QStringList{QStringLiteral("--strict")} << 1 << QString()
                            << QStringLiteral("To add: 1 (nothing stored)") << false;
    QTest::newRow("dry run") << clean << QStringList{QStringLiteral("--dry-run")} << 0 << QString()
                             << QStringLiteral("To add: 2 (nothing stored)") << false;
    QTest::newRow("a column mapped by name") << QByteArray("When,Fish\n2024-06-15,Walleye\n")
                                             << QStringList{QStringLiteral("--map"), QStringLiteral("When=CaughtDate")}
                                             << 0 << walleye << QStringLiteral("Added: 1") << false;
    QTest::newRow("a column mapped by number") << QByteArray("When,Fish\n2024-06-15,Walleye\n")
                                               << QStringList{QStringLiteral("--map"), QStringLiteral("1=CaughtDate")}
                                               << 0 << walleye << QStringLiteral("Added: 1") << false;
    QTest::newRow("a map to no field") << clean << QStringList{QStringLiteral("--map"), QStringLiteral("Fish=Length")}
                                       << 2 << QString() << QStringLiteral("--map Fish=Length: the field must be one of") << false;
    QTest::newRow("swappable dates, unanswered") << swappable << QStringList() << 1 << QString()
                                                 << QStringLiteral("say which with --day-first or --month-first") << false;
    QTest::newRow("day first") << swappable << QStringList{QStringLiteral("--day-first")} << 0
                               << QStringLiteral("2024-05-06 Walleye") << QStringLiteral("Added: 1") << false;
    QTest::newRow("month first") << swappable << QStringList{QStringLiteral("--month-first")} << 0
                                 << QStringLiteral("2024-06-05 Walleye") << QStringLiteral("Added: 1") << false;
    QTest::newRow("a quote never closed") << QByteArray("Date,Fish\n2024-06-15,\"Walleye\n2024-06-16,Perch\n")
                                          << QStringList() << 2 << QString() << QStringLiteral("could not be read") << false;
    QTest::newRow("a store that fails") << clean << QStringList() << 2 << QString()
                                        << QStringLiteral("Nothing was imported: ") << true;
    QTest::newRow("one water type for the whole file")
        << clean << QStringList{QStringLiteral("--water-type"), QStringLiteral("saltwater")} << 0
        << QStringLiteral("2024-06-15 Walleye Saltwater, 2024-06-16 Perch Saltwater") << QStringLiteral("Added: 2") << false;
    QTest::newRow("a water type of no kind")
        << clean << QStringList{QStringLiteral("--water-type"), QStringLiteral("brackish")} << 2 << QString()
        << QStringLiteral("--water-type must be Freshwater or Saltwater.") << false;
    QTest::newRow("a catch type of no kind")
        << clean << QStringList{QStringLiteral("--catch-type"), QStringLiteral("two")} << 2 << QString()
        << QStringLiteral("--catch-type must be Single Fish or Multiple Fish.") << false;
}

void tst_CreelixCli::importSaysWhatHappenedInItsExitStatus()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, stored);
    QFETCH(QString, said);
    QFETCH(bool, locked);

    TestProgramFolder folder;
    const QString csv = folder.path() + QStringLiteral("/catches.csv");
    writeFile(csv, file);
    // Readers may read under another program's write lock; a writer waits for it, then gives up.
    sqlite3 *holder = nullptr;
    if (locked) {
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(folder.databasePath()).constData(), &holder, SQLITE_OPEN_READWRITE,
                                 nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const Run run = creelixCli(folder, QStringList{QStringLiteral("import"), csv} + options);
    sqlite3_close(holder);

    QCOMPARE(run.status, status);
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    QCOMPARE(::stored(folder), stored);
}

void tst_CreelixCli::aMillionRowsWithOneBadRowStoreNothingUnderStrict()
{
    TestProgramFolder folder;
    const QString csv = folder.path() + QStringLiteral("/big.csv");
    QByteArray file = "Date,Species,Location\n";
    file.reserve(32 << 20);
    for (int row = 0; row < 1000000; ++row)
        file += "2024-06-15,Walleye,Lake " + QByteArray::number(row) + '\n';
    file += "2024-06-15,Walleye,Lake,one cell too many\n";
    writeFile(csv, file);

    const Run run = creelixCli(folder, {QStringLiteral("import"), csv, QStringLiteral("--strict")});

    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.contains(QLatin1String("To add: 1000000 (nothing stored)")), qPrintable(run.out.left(300)));
    QVERIFY(run.out.contains(QLatin1String("Row 1000002 rejected")));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
}

void tst_CreelixCli::exportWritesEveryCatchInRecordOrder()
{
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species, CaughtDate) VALUES "
                               "(5, 'C-5', 'Perch', '2024-06-16'), (2, 'C-2', 'Walleye', '2024-06-15');"));
    const QString csv = folder.path() + QStringLiteral("/out.csv");

    const Run run = creelixCli(folder, {QStringLiteral("export"), csv});

    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("2 catches exported to %1").arg(csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QVERIFY(lines.at(1).startsWith("\"2\",\"C-2\""));
    QVERIFY(lines.at(2).startsWith("\"5\",\"C-5\""));

    const Run refused = creelixCli(folder, {QStringLiteral("export"), folder.path() + QStringLiteral("/no/such/out.csv")});
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.err.contains(QLatin1String("The catches were NOT exported")));
}

void tst_CreelixCli::usageIsTheAnswerToHelpAndTheComplaintOtherwise()
{
    TestProgramFolder folder;
    const Run help = creelixCli(folder, {QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QLatin1String("creelix-cli import FILE")));
    QVERIFY(help.err.isEmpty());

    const Run wrong = creelixCli(folder, {QStringLiteral("impotr")});
    QCOMPARE(wrong.status, 2);
    QVERIFY(wrong.out.isEmpty());
    QVERIFY(wrong.err.contains(QLatin1String("creelix-cli backup")));
}

QTEST_MAIN(tst_CreelixCli)
#include "tst_CreelixCli.moc"
