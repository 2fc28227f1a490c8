#pragma once

#include "CatchAdditions.h"
#include "FishExport.h"
#include "LogAccess.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class DatabaseConnection;
class Recordset;

// One photo of a catch as a list shows it: everything but its pictures.
struct PhotoFacts {
    qint64 photoId = 0; // given by the log when stored
    int sortOrder = 0; // its place among the catch's photos, from 0
    QDateTime taken; // as the camera wrote it, read as UTC so no time zone moves it; invalid when unknown
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString fileName; // the original file's name, without its folder
    int pixelWidth = 0; // of the original
    int pixelHeight = 0;
};

// A photo to attach: its facts (the ID and place are the log's to give) and its two JPEG pictures.
struct NewPhoto {
    PhotoFacts facts;
    QByteArray thumbnail;
    QByteArray picture; // at most 2048 px on its long side
};

// A place in a catch's row of photos: a stored photo by its ID, or one to add.
struct PhotoSlot {
    qint64 storedId = 0; // 0 for a photo to add
    NewPhoto added;
};

// A photo of the log with the catch it is on.
struct LoggedPhoto {
    qint64 catchRecord = 0;
    QString catchId;
    PhotoFacts facts;
};

struct PhotoThumbnail {
    qint64 photoId = 0;
    QByteArray jpeg;
    QString fileName;
};

// A catch's first photo as a list row shows it: its facts and its thumbnail.
struct FirstPhoto {
    PhotoFacts facts;
    QByteArray thumbnail;
};

// The photos of the catches in the log, each catch named by its record number (its ID in tblMain).
// Each operation opens the connection, works in one transaction and closes it; a write that fails
// stores nothing, logs the failure and says why.
class FISH_EXPORT CatchPhotos
{
public:
    explicit CatchPhotos(std::shared_ptr<DatabaseConnection> connection);

    // After the catch's photos, in the order given, every one or none; a catch that is not stored
    // takes none.
    bool add(qint64 catchRecord, const QList<NewPhoto> &photos, QString *problem);
    // The catch's photos in their order, without reading a picture; none when they cannot be read.
    std::optional<QList<PhotoFacts>> list(qint64 catchRecord);
    // One photo's picture; empty when it is not there or cannot be read.
    QByteArray picture(qint64 photoId);
    // Every photo of the log without its pictures, by catch record number and then in each catch's
    // order; none in a log older than the photos. Nothing when they cannot be read.
    std::optional<QList<LoggedPhoto>> everyPhoto();

    // The thumbnails of the photos of the newest catch with this catch ID, in their order.
    std::optional<QList<PhotoThumbnail>> thumbnailsOfCatch(const QString &catchId);
    // Written with its catch: the `removed` photos go, the photos in `places` take them in this
    // order, the new ones stored. A photo that is not the catch's is never touched, and one stored
    // meanwhile by another program stays.
    static CatchAddition photosChanged(const QList<PhotoSlot> &places, const QList<qint64> &removed);
    // The record numbers of the catches that have a photo (that one alone when given).
    std::optional<QSet<qint64>> recordNumbersWithPhotos(std::optional<qint64> only = std::nullopt);
    // The first photo of the catch with that catch ID; none when it has none or it cannot be read.
    std::optional<FirstPhoto> firstPhotoOf(const QString &catchId);

private:
    LogAccess m_log;
};
