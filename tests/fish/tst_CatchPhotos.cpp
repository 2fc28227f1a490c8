/*
 * Checks how photos are stored, ordered, listed and deleted with the catch they belong to. They
 * get in by two ways: CatchPhotos::add attaches them to a stored catch by record number, and
 * photosChanged makes an addition that AddCatch or UpdateCatch applies in its own transaction.
 * Some reads take the record number and others the catch ID text, so the tests need both. init
 * starts every test with a new folder holding two catches without photos.
 */
#include "CatchPhotos.h"
#include "DatabaseConnection.h"
#include "Fishbait.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// Slots ending in _data supply the rows for the test of the same name; init is run again before
// each of those rows.
class tst_CatchPhotos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void photosComeBackAsStoredAndListedWithoutPictures();
    void addStoresEveryPhotoOrNone_data();
    void addStoresEveryPhotoOrNone();
    void photosChangeWithTheirCatchInOneTransaction();
    void deletingACatchDeletesItsPhotosInTheSameTransaction_data();
    void deletingACatchDeletesItsPhotosInTheSameTransaction();
    void theViewsReadTheFirstPhotoAndWhichCatchesHavePhotos();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

// The thumbnail is derived from the picture but differs from it, so a test can tell whether the
// two were swapped or came from different photos. The size is filled in because the log refuses a
// photo without one.
NewPhoto photo(const QString &fileName, const QByteArray &picture)
{
    NewPhoto made;
    made.facts.fileName = fileName;
    made.facts.pixelWidth = 4032;
    made.facts.pixelHeight = 3024;
    made.thumbnail = "thumb of " + picture;
    made.picture = picture;
    return made;
}

// A catch's text values, positions as AddCatch takes them; the catch ID at 11.
QStringList catchText(const QString &catchId)
{
    QStringList text(13, QStringLiteral("x"));
    text[11] = catchId;
    return text;
}

QStringList fileNamesOf(CatchPhotos &photos, qint64 catchRecord)
{
    QStringList names;
    // Held in a named variable so that it outlives the loop, and const so that iterating does not
    // detach it.
    const QList<PhotoFacts> listed = photos.list(catchRecord).value();
    for (const PhotoFacts &facts : listed)
        names << facts.fileName;
    return names;
}

} // namespace

void tst_CatchPhotos::init()
{
    m_folder.reset(); // before the next: a folder that goes takes the program folder with it
    m_folder = std::make_unique<TestProgramFolder>();
    // The record numbers are fixed here, so tests can use 1 for C-1 and 2 for C-2 without looking
    // them up.
    m_folder->exec(
        QStringLiteral("INSERT INTO tblMain (ID, CatchID, Species) VALUES (1, 'C-1', 'Perch'), (2, 'C-2', 'Pike')"));
}

