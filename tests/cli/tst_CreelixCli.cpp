/*
 * Runs the built creelix-cli as a child process and checks its exit status, its two output streams
 * and what it leaves in the log and on disk. Each test builds its own log in a temporary place,
 * runs commands on it, then reads the log back by SQL or compares files byte for byte. The
 * expected statuses follow one scheme: 0 when all went through, 1 when some rows, pictures or
 * files were held back or a question stayed open, 2 when the command was refused or failed. The
 * photo tests share one folder of sample pictures and are skipped where exiftool is not installed.
 */
#include "DatabaseCheck.h"
#include "SqliteOpen.h"

#include "HostileLogs.h"
#include "TestPictures.h"
#include "TestProgramFolder.h"

#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Takes the arguments by value because it appends the log's path to them. The option comes last on
// each command line, after --help and after a misspelt command too.
Run creelixCliOn(const QString &database, QStringList arguments)
{
    arguments << QStringLiteral("--database") << database;
    QProcess process;
    process.start(QStringLiteral(CREELIX_CLI), arguments);
    // False for a program that never started as well as for one that runs past two minutes. Either
    // ends the whole test program, since there is no run to judge.
    if (!process.waitForFinished(120000))
        qFatal("creelix-cli did not finish");
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

Run creelixCli(const TestProgramFolder &folder, const QStringList &arguments)
{
    return creelixCliOn(folder.databasePath(), arguments);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unreadable or absent file gives empty bytes, so a before-and-after comparison also works
    // for a file that may not exist yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A short write counts as a failure. Ending the program here spares the callers a check of
    // their own.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

// A folder of pictures from the day of two catches: one on a picture with no date, one a text file
// named as a picture, one a copy of another under a second name.
QString makePhotoFolder(const QString &parent)
{
    const QString folder = parent + QStringLiteral("/camera");
    QDir().mkpath(folder + QStringLiteral("/inner"));
    // Writes a small picture and has exiftool give it the date taken and one fixed position, then
    // returns its path.
    const auto tagged = [&](const QString &name, const QString &taken) {
        const QString file = folder + QLatin1Char('/') + name;
        writeQuarters(file, QSize(64, 48));
        // EXIF keeps latitude and longitude without a sign and the hemisphere beside them, so 41.5
        // S and 70.25 W must come back from the log as -41.5 and -70.25. Without
        // -overwrite_original exiftool would leave a backup of each picture in the folder, one
        // more file for the import to find.
        runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=") + taken,
            QStringLiteral("-GPSLatitude=41.5"), QStringLiteral("-GPSLatitudeRef=S"),
            QStringLiteral("-GPSLongitude=70.25"), QStringLiteral("-GPSLongitudeRef=W"), file });
        return file;
    };
    tagged(QStringLiteral("IMG_0001.jpg"), QStringLiteral("2024:06:15 07:10:00"));
    const QString evening = tagged(QStringLiteral("IMG_0002.JPG"), QStringLiteral("2024:06:15 18:30:00"));
    // Byte for byte the same picture. A space sorts before a dot, so "IMG_0002 copy.JPG" comes
    // before "IMG_0002.JPG": the copy is the one attached and the original the one skipped.
    QFile::copy(evening, folder + QStringLiteral("/IMG_0002 copy.JPG"));
    // The tests that use this folder have catches on 15 and 16 June only, so this picture finds no
    // catch.
    tagged(QStringLiteral("IMG_0003.jpg"), QStringLiteral("2024:06:20 12:00:00"));
    // A picture told by its content, whatever its name; the inner folder's is never read.
    tagged(QStringLiteral("no-extension"), QStringLiteral("2024:06:15 07:20:00"));
    tagged(QStringLiteral("inner/IMG_0009.jpg"), QStringLiteral("2024:06:15 07:30:00"));
    // Never passed to exiftool, so it is a good picture without a date taken.
    writeQuarters(folder + QStringLiteral("/screen.png"), QSize(30, 20), "png");
    writeFile(folder + QStringLiteral("/notes.jpg"), "Caught at dawn.\n");
    // The same text as notes.jpg, but the import prints no line for it: a file that neither is a
    // picture nor is named as one goes unmentioned.
    writeFile(folder + QStringLiteral("/notes.txt"), "Caught at dawn.\n");
    return folder;
}

// Lists the photos in the order they were stored, each with its catch. In SQL a null joined to
// text gives null and group_concat leaves nulls out, so a photo lacking its date or position would
// vanish from the list; the sample pictures that get attached have both.
QString storedPhotos(const TestProgramFolder &folder)
{
    return folder.scalar(
        QStringLiteral("SELECT ifnull(group_concat(CatchID || ' ' || FileName || ' ' || TakenAt || ' ' "
                       "|| Latitude || ' ' || Longitude, ', '), '') FROM (SELECT * FROM tblPhotos "
                       "JOIN tblMain ON tblMain.ID = MainID ORDER BY PhotoID)"));
}

// The whole log as one line in record order, such as "2024-06-15 Walleye Saltwater, 2024-06-16
// Perch". The inner nullif and ifnull drop the water type with its space when it is null or empty,
// and the outer ifnull turns an empty log into an empty string.
QString stored(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT ifnull(group_concat(CaughtDate || ' ' || Species || ifnull(' ' || "
                                        "nullif(WaterType, ''), ''), ', '), '') "
                                        "FROM (SELECT * FROM tblMain ORDER BY ID)"));
}

} // namespace

// Lets a HostileLog be a column of a test table. It has to stand at global scope, outside the
// unnamed namespace, and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(HostileLog)

