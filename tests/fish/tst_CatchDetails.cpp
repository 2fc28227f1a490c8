/*
 * Checks that a catch's length, released flag and position are stored, replaced, deleted, imported
 * and exported together with the catch, and that spots and the angler's own species names follow
 * their rules. Changes to details travel as additions passed to Fishbait's AddCatch, UpdateCatch
 * or AddCatches, which apply them in the catch's own transaction. Results are read back through
 * DetailsOfCatches, Spots and OwnSpecies on Fishbait's connection, or by plain SQL through the
 * test folder. Every test starts with a new folder from init.
 */
#include "CatchDetails.h"
#include "Fishbait.h"
#include "OwnSpecies.h"
#include "Recordset.h"
#include "Spots.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// QtTest runs the private slots as tests in the order declared, except init, which it calls before
// each of them.
class tst_CatchDetails : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void detailsGoWithTheirCatchInItsTransaction();
    void aSpotStandsInUntilTheCatchHasItsOwnPosition();
    void ownSpeciesAreOneNameWhateverTheCase();
    void aLogOlderThanTheDetailsReadsAsHavingNone();
    void importedCatchesCarryTheirDetailsInTheOneTransaction();
    void exportsReadEachCatchWithItsDetailsAndPositionsOnlyWhenAsked();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

const QDateTime day(QDate(2024, 5, 18), QTime(0, 0), Qt::UTC);

// A catch's text values, positions as AddCatch takes them: the location at 1, the catch ID at 11.
QStringList catchText(const QString &catchId, const QString &location = QStringLiteral("Lake Erie"))
{
    // Thirteen positions, 0 to 12; those a test does not look at hold "x".
    QStringList text(13, QStringLiteral("x"));
    text[1] = location;
    text[11] = catchId;
    return text;
}

// An std::nullopt stands for a fact that is not known, which differs from a zero: released may be
// 0, while a length of 0 is refused by the log.
CatchDetails details(std::optional<int> lengthMm, std::optional<int> released, std::optional<GeoPosition> position)
{
    return { lengthMm, released, position };
}

// An imported catch's row of tblMain, numbered by the log when `id` is null.
QVariantList importedRow(const QVariant &id, const QString &catchId)
{
    // One value for each of the 21 columns, 0 to 20. The exports below put the four detail columns
    // after these, from column 21.
    QVariantList row(21, QStringLiteral("x"));
    row[0] = id;
    row[1] = catchId;
    for (const int number : { 6, 7, 16, 17, 18, 19 }) // Pounds, Ounces, OSTemp, WaterTemp, Depth, Qty
        row[number] = 1;
    row[8] = QStringLiteral("2024-05-18");
    return row;
}

// Each catch's details by record number, "ID:LengthMm,Released,Latitude,Longitude".
QString detailsByRecord(const TestProgramFolder &folder)
{
    // In SQL, joining text with a null gives null, so each optional column goes through ifnull to
    // keep its row visible. The inner query sorts by MainID before the rows are joined, and the
    // outer ifnull turns an empty table into empty text. A length of 300, released 0 and no
    // position on record 9 shows as "9:300,0,,".
    return folder.scalar(QStringLiteral(
        "SELECT ifnull(group_concat(shown, ' '), '') FROM (SELECT MainID || ':' || ifnull(LengthMm, '') || ',' || "
        "ifnull(Released, '') || ',' || ifnull(Latitude, '') || ',' || ifnull(Longitude, '') AS shown FROM "
        "tblCatchDetails ORDER BY MainID)"));
}

} // namespace

void tst_CatchDetails::init()
{
    m_folder.reset(); // before the next: a folder that goes takes the program folder with it
    m_folder = std::make_unique<TestProgramFolder>();
}

