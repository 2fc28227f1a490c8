/*
 * Checks how photos from a folder are matched to catches by day and time, and how the placed ones
 * are stored. The first two tests hand made-up photos and a fixed list of catches to
 * placePhotos(), with no picture files or database needed. The last one writes tagged JPEGs, plans
 * the folder with planFolder() and passes the plan to storePlacedPhotos(), whose callback can stop
 * the work part way. That call also updates the plan, so the outcome is read from both the plan
 * and the database.
 */
#include "FolderPlacement.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include "TestPictures.h"
#include "TestProgramFolder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QDateTime taken(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute), Qt::UTC);
}

// Builds a readable photo without a file behind it. The digest stands for the contents: left out,
// it is the name, so photos of different names count as different pictures. Giving two photos the
// same digest makes them copies of each other.
FolderPhoto photo(const QString &name, const QDateTime &when, const QByteArray &digest = {})
{
    FolderPhoto photo;
    photo.path = QStringLiteral("/photos/") + name;
    photo.fileName = name;
    photo.digest = digest.isEmpty() ? name.toUtf8() : digest;
    PhotoFacts facts;
    facts.fileName = name;
    facts.taken = when;
    facts.pixelWidth = 4032;
    facts.pixelHeight = 3024;
    photo.facts = facts;
    return photo;
}

// The record number also makes the catch's ID, so record 6 is C-6. The tests rely on this to get
// the record back from the ID.
CatchDay catchOn(qint64 record, int day, const QString &timeOfDay)
{
    return { record, QStringLiteral("C-%1").arg(record), QDate(2024, 6, day), catchTimeOf(timeOfDay) };
}

// The log's catches: a day with a morning, an evening and an unreadable time; a day with two
// unreadable times; a day with two catches at the same time; a day with a time and one without.
const QList<CatchDay> &catches()
{
    // Record 7 stands before record 6 although both were caught at half past two, so taking the
    // first of a tie in list order would give C-7 instead of C-6. On the 19th the catch without a
    // time has the lower record, so the record number alone would pick the wrong one there.
    static const QList<CatchDay> all = {
        catchOn(1, 15, QStringLiteral("Morning")),
        catchOn(2, 15, QStringLiteral("6:40 pm")),
        catchOn(3, 15, QStringLiteral("when the wind dropped")),
        catchOn(4, 16, QString()),
        catchOn(5, 16, QStringLiteral("??")),
        catchOn(7, 17, QStringLiteral("2:30 pm")),
        catchOn(6, 17, QStringLiteral("14:30")),
        catchOn(8, 19, QString()),
        catchOn(9, 19, QStringLiteral("Noon")),
    };
    return all;
}

} // namespace

// Qt Test keeps column values in QVariant, which needs the type declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(Placement)

class tst_FolderPlacement : public QObject
{
    Q_OBJECT

private slots:
    void eachPhotoGoesOnTheCatchOfItsDayAndTime_data();
    void eachPhotoGoesOnTheCatchOfItsDayAndTime();
    void noPhotoIsAttachedTwice();
    void cancellingStoresOnlyTheCatchesDoneBefore_data();
    void cancellingStoresOnlyTheCatchesDoneBefore();
};