class tst_CreelixCli : public QObject
{
    Q_OBJECT

private slots:
    void importSaysWhatHappenedInItsExitStatus_data();
    void importSaysWhatHappenedInItsExitStatus();
    void aMillionRowsWithOneBadRowStoreNothingUnderStrict();
    void exportWritesEveryCatchInRecordOrder();
    void importStoresTheDetailsAndExportLeavesPositionsOutUnlessAsked();
    void usageIsTheAnswerToHelpAndTheComplaintOtherwise();
    void everyCommandRefusesAHostileLogAndLeavesItAsItIs_data();
    void everyCommandRefusesAHostileLogAndLeavesItAsItIs();
    void exportWritesOnlyToRegularFiles_data();
    void exportWritesOnlyToRegularFiles();
    void importOfAnEndlessDeviceIsRefusedAtItsCap();
    void theErrorLogOfAnotherLogNeverLandsBesideALoneFile();
    void cleanCopiesTheCatchesOfARefusedLogIntoASoundOne();
    void cleanCarriesThePhotosOfTheCatchesItCopies();
    void anOlderLogIsReadAsItIsAndUpgradedOnlyToBeWritten();
    void aLogTheUserMayNotReadIsSaidSo();
    void photosImportPlacesEachPictureOnceAndADryRunStoresNothing();
    void photosExportNamesEachAfterItsCatchAndNeverOverwrites();
};

void tst_CreelixCli::importSaysWhatHappenedInItsExitStatus_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    // The log after the run in the form the function stored() gives; empty means that nothing may
    // have been stored.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("said"); // a line of the report or of the error output
    QTest::addColumn<bool>("locked"); // another program holds the log's write lock throughout

    const QByteArray clean = "Date,Fish,Weight\n2024-06-15,Walleye,3 lb\n2024-06-16,Perch,1 lb\n";
    // The header counts as row 1, so the bad Perch line is the one reported as row 3.
    const QByteArray oneBad = "Date,Fish,Weight\n2024-06-15,Walleye,3 lb\n2024-06-16,Perch,heavy\n";
    // Both numbers could be a month: day first this is 6 May, month first it is 5 June. The rows
    // below expect 2024-05-06 and 2024-06-05.
    const QByteArray swappable = "Date,Fish\n06/05/2024,Walleye\n";
    const QString both = QStringLiteral("2024-06-15 Walleye, 2024-06-16 Perch");
    const QString walleye = QStringLiteral("2024-06-15 Walleye");

    QTest::newRow("clean") << clean << QStringList() << 0 << both << QStringLiteral("Added: 2") << false;
    QTest::newRow("a rejected row") << oneBad << QStringList() << 1 << walleye
                                    << QStringLiteral("Row 3 rejected: Weight \"heavy\": not a weight") << false;
    // The good Walleye row is counted but held back as well, because one rejected row stops the
    // whole import.
    QTest::newRow("strict") << oneBad << QStringList { QStringLiteral("--strict") } << 1 << QString()
                            << QStringLiteral("To add: 1 (nothing stored)") << false;
    // Every row could be added, so the status is 0 although nothing is stored.
    QTest::newRow("dry run") << clean << QStringList { QStringLiteral("--dry-run") } << 0 << QString()
                             << QStringLiteral("To add: 2 (nothing stored)") << false;
    QTest::newRow("a column mapped by name")
        << QByteArray("When,Fish\n2024-06-15,Walleye\n")
        << QStringList { QStringLiteral("--map"), QStringLiteral("When=CaughtDate") } << 0 << walleye
        << QStringLiteral("Added: 1") << false;
    // Columns are numbered from 1, so this names the same column as the row above.
    QTest::newRow("a column mapped by number")
        << QByteArray("When,Fish\n2024-06-15,Walleye\n")
        << QStringList { QStringLiteral("--map"), QStringLiteral("1=CaughtDate") } << 0 << walleye
        << QStringLiteral("Added: 1") << false;
    // A wrong option is a refused command, status 2, unlike a bad row in the file, status 1.
    QTest::newRow("a map to no field") << clean
                                       << QStringList { QStringLiteral("--map"), QStringLiteral("Fish=Length") } << 2
                                       << QString() << QStringLiteral("--map Fish=Length: the field must be one of")
                                       << false;
    // The import does not guess between day and month. With the question open it stores nothing
    // and names the two options that answer it.
    QTest::newRow("swappable dates, unanswered")
        << swappable << QStringList() << 1 << QString() << QStringLiteral("say which with --day-first or --month-first")
        << false;
    QTest::newRow("day first") << swappable << QStringList { QStringLiteral("--day-first") } << 0
                               << QStringLiteral("2024-05-06 Walleye") << QStringLiteral("Added: 1") << false;
    QTest::newRow("month first") << swappable << QStringList { QStringLiteral("--month-first") } << 0
                                 << QStringLiteral("2024-06-05 Walleye") << QStringLiteral("Added: 1") << false;
    // The open quote takes in the rest of the file, so no row can be trusted to end where it seems
    // to. The file as a whole fails, with status 2, and not a single row of it.
    QTest::newRow("a quote never closed")
        << QByteArray("Date,Fish\n2024-06-15,\"Walleye\n2024-06-16,Perch\n") << QStringList() << 2 << QString()
        << QStringLiteral("could not be read") << false;
    QTest::newRow("a store that fails") << clean << QStringList() << 2 << QString()
                                        << QStringLiteral("Nothing was imported: ") << true;
    // The value is taken whatever its case and stored in its proper spelling, Saltwater, on each
    // row.
    QTest::newRow("one water type for the whole file")
        << clean << QStringList { QStringLiteral("--water-type"), QStringLiteral("saltwater") } << 0
        << QStringLiteral("2024-06-15 Walleye Saltwater, 2024-06-16 Perch Saltwater") << QStringLiteral("Added: 2")
        << false;
    QTest::newRow("a water type of no kind")
        << clean << QStringList { QStringLiteral("--water-type"), QStringLiteral("brackish") } << 2 << QString()
        << QStringLiteral("--water-type must be Freshwater or Saltwater.") << false;
    QTest::newRow("a catch type of no kind")
        << clean << QStringList { QStringLiteral("--catch-type"), QStringLiteral("two") } << 2 << QString()
        << QStringLiteral("--catch-type must be Single Fish or Multiple Fish.") << false;
}

