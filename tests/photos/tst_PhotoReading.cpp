/*
 * Checks how photo files and pasted images are read, turned upright, shrunk and stripped of their
 * tags, and how unusable files are refused. Test pictures have a different colour in each quarter,
 * so the colours at the corners tell which way a picture was turned. exiftool writes the tags, and
 * the results of readPhotoFile(), which gives the picture, and readPhotoFacts(), which gives only
 * the facts, are compared with them. Both report failure by an empty result and a reason in the
 * problem text.
 */
#include "PhotoBytes.h"
#include "PhotoReading.h"

#include "TestPictures.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Bytes that cannot be decoded give a null image, which then fails the size comparison in the
// test.
QImage decoded(const QByteArray &jpeg)
{
    return QImage::fromData(jpeg, "jpeg");
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY would only leave this helper and let the test go on with a missing or partial file;
    // qFatal ends the whole run. The size is compared because write() can take fewer bytes than it
    // was given.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// heif-enc turns a JPEG into HEIC and keeps its EXIF block; empty when it is not installed.
QString heifEnc()
{
    return QStandardPaths::findExecutable(QStringLiteral("heif-enc"));
}

// False if the program does not start, runs longer than 60 seconds or ends with an error code. The
// exit code is read only after the process has finished.
bool makeHeic(const QString &jpeg, const QString &heic)
{
    QProcess process;
    process.start(heifEnc(), { QStringLiteral("-q"), QStringLiteral("90"), QStringLiteral("-o"), heic, jpeg });
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

class tst_PhotoReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyOrientationComesOutUpright_data();
    void everyOrientationComesOutUpright();
    void readsTheDateTakenAndThePosition_data();
    void readsTheDateTakenAndThePosition();
    void aHeicIsReadWithItsTagsAndTurnedOnlyByItsOwnTransforms();
    void aBrokenOrHostileFileIsRefusedWithAReason_data();
    void aBrokenOrHostileFileIsRefusedWithAReason();
    void storedPicturesAreFittedAndCarryNoTags();
    void aPastedImageIsStoredUnderItsName();

private:
    // The folder lives as long as the test object, so a file made for one data row is still there
    // for the next. Tests that reuse a name have to overwrite the file or remove it first.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

// Qt Test calls this before each test and data row, so without exiftool the whole class is
// skipped, including the pasted image, which needs no tags.
void tst_PhotoReading::init()
{
    if (exiftoolPath().isEmpty())
        QSKIP("exiftool is not installed");
}

void tst_PhotoReading::everyOrientationComesOutUpright_data()
{
    // The colours are those expected after turning. Two neighbouring corners are enough, as the
    // eight orientations give eight different pairs. Under 6, for example, the stored picture is
    // turned a quarter clockwise: its bottom left comes to the top left, and its top left to the
    // top right. Orientations 5 to 8 also swap width and height.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<bool>("onItsSide");
    using namespace Quarter;
    QTest::newRow("1 as stored") << 1 << topLeft << topRight << false;
    QTest::newRow("2 mirrored") << 2 << topRight << topLeft << false;
    QTest::newRow("3 half round") << 3 << bottomRight << bottomLeft << false;
    QTest::newRow("4 flipped") << 4 << bottomLeft << bottomRight << false;
    QTest::newRow("5 transposed") << 5 << topLeft << bottomLeft << true;
    QTest::newRow("6 turned right") << 6 << bottomLeft << topLeft << true;
    QTest::newRow("7 transverse") << 7 << bottomRight << topRight << true;
    QTest::newRow("8 turned left") << 8 << topRight << bottomRight << true;
}

void tst_PhotoReading::everyOrientationComesOutUpright()
{
    QFETCH(int, orientation);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, topRight);
    QFETCH(bool, onItsSide);
    const QString file = path(QStringLiteral("turned.jpg"));
    // Width and height differ so that a missing swap shows up in the size.
    writeQuarters(file, QSize(64, 48));
    // The # makes exiftool take the value as the raw number instead of looking for its
    // description.
    runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=%1").arg(orientation), file });

    QString problem;
    const std::optional<NewPhoto> photo = readPhotoFile(file, &problem);

    QVERIFY2(photo, qPrintable(problem));
    const QImage picture = decoded(photo->picture);
    const QSize upright = onItsSide ? QSize(48, 64) : QSize(64, 48);
    QCOMPARE(picture.size(), upright);
    QCOMPARE(QSize(photo->facts.pixelWidth, photo->facts.pixelHeight), upright);
    QVERIFY2(cornerIs(picture, 0, topLeft), qPrintable(picture.pixelColor(4, 4).name()));
    QVERIFY2(cornerIs(picture, 1, topRight), qPrintable(picture.pixelColor(picture.width() - 5, 4).name()));
    // The plan's facts, read without decoding, are the same as the photo's.
    const std::optional<PhotoFacts> facts = readPhotoFacts(file, &problem);
    QVERIFY(facts);
    // The size in the facts is the upright one as well: with orientation 6, a file stored as 64 x
    // 48 reports 48 x 64.
    QCOMPARE(QSize(facts->pixelWidth, facts->pixelHeight), upright);
}

void tst_PhotoReading::readsTheDateTakenAndThePosition_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QDateTime>("taken");
    QTest::addColumn<QVariant>("latitude"); // null when no position is read
    QTest::addColumn<QVariant>("longitude");
    // EXIF dates such as these carry no time zone. The clock time is kept as it was written and
    // marked as UTC, so it does not shift with the computer's zone.
    const QDateTime morning(QDate(2024, 6, 15), QTime(7, 12, 30), Qt::UTC);
    const QString original = QStringLiteral("-DateTimeOriginal=2024:06:15 07:12:30");

    QTest::newRow("no EXIF") << QStringList() << QDateTime() << QVariant() << QVariant();
    QTest::newRow("date taken") << QStringList { original } << morning << QVariant() << QVariant();
    // When both dates are there the date taken wins, even though the other is later.
    QTest::newRow("date taken before the file's date")
        << QStringList { original, QStringLiteral("-ModifyDate=2025:01:02 03:04:05") } << morning << QVariant()
        << QVariant();
    QTest::newRow("the file's date when no date taken")
        << QStringList { QStringLiteral("-ModifyDate=2025:01:02 03:04:05") }
        << QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC) << QVariant() << QVariant();
    // Cameras without a set clock can write zeros. That has to read as no date, not as an error;
    // the # again writes the value raw.
    QTest::newRow("a blank date") << QStringList { QStringLiteral("-DateTimeOriginal#=0000:00:00 00:00:00") }
                                  << QDateTime() << QVariant() << QVariant();
    // EXIF holds the degrees without a sign and the hemisphere in a tag of its own, so 41.5 with S
    // becomes -41.5. Dropping the Ref tags would put the catch on the wrong side of the world.
    QTest::newRow("south and west are negative")
        << QStringList { QStringLiteral("-GPSLatitude=41.5"), QStringLiteral("-GPSLatitudeRef=S"),
               QStringLiteral("-GPSLongitude=70.25"), QStringLiteral("-GPSLongitudeRef=W") }
        << QDateTime() << QVariant(-41.5) << QVariant(-70.25);
    QTest::newRow("north and east are positive")
        << QStringList { QStringLiteral("-GPSLatitude=60.125"), QStringLiteral("-GPSLatitudeRef=N"),
               QStringLiteral("-GPSLongitude=24.75"), QStringLiteral("-GPSLongitudeRef=E") }
        << QDateTime() << QVariant(60.125) << QVariant(24.75);
    // Half a position is dropped whole, so the facts have both numbers or neither.
    QTest::newRow("a latitude with no longitude is no position")
        << QStringList { QStringLiteral("-GPSLatitude=41.5"), QStringLiteral("-GPSLatitudeRef=N") } << QDateTime()
        << QVariant() << QVariant();
}