void tst_FolderPlacement::eachPhotoGoesOnTheCatchOfItsDayAndTime_data()
{
    QTest::addColumn<FolderPhoto>("photo");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QString>("catchId");

    QTest::newRow("the only near time of the day") << photo("a.jpg", taken(15, 7, 0)) << Placement::Placed << "C-1";
    // 18:10 is 30 minutes before 6:40 pm but more than ten hours after the morning.
    QTest::newRow("the nearest clock time") << photo("b.jpg", taken(15, 18, 10)) << Placement::Placed << "C-2";
    // 13:19 is 5 h 19 min after the morning and 5 h 21 min before 6:40 pm: the minutes decide.
    QTest::newRow("nearest to the minute") << photo("c.jpg", taken(15, 13, 19)) << Placement::Placed << "C-1";
    // Two minutes later than the row before, the distances swap: 5 h 21 min after the morning and
    // 5 h 19 min before 6:40 pm.
    QTest::newRow("one minute later") << photo("d.jpg", taken(15, 13, 21)) << Placement::Placed << "C-2";
    QTest::newRow("no time readable: the lower record")
        << photo("e.jpg", taken(16, 9, 0)) << Placement::Placed << "C-4";
    QTest::newRow("a tie: the lower record") << photo("f.jpg", taken(17, 14, 30)) << Placement::Placed << "C-6";
    // 23:59 is almost twelve hours from noon, yet C-9 wins over C-8, whose time is blank.
    QTest::newRow("an unreadable time loses, however far the other")
        << photo("g.jpg", taken(19, 23, 59)) << Placement::Placed << "C-9";
    QTest::newRow("no catch that day") << photo("h.jpg", taken(18, 12, 0)) << Placement::NoCatchThatDay << "";
    QTest::newRow("no date taken") << photo("i.png", QDateTime()) << Placement::NoDateTaken << "";
    // A file that could not be read has a problem and no facts. Its reason has to come through to
    // the place unchanged.
    FolderPhoto damaged;
    damaged.fileName = QStringLiteral("j.jpg");
    damaged.problem = QStringLiteral("the file ends before its picture does");
    QTest::newRow("not a picture") << damaged << Placement::NotAPicture << "";
}

void tst_FolderPlacement::eachPhotoGoesOnTheCatchOfItsDayAndTime()
{
    QFETCH(FolderPhoto, photo);
    QFETCH(Placement, placement);
    QFETCH(QString, catchId);

    const QList<PhotoPlace> places = placePhotos({ photo }, catches(), {});

    QCOMPARE(places.size(), 1);
    QCOMPARE(places.first().placement, placement);
    QCOMPARE(places.first().catchId, catchId);
    // mid(2) drops the "C-", so "C-6" gives record 6. A photo without a catch has an empty ID and
    // record 0.
    QCOMPARE(places.first().record, catchId.isEmpty() ? 0 : catchId.mid(2).toLongLong());
    QCOMPARE(places.first().problem, photo.problem);
    QCOMPARE(places.first().photo.path, photo.path);
}

void tst_FolderPlacement::noPhotoIsAttachedTwice()
{
    // On the log already: the same file name, date taken and pixel size, on catch C-2.
    const FolderPhoto onLog = photo("IMG_0001.jpg", taken(15, 7, 0), "one");
    // A logged photo carries its facts but no digest, so it can be recognised only by name, date
    // taken and size. By its time the photo would go to C-1; logging it on C-2 shows that the
    // answer comes from the log and not from the clock.
    const QList<LoggedPhoto> attached { { 2, QStringLiteral("C-2"), *onLog.facts } };
    FolderPhoto otherSize = photo("IMG_0001.jpg", taken(15, 7, 0), "other");
    otherSize.facts->pixelWidth = 640;
    // The first copy has a name the log does not know. It counts as attached because its digest
    // equals that of IMG_0001.jpg, which comes after it, so going through the folder once in
    // order, without looking ahead, is not enough.
    const QList<FolderPhoto> folder {
        photo("IMG_0001 (copy).jpg", taken(15, 7, 0), "one"), // a copy of the attached one, sorted before it
        onLog,
        photo("IMG_0002.jpg", taken(15, 7, 5), "two"),
        photo("IMG_0002 copy.jpg", taken(15, 7, 5), "two"),
        photo("IMG_0003.jpg", taken(18, 7, 5), "three"), // no catch that day
        photo("IMG_0003 copy.jpg", taken(18, 7, 5), "three"),
        otherSize,
    };

    const QList<PhotoPlace> places = placePhotos(folder, catches(), attached);

    QStringList outcomes;
    for (const PhotoPlace &place : places)
        outcomes << QStringLiteral("%1 %2 %3").arg(place.photo.fileName).arg(int(place.placement)).arg(place.catchId);
    // A copy of a placed photo reports the catch its twin went to, while a copy of an unplaced one
    // gets the same NoCatchThatDay as the first. The last photo shares its name and date with the
    // logged one but is 640 pixels wide, so it is a new picture and is placed.
    const QStringList expected {
        QStringLiteral("IMG_0001 (copy).jpg %1 C-2").arg(int(Placement::AlreadyAttached)),
        QStringLiteral("IMG_0001.jpg %1 C-2").arg(int(Placement::AlreadyAttached)),
        QStringLiteral("IMG_0002.jpg %1 C-1").arg(int(Placement::Placed)),
        QStringLiteral("IMG_0002 copy.jpg %1 C-1").arg(int(Placement::AlreadyAttached)),
        QStringLiteral("IMG_0003.jpg %1 ").arg(int(Placement::NoCatchThatDay)),
        QStringLiteral("IMG_0003 copy.jpg %1 ").arg(int(Placement::NoCatchThatDay)),
        QStringLiteral("IMG_0001.jpg %1 C-1").arg(int(Placement::Placed)),
    };
    QCOMPARE(outcomes, expected);
}

