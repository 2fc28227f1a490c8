/*
 * Takes CSV files through the whole import, from reading to storing, and compares the plan's
 * messages and the stored rows with what the file said. Most tests write a small file, run it
 * through importCsv in a fresh TestProgramFolder and read the log back as text with the SQL
 * helpers below. The export tests make their file in one temporary log and import it into a
 * second, so the file is all that passes between them. Two kinds of file are told apart: the
 * program's own export, which must come back unchanged, and another log book's file, whose values
 * are converted or kept in the notes.
 */
#include "CatchCsv.h"
#include "ImportSteps.h"

#include "OwnSpecies.h"
#include "Recordset.h"

#include "CatchFixtures.h"
#include "MarkingTranslator.h"
#include "ScriptedMessageBoxes.h"
#include "RefusedCommits.h"
#include "TestProgramFolder.h"

#include <QtTest>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

namespace {

// Lists tblMain's columns for tableImage. A column left out here would drop out of the round trip
// comparison without a failure.
const QString storedColumns = QStringLiteral(
    "ID,CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,CaughtDate,TimeOfDay,Rod,Reel,Bait,Boat,"
    "Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes");

// Every stored value with its type, byte for byte, in record number order.
QString tableImage(const TestProgramFolder &folder)
{
    QStringList cells;
    // The type tells a NULL from an empty text and the number 7.5 from the text "7.5". Hexadecimal
    // digits carry NUL bytes and line breaks, and cannot be mistaken for the separators.
    for (const QString &column : storedColumns.split(QLatin1Char(',')))
        cells << QStringLiteral("typeof(%1) || ':' || hex(%1)").arg(column);
    // scalar yields one value, so the whole table is folded into it; the inner SELECT supplies the
    // record number order.
    return folder.scalar(QStringLiteral("SELECT group_concat(%1, char(10)) FROM (SELECT * FROM tblMain ORDER BY ID)")
                             .arg(cells.join(QStringLiteral(" || '|' || "))));
}

// Columns other than the record number and catch ID, as text, one line per catch.
QStringList storedRows(const TestProgramFolder &folder, const QString &columns)
{
    QStringList cells;
    // In SQL, joining anything to NULL gives NULL, and group_concat leaves such a row out. Writing
    // the word NULL instead keeps a row with a missing value in the result.
    for (const QString &column : columns.split(QLatin1Char(',')))
        cells << QStringLiteral("ifnull(%1, 'NULL')").arg(column);
    // Rows are parted by character 30 because notes may hold line breaks. Skipping empty parts
    // turns an empty table into an empty list, but it would also lose a row whose single requested
    // column is empty, so ask for a column that has text.
    return folder
        .scalar(QStringLiteral("SELECT group_concat(%1, char(30)) FROM (SELECT * FROM tblMain ORDER BY ID)")
                    .arg(cells.join(QStringLiteral(" || '|' || "))))
        .split(QChar(30), Qt::SkipEmptyParts);
}

// Every stored detail with its type, byte for byte, by record number.
QString detailsImage(const TestProgramFolder &folder)
{
    // quote writes a missing value as NULL, so the joined text survives it. The outer ifnull makes
    // an empty details table an empty text, equal to the QString() that the round trip test
    // expects when the file carried no details.
    return folder.scalar(QStringLiteral(
        "SELECT ifnull(group_concat(MainID || '|' || typeof(LengthMm) || ':' || quote(LengthMm) || '|' || "
        "typeof(Released) || ':' || quote(Released) || '|' || quote(Latitude) || '|' || quote(Longitude), "
        "char(10)), '') FROM (SELECT * FROM tblCatchDetails ORDER BY MainID)"));
}

// The details of each catch in record number order, "LengthMm|Released|Latitude|Longitude"; "-"
// for a catch without.
QStringList storedDetails(const TestProgramFolder &folder)
{
    // Starts from tblMain with a LEFT JOIN, so a catch without a details row still takes its place
    // in the list as "-". That differs from a details row whose four values are all missing, which
    // reads "NULL|NULL|NULL|NULL".
    return folder
        .scalar(QStringLiteral(
            "SELECT ifnull(group_concat(shown, char(30)), '') FROM (SELECT CASE WHEN d.MainID IS NULL THEN '-' "
            "ELSE ifnull(d.LengthMm, 'NULL') || '|' || ifnull(d.Released, 'NULL') || '|' || "
            "ifnull(d.Latitude, 'NULL') || '|' || ifnull(d.Longitude, 'NULL') END AS shown FROM "
            "tblMain m LEFT JOIN tblCatchDetails d ON d.MainID = m.ID ORDER BY m.ID)"))
        .split(QChar(30), Qt::SkipEmptyParts);
}

// Builds an SQL expression for text with the given bytes, which is how a NUL gets into a value
// without standing in the statement itself.
QString hexText(const char *hex)
{
    return QStringLiteral("CAST(X'%1' AS TEXT)").arg(QLatin1String(hex));
}

} // namespace

// Lets a CsvDialect travel through QVariant as a column of test data. The macro has to stand at
// global scope and before the first use of the type there.
Q_DECLARE_METATYPE(CsvDialect)

class tst_CatchImport : public QObject
{
    Q_OBJECT

private slots:
    void exportThenImportIntoAnEmptyLogKeepsEveryByte_data();
    void exportThenImportIntoAnEmptyLogKeepsEveryByte();
    void anotherLogBooksExportImportsByTheValueRules();
    void theWaterAndCatchTypeOfTheWholeFile_data();
    void theWaterAndCatchTypeOfTheWholeFile();
    void rejectedRowsAndAFailedStoreStoreNothing();
    void duplicatesAreSkippedAndNewCatchIdsFollowTheLargest();
    void whatALogCannotHoldAsWrittenIsSaidOnItsRow();
    void aFractionOfAPoundIsOunces();
    void anotherLogBooksLengthReleaseAndPositionAreStoredBesideTheCatch();
    void detailsAsPeopleWriteThemOrWhyNot_data();
    void detailsAsPeopleWriteThemOrWhyNot();
    void anOwnExportsDetailsAreCheckedWhereTheLogWouldRefuseThem();
    void positionsLeftOutOfAnExportComeBackAsNone();
    void ownSpeciesAreMatchedAfterTheProgramsNamesAndBeforeOther();
    void aWindowsPlanSaysItsProblemsInTheUsersLanguageAndStoresTheSame();
};