void tst_PhotoReading::readsTheDateTakenAndThePosition()
{
    QFETCH(QStringList, tags);
    QFETCH(QDateTime, taken);
    QFETCH(QVariant, latitude);
    QFETCH(QVariant, longitude);
    const QString file = path(QStringLiteral("tagged.jpg"));
    writeQuarters(file, QSize(32, 32));
    // The row without tags skips exiftool, so the picture stays exactly as it was written.
    if (!tags.isEmpty())
        runExiftool(QStringList { QStringLiteral("-overwrite_original") } + tags + QStringList { file });

    QString problem;
    const std::optional<PhotoFacts> facts = readPhotoFacts(file, &problem);

    QVERIFY2(facts, qPrintable(problem));
    QCOMPARE(facts->taken, taken);
    // QDateTime values are equal when they mean the same moment, so on a computer set to UTC a
    // local time would pass the comparison above. That is why the time spec is checked by itself.
    // An invalid date has none worth checking.
    if (taken.isValid())
        QCOMPARE(facts->taken.timeSpec(), Qt::UTC);
    QCOMPARE(facts->latitude.has_value(), !latitude.isNull());
    QCOMPARE(facts->longitude.has_value(), !longitude.isNull());
    // Looking at the latitude alone is enough here: the rows set both numbers or neither, and the
    // two comparisons above have passed by now.
    if (facts->latitude) {
        // EXIF stores degrees as fractions, so the number read back may differ in its last digits.
        // A millionth of a degree is about 11 cm on the ground.
        QVERIFY(qAbs(*facts->latitude - latitude.toDouble()) < 1e-6);
        QVERIFY(qAbs(*facts->longitude - longitude.toDouble()) < 1e-6);
    }
    QCOMPARE(facts->fileName, QStringLiteral("tagged.jpg"));
}

