#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The colours of the four quarters of a test picture, as its pixels are stored.
namespace Quarter {
inline const QColor topLeft = Qt::red;
inline const QColor topRight = Qt::green;
inline const QColor bottomLeft = Qt::blue;
inline const QColor bottomRight = Qt::yellow;
} // namespace Quarter

// A picture of four coloured quarters, `size` as stored, written at `path` as "jpeg" or "png".
void writeQuarters(const QString &path, const QSize &size, const char *format = "jpeg");
// Whether the colour of `image` a few pixels in from its corner (0 top left, 1 top right, 2 bottom
// left, 3 bottom right) is near `colour`, as a JPEG keeps it.
bool cornerIs(const QImage &image, int corner, const QColor &colour);

// exiftool run on files: tags written in place, or read. Empty when exiftool is not installed.
QString exiftoolPath();
// Its standard output; fails the test's program when it fails.
QString runExiftool(const QStringList &arguments);
