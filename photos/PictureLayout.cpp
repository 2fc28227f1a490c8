#include "PictureLayout.h"

#include <libheif/heif.h>

#include <cstring>
#include <functional>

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

// Numbers of 0 to 8 bytes read in turn from a box, big-endian; false once one would run past its end.
class BoxReader
{
public:
    explicit BoxReader(QByteArrayView content)
        : m_content(content)
    {
    }
    bool read(int width, quint64 *value)
    {
        if (width < 0 || width > 8 || m_content.size() - m_at < width)
            return false;
        *value = 0;
        for (int byte = 0; byte < width; ++byte)
            *value = *value << 8 | quint8(m_content[m_at++]);
        return true;
    }

private:
    QByteArrayView m_content;
    qsizetype m_at = 0;
};

// The boxes inside `bytes`, each with its four-letter type and its content; false when one claims
// more than there is.
bool forEachBox(QByteArrayView bytes, const std::function<bool(QByteArrayView, QByteArrayView)> &take)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        BoxReader header(bytes.sliced(at));
        quint64 size = 0;
        quint64 type = 0;
        if (!header.read(4, &size) || !header.read(4, &type))
            return false;
        qsizetype headerSize = 8;
        if (size == 1) {
            if (!header.read(8, &size))
                return false;
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(bytes.size() - at);
        }
        if (size < quint64(headerSize) || size > quint64(bytes.size() - at))
            return false;
        if (!take(bytes.sliced(at + 4, 4), bytes.sliced(at + headerSize, qsizetype(size) - headerSize)))
            return false;
        at += qsizetype(size);
    }
    return true;
}

// The item location box: for each item its data's extents, in the file (construction method 0) or
// in the item data box (1).
bool itemLocationsFit(QByteArrayView iloc, qint64 fileSize, qint64 itemDataSize)
{
    BoxReader box(iloc);
    quint64 version = 0;
    quint64 flags = 0;
    quint64 sizes = 0;
    quint64 moreSizes = 0;
    if (!box.read(1, &version) || version > 2 || !box.read(3, &flags) || !box.read(1, &sizes)
        || !box.read(1, &moreSizes))
        return false;
    const int offsetSize = int(sizes >> 4);
    const int lengthSize = int(sizes & 15);
    const int baseOffsetSize = int(moreSizes >> 4);
    const int indexSize = version > 0 ? int(moreSizes & 15) : 0;
    const auto validSize = [](int size) { return size == 0 || size == 4 || size == 8; };
    if (!validSize(offsetSize) || !validSize(lengthSize) || !validSize(baseOffsetSize) || !validSize(indexSize))
        return false;
    const int idSize = version < 2 ? 2 : 4;
    quint64 items = 0;
    if (!box.read(idSize, &items))
        return false;
    for (quint64 item = 0; item < items; ++item) {
        quint64 id = 0;
        quint64 method = 0;
        quint64 reference = 0;
        quint64 base = 0;
        quint64 extents = 0;
        if (!box.read(idSize, &id) || (version > 0 && !box.read(2, &method)) || !box.read(2, &reference)
            || !box.read(baseOffsetSize, &base) || !box.read(2, &extents))
            return false;
        method &= 15;
        const quint64 room = quint64(method == 1 ? itemDataSize : fileSize);
        for (quint64 extent = 0; extent < extents; ++extent) {
            quint64 index = 0;
            quint64 offset = 0;
            quint64 length = 0;
            if (!box.read(indexSize, &index) || !box.read(offsetSize, &offset) || !box.read(lengthSize, &length))
                return false;
            const bool located = method > 1 || reference != 0
                || (base <= room && offset <= room - base && length <= room - base - offset);
            if (!located)
                return false;
        }
    }
    return true;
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

bool walkHeif(QByteArrayView bytes, QString *problem)
{
    QByteArrayView meta;
    const bool boxesFit = forEachBox(bytes, [&](QByteArrayView type, QByteArrayView content) {
        if (type == QByteArrayView("meta"))
            meta = content;
        return true;
    });
    // The meta box is a full box: its version and flags come before the boxes it holds.
    QByteArrayView iloc;
    qint64 itemDataSize = 0;
    const bool metaFits
        = boxesFit && meta.size() >= 4 && forEachBox(meta.sliced(4), [&](QByteArrayView type, QByteArrayView content) {
              if (type == QByteArrayView("iloc"))
                  iloc = content;
              else if (type == QByteArrayView("idat"))
                  itemDataSize = content.size();
              return true;
          });
    if (!metaFits || iloc.isEmpty() || !itemLocationsFit(iloc, bytes.size(), itemDataSize)) {
        *problem = boxesFit ? damaged : cutShort;
        return false;
    }
    return true;
}