void tst_CatchImport::exportThenImportIntoAnEmptyLogKeepsEveryByte_data()
{
    // Three forms of the same log: plain CSV, a spreadsheet dialect that marks formulas, and an
    // export without the details columns. The test body branches on the second and third.
    QTest::addColumn<CsvDialect>("dialect");
    QTest::addColumn<bool>("previousVersion"); // its export: tblMain's columns alone
    QTest::newRow("comma") << CsvDialect {} << false;
    QTest::newRow("spreadsheet with decimal comma")
        << spreadsheetDialect(QLocale(QLocale::German, QLocale::Germany)) << false;
    QTest::newRow("the previous version's export") << CsvDialect {} << true;
}

void tst_CatchImport::exportThenImportIntoAnEmptyLogKeepsEveryByte()
{
    QFETCH(CsvDialect, dialect);
    QFETCH(bool, previousVersion);
    // Declared outside the inner block, so the exported file is still there when the log it came
    // from is gone.
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("log.csv"));
    QString exported;
    QString exportedDetails;
    {
        // GIVEN a log holding every hostile value, gaps in its record numbers and catch IDs out of step
        TestProgramFolder folder;
        ScriptedMessageBoxes boxes;
        // Record 3 is given catch ID C-7, so an import that rebuilt the ID from the record number
        // would fail. The notes mix four kinds of line break, which must not be evened out.
        insertCatch(folder, 3,
            { { "CatchID", "'C-7'" }, { "Location", quoted(QStringLiteral("Dan's \"Landing\", north")) },
                { "Notes", quoted(QStringLiteral("a, \"big\" one\r\nsecond\rthird\nfourth\u2029fifth")) } });
        insertCatch(folder, 4,
            { { "Location", quoted(QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0639\u0631\u0628\u064A")) },
                { "Notes", quoted(QStringLiteral("\U0001F3A3 M\u00FCller \u202Eright to left\u202C")) } });
        // Notes and bait with NUL bytes, which any step that treats text as ending at a NUL would
        // cut short.
        insertCatch(folder, 10, { { "Notes", hexText("41004200") }, { "Bait", hexText("00") } });
        // A very long note beside two missing values, one in a text column and one in a number
        // column, which must come back as NULL and not as an empty text or 0.
        insertCatch(folder, 11,
            { { "Notes", quoted(QString(32767, QLatin1Char('n'))) }, { "Boat", "NULL" }, { "OSTemp", "NULL" } });
        // Values that a helpful reader would tidy up: leading zeros, outer spaces, a lone tab, a
        // fraction in Pounds, a date with a time and a text that looks like a formula.
        insertCatch(folder, 12,
            { { "Location", "'007'" }, { "Rod", "'  spaced  '" }, { "Reel", "'\t'" }, { "Pounds", "7.5" },
                { "CaughtDate", "'2024-06-15 06:30:00'" }, { "Notes", "''" }, { "Wind", "'=1+1'" } });
        // ... and details at the edges of what the log holds
        folder.exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                                   "VALUES (3, 546, 1, 41.501234, -81.694444), (11, NULL, 0, NULL, NULL), "
                                   "(12, 10000, NULL, -90, 180), (4, 1, NULL, 0.000001, -0.000001)"));
        // Both images are taken before the export and outlive this log. The older form of export
        // has no details columns, so for it the expected details are empty.
        exported = tableImage(folder);
        exportedDetails = previousVersion ? QString() : detailsImage(folder);
        Fishbait fishbait;
        QString reason;
        if (previousVersion) {
            // writeCatchesCsv takes a list of catch IDs, so all of them are gathered in the
            // recordset's order to get the full log.
            const std::unique_ptr<Recordset> catches = fishbait.LoadCatchesInOrder();
            QStringList catchIds;
            for (int row = 0; row < catches->rowCount(); ++row)
                catchIds << catches->text(row, int(CatchField::CatchId));
            QVERIFY2(writeCatchesCsv(file, *catches, catchIds, &reason, dialect), qPrintable(reason));
        } else {
            int count = 0;
            QVERIFY2(exportCatchLog(fishbait, file, dialect, Positions::Included, &count, &reason), qPrintable(reason));
            QCOMPARE(count, 5);
        }
    }

    // WHEN the file is imported into an empty log
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // Planning and storing happen in this one call, against a log that has no catches yet. That is
    // what allows the record numbers of the file to be kept;
    // duplicatesAreSkippedAndNewCatchIdsFollowTheLargest shows the other case.
    const ImportRun run = importCsv(file);
    QVERIFY2(run.stored, qPrintable(run.reason));

    // THEN every row comes back as it was stored, record numbers, catch IDs and details included
    QVERIFY(run.plan.ownExport);
    QVERIFY(run.plan.keepsRecordNumbers);
    QCOMPARE(run.plan.toAdd, 5);
    if (dialect.neutralizeFormulas) {
        // A spreadsheet would run "=1+1", and takes a leading tab for a formula too: both were
        // written as text, with the leading apostrophe that tells a spreadsheet so.
        QCOMPARE(storedRows(folder, QStringLiteral("Wind,Reel")).last(), QStringLiteral("'=1+1|'\t"));
        // substr counts from 1, so starting at 2 drops just the apostrophe. With the two marked
        // cells of record 12 put back, the same full comparison serves all three forms of export.
        folder.exec(QStringLiteral("UPDATE tblMain SET Wind = substr(Wind, 2), Reel = substr(Reel, 2) WHERE ID = 12"));
    }
    QCOMPARE(tableImage(folder), exported);
    QCOMPARE(detailsImage(folder), exportedDetails);
}