// Runs one import for each row of the table and checks the status, the message and then the log
// itself, so a report that claims more than was stored is caught.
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
        // A connection of the test's own stands in for the other program, since the lock has to be
        // held outside the creelix-cli process.
        QCOMPARE(openSqlite(folder.databasePath(), SQLITE_OPEN_READWRITE, &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const Run run = creelixCli(folder, QStringList { QStringLiteral("import"), csv } + options);
    // Closing ends the open transaction and with it the lock, so this must wait until the command
    // has finished. In the unlocked rows the pointer is null, which sqlite3_close accepts.
    sqlite3_close(holder);

    QCOMPARE(run.status, status);
    // The table does not say which stream carries the message, so both are searched.
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    // The scope operator is needed because the fetched column of the same name hides the function.
    QCOMPARE(::stored(folder), stored);
}

// Checks that --strict holds for a file too large to pass unnoticed: the one bad row comes last,
// after a million good ones, and still none of them may reach the log.
void tst_CreelixCli::aMillionRowsWithOneBadRowStoreNothingUnderStrict()
{
    TestProgramFolder folder;
    const QString csv = folder.path() + QStringLiteral("/big.csv");
    QByteArray file = "Date,Species,Location\n";
    // A line is at most 31 bytes, such as "2024-06-15,Walleye,Lake 999999" and its line end. A
    // million of them stay below these 33.5 million bytes, so the array need not grow while it is
    // filled.
    file.reserve(32 << 20);
    for (int row = 0; row < 1000000; ++row)
        file += "2024-06-15,Walleye,Lake " + QByteArray::number(row) + '\n';
    // Four cells under three headings. With the header as row 1 the good rows are 2 to 1000001,
    // which makes this one 1000002.
    file += "2024-06-15,Walleye,Lake,one cell too many\n";
    writeFile(csv, file);

    const Run run = creelixCli(folder, { QStringLiteral("import"), csv, QStringLiteral("--strict") });

    QCOMPARE(run.status, 1);
    // Only the start of the report is shown on a failure, to keep the message short.
    QVERIFY2(run.out.contains(QLatin1String("To add: 1000000 (nothing stored)")), qPrintable(run.out.left(300)));
    QVERIFY(run.out.contains(QLatin1String("Row 1000002 rejected")));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
}

void tst_CreelixCli::exportWritesEveryCatchInRecordOrder()
{
    TestProgramFolder folder;
    // Inserted with the higher record number first, so the order of insertion cannot pass for
    // record order.
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species, CaughtDate) VALUES "
                               "(5, 'C-5', 'Perch', '2024-06-16'), (2, 'C-2', 'Walleye', '2024-06-15');"));
    const QString csv = folder.path() + QStringLiteral("/out.csv");

    const Run run = creelixCli(folder, { QStringLiteral("export"), csv });

    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("2 catches exported to %1").arg(csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QVERIFY(lines.at(1).startsWith("\"2\",\"C-2\""));
    QVERIFY(lines.at(2).startsWith("\"5\",\"C-5\""));

    // The folder of the target does not exist and is not made for the user; the command fails and
    // says that nothing was exported.
    const Run refused
        = creelixCli(folder, { QStringLiteral("export"), folder.path() + QStringLiteral("/no/such/out.csv") });
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.err.contains(QLatin1String("The catches were NOT exported")));
}

void tst_CreelixCli::importStoresTheDetailsAndExportLeavesPositionsOutUnlessAsked()
{
    TestProgramFolder folder;
    const QString csv = folder.path() + QStringLiteral("/peer.csv");
    // "Size" would go to the notes; mapped, it is the length.
    writeFile(csv,
        "Date,Fish,Qty,Size,C&R,Latitude,Longitude\n"
        "2024-06-15,Walleye,1,21.5,R,41.5012,-81.6944\n"
        "2024-06-16,Perch,4,30 cm,1,,\n");

    const Run import = creelixCli(
        folder, { QStringLiteral("import"), csv, QStringLiteral("--map"), QStringLiteral("Size=LengthMm") });

    QCOMPARE(import.status, 0);
    // The bare 21.5 is taken as inches: 21.5 times 25.4 is 546.1, stored as 546 mm, while 30 cm
    // becomes 300. The second catch has no position, and ifnull shows it as a dash where the null
    // would otherwise drop the whole catch from the list.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(MainID || ' ' || LengthMm || ' ' || Released || ' ' "
                                          "|| ifnull(Latitude || ' ' || Longitude, '-'), ', ') FROM tblCatchDetails")),
        QStringLiteral("1 546 1 41.5012 -81.6944, 2 300 1 -"));
    // Columns the import does not place end up in the notes, so empty notes show that each of
    // these found its field.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(Notes, '') FROM tblMain")), QString());

    // WHEN exported without a word about positions, THEN their columns are there and empty
    const QString out = folder.path() + QStringLiteral("/out.csv");
    QCOMPARE(creelixCli(folder, { QStringLiteral("export"), out }).status, 0);
    QList<QByteArray> lines = contents(out).split('\n');
    // The lines end in CR LF and were split at the LF, so the CR is still there.
    QVERIFY2(lines.at(0).endsWith(",\"LengthMm\",\"Released\",\"Latitude\",\"Longitude\"\r"), lines.at(0).constData());
    // An empty field is written without quotes, so the two empty position columns show as bare
    // commas.
    QVERIFY2(lines.at(1).endsWith(",\"546\",\"1\",,\r"), lines.at(1).constData());

    // ... and with --with-positions, THEN they are written
    QCOMPARE(creelixCli(folder, { QStringLiteral("export"), out, QStringLiteral("--with-positions") }).status, 0);
    // The second export went to the same path and took the place of the first file.
    lines = contents(out).split('\n');
    QVERIFY2(lines.at(1).endsWith(",\"546\",\"1\",\"41.5012\",\"-81.6944\"\r"), lines.at(1).constData());
    // Asking for positions does not invent one: a catch without it still has two empty columns.
    QVERIFY2(lines.at(2).endsWith(",\"300\",\"1\",,\r"), lines.at(2).constData());
}

