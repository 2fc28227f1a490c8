/*
 * Stores the photos of catches in tblPhotos and reads them back as facts, thumbnails or whole
 * pictures. Image bytes are fetched only by the methods that return them, so listing facts stays
 * light. A catch's photos are ordered by SortOrder, with PhotoID settling ties. There are two ways
 * to write: add() appends in a write of its own, while photosChanged() returns a function that
 * deletes, inserts and renumbers inside the catch's write. Both insert through photoInsert and
 * photoValues(), whose orders must match.
 */
#include "CatchPhotos.h"

#include "DatabaseConnection.h"
#include "LogAccess.h"
#include "Recordset.h"
#include "StoredDate.h"

namespace {

// factsAt() reads these eight columns by position; everyPhoto() and firstPhotoOf() repeat them in
// the same order within their own queries, so a change here must be made there too.
const QString photoFacts = QStringLiteral("SELECT PhotoID, SortOrder, TakenAt, Latitude, Longitude, FileName, "
                                          "PixelWidth, PixelHeight FROM tblPhotos WHERE MainID = ? "
                                          "ORDER BY SortOrder, PhotoID;");

const QString photoInsert
    = QStringLiteral("INSERT INTO tblPhotos (MainID, SortOrder, TakenAt, Latitude, Longitude, FileName, "
                     "PixelWidth, PixelHeight, Thumbnail, Picture) VALUES (?,?,?,?,?,?,?,?,?,?);");

// A missing coordinate is stored as null and not as 0, which is a real latitude and longitude.
QVariant optionalNumber(const std::optional<double> &number)
{
    return number ? QVariant(*number) : QVariant();
}

QVariant storedMoment(const QDateTime &moment)
{
    return moment.isValid() ? QVariant(storedMomentText(moment)) : QVariant();
}

// The ten values stand in the order of the columns in photoInsert, with the catch's record number
// going to MainID.
QVariantList photoValues(qint64 catchRecord, qint64 sortOrder, const NewPhoto &photo)
{
    return { catchRecord, sortOrder, storedMoment(photo.facts.taken), optionalNumber(photo.facts.latitude),
        optionalNumber(photo.facts.longitude), photo.facts.fileName, photo.facts.pixelWidth, photo.facts.pixelHeight,
        photo.thumbnail, photo.picture };
}

// Expects PhotoID, Thumbnail and FileName, in that order.
QList<PhotoThumbnail> thumbnailsOf(const Recordset &rows)
{
    QList<PhotoThumbnail> thumbnails;
    for (int row = 0; row < rows.rowCount(); ++row)
        thumbnails.append({ rows.integer(row, 0), rows.utf8(row, 1), rows.text(row, 2) });
    return thumbnails;
}

// Each coordinate is read by itself, so a photo's facts can hold one without the other.
std::optional<double> readNumber(const Recordset &rows, int row, int column)
{
    return rows.isNull(row, column) ? std::nullopt : std::optional<double>(rows.value(row, column).toDouble());
}

// The columns of photoFacts from `first` on.
PhotoFacts factsAt(const Recordset &rows, int row, int first)
{
    // With `first` at 0 the facts fill columns 0 to 7; everyPhoto() passes 2, since two columns of
    // the catch come before them.
    return { rows.integer(row, first), int(rows.integer(row, first + 1)), rows.dateTime(row, first + 2),
        readNumber(rows, row, first + 3), readNumber(rows, row, first + 4), rows.text(row, first + 5),
        int(rows.integer(row, first + 6)), int(rows.integer(row, first + 7)) };
}

} // namespace