// Follows a foreign file with units, foreign names and unknown columns into the log's own fields,
// and checks in turn the messages, the report, the stored rows, the details and the metric
// figures.
void tst_CatchImport::anotherLogBooksExportImportsByTheValueRules()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("other.csv"));
    // Date and time apart, units inside the values, columns this log has no place for.
    writeFile(file,
        "Date,Time,Species,Weight,Length,Location,Lure,Water Temp (\xC2\xB0"
        "C),Air Temp,Depth,Qty,"
        "Notes,Angler,Moon,Sky,Wind Direction,Water Type\r\n"
        "06/15/2024,6:30 AM,Largemouth Bass,7 lb 4 oz,22 in,Mill Pond,Spinnerbait,21.5,78,6 ft,1,"
        "\"Near the dam, \"\"big\"\" one\",Dana,Full,Clear - Warm,NE,fresh\r\n"
        "06/16/2024,18:00,Zander,1.2 kg,,Lake Erie,Jig,12,60,3 m,3,,Dana,,Sunny,calm,\r\n"
        "06/17/2024,,Walleye,,,The long bay north of the old iron bridge,,,,,,,,,,,salt\r\n");

    // No date order is passed: in 06/15/2024 the 15 cannot be a month, so the file itself settles
    // that the month comes first.
    const ImportRun run = importCsv(file);

    QVERIFY2(run.stored, qPrintable(run.reason));
    QCOMPARE(run.plan.toAdd, 3);
    // Every value kept in the notes for want of a field is named on its row, and counted.
    QCOMPARE(run.plan.rows.at(1).problems,
        QStringList({ QStringLiteral("Species \"Zander\" is not in the list: stored as Other, kept in the notes"),
            QStringLiteral("Weather \"Sunny\" is not in the list: stored as Other - See Notes, kept in the notes"),
            QStringLiteral("Wind Direction \"calm\" is not in the list: kept in the notes") }));
    // The first 35 characters end in the space after "iron", so the stored location is the 34
    // characters before it. The full name goes to the notes.
    QCOMPARE(run.plan.rows.at(2).problems,
        QStringList(QStringLiteral("Location longer than 35 characters: kept whole in the notes")));
    // The report counts the three values of the second catch and the long location of the third,
    // which makes 4. "Moon: Full" is also in the notes, but as a column without a field it raises
    // no message and is not counted. Row numbers are the file's, with the header as row 1, so the
    // catch at index 1 is row 3.
    const QStringList report = importReport(run.plan, file, true).split(QLatin1Char('\n'));
    QVERIFY2(
        report.contains(QStringLiteral("Values kept in the notes: 4")), qPrintable(report.join(QLatin1Char('\n'))));
    QVERIFY2(
        report.contains(QStringLiteral("Row 3 added: Species \"Zander\" is not in the list: stored as Other, kept in "
                                       "the notes; Weather \"Sunny\" is not in the list: stored as Other - See "
                                       "Notes, kept in the notes; Wind Direction \"calm\" is not in the list: kept "
                                       "in the notes")),
        qPrintable(report.join(QLatin1Char('\n'))));
    const QString columns = QStringLiteral("CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,CaughtDate,"
                                           "TimeOfDay,Bait,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes");
    // Units are converted to whole numbers: 21.5 °C is 70.7 °F and becomes 71, 12 °C is 53.6 and
    // becomes 54, and 3 m is 9.84 ft and becomes 10. 1.2 kg is 42.3 oz, stored as 2 lb 10 oz.
    // Without a catch type column the quantity decides, so 3 gives Multiple Fish. An empty
    // quantity counts as one fish, and the other empty numbers are stored as 0.
    QCOMPARE(storedRows(folder, columns),
        QStringList({ QStringLiteral("C-1|Freshwater|Mill Pond|Single Fish|Bass - Largemouth|7|4|2024-06-15|6:30 AM|"
                                     "Spinnerbait|Clear - Warm|Northeast|78|71|6|1|Moon: Full\n"
                                     "Near the dam, \"big\" one"),
            QStringLiteral("C-2||Lake Erie|Multiple Fish|Other|2|10|2024-06-16|18:00|Jig|Other - See Notes||"
                           "60|54|10|3|Species: Zander\nWeather: Sunny\nWind Direction: calm"),
            QStringLiteral("C-3|Saltwater|The long bay north of the old iron|Single Fish|Walleye|0|0|"
                           "2024-06-17|||||0|0|0|1|Location: The long bay north of the old iron bridge") }));
    // The length is kept beside the catch, 22 inches in whole millimetres.
    QCOMPARE(storedDetails(folder), QStringList({ QStringLiteral("559|NULL|NULL|NULL"), "-", "-" }));
    // What the file gave in metric units is kept as written beside its image: 21.5 °C, 1.2 kg, 12 °C, 3 m.
    QCOMPARE(folder.scalar(QStringLiteral(
                 "SELECT group_concat(MainID || ':' || ifnull(WeightGrams, '-') || ',' || ifnull(AirTempTenthsC, '-') "
                 "|| ',' || ifnull(WaterTempTenthsC, '-') || ',' || ifnull(DepthCm, '-'), ' ') FROM (SELECT * FROM "
                 "tblMetricMeasures ORDER BY MainID)")),
        QStringLiteral("1:-,-,215,- 2:1200,-,120,300"));
}

// The table sets a choice made for the whole file against what the file's own columns say. An
// empty choice leaves the decision to the file.
void tst_CatchImport::theWaterAndCatchTypeOfTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("waterType"); // empty: from the file
    QTest::addColumn<QString>("catchType");
    QTest::addColumn<QString>("stored"); // WaterType|CatchType|Qty|Notes
    QTest::addColumn<QStringList>("problems");

    const QByteArray bare = "Date,Species,Qty\n2024-06-15,Walleye,3\n";
    const QByteArray typed = "Date,Species,Qty,Water Type,Catch Type\n2024-06-15,Walleye,3,sea,multiple\n";
    const QByteArray odd = "Date,Species,Qty,Water Type,Catch Type\n2024-06-15,Walleye,3,puddle,a few\n";
    // With no column to say so, the water type stays empty, while the catch type follows from the
    // quantity of 3.
    QTest::newRow("from the file, no column")
        << bare << QString() << QString() << QStringLiteral("|Multiple Fish|3|") << QStringList();
    // Single Fish wins over the file's quantity: the 3 is stored as 1, and no message is expected
    // for it.
    QTest::newRow("chosen for the whole file") << bare << QStringLiteral("Freshwater") << QStringLiteral("Single Fish")
                                               << QStringLiteral("Freshwater|Single Fish|1|") << QStringList();
    QTest::newRow("from the file's columns")
        << typed << QString() << QString() << QStringLiteral("Saltwater|Multiple Fish|3|") << QStringList();
    // The choice wins here too, but the file's own words, "sea" and "multiple", are kept in the
    // notes so that nothing written in those columns is lost.
    QTest::newRow("chosen, the columns say otherwise")
        << typed << QStringLiteral("Freshwater") << QStringLiteral("Single Fish")
        << QStringLiteral("Freshwater|Single Fish|1|Water Type: sea\nCatch Type: multiple")
        << QStringList(
               { QStringLiteral("Water Type \"sea\" differs from the whole file's Freshwater: kept in the notes"),
                   QStringLiteral(
                       "Catch Type \"multiple\" differs from the whole file's Single Fish: kept in the notes") });
    // "puddle" names no known water, so the type stays empty. "a few" names no catch type, so the
    // quantity of 3 decides again. Both words go to the notes.
    QTest::newRow("columns of words that say neither")
        << odd << QString() << QString() << QStringLiteral("|Multiple Fish|3|Water Type: puddle\nCatch Type: a few")
        << QStringList({ QStringLiteral("Water Type \"puddle\" is not in the list: kept in the notes"),
               QStringLiteral("Catch Type \"a few\" is not in the list: kept in the notes") });
}