// The same usage text goes to standard output when asked for and to standard error after a
// mistake, so a script that reads the output never takes a complaint for a result.
void tst_CreelixCli::usageIsTheAnswerToHelpAndTheComplaintOtherwise()
{
    TestProgramFolder folder;
    const Run help = creelixCli(folder, { QStringLiteral("--help") });
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QLatin1String("creelix-cli import FILE")));
    // The line break and indent in the searched text make sure that the photo commands stand on
    // lines of their own, as part of the list of commands.
    QVERIFY(help.out.contains(QLatin1String("\n  creelix-cli photos import FOLDER")));
    QVERIFY(help.out.contains(QLatin1String("\n  creelix-cli photos export FOLDER")));
    QVERIFY(help.err.isEmpty());

    const Run wrong = creelixCli(folder, { QStringLiteral("impotr") });
    QCOMPARE(wrong.status, 2);
    QVERIFY(wrong.out.isEmpty());
    QVERIFY(wrong.err.contains(QLatin1String("creelix-cli backup")));
}

// Crosses each command with each log that hostileLogs() supplies, so a log added there is tried on
// all three commands without a change here.
void tst_CreelixCli::everyCommandRefusesAHostileLogAndLeavesItAsItIs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<HostileLog>("log");
    for (const QString &command : { QStringLiteral("import"), QStringLiteral("export"), QStringLiteral("backup") }) {
        for (const HostileLog &log : hostileLogs())
            QTest::newRow(qPrintable(command + QLatin1String(", ") + log.name)) << command << log;
    }
}

// A refusal has to name the problem, exit with 2 and change neither the log nor the CSV file.
void tst_CreelixCli::everyCommandRefusesAHostileLogAndLeavesItAsItIs()
{
    QFETCH(QString, command);
    QFETCH(HostileLog, log);
    QTemporaryDir dir;
    // The log stands in a bait folder, the same place as in a program folder.
    const QString database = dir.filePath(QStringLiteral("bait/fish.tfn"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bait")));
    makeHostileLog(database, log);
    const QByteArray before = contents(database);
    const QString csv = dir.filePath(QStringLiteral("catches.csv"));
    writeFile(csv, "Date,Fish\n2024-06-15,Walleye\n");

    QStringList arguments { command };
    // The CSV is the source for import and the target for export; backup is given no file.
    if (command != QLatin1String("backup"))
        arguments << csv;
    const Run run = creelixCliOn(database, arguments);

    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(log.problem), qPrintable(run.err));
    QCOMPARE(contents(database), before);
    // For export this shows that the log was checked before the target was opened for writing,
    // which would have emptied it.
    QCOMPARE(contents(csv), QByteArray("Date,Fish\n2024-06-15,Walleye\n"));
}

// The message must name the kind of target, so that an export to one of these does not end in a
// bare write error.
void tst_CreelixCli::exportWritesOnlyToRegularFiles_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a device") << QStringLiteral("/dev/full") << QStringLiteral("/dev/full is a device, not a file");
    QTest::newRow("a pipe") << QStringLiteral("fifo") << QStringLiteral("is a pipe, not a file");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is a folder, not a file");
}

// A target that is no regular file must be refused by its kind, and must still be the same object
// afterwards.
void tst_CreelixCli::exportWritesOnlyToRegularFiles()
{
    QFETCH(QString, target);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Species) VALUES ('C-1', 'Perch')"));
    QTemporaryDir dir;
    // The pipe and the folder are made here, in a temporary place, and the fetched name becomes a
    // full path. The device is used under its own path.
    if (target == QLatin1String("fifo")) {
        target = dir.filePath(target);
        // Nobody reads from this pipe. A command that opened it just for writing would hang until
        // the time limit, so the refusal has to come before the open.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (target == QLatin1String("folder")) {
        target = dir.filePath(target);
        QVERIFY(QDir().mkdir(target));
    }
    struct stat before {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    const Run run = creelixCli(folder, { QStringLiteral("export"), target });

    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    struct stat after {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    // The same type and the same inode show that the target was not removed and replaced by a new
    // file under its name.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
}

// The device has no end and gives no size to check beforehand, so only a limit on the bytes
// actually read can stop the import.
void tst_CreelixCli::importOfAnEndlessDeviceIsRefusedAtItsCap()
{
    TestProgramFolder folder;
    const Run run = creelixCli(folder, { QStringLiteral("import"), QStringLiteral("/dev/zero") });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("larger than 1024 MB")), qPrintable(run.err));
}

