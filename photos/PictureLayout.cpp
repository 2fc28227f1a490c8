#include "PictureLayout.h"

#include <libheif/heif.h>

#include <cstring>

namespace {

const QString cutShort = QStringLiteral("the file ends before its picture does");
const QString damaged = QStringLiteral("the picture is damaged");

quint32 bigEndian16(QByteArrayView bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) << 8 | quint8(bytes[at + 1]);
}

quint32 bigEndian32(QByteArrayView bytes, qsizetype at)
{
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

bool isStandaloneMarker(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// After a start-of-scan the coded data runs to the next marker; 0xFF 0x00 is a stuffed byte and
// restart markers belong to the data.
qsizetype endOfScan(QByteArrayView bytes, qsizetype from)
{
    const auto *data = reinterpret_cast<const quint8 *>(bytes.data());
    qsizetype at = from;
    while (at < bytes.size()) {
        const void *found = std::memchr(data + at, 0xFF, std::size_t(bytes.size() - at));
        if (found == nullptr)
            return -1;
        at = static_cast<const quint8 *>(found) - data;
        if (at + 1 >= bytes.size())
            return -1;
        const quint8 next = data[at + 1];
        if (next != 0x00 && next != 0xFF && !isStandaloneMarker(next))
            return at;
        at += next == 0xFF ? 1 : 2;
    }
    return -1;
}

} // namespace

PictureKind pictureKindOf(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xD8\xFF", 3)))
        return PictureKind::Jpeg;
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return PictureKind::Png;
    if (bytes.size() >= 12
        && heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.data()), 12) == heif_filetype_yes_supported)
        return PictureKind::Heif;
    return PictureKind::None;
}

bool walkJpeg(QByteArrayView bytes, QByteArrayView *exif, QString *problem)
{
    *exif = {};
    const QByteArrayView exifHeader("Exif\0\0", 6);
    qsizetype at = 2;
    for (;;) {
        if (at >= bytes.size()) {
            *problem = cutShort;
            return false;
        }
        if (quint8(bytes[at]) != 0xFF) {
            *problem = damaged;
            return false;
        }
        while (at < bytes.size() && quint8(bytes[at]) == 0xFF)
            ++at;
        if (at >= bytes.size()) {
            *problem = cutShort;
            return false;
        }
        const quint8 marker = quint8(bytes[at++]);
        if (marker == 0xD9)
            return true;
        if (isStandaloneMarker(marker))
            continue;
        if (at + 2 > bytes.size()) {
            *problem = cutShort;
            return false;
        }
        const qsizetype length = bigEndian16(bytes, at);
        if (length < 2) {
            *problem = damaged;
            return false;
        }
        if (at + length > bytes.size()) {
            *problem = cutShort;
            return false;
        }
        const QByteArrayView content = bytes.sliced(at + 2, length - 2);
        if (marker == 0xE1 && exif->isEmpty() && content.startsWith(exifHeader))
            *exif = content;
        at += length;
        if (marker == 0xDA) {
            at = endOfScan(bytes, at);
            if (at < 0) {
                *problem = cutShort;
                return false;
            }
        }
    }
}

bool walkPng(QByteArrayView bytes, QString *problem)
{
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > 0x7FFFFFFFu) {
            *problem = damaged;
            return false;
        }
        if (qint64(length) + 12 > bytes.size() - at)
            break;
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return true;
        at += qsizetype(length) + 12;
    }
    *problem = cutShort;
    return false;
}