void tst_CatchImport::theWaterAndCatchTypeOfTheWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, waterType);
    QFETCH(QString, catchType);
    QFETCH(QString, stored);
    QFETCH(QStringList, problems);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const QString csv = folder.path() + QStringLiteral("/types.csv");
    writeFile(csv, file);
    CsvTable table;
    QString problem;
    QVERIFY(readCsvFile(csv, &table, &problem));
    // The steps are taken one by one because importCsv has no way to pass a choice for the whole
    // file. Columns, choices and today's date must all be set before planImport reads them, and
    // storeImport gets the same settings again.
    ImportSettings settings;
    settings.columns = guessColumns(table.header, table.columnCount);
    settings.dateOrder = DateOrder::DayFirst;
    settings.today = QDate(2026, 12, 16);
    // An empty choice leaves the setting as it was constructed, which is the case the "from the
    // file" rows of the table are about.
    if (!waterType.isEmpty())
        settings.waterType = waterType;
    if (!catchType.isEmpty())
        settings.catchType = catchType;
    Fishbait fishbait;
    StoredLog log;
    QVERIFY(readStoredLog(fishbait, &log));
    const ImportPlan plan = planImport(table, settings, log);
    QVERIFY(storeImport(fishbait, table, settings, plan, &problem));

    QCOMPARE(plan.rows.at(0).problems, problems);
    // In this table each message stands for one value kept in the notes, so the two counts must
    // agree.
    QCOMPARE(plan.keptInNotes, int(problems.size()));
    QCOMPARE(storedRows(folder, QStringLiteral("WaterType,CatchType,Qty,Notes")), QStringList(stored));
}

// Follows one file through a plan that is not stored, a store that fails and a store that
// succeeds. They run in this order because the last one fills the log that the first two must
// leave empty.
void tst_CatchImport::rejectedRowsAndAFailedStoreStoreNothing()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("mixed.csv"));
    // Five of the seven rows each have one thing wrong, and the good ones stand first and last, so
    // a reader that stopped at the first bad row would miss the second good one. 2030-01-01 counts
    // as the future against the day fixed in importCsv, 2026-12-16.
    writeFile(file,
        "Date,Species,Location,Weight\n"
        "2024-06-15,Walleye,Good Lake,3 lb\n"
        "2024-06-15,Walleye,Bad Weight,heavy\n"
        "2030-01-01,Walleye,Future Lake,1 lb\n"
        ",Walleye,No Date Lake,1 lb\n"
        "2024-06-16,,No Species Lake,1 lb\n"
        "2024-06-17,Perch,Boom,1 lb,extra\n"
        "2024-06-18,Perch,Last Lake,1 lb\n");

    // A rejected row is reported and stores nothing; the others are stored.
    {
        // Planned but not stored, so that the messages can be checked while the log stays empty
        // for the next step.
        const ImportRun run = importCsv(file, DateOrder::Unknown, false);
        QCOMPARE(run.plan.rejected, 5);
        QStringList rejected;
        for (const PlannedRow &row : run.plan.rows) {
            if (row.fate == RowFate::Reject)
                rejected << QStringLiteral("%1 %2").arg(row.fileRow).arg(row.problems.join(QStringLiteral("; ")));
        }
        QCOMPARE(rejected,
            QStringList({ QStringLiteral("3 Weight \"heavy\": not a weight"),
                QStringLiteral("4 Catch Date \"2030-01-01\": later than today"), QStringLiteral("5 no catch date"),
                QStringLiteral("6 no species"), QStringLiteral("7 5 cells where the header names 4") }));
    }

    // A store that fails at its commit, every row written, leaves the log as it was.
    {
        // In force until the end of this block, so the later import can commit again.
        const RefusedCommits refused;
        const ImportRun failed = importCsv(file);
        QVERIFY(!failed.stored);
        QVERIFY2(failed.reason.contains(QLatin1String("constraint failed")), qPrintable(failed.reason));
    }
    // Both good rows had been written when the commit was refused, so a count of 0 shows that they
    // were taken back together.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));

    const ImportRun stored = importCsv(file);
    QVERIFY2(stored.stored, qPrintable(stored.reason));
    // Catch IDs are given only to rows that are stored: the last row of the file becomes C-2
    // although five rejected ones stand before it.
    QCOMPARE(storedRows(folder, QStringLiteral("CatchID,Location")),
        QStringList({ QStringLiteral("C-1|Good Lake"), QStringLiteral("C-2|Last Lake") }));
}

