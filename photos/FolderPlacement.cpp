/*
 * Matches the pictures of a folder to catches by the date and time they were taken, then stores
 * those that found one. Planning reads the folder, the catches and the photos already attached,
 * and gives each picture a placement without changing the log. Storing takes that plan, reads the
 * files again and adds them catch by catch, updating the placements as it goes. The digest taken
 * while planning links the two: it finds equal files and shows whether one has changed since.
 */
#include "FolderPlacement.h"

#include "PhotoBytes.h"
#include "PictureLayout.h"

#include "Fishbait.h"
#include "Recordset.h"
#include "StoredDate.h"
#include "TimeOfDay.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <limits>

namespace {

// Enough of a file's start to tell what kind of picture it is.
constexpr qint64 headLength = 16;

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// What makes two photos one: the original file's name, the date taken and the pixel size.
QString identityOf(const PhotoFacts &facts)
{
    // The parts are joined by line breaks, as in "a.jpg", "2024-06-15T07:12:30", "4032x3024". Both
    // the folder's and the log's facts go through here, so any change applies to both sides alike.
    return QStringLiteral("%1\n%2\n%3x%4")
        .arg(facts.fileName, facts.taken.toString(Qt::ISODate))
        .arg(facts.pixelWidth)
        .arg(facts.pixelHeight);
}

bool namedAsPicture(const QString &fileName)
{
    // The name is a second chance for files whose first bytes are not known: they are still
    // listed, with the reason they cannot be used.
    static const QStringList suffixes { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
        QStringLiteral("png"), QStringLiteral("heic"), QStringLiteral("heif") };
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

QByteArray headOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(headLength) : QByteArray();
}

// The catch of the photo's day nearest its time; null when the day has none.
const CatchDay *nearestCatch(const QDateTime &taken, const QList<CatchDay> &catches)
{
    // Only the same calendar day counts, so a photo from 00:10 never goes to a catch at 23:50 the
    // evening before. For a photo from 10:30, a catch at 08:00 is 9000 seconds away and one at
    // 12:00 is 5400, so the later one wins. Equal distances go to the lower record number,
    // whatever the order of the list.
    const CatchDay *best = nullptr;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const CatchDay &catchDay : catches) {
        if (catchDay.day != taken.date())
            continue;
        // A catch with no readable time is as far as can be, so any with one wins over it.
        const qint64 distance
            = catchDay.time ? std::abs(catchDay.time->secsTo(taken.time())) : std::numeric_limits<qint64>::max() - 1;
        if (best == nullptr || distance < bestDistance
            || (distance == bestDistance && catchDay.record < best->record)) {
            best = &catchDay;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<QList<CatchDay>> readCatchDays(Fishbait &fishbait)
{
    const std::unique_ptr<Recordset> rows = fishbait.LoadCatchDays();
    if (rows == nullptr)
        return std::nullopt;
    QList<CatchDay> catches;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // A catch whose date cannot be read is left out, since no photo could be matched to its
        // day.
        const std::optional<StoredMoment> date = readStoredMoment(rows->text(row, 2));
        if (date)
            catches.append(
                { rows->integer(row, 0), rows->text(row, 1), date->date(), catchTimeOf(rows->text(row, 3)) });
    }
    return catches;
}

} // namespace

std::optional<QTime> catchTimeOf(const QString &timeOfDay)
{
    const TimeOfDay reading = readTimeOfDay(timeOfDay);
    switch (reading.kind) {
    case TimeOfDay::Kind::Hour:
        return QTime(reading.hour, reading.minute);
    case TimeOfDay::Kind::DayPart:
        // A part of the day becomes a fixed clock time, so that it can be measured against a
        // photo: "morning" is 08:00, which is 4500 seconds from a photo taken at 09:15.
        switch (reading.part) {
        case TimeOfDay::DayPart::Morning:
            return QTime(8, 0);
        case TimeOfDay::DayPart::Noon:
            return QTime(12, 0);
        case TimeOfDay::DayPart::Afternoon:
            return QTime(15, 0);
        case TimeOfDay::DayPart::Evening:
            return QTime(19, 0);
        case TimeOfDay::DayPart::Night:
            return QTime(22, 0);
        }
        break;
    case TimeOfDay::Kind::NotGiven:
        break;
    }
    return std::nullopt;
}

QList<PhotoPlace> placePhotos(
    const QList<FolderPhoto> &photos, const QList<CatchDay> &catches, const QList<LoggedPhoto> &attached)
{
    // Where each picture is already, by its digest: found on a catch first, so that a copy under
    // another name is known however the names sort; then each placed in turn.
    QHash<QString, const LoggedPhoto *> attachedByIdentity;
    // The hash points into `attached`, which must stay unchanged while it is used. Of two logged
    // photos with the same identity, the later one is kept.
    for (const LoggedPhoto &logged : attached)
        attachedByIdentity.insert(identityOf(logged.facts), &logged);
    QHash<QByteArray, LoggedPhoto> onCatches;
    for (const FolderPhoto &photo : photos) {
        // Identity includes the file name, but the result is filed under the digest, so a renamed
        // file with the same bytes is found in the second pass.
        if (const LoggedPhoto *logged = photo.facts ? attachedByIdentity.value(identityOf(*photo.facts)) : nullptr)
            onCatches.insert(photo.digest, *logged);
    }
    QList<PhotoPlace> places;
    for (const FolderPhoto &photo : photos) {
        PhotoPlace place;
        place.photo = photo;
        const auto onCatch = [&](qint64 record, const QString &catchId, Placement placement) {
            place.placement = placement;
            place.record = record;
            place.catchId = catchId;
        };
        // The order of the tests matters: a picture without facts has nothing to compare, and one
        // already attached is reported as such even if it has no date.
        const auto already = onCatches.constFind(photo.digest);
        if (!photo.facts) {
            place.problem = photo.problem;
        } else if (already != onCatches.cend()) {
            onCatch(already->catchRecord, already->catchId, Placement::AlreadyAttached);
        } else if (!photo.facts->taken.isValid()) {
            place.placement = Placement::NoDateTaken;
        } else if (const CatchDay *catchDay = nearestCatch(photo.facts->taken, catches)) {
            onCatch(catchDay->record, catchDay->catchId, Placement::Placed);
            // Remembered at once, so a second file with the same bytes is not placed too: if a.jpg
            // and b.jpg are equal, a.jpg is placed and b.jpg counts as already attached to that
            // catch.
            onCatches.insert(photo.digest, { catchDay->record, catchDay->catchId, *photo.facts });
        } else {
            place.placement = Placement::NoCatchThatDay;
        }
        places.append(place);
    }
    return places;
}

std::optional<QList<FolderPhoto>> readFolderPhotos(const QString &folder, QString *problem)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !dir.isReadable()) {
        *problem = QCoreApplication::translate("FolderPlacement", "it is not a folder that can be read");
        return std::nullopt;
    }
    QList<FolderPhoto> photos;
    // Subfolders are not entered. The name order decides which of several equal files is the one
    // placed.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        FolderPhoto photo;
        photo.path = file.absoluteFilePath();
        photo.fileName = file.fileName();
        if (pictureKindOf(headOf(photo.path)) == PictureKind::None && !namedAsPicture(photo.fileName))
            continue;
        QByteArray bytes;
        // On failure the photo keeps its problem and no facts, and is still added to the list, so
        // the user can be told about it.
        if (readPhotoBytes(photo.path, &bytes, &photo.problem)) {
            photo.digest = digestOf(bytes);
            photo.facts = photoFactsOfBytes(bytes, photo.fileName, &photo.problem);
        }
        photos.append(photo);
    }
    return photos;
}