void tst_PhotoReading::aHeicIsReadWithItsTagsAndTurnedOnlyByItsOwnTransforms()
{
    if (heifEnc().isEmpty())
        QSKIP("heif-enc is not installed");
    // The EXIF block says "turned right", but in a HEIF file only the file's own transforms turn
    // the picture: the tag is there for the record.
    const QString jpeg = path(QStringLiteral("phone.jpg"));
    writeQuarters(jpeg, QSize(64, 48));
    runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"),
        QStringLiteral("-DateTimeOriginal=2024:06:15 18:10:00"), QStringLiteral("-GPSLatitude=41.5"),
        QStringLiteral("-GPSLatitudeRef=S"), QStringLiteral("-GPSLongitude=70.25"),
        QStringLiteral("-GPSLongitudeRef=W"), jpeg });
    const QString heic = path(QStringLiteral("phone.heic"));
    QVERIFY(makeHeic(jpeg, heic));

    QString problem;
    const std::optional<NewPhoto> photo = readPhotoFile(heic, &problem);

    QVERIFY2(photo, qPrintable(problem));
    QCOMPARE(photo->facts.taken, QDateTime(QDate(2024, 6, 15), QTime(18, 10), Qt::UTC));
    // Adding 41.5 measures the distance from -41.5, the southern latitude; the longitude is
    // checked the same way.
    QVERIFY(photo->facts.latitude && qAbs(*photo->facts.latitude + 41.5) < 1e-6);
    QVERIFY(photo->facts.longitude && qAbs(*photo->facts.longitude + 70.25) < 1e-6);
    const QImage picture = decoded(photo->picture);
    // Had the tag been obeyed, the picture would be 48 x 64. Opposite corners in their places and
    // an unswapped size together rule out a turn or a mirroring.
    QCOMPARE(picture.size(), QSize(64, 48));
    QCOMPARE(QSize(photo->facts.pixelWidth, photo->facts.pixelHeight), QSize(64, 48));
    QVERIFY(cornerIs(picture, 0, Quarter::topLeft));
    QVERIFY(cornerIs(picture, 3, Quarter::bottomRight));
    QCOMPARE(photo->facts.fileName, QStringLiteral("phone.heic"));

    // Cut short, it is refused.
    const QString cut = path(QStringLiteral("cut.heic"));
    const QByteArray whole = contents(heic);
    // Keeps the first two thirds, so the start of the file still looks like a HEIC and the loss
    // shows further on.
    writeFile(cut, whole.left(whole.size() * 2 / 3));
    QVERIFY(!readPhotoFile(cut, &problem));
    QVERIFY2(!problem.isEmpty(), "no reason");
}