// Tells apart what can be stored with a remark, such as a NUL or an unreadable byte in a name,
// from what rejects the row, here a quantity below one.
void tst_CatchImport::whatALogCannotHoldAsWrittenIsSaidOnItsRow()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("odd.csv"));
    QByteArray bytes = "Date,Species,Location,Qty\n2024-06-15,Walleye,Nul";
    // The NUL is appended as a single character, since a string literal converted to a QByteArray
    // ends at its first NUL.
    bytes += '\0';
    // The byte FF cannot occur in UTF-8, while the accented letters further down are proper UTF-8.
    // The literals are split after them because the "e" that follows would be read as part of the
    // escape.
    bytes += "Lake,2\n"
             "2024-06-15,Walleye,Bad\xFF Lake,2\n"
             "2024-06-15,Walleye,S\xC3\xA9"
             "e,-5\n"
             "2024-06-15,Walleye,S\xC3\xA9"
             "e,0\n";
    writeFile(file, bytes);

    const ImportRun run = importCsv(file);
    QVERIFY2(run.stored, qPrintable(run.reason));

    QStringList said;
    for (const PlannedRow &row : run.plan.rows)
        said << QStringLiteral("%1 %2 %3")
                    .arg(row.fileRow)
                    .arg(row.fate == RowFate::Reject ? "rejected" : "added", row.problems.join(QStringLiteral("; ")));
    // Rows 2 and 3 keep the catch and say what changed in its name. The quantities -5 and 0 mark
    // the two sides of the limit, as one fish is the least a catch can have.
    QCOMPARE(said,
        QStringList({ QStringLiteral("2 added Location holds a NUL character, which is left out"),
            QStringLiteral("3 added Location holds bytes that cannot be read as text, stored as "
                           "\"\uFFFD\""),
            QStringLiteral("4 rejected Qty Caught \"-5\": fewer than one fish"),
            QStringLiteral("5 rejected Qty Caught \"0\": fewer than one fish") }));
    // One bad byte did not make the rest of the file Windows-1252.
    QCOMPARE(storedRows(folder, QStringLiteral("Location")),
        QStringList({ QStringLiteral("NulLake"), QStringLiteral("Bad\uFFFD Lake") }));
}

// Pounds may be a fraction in the file, but the result is expected as whole pounds with 0 to 15
// ounces beside them.
void tst_CatchImport::aFractionOfAPoundIsOunces()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("pounds.csv"));
    writeFile(file,
        "Date,Species,Pounds,Ounces\n"
        "2024-06-15,Walleye,1.5,\n"
        "2024-06-15,Walleye,0.4,\n"
        "2024-06-15,Walleye,1.5,10\n"
        "2024-06-15,Walleye,7,15\n"
        "2024-06-15,Walleye,,3\n");

    const ImportRun run = importCsv(file);

    QVERIFY2(run.stored, qPrintable(run.reason));
    // 1.5 lb is 1 lb 8 oz, and 0.4 lb is 6.4 oz, rounded to 6. With both columns filled they are
    // added: 24 oz and 10 oz make 34, which carries over to 2 lb 2 oz. 7 lb 15 oz is one ounce
    // short of a carry, and an empty pounds cell counts as 0.
    QCOMPARE(storedRows(folder, QStringLiteral("Pounds,Ounces")),
        QStringList({ QStringLiteral("1|8"), QStringLiteral("0|6"), QStringLiteral("2|2"), QStringLiteral("7|15"),
            QStringLiteral("0|3") }));
}

// Goes through three meetings of a file with a log that already has catches: the log's own export,
// a foreign file that repeats a catch, and a plan that has grown old by the time it is stored.
void tst_CatchImport::duplicatesAreSkippedAndNewCatchIdsFollowTheLargest()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The record number 41 and the catch ID C-9 are set apart on purpose, so that the next ID
    // shows which of the two was followed.
    insertCatch(folder, 41, { { "CatchID", "'C-9'" } });
    QTemporaryDir out;
    const QString own = out.filePath(QStringLiteral("own.csv"));
    {
        Fishbait fishbait;
        int count = 0;
        QString reason;
        QVERIFY(exportCatchLog(fishbait, own, {}, Positions::LeftOut, &count, &reason));
    }
    const QString other = out.filePath(QStringLiteral("other.csv"));
    // The first row is the stored catch again; the two after it are twins, and both are kept.
    writeFile(other,
        "Date,Species,Location,Weight,Notes\n"
        "2007-05-12,Bluegill,Mill Pond,1 lb 4 oz,Near the dam\n"
        "2007-05-13,Bluegill,Mill Pond,1 lb 4 oz,\n"
        "2007-05-13,Bluegill,Mill Pond,1 lb 4 oz,\n");

    // The same file that an empty log would take with its record numbers now meets its own catch:
    // the numbers are not kept, and the one row is skipped.
    const ImportRun again = importCsv(own);
    QVERIFY(!again.plan.keepsRecordNumbers);
    QCOMPARE(again.plan.toSkip, 1);
    QCOMPARE(again.plan.toAdd, 0);

    const ImportRun run = importCsv(other);
    QVERIFY2(run.stored, qPrintable(run.reason));
    QCOMPARE(run.plan.toSkip, 1);
    // New catches are numbered after the largest number in use, 41 and not 9, so record 42 gets
    // C-42 and record 43 gets C-43. The twins are compared with the stored log and not with each
    // other, which is why both are there.
    QCOMPARE(storedRows(folder, QStringLiteral("ID,CatchID,CaughtDate")),
        QStringList({ QStringLiteral("41|C-9|2007-05-12"), QStringLiteral("42|C-42|2007-05-13"),
            QStringLiteral("43|C-43|2007-05-13") }));

    // A plan made before another save would number its catches twice: it is refused whole.
    const QString later = out.filePath(QStringLiteral("later.csv"));
    writeFile(later, "Date,Species\n2007-06-01,Perch\n");
    // The plan is made while 43 is the last record and is held back. The catch inserted next
    // changes the log that the plan was based on.
    const ImportRun stale = importCsv(later, DateOrder::Unknown, false);
    QCOMPARE(stale.plan.toAdd, 1);
    insertCatch(folder, 44);
    Fishbait fishbait;
    QString reason;
    QVERIFY(!storeImport(fishbait, stale.table, stale.settings, stale.plan, &reason));
    // Records 41 to 43 and the 44 inserted by hand: the refused plan has added nothing.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("4"));
}