// Makes a backup fail twice, first for a log standing alone and then for one inside a program
// folder, and looks at where the entry about it lands.
void tst_CreelixCli::theErrorLogOfAnotherLogNeverLandsBesideALoneFile()
{
    // A backup of a log that fails its check is logged; a log standing alone gets no error.log
    // beside it, and neither does the program folder: the user's own data folder takes it.
    QTemporaryDir lone;
    const QString database = lone.filePath(QStringLiteral("copy.tfn"));
    makeHostileLog(database, hostileLogs().first());
    QTemporaryDir home;
    // The folder is made beforehand, inside the directory that XDG_DATA_HOME will point to.
    const QString userData = home.filePath(QStringLiteral("creelix"));
    QVERIFY(QDir().mkdir(userData));
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // A failed check returns from the test at once, so the variable is put back by a guard and the
    // tests that follow are not affected. If it was unset before, it becomes empty, which the XDG
    // rules treat as unset.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
    // Set in the test's own environment, because creelixCliOn starts the program with whatever it
    // inherits.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString programLog = QFileInfo(QStringLiteral(CREELIX_CLI)).absolutePath() + QLatin1String("/error.log");
    // The program's folder may already hold an error.log from other runs, so the test asks for no
    // change in it and not for its absence.
    const QByteArray programLogBefore = contents(programLog);

    const Run run = creelixCliOn(database, { QStringLiteral("backup") });

    QCOMPARE(run.status, 2);
    QVERIFY(!QFile::exists(lone.filePath(QStringLiteral("error.log"))));
    QVERIFY(contents(userData + QLatin1String("/error.log")).contains("Backup"));
    QCOMPARE(contents(programLog), programLogBefore);

    // A data folder's own log keeps its entries with it.
    TestProgramFolder other;
    makeHostileLog(other.databasePath(), hostileLogs().first());
    QCOMPARE(creelixCli(other, { QStringLiteral("backup") }).status, 2);
    QVERIFY(contents(other.errorLogPath()).contains("Backup"));
}

// Runs clean on a log that carries an index and a trigger of its own, and expects a copy with the
// catches and the owner that passes databaseFileProblem, while the source stays as it was.
void tst_CreelixCli::cleanCopiesTheCatchesOfARefusedLogIntoASoundOne()
{
    TestProgramFolder folder;
    // Deleting C-2 leaves one catch with record number 1 while SQLite's counter stays at 2. The
    // copy has to carry the counter over, since counting from its highest record would give number
    // 2 out again.
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Species) VALUES ('C-1', 'Perch'), ('C-2', 'Walleye');"
                               "DELETE FROM tblMain WHERE CatchID = 'C-2';"
                               "INSERT INTO tblOwner (FullName) VALUES ('Ann Angler');"
                               "CREATE INDEX bySpecies ON tblMain (Species);"
                               "CREATE TRIGGER keep AFTER INSERT ON tblMain BEGIN SELECT 1; END;"));
    const QByteArray before = contents(folder.databasePath());
    const QString copy = folder.path() + QLatin1String("/sound.tfn");

    const Run run = creelixCli(folder, { QStringLiteral("clean"), copy });

    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QLatin1String("(1 catches)")), qPrintable(run.out + run.err));
    QCOMPARE(contents(folder.databasePath()), before);
    // An empty answer means that no problem was found.
    QCOMPARE(databaseFileProblem(copy), QString());
    QCOMPARE(TestProgramFolder::scalarOn(copy, QStringLiteral("SELECT group_concat(CatchID || Species) FROM tblMain")),
        QStringLiteral("C-1Perch"));
    QCOMPARE(TestProgramFolder::scalarOn(copy, QStringLiteral("SELECT FullName FROM tblOwner")),
        QStringLiteral("Ann Angler"));
    // The record number of the catch deleted before is still never used again.
    QCOMPARE(TestProgramFolder::scalarOn(copy, QStringLiteral("SELECT seq FROM sqlite_sequence")), QStringLiteral("2"));

    // The copy from the first run is now in the way, and clean refuses to write over a file that
    // exists.
    const Run again = creelixCli(folder, { QStringLiteral("clean"), copy });
    QCOMPARE(again.status, 2);
    QVERIFY(again.err.contains(QLatin1String("is there already")));
}