void tst_PhotoReading::aBrokenOrHostileFileIsRefusedWithAReason_data()
{
    // The kind chooses which file the test makes. The reason is only a part of the expected
    // message, so the rest of its wording can change without breaking a row.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a JPEG cut short") << "cut jpeg"
                                      << "the file ends before its picture does";
    QTest::newRow("a PNG cut short") << "cut png"
                                     << "the file ends before its picture does";
    QTest::newRow("a header far too large") << "huge header"
                                            << "too large (20000 x 20000 pixels";
    QTest::newRow("a text file named .jpg") << "text"
                                            << "not a picture (JPEG, PNG or HEIC)";
    QTest::newRow("an empty file") << "empty"
                                   << "not a picture";
    QTest::newRow("a pipe") << "pipe"
                            << "it is a pipe, not a file";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file";
    QTest::newRow("a file over the cap") << "over the cap"
                                         << "larger than 64 MB";
    // Its item locations claim more than their box holds; libheif 1.15 spent 20 s on it.
    QTest::newRow("a HEIC whose items lie outside it") << "hostile heic"
                                                       << "the picture is damaged";
    // Its grid declares an output far larger than its picture; libheif 1.15 allocated 1.6 GB for it.
    QTest::newRow("a HEIC whose grid is larger than its picture") << "grid heic"
                                                                  << "the picture is damaged";
}