void tst_CatchDetails::detailsGoWithTheirCatchInItsTransaction()
{
    Fishbait fishbait;
    DetailsOfCatches stored(fishbait.conDataBase());
    ScriptedMessageBoxes boxes;
    const CatchDetails full = details(546, 1, GeoPosition { 41.5012, -81.6944 });

    // A catch whose details break a rule of the log is not stored either.
    boxes.answer(MessageAnswer::Ok);
    // A length of 0 is what the log refuses. AddCatch then reports failure through the box
    // answered above, and the count of 0 below shows that the catch's own insert was undone as
    // well.
    QVERIFY(!fishbait.AddCatch(catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { DetailsOfCatches::written(details(0, std::nullopt, std::nullopt)) }));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));

    // Stored with its catch, they come back as written.
    QVERIFY(fishbait.AddCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(full) }));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().details, full);

    // An update replaces them; empty details leave no row.
    const CatchDetails lengthOnly = details(300, std::nullopt, std::nullopt);
    // The new details stand in for the old ones as a whole and are not merged: the released flag
    // and position stored before are gone afterwards.
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(lengthOnly) }));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().details, lengthOnly);
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written({}) }));
    QVERIFY(stored.ofCatch(QStringLiteral("C-1")).value().details.isEmpty());
    // Counted in the table as well, since reading back empty details could also mean a row whose
    // columns are all null.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblCatchDetails")), QStringLiteral("0"));

    // Deleting the catch deletes its details.
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(full) }));
    // The update above put the details back first; without them the count of 0 below would prove
    // nothing. DeleteCatch asks before it commits, so the answer has to be set beforehand.
    boxes.answer(MessageAnswer::Yes);
    QVERIFY(fishbait.DeleteCatch(QStringLiteral("C-1")));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblCatchDetails")), QStringLiteral("0"));
}

void tst_CatchDetails::aSpotStandsInUntilTheCatchHasItsOwnPosition()
{
    Fishbait fishbait;
    DetailsOfCatches stored(fishbait.conDataBase());
    Spots spots(fishbait.conDataBase());
    const GeoPosition pier { 41.5, -81.7 };
    const GeoPosition boat { 41.6, -81.5 };
    QString problem;

    // The first position given for a location becomes its spot; a later one does not move it.
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { Spots::firstPositionOf(QStringLiteral("Lake Erie"), pier) }));
    // The location differs from the first catch's only in case and counts as the same place. The
    // boat position is kept as this catch's own, while the spot stays at the pier.
    QVERIFY(
        fishbait.AddCatch(catchText(QStringLiteral("C-2"), QStringLiteral("LAKE ERIE")), day, { 1, 2 }, { 3, 4 }, 1, 5,
            { DetailsOfCatches::written(details(std::nullopt, std::nullopt, boat)),
                Spots::firstPositionOf(QStringLiteral("LAKE ERIE"), boat) }));
    // The Pond has no spot and this catch no details, which makes it the one missing from
    // everyCatch below.
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-3"), QStringLiteral("Pond")), day, { 1, 2 }, { 3, 4 }, 1, 5));
    QCOMPARE(spots.of(QStringLiteral("lake erie")).value(), pier);

    // Every catch at the location shares the spot; a catch's own position wins over it.
    const QHash<QString, ShownDetails> every = stored.everyCatch().value();
    QCOMPARE(every.value(QStringLiteral("C-1")).where().value(), pier);
    QCOMPARE(every.value(QStringLiteral("C-2")).where().value(), boat);
    // A catch with neither details nor a spot is left out of the hash, not listed with empty
    // values.
    QVERIFY(!every.contains(QStringLiteral("C-3")));

    // A spot moved by hand moves the catches that have no position of their own.
    QVERIFY(spots.place(QStringLiteral("Lake Erie"), boat, &problem));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().where().value(), boat);
    // Placing std::nullopt removes the spot. C-1 has no position of its own to fall back on, so
    // where() comes back empty.
    QVERIFY(spots.place(QStringLiteral("Lake Erie"), std::nullopt, &problem));
    QVERIFY(!stored.ofCatch(QStringLiteral("C-1")).value().where());
    QCOMPARE(spots.every().value().size(), 0);
}