void tst_CatchPhotos::photosComeBackAsStoredAndListedWithoutPictures()
{
    // GIVEN a photo with every fact known and one with none, pictures holding every byte value
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    // All 256 values, zero included, show that pictures are kept as raw bytes and not cut or
    // converted as text.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(char(byte));
    NewPhoto known = photo(QStringLiteral("IMG_0001 Dan's.JPG"), everyByte);
    // A leap day with single-digit hour, minutes and seconds, to catch padding mistakes in the
    // stored form.
    known.facts.taken = QDateTime(QDate(2024, 2, 29), QTime(5, 7, 9), Qt::UTC);
    // A southern latitude and a longitude just under 180 test the sign, the decimals and the edge
    // of the range.
    known.facts.latitude = -41.50125;
    known.facts.longitude = 179.999999;
    // The length has to be given: without it the constructor would stop at the leading zero and
    // make an empty array.
    const NewPhoto unknown = photo(QStringLiteral("scan.png"), QByteArray("\0\xff", 2));
    QString problem;

    // WHEN they are attached and read back
    QVERIFY2(photos.add(1, { known, unknown }, &problem), qPrintable(problem));
    const QList<PhotoFacts> listed = photos.list(1).value();
    // Read by catch ID, where the list above goes by record number; both name the same catch.
    const QList<PhotoThumbnail> thumbnails = photos.thumbnailsOfCatch(QStringLiteral("C-1")).value();

    // THEN each comes back as given, in the order given
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.at(0).fileName, known.facts.fileName);
    QCOMPARE(listed.at(0).taken, known.facts.taken);
    QCOMPARE(listed.at(0).latitude, known.facts.latitude);
    QCOMPARE(listed.at(0).longitude, known.facts.longitude);
    QCOMPARE(listed.at(0).pixelWidth, 4032);
    QCOMPARE(listed.at(0).pixelHeight, 3024);
    QCOMPARE(listed.at(1).fileName, unknown.facts.fileName);
    // Facts that are not known come back as an invalid date and empty optionals, not as zeros that
    // would pass for a place.
    QVERIFY(!listed.at(1).taken.isValid());
    QVERIFY(!listed.at(1).latitude && !listed.at(1).longitude);
    QCOMPARE(photos.picture(listed.at(0).photoId), everyByte);
    QCOMPARE(photos.picture(listed.at(1).photoId), unknown.picture);
    QCOMPARE(thumbnails.size(), 2);
    // Thumbnails come in the same order as the list and carry the same photo IDs, so the two can
    // be matched.
    QCOMPARE(thumbnails.at(0).photoId, listed.at(0).photoId);
    QCOMPARE(thumbnails.at(0).jpeg, known.thumbnail);
    QCOMPARE(thumbnails.at(1).jpeg, unknown.thumbnail);
    QVERIFY(photos.list(2).value().isEmpty());
    // An ID that no photo has gives an empty array.
    QVERIFY(photos.picture(listed.at(1).photoId + 1).isEmpty());

    // AND a second batch goes after the first
    QVERIFY(photos.add(1, { photo(QStringLiteral("later.jpg"), "later") }, &problem));
    QCOMPARE(fileNamesOf(photos, 1),
        (QStringList { known.facts.fileName, unknown.facts.fileName, QStringLiteral("later.jpg") }));
}

// fault names what is spoiled in the second photo, empty meaning nothing, and problem is how the
// reported message must begin.
void tst_CatchPhotos::addStoresEveryPhotoOrNone_data()
{
    QTest::addColumn<qint64>("catchRecord");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("problem");

    // Only records 1 and 2 exist, so with 9 both photos are sound but have no catch to belong to.
    QTest::newRow("a catch that is not stored")
        << qint64(9) << QString() << QStringLiteral("FOREIGN KEY constraint failed");
    QTest::newRow("the second has no picture")
        << qint64(1) << QStringLiteral("no picture") << QStringLiteral("CHECK constraint failed");
    QTest::newRow("the second has no size")
        << qint64(1) << QStringLiteral("no size") << QStringLiteral("CHECK constraint failed");
    // Latitudes end at 90, so 90.5 lies just outside.
    QTest::newRow("the second is off the globe")
        << qint64(1) << QStringLiteral("latitude 90.5") << QStringLiteral("CHECK constraint failed");
}

void tst_CatchPhotos::addStoresEveryPhotoOrNone()
{
    QFETCH(qint64, catchRecord);
    QFETCH(QString, fault);
    QFETCH(QString, problem);
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    NewPhoto second = photo(QStringLiteral("b.jpg"), "b");
    if (fault == QLatin1String("no picture"))
        second.picture.clear();
    else if (fault == QLatin1String("no size"))
        second.facts.pixelWidth = 0;
    else if (fault == QLatin1String("latitude 90.5"))
        second.facts.latitude = 90.5;

    QString said;
    // The sound photo goes first, so the count of 0 below shows that it was taken back when the
    // second one failed.
    QVERIFY(!photos.add(catchRecord, { photo(QStringLiteral("a.jpg"), "a"), second }, &said));

    // Only the beginning is compared, because SQLite adds details of the constraint after a CHECK
    // failure.
    QVERIFY2(said.startsWith(problem), qPrintable(said));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));
    QVERIFY(m_folder->errorLog().contains(QLatin1String("Add Photos")));
}