// Compares the photos in the source and in the copy through one query, then reads the other tables
// back as joined text. The details of catch 2, for example, give 2, 546, 1, 41.5 and -81.7 run
// together, and nothing from catch 9 may follow.
void tst_CreelixCli::cleanCarriesThePhotosOfTheCatchesItCopies()
{
    TestProgramFolder folder;
    // The photo of catch 9 belongs to no catch: only a file written past the library could hold it.
    folder.exec(
        QStringLiteral("INSERT INTO tblMain (ID, CatchID) VALUES (1, 'C-1'), (2, 'C-2');"
                       "INSERT INTO tblPhotos (MainID, SortOrder, FileName, PixelWidth, PixelHeight, "
                       "Thumbnail, Picture, TakenAt, Latitude) VALUES "
                       "(2, 0, 'b.jpg', 4, 3, x'01', x'0002', '2024-06-15 07:00:00', 41.5),"
                       "(1, 1, 'a.jpg', 4, 3, x'03', x'04', NULL, NULL),"
                       "(9, 0, 'lost.jpg', 4, 3, x'05', x'06', NULL, NULL);"
                       "INSERT INTO tblCatchDetails VALUES (2, 546, 1, 41.5, -81.7), (9, 300, NULL, NULL, NULL);"
                       "INSERT INTO tblSpots VALUES ('Mill Pond', 41.5, -81.7);"
                       "INSERT INTO tblOwnSpecies VALUES ('Zander');"
                       "CREATE INDEX bySpecies ON tblMain (Species);"));
    const QString copy = folder.path() + QLatin1String("/sound.tfn");

    const Run run = creelixCli(folder, { QStringLiteral("clean"), copy });

    QCOMPARE(run.status, 0);
    QCOMPARE(databaseFileProblem(copy), QString());
    // Includes PhotoID, so the photos must keep their numbers; catch 2's was stored before catch
    // 1's, so copying them catch by catch would show. The blobs are compared as hex because one
    // begins with a zero byte, which would cut it short if it were handled as text. Nulls show as
    // dashes, and catch 9 is left out because only the source has it.
    const QString photos = QStringLiteral(
        "SELECT group_concat(PhotoID || MainID || SortOrder || FileName || hex(Thumbnail) || hex(Picture) || "
        "ifnull(TakenAt, '-') || ifnull(Latitude, '-'), ' ') FROM tblPhotos WHERE MainID <> 9");
    QCOMPARE(TestProgramFolder::scalarOn(copy, photos), folder.scalar(photos));
    // The query above leaves catch 9 out on both sides, so the plain count is what shows that its
    // photo was not copied.
    QCOMPARE(TestProgramFolder::scalarOn(copy, QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("2"));
    // The catches' details, the spots and the angler's species come along; a lost catch's do not.
    QCOMPARE(TestProgramFolder::scalarOn(copy,
                 QStringLiteral("SELECT group_concat(MainID || LengthMm || Released || Latitude || Longitude) FROM "
                                "tblCatchDetails")),
        QStringLiteral("25461") + QStringLiteral("41.5-81.7"));
    QCOMPARE(
        TestProgramFolder::scalarOn(copy,
            QStringLiteral("SELECT (SELECT Location || Latitude FROM tblSpots) || (SELECT Name FROM tblOwnSpecies)")),
        QStringLiteral("Mill Pond41.5Zander"));
}

// Runs each command that only reads on a version 1 log, then one real import, and follows the
// version number kept in user_version through the log, the clean copy and the backup.
void tst_CreelixCli::anOlderLogIsReadAsItIsAndUpgradedOnlyToBeWritten()
{
    // GIVEN a log of version 1
    TestProgramFolder folder;
    // The folder comes with a log already, which has to go before an older one can be made in its
    // place.
    QFile::remove(folder.databasePath());
    TestProgramFolder::makeCatchLogOfVersion(folder.databasePath(), 1);
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Species, CaughtDate) VALUES ('C-1', 'Perch', "
                               "'2024-06-14')"));
    // Taken after the catch is added, so it is the state that each reading command must leave
    // behind.
    const QByteArray before = contents(folder.databasePath());
    const QString csv = folder.path() + QStringLiteral("/catches.csv");
    writeFile(csv, "Date,Fish\n2024-06-15,Walleye\n");

    // WHEN commands that only read run on it, THEN it stays a version 1 log, byte for byte
    const QList<QStringList> readers { { QStringLiteral("export"), folder.path() + QStringLiteral("/out.csv") },
        { QStringLiteral("backup") }, { QStringLiteral("import"), csv, QStringLiteral("--dry-run") },
        { QStringLiteral("photos"), QStringLiteral("import"), folder.path(), QStringLiteral("--dry-run") },
        { QStringLiteral("photos"), QStringLiteral("export"), folder.path() },
        { QStringLiteral("clean"), folder.path() + QStringLiteral("/sound.tfn") } };
    for (const QStringList &reader : readers) {
        const Run run = creelixCli(folder, reader);
        QVERIFY2(run.status == 0, qPrintable(reader.first() + QLatin1String(": ") + run.err));
        // Checked after each command and not once at the end, so a failure points to the command
        // that wrote.
        QCOMPARE(contents(folder.databasePath()), before);
    }
    // The sound copy is a log of this version.
    QCOMPARE(databaseFileProblem(folder.path() + QStringLiteral("/sound.tfn")), QString());
    QCOMPARE(TestProgramFolder::scalarOn(
                 folder.path() + QStringLiteral("/sound.tfn"), QStringLiteral("PRAGMA user_version")),
        QString::number(creelixSchemaVersion));

    // WHEN an import writes to it, THEN it is backed up as it was and brought up to this version first
    const Run import = creelixCli(folder, { QStringLiteral("import"), csv });
    // The upgrade is told on standard error and does not change the status, which stays that of a
    // clean import.
    QCOMPARE(import.status, 0);
    const QRegularExpressionMatch kept
        = QRegularExpression(QStringLiteral("as it was, it is kept in (\\S+)\\n")).match(import.err);
    // The path is captured up to the first white space, so this relies on a temporary folder
    // without spaces in its path.
    QVERIFY2(kept.hasMatch(), qPrintable(import.err));
    QVERIFY(kept.captured(1).startsWith(folder.path() + QStringLiteral("/bait/backups/fish-")));
    // Still version 1 and holding C-1 alone: the backup was taken before both the upgrade and the
    // import.
    QCOMPARE(TestProgramFolder::scalarOn(kept.captured(1), QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    QCOMPARE(TestProgramFolder::scalarOn(kept.captured(1), QStringLiteral("SELECT group_concat(CatchID) FROM tblMain")),
        QStringLiteral("C-1"));
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA user_version")), QString::number(creelixSchemaVersion));
    QCOMPARE(databaseFileProblem(folder.databasePath()), QString());
    // The catch from the old log is still there, ahead of the new one.
    QCOMPARE(stored(folder), QStringLiteral("2024-06-14 Perch, 2024-06-15 Walleye"));
}

// Root can read any file, so the command is run as nobody on a log that only root may read. That
// takes root to set up, and the test is skipped without it.
void tst_CreelixCli::aLogTheUserMayNotReadIsSaidSo()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to run the command as another user");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is not installed");
    QTemporaryDir dir;
    // A temporary directory is open to its owner alone. Others must be able to enter it, or the
    // command would fail on the way to the log and not on the log itself. Qt writes these
    // permissions in hex, one digit each for owner, user, group and other.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
    const QString database = dir.filePath(QStringLiteral("private.tfn"));
    TestProgramFolder::makeCatchLog(database);
    QCOMPARE(::chmod(QFile::encodeName(database).constData(), 0600), 0);

    QProcess process;
    // Started directly, since creelixCliOn can only run creelix-cli as the current user.
    process.start(QStringLiteral("setpriv"),
        { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
            QStringLiteral(CREELIX_CLI), QStringLiteral("export"), QStringLiteral("/dev/null"),
            QStringLiteral("--database"), database });
    QVERIFY(process.waitForFinished(60000));

    QCOMPARE(process.exitCode(), 2);
    const QString said = QString::fromUtf8(process.readAllStandardError());
    // The target /dev/null is no regular file either, yet the complaint must be about the log.
    QVERIFY2(said.contains(QLatin1String("you may not read it")), qPrintable(said));
}

