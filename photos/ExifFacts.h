#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <optional>

// What a picture's EXIF block says of it, through libexif.
struct ExifFacts {
    QDateTime taken; // the camera's wall-clock digits as UTC; invalid when not given
    std::optional<double> latitude; // degrees, south and west negative; both or neither
    std::optional<double> longitude;
    int orientation = 1; // 1 to 8 as the tag numbers them; 1 (as stored) when not given or out of range
};

// `exif` is the block as a JPEG's APP1 segment holds it: "Exif\0\0" then the TIFF data. Whatever
// cannot be read is left as not given.
ExifFacts readExifFacts(QByteArrayView exif);