CatchPhotos::CatchPhotos(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

bool CatchPhotos::add(qint64 catchRecord, const QList<NewPhoto> &photos, QString *problem)
{
    return m_log.write(
        QStringLiteral("Add Photos"),
        [&](DatabaseConnection &connection) {
            // New photos go after the stored ones: orders 0, 1 and 4 give 5. Without photos MAX is
            // NULL, and so is NULL + 1, which COALESCE turns into 0. The aggregate yields a row
            // even then, so reading row 0 below needs no count check.
            const std::unique_ptr<Recordset> last = connection.query(
                QStringLiteral("SELECT COALESCE(MAX(SortOrder) + 1, 0) FROM tblPhotos WHERE MainID = ?;"),
                { catchRecord });
            if (last == nullptr)
                return false;
            const qint64 first = last->integer(0, 0);
            // Numbers run on in list order: with `first` at 5, the third photo gets 7.
            return connection.executeEach(photoInsert, photos.size(),
                [&](qsizetype at) { return photoValues(catchRecord, first + at, photos.at(at)); });
        },
        problem);
}

std::optional<QList<PhotoFacts>> CatchPhotos::list(qint64 catchRecord)
{
    // A catch without photos gives an empty list; nullopt is kept for a failed read.
    const std::unique_ptr<Recordset> rows = m_log.read(photoFacts, { catchRecord });
    if (rows == nullptr)
        return std::nullopt;
    QList<PhotoFacts> photos;
    for (int row = 0; row < rows->rowCount(); ++row)
        photos.append(factsAt(*rows, row, 0));
    return photos;
}

QByteArray CatchPhotos::picture(qint64 photoId)
{
    const std::unique_ptr<Recordset> rows
        = m_log.read(QStringLiteral("SELECT Picture FROM tblPhotos WHERE PhotoID = ?;"), { photoId });
    // A failed read and an unknown PhotoID both give an empty array, so the caller cannot tell
    // them apart.
    return rows != nullptr && rows->rowCount() == 1 ? rows->utf8(0, 0) : QByteArray();
}

std::optional<QList<PhotoThumbnail>> CatchPhotos::thumbnailsOfCatch(const QString &catchId)
{
    // The inner SELECT settles on the newest record with this catch ID. For an unknown ID it
    // yields NULL, which equals no MainID, so the list is empty rather than nullopt.
    const std::unique_ptr<Recordset> rows = m_log.read(
        QStringLiteral("SELECT PhotoID, Thumbnail, FileName FROM tblPhotos WHERE MainID = (SELECT ID FROM tblMain "
                       "WHERE CatchID = ? ORDER BY ID DESC LIMIT 1) ORDER BY SortOrder, PhotoID;"),
        { catchId });
    if (rows == nullptr)
        return std::nullopt;
    return thumbnailsOf(*rows);
}

CatchAddition CatchPhotos::photosChanged(const QList<PhotoSlot> &places, const QList<qint64> &removed)
{
    // Both lists are copied in, because the function runs only when the catch itself is written
    // and its record number is known.
    return [places, removed](DatabaseConnection &connection, qint64 catchRecord) {
        // The MainID condition keeps a PhotoID that belongs to another catch from being deleted;
        // the UPDATE below is guarded the same way.
        if (!connection.executeEach(QStringLiteral("DELETE FROM tblPhotos WHERE PhotoID = ? AND MainID = ?;"),
                removed.size(), [&](qsizetype at) {
                    return QVariantList { removed.at(at), catchRecord };
                }))
            return false;
        // A photo's index in `places` becomes its SortOrder: stored 12, a new photo and stored 7
        // end up as 0, 1 and 2. A stored photo in neither list keeps its old number, so `places`
        // should name all that remain.
        for (qsizetype at = 0; at < places.size(); ++at) {
            const PhotoSlot &photo = places.at(at);
            // A storedId of 0 marks a photo not yet in the log. For a stored one only the order is
            // updated; its facts and picture stay as they are.
            const bool written = photo.storedId == 0
                ? connection.execute(photoInsert, photoValues(catchRecord, at, photo.added))
                : connection.execute(
                    QStringLiteral("UPDATE tblPhotos SET SortOrder = ? WHERE PhotoID = ? AND MainID = ?;"),
                    { at, photo.storedId, catchRecord });
            // Stops at the first failure and reports it, so that the catch's transaction is not
            // completed with part of its photos.
            if (!written)
                return false;
        }
        return true;
    };
}

std::optional<QList<LoggedPhoto>> CatchPhotos::everyPhoto()
{
    std::unique_ptr<Recordset> rows;
    // The inner join leaves out photos whose MainID matches no catch.
    if (!m_log.readLaterTable(QStringLiteral("tblPhotos"),
            QStringLiteral(
                "SELECT tblPhotos.MainID, tblMain.CatchID, PhotoID, SortOrder, TakenAt, Latitude, Longitude, "
                "FileName, PixelWidth, PixelHeight FROM tblPhotos JOIN tblMain ON tblMain.ID = "
                "tblPhotos.MainID ORDER BY tblPhotos.MainID, SortOrder, PhotoID;"),
            {}, &rows))
        return std::nullopt;
    QList<LoggedPhoto> photos;
    // `rows` can still be null after a successful read, which then gives an empty list.
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        photos.append({ rows->integer(row, 0), rows->text(row, 1), factsAt(*rows, row, 2) });
    return photos;
}

std::optional<QSet<qint64>> CatchPhotos::recordNumbersWithPhotos(std::optional<qint64> only)
{
    std::unique_ptr<Recordset> rows;
    // With `only` given, the set holds that number or nothing.
    if (!m_log.readByRecordNumber(QStringLiteral("tblPhotos"), QStringLiteral("DISTINCT MainID"), only, &rows))
        return std::nullopt;
    QSet<qint64> numbers;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        numbers.insert(rows->integer(row, 0));
    return numbers;
}

std::optional<FirstPhoto> CatchPhotos::firstPhotoOf(const QString &catchId)
{
    const std::unique_ptr<Recordset> rows
        = m_log.read(QStringLiteral("SELECT p.PhotoID, p.SortOrder, p.TakenAt, p.Latitude, p.Longitude, p.FileName, "
                                    "p.PixelWidth, p.PixelHeight, p.Thumbnail FROM tblPhotos p "
                                    "JOIN tblMain m ON m.ID = p.MainID WHERE m.CatchID = ? "
                                    "ORDER BY p.SortOrder, p.PhotoID LIMIT 1;"),
            { catchId });
    // No photo and a failed read give the same answer here, unlike in list().
    if (rows == nullptr || rows->rowCount() == 0)
        return std::nullopt;
    // The thumbnail is column 8, right after the eight facts.
    return FirstPhoto { factsAt(*rows, 0, 0), rows->utf8(0, 8) };
}