// Imports the same folder as a dry run, for real, again with one new picture, and again with the
// troublesome files removed. The report, the stored photos and the status are checked as they
// change.
void tst_CreelixCli::photosImportPlacesEachPictureOnceAndADryRunStoresNothing()
{
    if (exiftoolPath().isEmpty())
        QSKIP("exiftool is not installed");
    TestProgramFolder folder;
    // Two catches share 15 June and differ in their time of day, so the date alone cannot place a
    // picture; the third is alone on its day and has no time.
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species, CaughtDate, TimeOfDay) VALUES "
                               "(1, 'C-1', 'Perch', '2024-06-15', 'Morning'), (2, 'C-2', 'Walleye', '2024-06-15', "
                               "'6:40 pm'), (3, 'C-3', 'Pike', '2024-06-16', '')"));
    const QString camera = makePhotoFolder(folder.path());
    const QStringList import { QStringLiteral("photos"), QStringLiteral("import"), camera };
    const QByteArray before = contents(folder.databasePath());

    const Run dryRun = creelixCli(folder, import + QStringList { QStringLiteral("--dry-run") });

    // One line for each file, in order of name. The pictures from 07:10 and 07:20 go to the
    // Morning catch C-1, and the one from 18:30 goes to C-2, caught at 6:40 pm. The duplicate is
    // recognised in the dry run too, though its twin was never stored.
    const QString lines = QStringLiteral("C-1\tIMG_0001.jpg\n"
                                         "C-2\tIMG_0002 copy.JPG\n"
                                         "skipped\tIMG_0002.JPG\talready attached to C-2\n"
                                         "not placed\tIMG_0003.jpg\tno catch on 2024-06-20\n"
                                         "C-1\tno-extension\n"
                                         "not placed\tnotes.jpg\tnot a picture (JPEG, PNG or HEIC)\n"
                                         "not placed\tscreen.png\tno date taken\n");
    // Three files could not be placed, which makes the status 1; the skipped duplicate alone would
    // not, as the last import below shows.
    QCOMPARE(dryRun.status, 1);
    QCOMPARE(dryRun.out, lines);
    QCOMPARE(contents(folder.databasePath()), before);

    const Run run = creelixCli(folder, import);

    QCOMPARE(run.status, 1);
    // The dry run must foretell the real one exactly, line for line.
    QCOMPARE(run.out, lines);
    // The order is that of storing, which follows the order of the names. The position comes out
    // negative for south and west.
    const QString stored = QStringLiteral("C-1 IMG_0001.jpg 2024-06-15 07:10:00 -41.5 -70.25, "
                                          "C-1 no-extension 2024-06-15 07:20:00 -41.5 -70.25, "
                                          "C-2 IMG_0002 copy.JPG 2024-06-15 18:30:00 -41.5 -70.25");
    QCOMPARE(storedPhotos(folder), stored);

    // WHEN the folder is imported again, with one more picture of the third catch's day
    writeQuarters(camera + QStringLiteral("/IMG_0004.jpg"), QSize(64, 48));
    // C-3 is the only catch on 16 June, so the picture is placed there even though the catch has
    // no time of day.
    runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=2024:06:16 09:00:00"),
        camera + QStringLiteral("/IMG_0004.jpg") });
    const Run again = creelixCli(folder, import);

    // THEN only that one is attached; every other is skipped or not placed, as before
    QCOMPARE(again.status, 1);
    // Only the start is compared; the lines for notes.jpg and screen.png follow it.
    QVERIFY2(again.out.startsWith(QStringLiteral("skipped\tIMG_0001.jpg\talready attached to C-1\n"
                                                 "skipped\tIMG_0002 copy.JPG\talready attached to C-2\n"
                                                 "skipped\tIMG_0002.JPG\talready attached to C-2\n"
                                                 "not placed\tIMG_0003.jpg\tno catch on 2024-06-20\n"
                                                 "C-3\tIMG_0004.jpg\n"
                                                 "skipped\tno-extension\talready attached to C-1\n")),
        qPrintable(again.out));
    // Three photos from the first import and the new one.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("4"));

    // Everything placed or there already is a success.
    for (const QString &name :
        { QStringLiteral("IMG_0003.jpg"), QStringLiteral("notes.jpg"), QStringLiteral("screen.png") })
        QVERIFY(QFile::remove(camera + QLatin1Char('/') + name));
    // With the three unplaceable files gone, each picture left is attached already. Nothing is
    // added, and that is still status 0.
    QCOMPARE(creelixCli(folder, import).status, 0);
    // A folder that cannot be read is a failure of the whole command, unlike a picture that finds
    // no catch.
    const Run missing = creelixCli(folder, { QStringLiteral("photos"), QStringLiteral("import"), camera + "/none" });
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.contains(QLatin1String("could not be read")), qPrintable(missing.err));
}