void tst_CatchPhotos::photosChangeWithTheirCatchInOneTransaction()
{
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    const QDateTime day(QDate(2024, 5, 18), QTime(0, 0), Qt::UTC);
    // Stores a catch with the given photos. The second argument of photosChanged lists the photos
    // to remove, of which a new catch has none.
    const auto add = [&](const QString &catchId, const QList<PhotoSlot> &places) {
        return fishbait.AddCatch(
            catchText(catchId), day, { 1, 2 }, { 3, 4 }, 1, 5, { CatchPhotos::photosChanged(places, {}) });
    };
    // A slot with ID 0 carries a new photo; a slot for a stored photo has its ID and an empty
    // photo, as in the update below.
    const auto added = [](const QString &name) { return PhotoSlot { 0, photo(name, name.toUtf8()) }; };
    ScriptedMessageBoxes boxes;

    // A catch whose second photo cannot be stored is not stored either, nor its first photo.
    PhotoSlot broken = added(QStringLiteral("b.jpg"));
    // A photo without a picture breaks a CHECK constraint, which makes the whole AddCatch fail.
    broken.added.picture.clear();
    boxes.answer(MessageAnswer::Ok);
    QVERIFY(!add(QStringLiteral("C-3"), { added(QStringLiteral("a.jpg")), broken }));
    QCOMPARE(
        m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain WHERE CatchID = 'C-3'")), QStringLiteral("0"));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));

    // Stored with its catch, the photos belong to the new row.
    QVERIFY(add(QStringLiteral("C-3"),
        { added(QStringLiteral("a.jpg")), added(QStringLiteral("b.jpg")), added(QStringLiteral("c.jpg")) }));
    // The log chose this number, so it is looked up before the photos are listed by it.
    const qint64 record = m_folder->scalar(QStringLiteral("SELECT ID FROM tblMain WHERE CatchID = 'C-3'")).toLongLong();
    QCOMPARE(fileNamesOf(photos, record),
        (QStringList { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") }));
    QString problem;
    // Gives C-1 a photo whose ID the update of C-3 will wrongly name among those to remove.
    QVERIFY(photos.add(1, { photo(QStringLiteral("other.jpg"), "o") }, &problem));
    const QList<PhotoFacts> listed = photos.list(record).value();
    const qint64 other = photos.list(1).value().at(0).photoId;

    // An update moves, removes and adds; another catch's photo named among the removed stays.
    QVERIFY(fishbait.UpdateCatch(catchText(QStringLiteral("C-3")), day, { 1, 2 }, { 3, 4 }, 1, 5,
        { CatchPhotos::photosChanged({ PhotoSlot { listed.at(2).photoId, {} }, added(QStringLiteral("d.jpg")),
                                         PhotoSlot { listed.at(0).photoId, {} } },
            { listed.at(1).photoId, other }) }));
    // The order of the slots becomes the order of the photos: stored c, new d, stored a. b.jpg was
    // removed by its ID.
    QCOMPARE(fileNamesOf(photos, record),
        (QStringList { QStringLiteral("c.jpg"), QStringLiteral("d.jpg"), QStringLiteral("a.jpg") }));
    QCOMPARE(fileNamesOf(photos, 1), QStringList { QStringLiteral("other.jpg") });
    const QList<PhotoThumbnail> shown = photos.thumbnailsOfCatch(QStringLiteral("C-3")).value();
    QCOMPARE(shown.size(), 3);
    // Thumbnails follow the new order as well, with the added photo between the two moved ones.
    QCOMPARE(shown.at(1).jpeg, QByteArray("thumb of d.jpg"));
}

void tst_CatchPhotos::deletingACatchDeletesItsPhotosInTheSameTransaction_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void tst_CatchPhotos::deletingACatchDeletesItsPhotosInTheSameTransaction()
{
    QFETCH(bool, confirmed);
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    QString problem;
    QVERIFY(photos.add(1, { photo(QStringLiteral("a.jpg"), "a"), photo(QStringLiteral("b.jpg"), "b") }, &problem));
    QVERIFY(photos.add(2, { photo(QStringLiteral("other.jpg"), "o") }, &problem));
    ScriptedMessageBoxes boxes;
    QString photosWhileAsked;
    // Counts the photos at the moment the question is open, after the deletion and before it is
    // committed or rolled back.
    boxes.answer(confirmed ? MessageAnswer::Yes : MessageAnswer::No,
        [&] { photosWhileAsked = m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")); });

    QCOMPARE(fishbait.DeleteCatch(QStringLiteral("C-1")), confirmed);

    // The open transaction holds the deletion: another connection still sees every photo.
    QCOMPARE(photosWhileAsked, QStringLiteral("3"));
    // Yes removes both photos of C-1 and No leaves them in their old order; the photo of C-2 stays
    // in either case.
    QCOMPARE(fileNamesOf(photos, 1),
        confirmed ? QStringList() : (QStringList { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
    QCOMPARE(fileNamesOf(photos, 2), QStringList { QStringLiteral("other.jpg") });
}

void tst_CatchPhotos::theViewsReadTheFirstPhotoAndWhichCatchesHavePhotos()
{
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    // With a third catch there is one without photos, one with two and one with a single photo.
    m_folder->exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID) VALUES (3, 'C-3')"));
    QString problem;
    QVERIFY(photos.add(2, { photo(QStringLiteral("a.jpg"), "a"), photo(QStringLiteral("b.jpg"), "b") }, &problem));
    QVERIFY(photos.add(3, { photo(QStringLiteral("c.jpg"), "c") }, &problem));
    const QList<PhotoFacts> ofTwo = photos.list(2).value();

    // C-2 appears once although it has two photos.
    QCOMPARE(photos.recordNumbersWithPhotos().value(), (QSet<qint64> { 2, 3 }));
    // Given a record number, the answer covers that catch alone: {3} for 3, and an empty set for
    // C-1, which has no photos.
    QCOMPARE(photos.recordNumbersWithPhotos(3).value(), QSet<qint64> { 3 });
    QVERIFY(photos.recordNumbersWithPhotos(1).value().isEmpty());
    QCOMPARE(photos.firstPhotoOf(QStringLiteral("C-2"))->facts.fileName, QStringLiteral("a.jpg"));
    QCOMPARE(photos.firstPhotoOf(QStringLiteral("C-2"))->thumbnail, QByteArray("thumb of a"));
    // A catch without photos and an ID that is not in the log give the same empty result.
    QVERIFY(!photos.firstPhotoOf(QStringLiteral("C-1")));
    QVERIFY(!photos.firstPhotoOf(QStringLiteral("C-404")));
    const QList<LoggedPhoto> every = photos.everyPhoto().value();
    QCOMPARE(every.size(), 3);
    // The photos run by catch and then by their order in it: a.jpg and b.jpg of record 2, then
    // c.jpg of record 3.
    QCOMPARE(every.at(1).catchRecord, 2);
    QCOMPARE(every.at(1).catchId, QStringLiteral("C-2"));
    QCOMPARE(every.at(1).facts.photoId, ofTwo.at(1).photoId);
    QCOMPARE(every.at(2).facts.fileName, QStringLiteral("c.jpg"));

    // The first photo is the first in the angler's order; a catch whose photos go has none.
    m_folder->exec(QStringLiteral("UPDATE tblPhotos SET SortOrder = 1 - SortOrder WHERE MainID = 2;"
                                  "DELETE FROM tblPhotos WHERE PhotoID = %1")
                       .arg(every.at(2).facts.photoId));
    // Taking the order from 1 reverses the pair, 0 and 1 becoming 1 and 0, so b.jpg now leads
    // although a.jpg was stored first.
    QCOMPARE(photos.firstPhotoOf(QStringLiteral("C-2"))->facts.fileName, QStringLiteral("b.jpg"));
    QCOMPARE(photos.everyPhoto()->at(0).facts.fileName, QStringLiteral("b.jpg"));
    // c.jpg was the one photo of record 3, so deleting it leaves only record 2 in the set.
    QCOMPARE(photos.recordNumbersWithPhotos().value(), QSet<qint64> { 2 });
}

QTEST_MAIN(tst_CatchPhotos)
#include "tst_CatchPhotos.moc"