// Shows the details of a foreign file stored in tblCatchDetails with no message and nothing kept
// in the notes, which are compared as well to prove it.
void tst_CatchImport::anotherLogBooksLengthReleaseAndPositionAreStoredBesideTheCatch()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("peer.csv"));
    // The second row writes its position in degrees, minutes and seconds, and its seconds signs
    // are doubled because the cells are quoted. The escapes for the degree sign are split off from
    // the digits after them, which would otherwise belong to the escape.
    writeFile(file,
        "Date,Species,Qty,Length (cm),Catch and Release,Latitude,Longitude,Notes\r\n"
        "2024-06-15,Walleye,1,54.6,Yes,41.5012,-81.6944,first\r\n"
        "2024-06-16,Bluegill,5,30,3,\"41\xC2\xB0"
        "30'04\"\"N\",\"81\xC2\xB0"
        "41'40\"\"W\",\r\n"
        "2024-06-17,Walleye,1,,No,,,\r\n");

    const ImportRun run = importCsv(file);

    QVERIFY2(run.stored, qPrintable(run.reason));
    QCOMPARE(run.plan.toAdd, 3);
    QCOMPARE(run.plan.keptInNotes, 0);
    for (const PlannedRow &row : run.plan.rows)
        QCOMPARE(row.problems, QStringList());
    // 54.6 cm is 546 mm. 41°30'04" is 41 + 30/60 + 4/3600 = 41.501111, and the W makes the
    // longitude negative. "Yes" for one fish is 1 released and "No" is 0, which differs from the
    // NULL of a catch that says nothing about release.
    QCOMPARE(storedDetails(folder),
        QStringList({ QStringLiteral("546|1|41.5012|-81.6944"), QStringLiteral("300|3|41.501111|-81.694444"),
            QStringLiteral("NULL|0|NULL|NULL") }));
    // Stored as details, not in the notes.
    QCOMPARE(storedRows(folder, QStringLiteral("CatchType,Qty,Notes")),
        QStringList({ QStringLiteral("Single Fish|1|first"), QStringLiteral("Multiple Fish|5|"),
            QStringLiteral("Single Fish|1|") }));
}

// Each row of the table gives headings and cells to put after the fixed Date, Species and Qty. The
// cells begin with the value for Qty, so "4,3" under Released means four caught and three
// released.
void tst_CatchImport::detailsAsPeopleWriteThemOrWhyNot_data()
{
    QTest::addColumn<QByteArray>("columns"); // after Date,Species,Qty
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QString>("details"); // LengthMm|Released|Latitude|Longitude, "-" for none
    QTest::addColumn<QStringList>("problems"); // a row with details empty is rejected

    // Without a list of problems the row is expected to be added with no message at all.
    const auto row = [](const char *name, const char *columns, const char *cells, const char *details,
                         const QStringList &problems = {}) {
        QTest::newRow(name) << QByteArray(columns) << QByteArray(cells) << QString::fromUtf8(details) << problems;
    };
    // Passes empty details, which the test reads as a row that must be rejected with exactly this
    // one problem.
    const auto refused = [&row](const char *name, const char *columns, const char *cells, const QString &problem) {
        row(name, columns, cells, "", { problem });
    };

    row("length in millimetres by its heading", "Length_mm", "1,546", "546|NULL|NULL|NULL");
    // 21.5 in is 546.1 mm, stored as 546. The four spellings that follow from headings, bare
    // numbers and units all lead to the same length.
    row("length in inches by its heading", "Length (in)", "1,21.5", "546|NULL|NULL|NULL");
    row("length in centimetres by its heading", "Length cm", "1,54.6", "546|NULL|NULL|NULL");
    row("a bare length is in inches", "Length", "1,21.5", "546|NULL|NULL|NULL");
    row("a length's own unit", "Length", "1,54.6 cm", "546|NULL|NULL|NULL");
    refused("no length", "Length", "1,0", QStringLiteral("Length \"0\": length must be more than 0"));
    // 400 in is 10160 mm, beyond the 10000 mm that the log takes at most.
    refused("too long a length", "Length", "1,400 in", QStringLiteral("Length \"400 in\": length is too long"));

    row("released, by its letter", "Released", "1,R", "NULL|1|NULL|NULL");
    row("C&R, kept by its letter", "C&R", "1,K", "NULL|0|NULL|NULL");
    // A Kept column counts the other way round, so "yes" for a single fish means that none was
    // released.
    row("kept says the other way", "Kept", "1,yes", "NULL|0|NULL|NULL");
    row("every fish of many went back", "Released", "4,true", "NULL|4|NULL|NULL");
    row("some of many went back", "Released", "4,3", "NULL|3|NULL|NULL");
    // The stored figure is the fish released, so two kept of five caught gives 3.
    row("some of many were kept", "Kept", "5,2", "NULL|3|NULL|NULL");
    // Both columns may be given when they add up to the catch: 3 released and 1 kept are the 4
    // caught.
    row("released and kept agree", "Released,Kept", "4,3,1", "NULL|3|NULL|NULL");
    refused(
        "more released than caught", "Released", "4,7", QStringLiteral("Released \"7\": more released than caught"));
    refused("two released of one fish", "Released", "1,2", QStringLiteral("Released \"2\": more released than caught"));
    refused("more kept than caught", "Kept", "4,6", QStringLiteral("Kept \"6\": more kept than caught"));
    // For one fish, released "yes" means 1 and kept "yes" means 0 released, so the two cannot both
    // hold.
    refused("released and kept disagree", "Released,Kept", "1,yes,yes",
        QStringLiteral("the released and kept columns disagree"));
    refused("neither yes nor no", "Released", "1,maybe",
        QStringLiteral("Released \"maybe\": not yes, no or a number of fish"));
    // "yes" stands for the whole quantity, and here the Qty cell is empty while the catch is a
    // multiple one, so there is no number to store. The row is still added, without details, and
    // the word goes to the notes.
    row("every fish, but how many?", "Catch Type,Released", ",multiple,yes", "-",
        { QStringLiteral("Released \"yes\" is every fish, but no number of fish is given: kept in the notes") });

    row("latitude and longitude", "Lat,Long", "1,41.5012,-81.6944", "NULL|NULL|41.5012|-81.6944");
    // Positions are kept to six decimals: 41.50123449 goes down to 41.501234, and -81.69444451
    // goes to -81.694445, away from zero because the part cut off is more than half a step.
    row("rounded as the log stores them", "Latitude,Longitude", "1,41.50123449,-81.69444451",
        "NULL|NULL|41.501234|-81.694445");
    row("in one column", "GPS", "1,\"41.5012, -81.6944\"", "NULL|NULL|41.5012|-81.6944");
    row("a map link", "Coordinates", "1,https://www.openstreetmap.org/?mlat=41.5012&mlon=-81.6944",
        "NULL|NULL|41.5012|-81.6944");
    // A position may be given in one column and again in two as long as both name the same place;
    // the row "two places" below has latitudes of 41.5 and 41.6 and is rejected.
    row("one place both ways", "Position,Latitude,Longitude", "1,\"41.5012, -81.6944\",41.5012,-81.6944",
        "NULL|NULL|41.5012|-81.6944");
    refused("latitude off the globe", "Latitude,Longitude", "1,95,10",
        QStringLiteral("Latitude \"95\": latitude must be between -90 and 90"));
    refused("longitude off the globe", "Latitude,Longitude", "1,10,-181",
        QStringLiteral("Longitude \"-181\": longitude must be between -180 and 180"));
    // Half a position is refused rather than stored with the other half missing, in whichever
    // column the gap is.
    refused("a latitude alone", "Latitude,Longitude", "1,41.5,", QStringLiteral("a latitude without a longitude"));
    refused("a longitude alone", "Latitude,Longitude", "1,,-81.6", QStringLiteral("a longitude without a latitude"));
    refused("a position off the globe", "GPS", "1,\"0, 200\"",
        QStringLiteral("Position \"0, 200\": longitude must be between -180 and 180"));
    refused("two places", "Position,Latitude,Longitude", "1,\"41.5, -81.6\",41.6,-81.6",
        QStringLiteral("the position and the latitude and longitude are different places"));
}