// Exports three photos into an empty folder, then again with one name free and the others taken,
// then with positions into a second folder.
void tst_CreelixCli::photosExportNamesEachAfterItsCatchAndNeverOverwrites()
{
    if (exiftoolPath().isEmpty())
        QSKIP("exiftool is not installed");
    TestProgramFolder folder;
    // The third ID holds a path on purpose: used as it stands, it would put the file outside the
    // chosen folder.
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species, CaughtDate, TimeOfDay) VALUES "
                               "(1, 'C-1', 'Perch', '2024-06-15', 'Morning'), (2, 'C-2', 'Walleye', '2024-06-15', "
                               "'6:40 pm'), (3, '../C-3', 'Pike', '2024-06-16', '')"));
    const QString camera = makePhotoFolder(folder.path());
    // Status 1 is expected here, since the sample folder has files that cannot be placed.
    QCOMPARE(creelixCli(folder, { QStringLiteral("photos"), QStringLiteral("import"), camera }).status, 1);
    // By its date this picture went to C-1. It is moved so that the catch with the awkward ID has
    // a photo to export.
    folder.exec(QStringLiteral("UPDATE tblPhotos SET MainID = 3 WHERE FileName = 'no-extension'"));
    const QString out = folder.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkdir(out));
    const QByteArray before = contents(folder.databasePath());

    const Run run = creelixCli(folder, { QStringLiteral("photos"), QStringLiteral("export"), out });

    QCOMPARE(run.status, 0);
    // The two dots and the slash of "../C-3" each become an underscore, giving "___C-3". Each
    // catch has one photo, so each name ends in -1.
    QCOMPARE(run.out, QStringLiteral("C-1-1.jpg\nC-2-1.jpg\n___C-3-1.jpg\n3 photos exported to %1\n").arg(out));
    QStringList written = QDir(out).entryList(QDir::Files);
    // Sorted again by character code, which puts "C" before the underscore whatever order the
    // directory listing uses.
    written.sort();
    QCOMPARE(written, (QStringList { "C-1-1.jpg", "C-2-1.jpg", "___C-3-1.jpg" }));
    QCOMPARE(contents(folder.databasePath()), before);
    // The pictures came in with a date and a position. Without --with-positions the exported files
    // must carry no GPS or other EXIF tags at all.
    const QString tags = runExiftool(
        { QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-GPS:all"), QStringLiteral("-EXIF:all"), out });
    QVERIFY2(tags.trimmed().isEmpty(), qPrintable(tags));
    // The file must still decode as a picture of its original size after the tags are gone.
    QCOMPARE(QImage(out + QStringLiteral("/C-2-1.jpg")).size(), QSize(64, 48));

    // A file there already is never overwritten; the others are written.
    QVERIFY(QFile::remove(out + QStringLiteral("/C-2-1.jpg")));
    // Different content under a name the export wants, so that an overwrite would show. C-2-1.jpg
    // was just removed to leave one name free.
    writeFile(out + QStringLiteral("/C-1-1.jpg"), "mine");
    const Run again = creelixCli(folder, { QStringLiteral("photos"), QStringLiteral("export"), out });
    // Some files were written and some were not, which is status 1 and not a failure of the whole
    // command.
    QCOMPARE(again.status, 1);
    QVERIFY2(again.err.contains(QLatin1String("C-1-1.jpg is there already; it was not overwritten.")),
        qPrintable(again.err));
    QCOMPARE(contents(out + QStringLiteral("/C-1-1.jpg")), QByteArray("mine"));
    QVERIFY(again.out.contains(QLatin1String("C-2-1.jpg\n")));
    QVERIFY(QFile::exists(out + QStringLiteral("/C-2-1.jpg")));

    // The export does not create its folder; a missing one is refused with 2.
    const Run noFolder = creelixCli(folder, { QStringLiteral("photos"), QStringLiteral("export"), out + "/none" });
    QCOMPARE(noFolder.status, 2);

    // Asked for, each photo's position is written into its file; the picture stays as stored.
    const QString placed = folder.path() + QStringLiteral("/placed");
    QVERIFY(QDir().mkdir(placed));
    // A new folder, so that no name is taken and the status can be 0. The option stands before the
    // folder here, which must work as well as after it.
    QCOMPARE(creelixCli(folder,
                 { QStringLiteral("photos"), QStringLiteral("export"), QStringLiteral("--with-positions"), placed })
                 .status,
        0);
    // With -n exiftool gives signed decimal degrees and with -s3 the bare value, so the text can
    // be compared directly.
    QCOMPARE(runExiftool({ QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-GPSPosition"),
                             placed + QStringLiteral("/C-2-1.jpg") })
                 .trimmed(),
        QStringLiteral("-41.5 -70.25"));
    // Compares the decoded pixels and not the bytes, which differ by the position tags. Equal
    // pixels show that writing the position did not change the picture.
    QCOMPARE(QImage(placed + QStringLiteral("/C-2-1.jpg")), QImage(out + QStringLiteral("/C-2-1.jpg")));
}

QTEST_MAIN(tst_CreelixCli)
#include "tst_CreelixCli.moc"
