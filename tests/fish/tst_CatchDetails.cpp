#include "CatchDetails.h"
#include "Fishbait.h"
#include "OwnSpecies.h"
#include "Spots.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

class tst_CatchDetails : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void detailsGoWithTheirCatchInItsTransaction();
    void aSpotStandsInUntilTheCatchHasItsOwnPosition();
    void ownSpeciesAreOneNameWhateverTheCase();
    void aLogOlderThanTheDetailsReadsAsHavingNone();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

const QDateTime day(QDate(2024, 5, 18), QTime(0, 0), Qt::UTC);

// A catch's text values, positions as AddCatch takes them: the location at 1, the catch ID at 11.
QStringList catchText(const QString &catchId, const QString &location = QStringLiteral("Lake Erie"))
{
    QStringList text(13, QStringLiteral("x"));
    text[1] = location;
    text[11] = catchId;
    return text;
}

CatchDetails details(std::optional<int> lengthMm, std::optional<int> released, std::optional<GeoPosition> position)
{
    return { lengthMm, released, position };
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
    QVERIFY(!fishbait.AddCatch(catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { DetailsOfCatches::written(details(0, std::nullopt, std::nullopt)) }));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));

    // Stored with its catch, they come back as written.
    QVERIFY(fishbait.AddCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(full) }));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().details, full);

    // An update replaces them; empty details leave no row.
    const CatchDetails lengthOnly = details(300, std::nullopt, std::nullopt);
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(lengthOnly) }));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().details, lengthOnly);
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written({}) }));
    QVERIFY(stored.ofCatch(QStringLiteral("C-1")).value().details.isEmpty());
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblCatchDetails")), QStringLiteral("0"));

    // Deleting the catch deletes its details.
    QVERIFY(fishbait.UpdateCatch(
        catchText(QStringLiteral("C-1")), day, { 1, 2 }, { 3, 4 }, 1, 5, { DetailsOfCatches::written(full) }));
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
    QVERIFY(
        fishbait.AddCatch(catchText(QStringLiteral("C-2"), QStringLiteral("LAKE ERIE")), day, { 1, 2 }, { 3, 4 }, 1, 5,
            { DetailsOfCatches::written(details(std::nullopt, std::nullopt, boat)),
                Spots::firstPositionOf(QStringLiteral("LAKE ERIE"), boat) }));
    QVERIFY(fishbait.AddCatch(catchText(QStringLiteral("C-3"), QStringLiteral("Pond")), day, { 1, 2 }, { 3, 4 }, 1, 5));
    QCOMPARE(spots.of(QStringLiteral("lake erie")).value(), pier);

    // Every catch at the location shares the spot; a catch's own position wins over it.
    const QHash<QString, ShownDetails> every = stored.everyCatch().value();
    QCOMPARE(every.value(QStringLiteral("C-1")).where().value(), pier);
    QCOMPARE(every.value(QStringLiteral("C-2")).where().value(), boat);
    QVERIFY(!every.contains(QStringLiteral("C-3")));

    // A spot moved by hand moves the catches that have no position of their own.
    QVERIFY(spots.place(QStringLiteral("Lake Erie"), boat, &problem));
    QCOMPARE(stored.ofCatch(QStringLiteral("C-1")).value().where().value(), boat);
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
    QVERIFY(species.add(QStringLiteral("ZANDER"), &problem));
    QCOMPARE(species.names().value(), (QStringList { QStringLiteral("barbel"), QStringLiteral("Zander") }));
    QVERIFY(species.remove(QStringLiteral("zander"), &problem));
    QCOMPARE(species.names().value(), QStringList { QStringLiteral("barbel") });
}

void tst_CatchDetails::aLogOlderThanTheDetailsReadsAsHavingNone()
{
    QFile::remove(m_folder->databasePath());
    TestProgramFolder::makeCatchLogOfVersion(m_folder->databasePath(), 2);
    m_folder->exec(QStringLiteral("INSERT INTO tblMain (CatchID, Location) VALUES ('C-1', 'Lake Erie')"));
    Fishbait fishbait;

    QCOMPARE(DetailsOfCatches(fishbait.conDataBase()).everyCatch().value().size(), 0);
    QVERIFY(DetailsOfCatches(fishbait.conDataBase()).ofCatch(QStringLiteral("C-1")).value().details.isEmpty());
    QCOMPARE(OwnSpecies(fishbait.conDataBase()).names().value(), QStringList());
}

QTEST_GUILESS_MAIN(tst_CatchDetails)
#include "tst_CatchDetails.moc"
