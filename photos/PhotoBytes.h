#pragma once

#include "CatchPhotos.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class QImage;

// The caps on a photo file: its bytes, and its pixels as its header gives them, checked before a
// single pixel is decoded.
inline constexpr qint64 largestPhotoFile = qint64(64) << 20;
inline constexpr qint64 largestPhotoPixels = 100'000'000;

// Why a picture of this size is refused; empty when it is within the cap.
QString pixelCapProblem(const QSize &size);
// A photo file's bytes, read whole under the cap; a folder, pipe or device is refused.
bool readPhotoBytes(const QString &path, QByteArray *bytes, QString *problem);
// The facts of a photo file's bytes without decoding its picture: the size it is shown at (turned
// by its orientation), the date taken and the position; `fileName` is its name without a folder.
std::optional<PhotoFacts> photoFactsOfBytes(const QByteArray &bytes, const QString &fileName, QString *problem);
// The whole photo of a file's bytes, as readPhotoFile gives it.
std::optional<NewPhoto> photoOfBytes(const QByteArray &bytes, const QString &fileName, QString *problem);
// An upright picture made a photo to store: fitted into its long sides and written as JPEG, which
// carries none of the original's metadata.
std::optional<NewPhoto> storedPhotoOf(const QImage &upright, const PhotoFacts &facts, QString *problem);