void tst_CatchImport::detailsAsPeopleWriteThemOrWhyNot()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, cells);
    QFETCH(QString, details);
    QFETCH(QStringList, problems);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("details.csv"));
    // The date and species are the same for all rows of the table and valid, so a rejection can
    // only come from the quantity or the columns under test.
    writeFile(file, "Date,Species,Qty," + columns + "\n2024-06-15,Walleye," + cells + "\n");

    const ImportRun run = importCsv(file);

    // Holds for the rejected rows too: storing a plan with nothing to add counts as a success, and
    // the fate below tells the cases apart.
    QVERIFY2(run.stored, qPrintable(run.reason));
    QCOMPARE(run.plan.rows.at(0).problems, problems);
    QCOMPARE(run.plan.rows.at(0).fate, details.isEmpty() ? RowFate::Reject : RowFate::Add);
    // A rejected row leaves no catch, so the list is empty. A catch without details gives a list
    // holding "-".
    QCOMPARE(storedDetails(folder), details.isEmpty() ? QStringList() : QStringList(details));
}

// The program's own export is taken over without conversion, so its details need their own check
// against the limits of the table. The test makes such a file, spoils its details by hand and
// looks at the plan alone.
void tst_CatchImport::anOwnExportsDetailsAreCheckedWhereTheLogWouldRefuseThem()
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("own.csv"));
    {
        TestProgramFolder folder;
        ScriptedMessageBoxes boxes;
        insertCatch(folder, 1);
        // Three fish as a multiple catch, so that the three released in its details are within the
        // quantity and the row stays valid.
        insertCatch(folder, 2, { { "Qty", "3" }, { "CatchType", "'Multiple Fish'" } });
        folder.exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                                   "VALUES (1, 546, 1, 41.5012, -81.6944), (2, 300, 3, NULL, NULL)"));
        Fishbait fishbait;
        int count = 0;
        QString reason;
        QVERIFY2(exportCatchLog(fishbait, file, {}, Positions::Included, &count, &reason), qPrintable(reason));
    }
    // The file edited by hand: each detail of the first catch in turn made one the log would refuse.
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves a carriage return on each line, which trimmed removes
    // later. It works because none of these catches has a line break inside a cell.
    const QList<QByteArray> lines = edited.readAll().split('\n');
    edited.close();
    const QByteArray good = lines.at(1).trimmed();
    // Guards the cut that follows: the four details must be the last cells of the row, or the
    // replacements would land in other columns.
    QVERIFY2(good.endsWith(",\"546\",\"1\",\"41.5012\",\"-81.6944\""), good.constData());
    const QByteArray start = good.left(good.lastIndexOf(",\"546\""));
    // Each text replaces the four cells of length, release, latitude and longitude, and an empty
    // one is a missing value. In order they are a length of 0, two released of one fish, a
    // latitude off the globe, a latitude alone and a word for a number.
    const QList<QByteArray> badDetails { ",\"0\",\"1\",,", ",,\"2\",,", ",,,\"95\",\"0\"", ",,,\"41.5\",",
        ",\"long\",,," };
    QByteArray bytes = lines.at(0).trimmed() + "\r\n";
    for (const QByteArray &details : badDetails)
        bytes += start + details + "\r\n";
    // The second catch is left as exported, to show that five rejected rows do not take a valid
    // one with them.
    bytes += lines.at(2).trimmed() + "\r\n";
    writeFile(file, bytes);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;

    const ImportRun run = importCsv(file, DateOrder::Unknown, false);

    QVERIFY(run.plan.ownExport);
    QStringList said;
    for (const PlannedRow &row : run.plan.rows)
        said << row.problems.join(QStringLiteral("; "));
    // The messages name the stored columns, such as LengthMm, and their limits, where a foreign
    // file gets the wording of detailsAsPeopleWriteThemOrWhyNot. The empty text at the end is the
    // untouched catch.
    QCOMPARE(said,
        QStringList({ QStringLiteral("LengthMm \"0\": outside 1 to 10000"),
            QStringLiteral("Released \"2\": more released than caught"),
            QStringLiteral("Latitude \"95\": outside -90 to 90"), QStringLiteral("a latitude without a longitude"),
            QStringLiteral("LengthMm \"long\": not a stored number"), QString() }));
    QCOMPARE(run.plan.toAdd, 1);
}

// A log exported without its positions must still be read as the program's own format, with the
// length and release intact and the position missing.
void tst_CatchImport::positionsLeftOutOfAnExportComeBackAsNone()
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("shared.csv"));
    {
        TestProgramFolder folder;
        ScriptedMessageBoxes boxes;
        insertCatch(folder, 1);
        folder.exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                                   "VALUES (1, 546, 1, 41.5012, -81.6944)"));
        Fishbait fishbait;
        int count = 0;
        QString reason;
        QVERIFY2(exportCatchLog(fishbait, file, {}, Positions::LeftOut, &count, &reason), qPrintable(reason));
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The header names all four details even when positions are left out, so the number of columns
    // does not depend on that choice.
    QVERIFY2(bytes.contains("\"LengthMm\",\"Released\",\"Latitude\",\"Longitude\"\r\n"), bytes.constData());
    // Latitude and longitude are empty cells without quotes, the form that stands for a missing
    // value, and they come back as NULL.
    QVERIFY2(bytes.endsWith(",\"546\",\"1\",,\r\n"), bytes.constData());

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const ImportRun run = importCsv(file);
    QVERIFY2(run.stored, qPrintable(run.reason));
    QCOMPARE(storedDetails(folder), QStringList(QStringLiteral("546|1|NULL|NULL")));
}