void tst_CatchDetails::ownSpeciesAreOneNameWhateverTheCase()
{
    Fishbait fishbait;
    OwnSpecies species(fishbait.conDataBase());
    QString problem;
    QVERIFY(species.add(QStringLiteral("Zander"), &problem));
    QVERIFY(species.add(QStringLiteral("barbel"), &problem));
    // Adding a name that is there in another case succeeds but changes nothing: the list keeps the
    // first spelling, "Zander".
    QVERIFY(species.add(QStringLiteral("ZANDER"), &problem));
    // The order ignores case too. By character code "Zander" would come first, as 'Z' is 90 and
    // 'b' is 98.
    QCOMPARE(species.names().value(), (QStringList { QStringLiteral("barbel"), QStringLiteral("Zander") }));
    QVERIFY(species.remove(QStringLiteral("zander"), &problem));
    QCOMPARE(species.names().value(), QStringList { QStringLiteral("barbel") });
}

void tst_CatchDetails::aLogOlderThanTheDetailsReadsAsHavingNone()
{
    // init has already made a log of the present version; it has to go before one of version 2 can
    // take its path.
    QFile::remove(m_folder->databasePath());
    TestProgramFolder::makeCatchLogOfVersion(m_folder->databasePath(), 2);
    m_folder->exec(QStringLiteral("INSERT INTO tblMain (CatchID, Location) VALUES ('C-1', 'Lake Erie')"));
    Fishbait fishbait;

    // Reading details and species from such a log must give empty results, not a failure.
    QCOMPARE(DetailsOfCatches(fishbait.conDataBase()).everyCatch().value().size(), 0);
    QVERIFY(DetailsOfCatches(fishbait.conDataBase()).ofCatch(QStringLiteral("C-1")).value().details.isEmpty());
    QCOMPARE(OwnSpecies(fishbait.conDataBase()).names().value(), QStringList());

    // An export reads it with the same columns as a log of this version, all empty.
    DetailsOfCatches older(fishbait.conDataBase());
    QCOMPARE(older.holdsPositions().value(), false);
    const std::unique_ptr<Recordset> catches = older.catchesInOrder(Positions::Included);
    QVERIFY(catches);
    // The first 21 columns are the catch's own, so mid(21) leaves just the details' columns.
    QCOMPARE(catches->columnNames().mid(21),
        QStringList({ QStringLiteral("LengthMm"), QStringLiteral("Released"), QStringLiteral("Latitude"),
            QStringLiteral("Longitude") }));
    QCOMPARE(catches->rowCount(), 1);
    // Columns 21 to 24 must be null, so that an unknown length or position cannot be taken for a
    // zero.
    for (int column = 21; column < 25; ++column)
        QVERIFY(catches->isNull(0, column));
}

