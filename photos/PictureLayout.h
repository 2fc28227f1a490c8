#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>

// The kinds of picture file a photo may come in, told by their first bytes, whatever the name.
enum class PictureKind { Jpeg, Png, Heif, None };

PictureKind pictureKindOf(QByteArrayView bytes);

// A JPEG's segments walked from its start to its end marker, so a file cut short is refused before
// anything is decoded (a decoder fills a missing part with grey and calls it a picture). `exif` is
// the EXIF segment ("Exif\0\0" and the TIFF data), empty when the file has none. False with the
// reason when the file is not whole.
bool walkJpeg(QByteArrayView bytes, QByteArrayView *exif, QString *problem);
// A PNG's chunks walked to its end chunk; false with the reason when the file is not whole.
bool walkPng(QByteArrayView bytes, QString *problem);
// A HEIF file's item locations checked before libheif reads it: every extent within its box and
// every item's data within the file (or within the file's own item data), since libheif 1.15 spends
// seconds on locations that claim more than the file holds. False with the reason when they do not.
// `largestItem` is the largest size an item of the file declares (a tile's or a grid's): libheif
// 1.15 allocates each at its own size whatever the picture's size says, so the caller holds them to
// the picture's size.
bool walkHeif(QByteArrayView bytes, QSize *largestItem, QString *problem);
