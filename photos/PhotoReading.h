#pragma once

#include "CatchPhotos.h" // NewPhoto, PhotoFacts

#include <QString>

#include <optional>

class QImage;

// The long side of a stored picture and of its thumbnail, in pixels.
inline constexpr int pictureLongSide = 2048;
inline constexpr int thumbnailLongSide = 160;

// A picture file (JPEG, PNG, or the HEIC files phones make) as a photo to attach: turned upright
// by its orientation tag, at most pictureLongSide, a thumbnail, the file's name without its
// folder, the original's pixel size, the date and time taken and the GPS position when the file
// has them. nullopt with a short plain reason in *problem (the caller names the file).
std::optional<NewPhoto> readPhotoFile(const QString &path, QString *problem);
// A picture pasted or dropped as an image rather than a file; `name` becomes its file name.
std::optional<NewPhoto> photoFromImage(const QImage &image, const QString &name, QString *problem);
// The date and time taken and the position only, without decoding the picture (for a folder's plan).
std::optional<PhotoFacts> readPhotoFacts(const QString &path, QString *problem);

// A reason given by the photo reader, as a window shows it: in the user's language. The reasons
// themselves stay English, since the command line prints them for scripts to read.
QString shownPhotoProblem(const QString &problem);