// The order of matching is the program's list by exact name, then the angler's own names, then a
// guess at the program's list, and last Other. Case makes no difference in any of these cells.
void tst_CatchImport::ownSpeciesAreMatchedAfterTheProgramsNamesAndBeforeOther()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QString problem;
    // "walleye" differs from the program's Walleye by case alone and "Pike" is part of a longer
    // program name, so each meets a rival from the program's list.
    for (const char *name : { "Zander", "Pike", "walleye" })
        QVERIFY(OwnSpecies(Fishbait().conDataBase()).add(QString::fromLatin1(name), &problem));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("species.csv"));
    // One species for each outcome: an own name in other case, an own name against a guess, a
    // program name against an own one, a guess, and a name that nothing matches.
    writeFile(file,
        "Date,Species\n"
        "2024-06-15,ZANDER\n"
        "2024-06-15,pike\n"
        "2024-06-15,Walleye\n"
        "2024-06-15,Crappie\n"
        "2024-06-15,Barbel\n");

    const ImportRun run = importCsv(file);

    QVERIFY2(run.stored, qPrintable(run.reason));
    // The angler's own spelling; their "Pike" before a guess at the program's "Pike - Northern".
    QCOMPARE(storedRows(folder, QStringLiteral("Species,Notes")),
        QStringList({ QStringLiteral("Zander|"), QStringLiteral("Pike|"), QStringLiteral("Walleye|"),
            QStringLiteral("Panfish - Crappie|Species: Crappie"), QStringLiteral("Other|Species: Barbel") }));
}

// The macro needs the class declaration above and not the bodies of its slots, so the test defined
// after it runs like the others.
QTEST_MAIN(tst_CatchImport)
// The command line prints the plan for scripts, in English whatever catalogue is loaded; a window
// says the same problems in the user's language. What is stored is the same either way: the notes
// keep the file's values under English names.
void tst_CatchImport::aWindowsPlanSaysItsProblemsInTheUsersLanguageAndStoresTheSame()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const QString file = folder.path() + QStringLiteral("/worded.csv");
    // The first row has two values that are not in the lists and is still added; the second is
    // rejected for its weight. Together they show both sorts of message.
    writeFile(file, "Date,Species,Weight,Sky\n2024-06-15,Zander,3 lb,Sunny\n2024-06-16,Walleye,heavy,Clear - Warm\n");
    CsvTable table;
    QString problem;
    QVERIFY(readCsvFile(file, &table, &problem));
    ImportSettings english;
    english.columns = guessColumns(table.header, table.columnCount);
    english.today = QDate(2026, 12, 16);
    // A copy that differs in its wording alone, so any difference between the two plans comes from
    // that setting.
    ImportSettings usersLanguage = english;
    usersLanguage.wording = Wording::UsersLanguage;
    Fishbait fishbait;
    StoredLog log;
    QVERIFY(readStoredLog(fishbait, &log));
    // In force for the rest of the test and thus for both plans. It puts square brackets round
    // each text that is translated, so a text without them was left in English.
    const MarkingTranslator catalogue;

    const ImportPlan forScripts = planImport(table, english, log);
    const ImportPlan forTheWindow = planImport(table, usersLanguage, log);

    QCOMPARE(forScripts.rows.at(0).problems,
        QStringList({ QStringLiteral("Species \"Zander\" is not in the list: stored as Other, kept in the notes"),
            QStringLiteral("Weather \"Sunny\" is not in the list: stored as Other - See Notes, kept in the notes") }));
    QCOMPARE(forScripts.rows.at(1).problems, QStringList(QStringLiteral("Weight \"heavy\": not a weight")));
    // The report for scripts is written without naming a wording, and the missing brackets show
    // that this means English even with the catalogue loaded.
    QVERIFY(!importReport(forScripts, file, false).contains(QLatin1Char('[')));
    // The stored values named in a problem (Other, Other - See Notes) are never translated.
    QCOMPARE(forTheWindow.rows.at(0).problems,
        QStringList({ QStringLiteral("[[Species] \"Zander\" is not in the list: stored as Other, kept in the notes]"),
            QStringLiteral(
                "[Weather \"Sunny\" is not in the list: stored as Other - See Notes, kept in the notes]") }));
    // The brackets nest because the pieces are translated before the sentence that takes them in:
    // the field name, the reason and then the whole message. The report's line below adds one more
    // pair round all of it.
    QCOMPARE(forTheWindow.rows.at(1).problems, QStringList(QStringLiteral("[[Weight] \"heavy\": [not a weight]]")));
    const QStringList report = importReport(forTheWindow, file, false, Wording::UsersLanguage).split(QLatin1Char('\n'));
    // The file's path is put in after the translation, so it has no brackets of its own.
    QCOMPARE(report.mid(0, 2),
        QStringList({ QStringLiteral("[Import of %1]").arg(file), QStringLiteral("[To add: 1 (nothing stored)]") }));
    QVERIFY2(report.contains(QStringLiteral("[Row 3 rejected: [[Weight] \"heavy\": [not a weight]]]")),
        qPrintable(report.join(QLatin1Char('\n'))));

    // Asks for the values that would be stored for the first row instead of storing them, so both
    // plans can be compared against the same empty log.
    const QVariantList stored = plannedValues(table, usersLanguage, forTheWindow, 0);
    QCOMPARE(stored, plannedValues(table, english, forScripts, 0));
    // The note uses the log's own field name, Weather, for a value that stood under the heading
    // Sky, and carries no brackets although its plan was made in the user's language.
    QCOMPARE(stored.at(int(CatchField::Notes)).toString(), QStringLiteral("Species: Zander\nWeather: Sunny"));
}

#include "tst_CatchImport.moc"
