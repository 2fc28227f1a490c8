#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QStringList>

// Photos stored as the photo import stores them: JPEG pictures and thumbnails made here.
namespace TestPhotos {

// A JPEG of that size in one colour.
QByteArray jpeg(const QSize &size, const QColor &colour);

// The colour each photo of attach() is painted in, by its place among them.
QColor colourOf(int place);

// Attaches photos of these file names to the catch with that record number (tblMain's ID), each in
// colourOf(its place), a 640 x 480 picture and a 160 x 120 thumbnail, taken at `taken` at 51.4769 N
// 0.0005 W; false, with
// the library's words in `problem`, when they could not be stored.
bool attach(qint64 catchRecord, const QStringList &fileNames, const QDateTime &taken = {}, QString *problem = nullptr);

} // namespace TestPhotos