void tst_PhotoReading::aBrokenOrHostileFileIsRefusedWithAReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Each kind gets the name broken.jpg, the PNG and the HEICs too, so the type has to be found
    // from the contents and not from the ending.
    const QString file = path(QStringLiteral("broken.jpg"));
    // Clears what the row before left behind. QFile::copy does not overwrite, and mkfifo and mkdir
    // fail if the name is taken.
    QFile::remove(file);
    if (kind == QLatin1String("cut jpeg") || kind == QLatin1String("huge header")) {
        writeQuarters(file, QSize(256, 256));
        QByteArray bytes = contents(file);
        if (kind == QLatin1String("cut jpeg")) {
            // The header is untouched and still gives the full size, so the loss can be noticed
            // only towards the end of the data.
            bytes.chop(bytes.size() / 3);
        } else {
            // The frame header's height and width, after its marker, length and precision.
            const qsizetype frame = bytes.indexOf("\xFF\xC0");
            QVERIFY(frame > 0);
            // The marker and the length take two bytes each and the precision one, so the height
            // starts at 2 + 2 + 1 = 5. Height and width are two bytes each, high byte first: 4E 20
            // is 20000, the number in the expected reason. The rest of the file stays a 256 x 256
            // picture.
            bytes.replace(frame + 5, 4, QByteArray("\x4E\x20\x4E\x20", 4));
        }
        writeFile(file, bytes);
    } else if (kind == QLatin1String("cut png")) {
        writeQuarters(file, QSize(256, 256), "png");
        const QByteArray bytes = contents(file);
        // The closing chunk of a PNG is 12 bytes long, so cutting 20 removes it and reaches into
        // the chunk before.
        writeFile(file, bytes.left(bytes.size() - 20));
    } else if (kind == QLatin1String("text")) {
        writeFile(file, "Caught at dawn.\n");
    } else if (kind == QLatin1String("empty")) {
        writeFile(file, QByteArray());
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading normally waits until someone writes to it, and no one does
        // here. The reader has to look at the kind of file before it opens it, or the test would
        // hang.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == QLatin1String("hostile heic")) {
        // A copy is used, so the sample itself stays as it is. The macro has to be a string
        // literal with the sample's path; a missing sample makes the copy, and with it the test,
        // fail.
        QVERIFY(QFile::copy(QStringLiteral(CREELIX_SLOW_HEIC), file));
    } else if (kind == QLatin1String("grid heic")) {
        QVERIFY(QFile::copy(QStringLiteral(CREELIX_GRID_HEIC), file));
    } else {
        // Reached by the "over the cap" row. Resizing sets the length without writing the
        // contents, and one byte past the limit is enough to be refused, whatever the file holds.
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(largestPhotoFile + 1));
    }

    QString problem;
    QVERIFY(!readPhotoFile(file, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    // Emptied so that the second check cannot pass on the text left by the first. Both readers
    // have to refuse the file for the same reason.
    problem.clear();
    QVERIFY(!readPhotoFacts(file, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    // QFile::remove does not delete a folder, so the "folder" row needs this. For the other kinds
    // rmdir fails and changes nothing.
    QDir().rmdir(file);
}

void tst_PhotoReading::storedPicturesAreFittedAndCarryNoTags()
{
    const QString file = path(QStringLiteral("wide.jpg"));
    writeQuarters(file, QSize(3000, 1000));
    runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=2024:06:15 07:12:30"),
        QStringLiteral("-GPSLatitude=41.5"), QStringLiteral("-GPSLatitudeRef=S"), QStringLiteral("-GPSLongitude=70.25"),
        QStringLiteral("-GPSLongitudeRef=W"), QStringLiteral("-Make=Fishcam"), file });

    QString problem;
    const std::optional<NewPhoto> photo = readPhotoFile(file, &problem);

    QVERIFY2(photo, qPrintable(problem));
    QCOMPARE(QSize(photo->facts.pixelWidth, photo->facts.pixelHeight), QSize(3000, 1000));
    // The long side is brought down to the limit and the short side follows at a third of it, as
    // 1000 is to 3000, in whole pixels. 682 and 53 are written out, so they have to change along
    // with the two constants. The facts above keep the size of the original.
    QCOMPARE(decoded(photo->picture).size(), QSize(pictureLongSide, 682));
    QCOMPARE(decoded(photo->thumbnail).size(), QSize(thumbnailLongSide, 53));
    // What is stored, and so what is ever written out again, tells neither where nor when.
    for (const QByteArray &jpeg : { photo->picture, photo->thumbnail }) {
        const QString written = path(QStringLiteral("written.jpg"));
        writeFile(written, jpeg);
        // The three groups are asked for by name because a plain listing would also show the
        // file's own size and type, which are never blank. -a keeps repeated tags in the list, so
        // a second copy of a tag cannot hide.
        const QString tags = runExiftool({ QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-EXIF:all"),
            QStringLiteral("-GPS:all"), QStringLiteral("-XMP:all"), written });
        QVERIFY2(tags.trimmed().isEmpty(), qPrintable(tags));
    }
}

void tst_PhotoReading::aPastedImageIsStoredUnderItsName()
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Qt writes an image's texts into the JPEG files it saves, so a position in a text would be
    // stored with the picture unless it is dropped first.
    image.setText(QStringLiteral("Comment"), QStringLiteral("at 41.5 S, 70.25 W"));

    QString problem;
    // Only the last part of the path is kept as the name; the file itself does not have to exist.
    const std::optional<NewPhoto> photo = photoFromImage(image, QStringLiteral("/tmp/clips/pasted.png"), &problem);

    QVERIFY2(photo, qPrintable(problem));
    QCOMPARE(photo->facts.fileName, QStringLiteral("pasted.png"));
    QCOMPARE(QSize(photo->facts.pixelWidth, photo->facts.pixelHeight), QSize(300, 200));
    QVERIFY(!photo->facts.taken.isValid());
    // Transparent is white, not black, and the image's texts are not carried along.
    QVERIFY(cornerIs(decoded(photo->picture), 0, Qt::white));
    // Searches the raw JPEG bytes, where a comment would stand as plain text.
    QVERIFY(!photo->picture.contains("41.5"));

    // A null image, such as an empty clipboard gives, is refused with a reason instead of being
    // stored as an empty picture.
    QVERIFY(!photoFromImage(QImage(), QStringLiteral("empty.png"), &problem));
    QCOMPARE(problem, QStringLiteral("not a picture"));
}

QTEST_MAIN(tst_PhotoReading)
#include "tst_PhotoReading.moc"