std::optional<QList<PhotoPlace>> planFolder(const QString &folder, Fishbait &fishbait, QString *problem)
{
    const std::optional<QList<FolderPhoto>> photos = readFolderPhotos(folder, problem);
    if (!photos)
        return std::nullopt;
    const std::optional<QList<CatchDay>> catches = readCatchDays(fishbait);
    const std::optional<QList<LoggedPhoto>> attached = CatchPhotos(fishbait.conDataBase()).everyPhoto();
    // Without the attached photos, pictures already in the log would be placed again, so either
    // failed read ends the plan.
    if (!catches || !attached) {
        *problem = QCoreApplication::translate("FolderPlacement", "the catches and their photos cannot be read");
        return std::nullopt;
    }
    return placePhotos(*photos, *catches, *attached);
}

bool storePlacedPhotos(
    CatchPhotos &photos, QList<PhotoPlace> *places, QString *problem, const std::function<bool()> &goOn)
{
    // Catches in the order the plan first names them, each once; this is the order of storing, not
    // that of the record numbers.
    QList<qint64> records;
    for (const PhotoPlace &place : std::as_const(*places)) {
        if (place.placement == Placement::Placed && !records.contains(place.record))
            records.append(place.record);
    }
    // The photos of this catch and of every catch after it are not stored, for this reason.
    const auto giveUpFrom = [&](qint64 record, const QString &reason) {
        for (PhotoPlace &place : *places) {
            if (place.placement == Placement::Placed
                && (place.record == record || records.indexOf(place.record) > records.indexOf(record))) {
                place.placement = Placement::NotStored;
                place.problem = reason;
            }
        }
        *problem = reason;
        return false;
    };
    for (const qint64 record : records) {
        QList<NewPhoto> read;
        QList<PhotoPlace *> stored;
        for (PhotoPlace &place : *places) {
            if (place.placement != Placement::Placed || place.record != record)
                continue;
            QByteArray bytes;
            std::optional<NewPhoto> photo;
            if (readPhotoBytes(place.photo.path, &bytes, &place.problem)) {
                // The date and the placement came from the earlier bytes, so other bytes may
                // belong to another catch.
                if (digestOf(bytes) != place.photo.digest)
                    place.problem = QStringLiteral(
                        QT_TRANSLATE_NOOP("PhotoReading", "the file changed while the folder was read"));
                else
                    photo = photoOfBytes(bytes, place.photo.fileName, &place.problem);
            }
            // One bad file drops out alone; the other photos of its catch are still stored, and
            // the function can still return true.
            if (!photo)
                place.placement = Placement::NotAPicture;
            else
                read.append(*photo);
            // Asked after each file but before the catch's photos are added, so cancelling leaves
            // the current catch without any of them. An empty function means there is no
            // cancelling.
            if (goOn && !goOn())
                return giveUpFrom(record, QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "cancelled")));
        }
        // All photos of a catch go in with one call; a catch whose files all dropped out is
        // skipped.
        if (!read.isEmpty() && !photos.add(record, read, problem))
            return giveUpFrom(record, *problem);
    }
    return true;
}

QString placementNote(const PhotoPlace &place)
{
    switch (place.placement) {
    // A placed photo needs no note and gets the empty text at the end.
    case Placement::Placed:
        break;
    case Placement::AlreadyAttached:
        return QStringLiteral("already attached to %1").arg(place.catchId);
    case Placement::NotAPicture:
        return place.problem;
    case Placement::NoDateTaken:
        return QStringLiteral("no date taken");
    case Placement::NoCatchThatDay:
        // The facts are there to read: placePhotos gives this placement only to a photo with facts
        // and a valid date.
        return QStringLiteral("no catch on %1").arg(place.photo.facts->taken.date().toString(Qt::ISODate));
    case Placement::NotStored:
        return QStringLiteral("not stored: %1").arg(place.problem);
    }
    return {};
}
