#pragma once

#include <QByteArray>

// A stored picture, written out with the position where it was taken when the user asks for it: an
// EXIF block holding only the GPS position, made with libexif, put in front of the picture's data.
// Nothing else of the picture changes. Empty when `jpeg` is not a JPEG this program wrote.
QByteArray jpegWithPosition(const QByteArray &jpeg, double latitude, double longitude);