void tst_CatchDetails::importedCatchesCarryTheirDetailsInTheOneTransaction()
{
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    // The first row brings its own record number 7; the other two leave theirs null for the log to
    // fill in.
    const QList<QVariantList> rows { importedRow(7, QStringLiteral("C-7")), importedRow({}, QStringLiteral("C-8")),
        importedRow({}, QStringLiteral("C-9")) };
    // The middle catch has no details, so a mix-up between row position and record number would
    // show up in the result below.
    const QList<CatchDetails> given { details(546, 1, GeoPosition { 41.5012, -81.6944 }), {},
        details(300, 0, std::nullopt) };
    // Makes the function that AddCatches asks for the additions of the row at a given position.
    // The inner lambda holds its own copy of the list, so it does not depend on the argument
    // staying alive. Empty details give no additions at all.
    const auto additionsOf = [&](const QList<CatchDetails> &each) {
        return [each](qsizetype at) {
            return each.at(at).isEmpty() ? CatchAdditions() : CatchAdditions { DetailsOfCatches::written(each.at(at)) };
        };
    };
    QString reason;

    // Each row's details go with the record number it was stored under, its own or the log's.
    QVERIFY2(fishbait.AddCatches(
                 rows.size(), [&](qsizetype at) { return rows.at(at); }, 0, &reason, additionsOf(given)),
        qPrintable(reason));
    // The log numbers on from the 7 that was brought along, giving 8 and 9.
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT group_concat(ID || CatchID) FROM tblMain")),
        QStringLiteral("7C-7,8C-8,9C-9"));
    // Record 8 is absent because it had no details, and record 9 keeps a released value of 0,
    // distinct from the empty text of an unknown one.
    QCOMPARE(detailsByRecord(*m_folder), QStringLiteral("7:546,1,41.5012,-81.6944 9:300,0,,"));

    // One row's details that the log refuses store none of the rows.
    const QList<QVariantList> more { importedRow({}, QStringLiteral("C-10")), importedRow({}, QStringLiteral("C-11")) };
    // The first of the two rows is acceptable and comes before the refused one, so it would remain
    // in the log if each row were committed by itself.
    const QList<CatchDetails> refused { details(200, std::nullopt, std::nullopt),
        details(0, std::nullopt, std::nullopt) };
    QVERIFY(!fishbait.AddCatches(
        more.size(), [&](qsizetype at) { return more.at(at); }, 9, &reason, additionsOf(refused)));
    // The reason handed back carries the database's own message about the broken constraint.
    QVERIFY2(reason.contains(QLatin1String("constraint")), qPrintable(reason));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("3"));
    QCOMPARE(detailsByRecord(*m_folder), QStringLiteral("7:546,1,41.5012,-81.6944 9:300,0,,"));
}

void tst_CatchDetails::exportsReadEachCatchWithItsDetailsAndPositionsOnlyWhenAsked()
{
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    DetailsOfCatches stored(fishbait.conDataBase());
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { DetailsOfCatches::written(details(546, 1, std::nullopt)) }));
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-2")), day, { 1, 2 }, { 3, 4 }, 1, 5));
    // C-1 has details but no position, which is not enough; the answer changes once C-3 is stored
    // with one.
    QCOMPARE(stored.holdsPositions().value(), false);
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-3")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { DetailsOfCatches::written(details(std::nullopt, std::nullopt, GeoPosition { 41.5012, -81.6944 })) }));
    QCOMPARE(stored.holdsPositions().value(), true);

    // Shows each row as its catch ID followed by the columns from 21 on, with "-" for null. C-1
    // with length 546, released 1 and no position becomes "C-1 546 1 - -".
    const auto shown = [](const Recordset &catches) {
        QStringList rows;
        for (int row = 0; row < catches.rowCount(); ++row) {
            QStringList cells { catches.text(row, catches.columnIndex(QStringLiteral("CatchID"))) };
            for (int column = 21; column < catches.columnCount(); ++column)
                cells << (catches.isNull(row, column) ? QStringLiteral("-") : catches.text(row, column));
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    };
    const std::unique_ptr<Recordset> included = stored.catchesInOrder(Positions::Included);
    QVERIFY(included);
    // The catch's 21 columns and the four of its details. C-2, which has no details, still gets a
    // row.
    QCOMPARE(included->columnCount(), 25);
    QCOMPARE(shown(*included),
        QStringList({ QStringLiteral("C-1 546 1 - -"), QStringLiteral("C-2 - - - -"),
            QStringLiteral("C-3 - - 41.5012 -81.6944") }));
    const std::unique_ptr<Recordset> leftOut = stored.catchesInOrder(Positions::LeftOut);
    QVERIFY(leftOut);
    // Leaving positions out blanks the values but keeps the columns, so both exports have the same
    // shape. C-3, whose position was its one detail, then shows four nulls.
    QCOMPARE(leftOut->columnNames(), included->columnNames());
    QCOMPARE(shown(*leftOut),
        QStringList({ QStringLiteral("C-1 546 1 - -"), QStringLiteral("C-2 - - - -"), QStringLiteral("C-3 - - - -") }));
}

// Runs on a QCoreApplication, without a GUI. The .moc include below is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(tst_CatchDetails)
#include "tst_CatchDetails.moc"