void tst_FolderPlacement::cancellingStoresOnlyTheCatchesDoneBefore_data()
{
    // The number is how many times the callback says to go on. With 2, the third call stops the
    // work after both photos of C-1, so C-2 gets nothing.
    QTest::addColumn<int>("photosRead");
    QTest::addColumn<QString>("stored");
    QTest::newRow("never cancelled") << 99 << QStringLiteral("C-1:a.jpg C-1:b.jpg C-2:c.jpg");
    QTest::newRow("cancelled in the second catch") << 2 << QStringLiteral("C-1:a.jpg C-1:b.jpg");
    QTest::newRow("cancelled in the first catch") << 0 << QString();
}

void tst_FolderPlacement::cancellingStoresOnlyTheCatchesDoneBefore()
{
    QFETCH(int, photosRead);
    QFETCH(QString, stored);
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID, CaughtDate, TimeOfDay) VALUES "
                               "(1, 'C-1', '2024-06-15', 'Morning'), (2, 'C-2', '2024-06-16', 'Evening')"));
    QTemporaryDir pictures;
    const QList<std::pair<QString, QString>> files
        = { { QStringLiteral("a.jpg"), QStringLiteral("2024:06:15 07:00:00") },
              { QStringLiteral("b.jpg"), QStringLiteral("2024:06:15 08:00:00") },
              { QStringLiteral("c.jpg"), QStringLiteral("2024:06:16 19:00:00") } };
    // The pictures are alike but for the date in each file, and still have to count as three
    // photos. The dates put the first two on C-1 and the third on C-2.
    for (const auto &[name, moment] : files) {
        writeQuarters(pictures.filePath(name), QSize(40, 30));
        runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=") + moment,
            pictures.filePath(name) });
    }
    Fishbait fishbait;
    QString problem;
    QList<PhotoPlace> places = planFolder(pictures.path(), fishbait, &problem).value();
    // This works on fishbait's database, so fishbait is declared first and is destroyed after it.
    CatchPhotos photos(fishbait.conDataBase());
    int read = 0;

    // The count goes up before it is compared, so with 0 the first call already returns false.
    const bool whole = storePlacedPhotos(photos, &places, &problem, [&] { return ++read <= photosRead; });

    QCOMPARE(whole, photosRead >= 3);
    // With no photo stored group_concat gives NULL, and ifnull makes that the empty text the
    // cancelled row expects.
    QCOMPARE(folder.scalar(QStringLiteral(
                 "SELECT ifnull(group_concat(CatchID || ':' || FileName, ' '), '') FROM (SELECT CatchID, "
                 "FileName FROM tblPhotos JOIN tblMain ON tblMain.ID = MainID ORDER BY "
                 "FileName)")),
        stored);
    // A cancelled run also has to correct the plan: photos marked as placed beforehand become
    // NotStored with a note, so the plan agrees with the table.
    for (const PhotoPlace &place : places) {
        const bool storedHere = stored.contains(place.photo.fileName);
        QCOMPARE(place.placement, storedHere ? Placement::Placed : Placement::NotStored);
        QCOMPARE(placementNote(place), storedHere ? QString() : QStringLiteral("not stored: cancelled"));
    }
}

QTEST_MAIN(tst_FolderPlacement)
#include "tst_FolderPlacement.moc"
