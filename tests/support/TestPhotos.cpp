/*
 * Builds plain-coloured JPEGs in memory and stores them on a catch through CatchPhotos. The colour
 * follows from a photo's place in the list, so a test can tell stored pictures apart by their
 * pixels.
 */
#include "TestPhotos.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include <QBuffer>
#include <QImage>

namespace TestPhotos {

QByteArray jpeg(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Six colours, then round again: place 7 is blue like place 1. The place must not be negative.
QColor colourOf(int place)
{
    static const QList<QColor> colours = { Qt::red, Qt::blue, Qt::green, Qt::yellow, Qt::cyan, Qt::magenta };
    return colours.at(place % colours.size());
}

bool attach(qint64 catchRecord, const QStringList &fileNames, const QDateTime &taken, QString *problem)
{
    QList<NewPhoto> photos;
    for (int place = 0; place < fileNames.size(); ++place) {
        NewPhoto photo;
        photo.facts.fileName = fileNames.at(place);
        photo.facts.taken = taken;
        photo.facts.latitude = 51.4769;
        photo.facts.longitude = -0.0005;
        // The facts state 4000 x 3000 although the picture below decodes to 640 x 480.
        photo.facts.pixelWidth = 4000;
        photo.facts.pixelHeight = 3000;
        photo.thumbnail = jpeg(QSize(160, 120), colourOf(place));
        photo.picture = jpeg(QSize(640, 480), colourOf(place));
        photos.append(photo);
    }
    Fishbait fishbait;
    QString said;
    const bool stored = CatchPhotos(fishbait.conDataBase()).add(catchRecord, photos, &said);
    // Written on success too, replacing any earlier text.
    if (problem != nullptr)
        *problem = said;
    return stored;
}

} // namespace TestPhotos
