/*
 * Turns a path or an image in memory into a photo to store, or a path into its facts alone. Files
 * go through the byte cap and on to PhotoBytes with their bare name, while an image has only its
 * pixel count checked before it is stored.
 */
#include "PhotoReading.h"

#include "PhotoBytes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

std::optional<NewPhoto> readPhotoFile(const QString &path, QString *problem)
{
    QByteArray bytes;
    if (!readPhotoBytes(path, &bytes, problem))
        return std::nullopt;
    return photoOfBytes(bytes, QFileInfo(path).fileName(), problem);
}

std::optional<NewPhoto> photoFromImage(const QImage &image, const QString &name, QString *problem)
{
    *problem = pixelCapProblem(image.size());
    if (!problem->isEmpty())
        return std::nullopt;
    PhotoFacts facts;
    facts.fileName = QFileInfo(name).fileName();
    facts.pixelWidth = image.width();
    facts.pixelHeight = image.height();
    return storedPhotoOf(image, facts, problem);
}

std::optional<PhotoFacts> readPhotoFacts(const QString &path, QString *problem)
{
    QByteArray bytes;
    if (!readPhotoBytes(path, &bytes, problem))
        return std::nullopt;
    return photoFactsOfBytes(bytes, QFileInfo(path).fileName(), problem);
}

QString shownPhotoProblem(const QString &problem)
{
    // The English reason is itself the lookup key; one without a translation comes back unchanged.
    return QCoreApplication::translate("PhotoReading", problem.toUtf8().constData());
}
