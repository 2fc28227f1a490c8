#include "PhotoBytes.h"

#include "ExifFacts.h"
#include "FileAccess.h"
#include "HeifPicture.h"
#include "PictureLayout.h"
#include "PhotoReading.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

namespace {

// What a file says of itself before its picture is decoded.
struct Examined {
    PictureKind kind = PictureKind::None;
    QSize stored; // as its pixels are stored, before any turn
    ExifFacts exif;
};

// A reader of JPEG or PNG bytes that never turns what it reads: the orientation is applied here, once.
std::unique_ptr<QImageReader> qtReaderOf(const QByteArray &bytes, PictureKind kind, QBuffer *buffer)
{
    // A decoded picture of the largest size allowed, four bytes a pixel, with room to spare.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(int(largestPhotoPixels * 4 / 1'000'000 + 64));
        return true;
    }();
    Q_UNUSED(limited);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(buffer, kind == PictureKind::Jpeg ? "jpeg" : "png");
    reader->setAutoTransform(false);
    return reader;
}

std::optional<Examined> examine(const QByteArray &bytes, HeifPicture *heif, QString *problem)
{
    Examined examined;
    examined.kind = pictureKindOf(bytes);
    switch (examined.kind) {
    case PictureKind::None:
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "not a picture (JPEG, PNG or HEIC)"));
        return std::nullopt;
    case PictureKind::Jpeg:
    case PictureKind::Png: {
        QByteArrayView exif;
        if (examined.kind == PictureKind::Jpeg ? !walkJpeg(bytes, &exif, problem) : !walkPng(bytes, problem))
            return std::nullopt;
        QBuffer buffer;
        examined.stored = qtReaderOf(bytes, examined.kind, &buffer)->size();
        examined.exif = readExifFacts(exif);
        break;
    }
    case PictureKind::Heif: {
        QSize largestItem;
        if (!walkHeif(bytes, &largestItem, problem) || !heif->open(bytes, problem))
            return std::nullopt;
        examined.stored = heif->size();
        // An item larger than the picture it makes would be decoded at its own size. A coded picture
        // may be a little larger than the one shown (an encoder pads it to whole blocks and crops
        // it back), hence the margin.
        const qint64 margin = 256;
        if (qint64(largestItem.width()) * largestItem.height()
            > (examined.stored.width() + margin) * (examined.stored.height() + margin)) {
            *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture is damaged"));
            return std::nullopt;
        }
        examined.exif = readExifFacts(heif->exif());
        examined.exif.orientation = 1;
        break;
    }
    }
    if (examined.stored.width() <= 0 || examined.stored.height() <= 0) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture is damaged"));
        return std::nullopt;
    }
    *problem = pixelCapProblem(examined.stored);
    if (!problem->isEmpty())
        return std::nullopt;
    return examined;
}

bool turnsOnItsSide(int orientation)
{
    return orientation >= 5;
}

PhotoFacts factsOf(const Examined &examined, const QString &fileName)
{
    PhotoFacts facts;
    facts.taken = examined.exif.taken;
    facts.latitude = examined.exif.latitude;
    facts.longitude = examined.exif.longitude;
    facts.fileName = fileName;
    const QSize shown = turnsOnItsSide(examined.exif.orientation) ? examined.stored.transposed() : examined.stored;
    facts.pixelWidth = shown.width();
    facts.pixelHeight = shown.height();
    return facts;
}

// The picture as it is meant to be seen, from its pixels as stored and the orientation tag (1 to 8:
// as stored, mirrored, turned half round, flipped, transposed, turned right, transverse, turned left).
QImage upright(const QImage &stored, int orientation)
{
    const QTransform right = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return stored.mirrored(false, true).transformed(right);
    case 6:
        return stored.transformed(right);
    case 7:
        return stored.mirrored(true, false).transformed(right);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

// At most `longSide` on its long side, on white where it was transparent, in a new image that
// carries none of the original's texts or colour profile.
QImage fitted(const QImage &image, int longSide)
{
    const QImage scaled = image.width() > longSide || image.height() > longSide
        ? image.scaled(longSide, longSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : image;
    QImage plain(scaled.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    painter.drawImage(0, 0, scaled);
    return plain;
}

bool writeJpeg(const QImage &image, int quality, QByteArray *jpeg)
{
    QBuffer buffer(jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image);
}

} // namespace

QString pixelCapProblem(const QSize &size)
{
    if (qint64(size.width()) * size.height() <= largestPhotoPixels)
        return {};
    return QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 megapixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(largestPhotoPixels / 1'000'000);
}

bool readPhotoBytes(const QString &path, QByteArray *bytes, QString *problem)
{
    return readWholeRegularFile(path, largestPhotoFile, bytes, problem);
}

std::optional<PhotoFacts> photoFactsOfBytes(const QByteArray &bytes, const QString &fileName, QString *problem)
{
    HeifPicture heif;
    const std::optional<Examined> examined = examine(bytes, &heif, problem);
    return examined ? std::optional(factsOf(*examined, fileName)) : std::nullopt;
}

std::optional<NewPhoto> photoOfBytes(const QByteArray &bytes, const QString &fileName, QString *problem)
{
    HeifPicture heif;
    const std::optional<Examined> examined = examine(bytes, &heif, problem);
    if (!examined)
        return std::nullopt;
    QImage decoded;
    if (examined->kind == PictureKind::Heif) {
        decoded = heif.decode(problem);
    } else {
        QBuffer buffer;
        const std::unique_ptr<QImageReader> reader = qtReaderOf(bytes, examined->kind, &buffer);
        if (!reader->read(&decoded))
            *problem = QStringLiteral("the picture is damaged (%1)").arg(reader->errorString());
    }
    if (decoded.isNull())
        return std::nullopt;
    if (decoded.size() != examined->stored) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture is damaged"));
        return std::nullopt;
    }
    if (decoded.colorSpace().isValid() && decoded.colorSpace() != QColorSpace(QColorSpace::SRgb))
        decoded.convertToColorSpace(QColorSpace::SRgb);
    return storedPhotoOf(upright(decoded, examined->exif.orientation), factsOf(*examined, fileName), problem);
}

std::optional<NewPhoto> storedPhotoOf(const QImage &upright, const PhotoFacts &facts, QString *problem)
{
    if (upright.isNull()) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "not a picture"));
        return std::nullopt;
    }
    NewPhoto photo;
    photo.facts = facts;
    const QImage picture = fitted(upright, pictureLongSide);
    if (!writeJpeg(picture, 90, &photo.picture)
        || !writeJpeg(fitted(picture, thumbnailLongSide), 85, &photo.thumbnail)) {
        *problem = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture cannot be stored as JPEG"));
        return std::nullopt;
    }
    return photo;
}
