/*
 * Tells a picture's format from its first bytes and walks the file's structure without decoding a
 * pixel, so that cut or inconsistent files are refused early. JPEG and PNG are followed marker by
 * marker or chunk by chunk to their end. For HEIF the boxes inside the meta box are gathered
 * first, then the sizes declared by properties, coded sequences and grids are reduced to the
 * largest one, which the caller compares with the picture's own size. Byte ranges are passed
 * around as views into the caller's buffer, including the EXIF block handed back, so that buffer
 * must outlive them.
 */
#include "PictureLayout.h"

#include <libheif/heif.h>

#include <QList>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <optional>
#include <functional>

namespace {

// Kept in English, as the command line prints them; a window shows them through shownPhotoProblem.
const QString cutShort = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the file ends before its picture does"));
const QString damaged = QStringLiteral(QT_TRANSLATE_NOOP("PhotoReading", "the picture is damaged"));

// No bounds check: the caller makes sure that two bytes are there, or four for bigEndian32.
quint32 bigEndian16(QByteArrayView bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) << 8 | quint8(bytes[at + 1]);
}

quint32 bigEndian32(QByteArrayView bytes, qsizetype at)
{
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

// These markers have no length field after them, so walkJpeg must not try to read one.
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
        // A 0xFF as the very last byte has no marker code after it, so the scan counts as cut off.
        if (at + 1 >= bytes.size())
            return -1;
        const quint8 next = data[at + 1];
        if (next != 0x00 && next != 0xFF && !isStandaloneMarker(next))
            return at;
        // After 0xFF 0xFF only one byte is passed, as the second may begin the marker: in FF FF D9
        // the result is position 1. The result points at the 0xFF, where walkJpeg's loop expects
        // to resume.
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
        // A refused read changes neither the position nor *value. A width of 0 succeeds and gives
        // 0, which itemLocationsFit relies on for fields that are absent.
        if (width < 0 || width > 8 || m_content.size() - m_at < width)
            return false;
        *value = 0;
        // The bytes 01 02 read with width 2 give 1 * 256 + 2 = 258.
        for (int byte = 0; byte < width; ++byte)
            *value = *value << 8 | quint8(m_content[m_at++]);
        return true;
    }

    // The next `count` bytes, or fewer when the content ends first.
    QByteArrayView take(qsizetype count)
    {
        const QByteArrayView taken = m_content.sliced(m_at).first(std::min(count, m_content.size() - m_at));
        m_at += taken.size();
        return taken;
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
        // A size of 1 means the real size follows the type in 8 bytes, making the header 16 bytes
        // long; a size of 0 means the box runs to the end of its container.
        if (size == 1) {
            if (!header.read(8, &size))
                return false;
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(bytes.size() - at);
        }
        // The lower bound keeps the content length from going negative and makes the walk advance
        // on every turn. The upper bound compares with what is left, so a huge 64-bit size cannot
        // overflow a sum.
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
struct ItemData {
    quint64 method = 0; // 0 in the file, 1 in the item data box
    // Base offset and extent offset already added together, counted from the start of the area
    // that `method` names.
    quint64 start = 0;
    quint64 length = 0;
};

// Checks every extent in the file or the item data box against the size of that area, and hands
// `take` the first extent of each such item. `take` runs during the walk, so it may have been
// called for some items even when the result is false.
bool itemLocationsFit(QByteArrayView iloc, qint64 fileSize, qint64 itemDataSize,
    const std::function<void(quint64 id, const ItemData &first)> &take)
{
    BoxReader box(iloc);
    quint64 version = 0;
    quint64 flags = 0;
    quint64 sizes = 0;
    quint64 moreSizes = 0;
    if (!box.read(1, &version) || version > 2 || !box.read(3, &flags) || !box.read(1, &sizes)
        || !box.read(1, &moreSizes))
        return false;
    // Each byte packs two field widths: 0x44 means 4-byte offsets and 4-byte lengths. A width of 0
    // means that the field is absent and counts as 0.
    const int offsetSize = int(sizes >> 4);
    const int lengthSize = int(sizes & 15);
    const int baseOffsetSize = int(moreSizes >> 4);
    const int indexSize = version > 0 ? int(moreSizes & 15) : 0;
    const auto validSize = [](int size) { return size == 0 || size == 4 || size == 8; };
    if (!validSize(offsetSize) || !validSize(lengthSize) || !validSize(baseOffsetSize) || !validSize(indexSize))
        return false;
    // The item count and the item IDs share this width.
    const int idSize = version < 2 ? 2 : 4;
    quint64 items = 0;
    if (!box.read(idSize, &items))
        return false;
    // A forged count does not make this run long: each item takes at least six bytes, so the reads
    // fail once the box is used up.
    for (quint64 item = 0; item < items; ++item) {
        quint64 id = 0;
        quint64 method = 0;
        quint64 reference = 0;
        quint64 base = 0;
        quint64 extents = 0;
        // Version 0 has no construction method field; `method` then stays 0, meaning data in the
        // file.
        if (!box.read(idSize, &id) || (version > 0 && !box.read(2, &method)) || !box.read(2, &reference)
            || !box.read(baseOffsetSize, &base) || !box.read(2, &extents))
            return false;
        // Only the low four bits hold the method.
        method &= 15;
        const quint64 room = quint64(method == 1 ? itemDataSize : fileSize);
        for (quint64 extent = 0; extent < extents; ++extent) {
            quint64 index = 0;
            quint64 offset = 0;
            quint64 length = 0;
            if (!box.read(indexSize, &index) || !box.read(offsetSize, &offset) || !box.read(lengthSize, &length))
                return false;
            // Written as subtractions so that no sum of forged 64-bit values can wrap round. With
            // room 1000, base 900 and offset 50, a length of 50 fits and 60 does not. Methods
            // above 1 refer to neither area and are not checked.
            const bool located
                = method > 1 || (base <= room && offset <= room - base && length <= room - base - offset);
            if (!located)
                return false;
            if (extent == 0 && method <= 1)
                take(id, { method, base + offset, length });
        }
    }
    return true;
}

// The IDs of the grid items the item information box names: pictures libheif puts together from
// tiles, at the size the grid's own data declares.
QList<quint64> gridItems(QByteArrayView iinf)
{
    BoxReader box(iinf);
    quint64 version = 0;
    quint64 flags = 0;
    quint64 count = 0;
    if (!box.read(1, &version) || !box.read(3, &flags) || !box.read(version == 0 ? 2 : 4, &count))
        return {};
    // The entries start after version and flags (4 bytes) and the count, so at 6 in version 0 and
    // at 8 otherwise.
    const qsizetype entriesAt = 4 + (version == 0 ? 2 : 4);
    QList<quint64> grids;
    forEachBox(iinf.sliced(std::min(entriesAt, iinf.size())), [&](QByteArrayView type, QByteArrayView content) {
        BoxReader entry(content);
        quint64 entryVersion = 0;
        quint64 id = 0;
        quint64 protection = 0;
        quint64 itemType = 0;
        // Entries below version 2 do not have an item type in this place and are passed over. The
        // ID takes 2 bytes in version 2 and 4 in later ones, and the type is compared as a 32-bit
        // number.
        if (type == QByteArrayView("infe") && entry.read(1, &entryVersion) && entryVersion >= 2 && entry.read(3, &flags)
            && entry.read(entryVersion == 2 ? 2 : 4, &id) && entry.read(2, &protection) && entry.read(4, &itemType)
            && itemType == bigEndian32(QByteArrayView("grid"), 0))
            grids.append(id);
        return true;
    });
    return grids;
}

// Bits read in turn from an HEVC parameter set, its emulation prevention bytes taken out first;
// false once one would run past its end.
class BitReader
{
public:
    explicit BitReader(QByteArrayView nal)
    {
        for (qsizetype at = 0; at < nal.size(); ++at) {
            // In 00 00 03 the 03 was put in by the encoder so that the data cannot look like a
            // start code; 00 00 03 01 becomes 00 00 01. Left in, it would shift every later field
            // by eight bits.
            if (at >= 2 && nal[at] == 3 && nal[at - 1] == 0 && nal[at - 2] == 0)
                continue;
            m_bytes.append(nal[at]);
        }
    }

    // The highest bit of each byte comes first: three bits from 0xA0 give binary 101, which is 5.
    // On failure *value holds the bits read so far.
    bool bits(int count, quint64 *value)
    {
        *value = 0;
        for (int bit = 0; bit < count; ++bit) {
            if (m_at >= m_bytes.size() * 8)
                return false;
            *value = *value << 1 | ((quint8(m_bytes[m_at / 8]) >> (7 - m_at % 8)) & 1);
            ++m_at;
        }
        return true;
    }

    bool skip(int count)
    {
        quint64 ignored = 0;
        return bits(count, &ignored);
    }

    // An unsigned Exp-Golomb number.
    bool number(quint64 *value)
    {
        // The count of leading zeros tells how many bits follow the first one: 00101 has two
        // zeros, then 1, then 01, giving 4 - 1 + 1 = 4. The limit of 32 zeros keeps the result
        // well inside 64 bits.
        int zeros = 0;
        quint64 bit = 0;
        while (bits(1, &bit) && bit == 0) {
            if (++zeros > 32)
                return false;
        }
        quint64 rest = 0;
        // When the data runs out, the failed read leaves `bit` at 0, which tells that case from a
        // one that was found.
        if (bit != 1 || !bits(zeros, &rest))
            return false;
        *value = (quint64(1) << zeros) - 1 + rest;
        return true;
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// The picture size an HEVC sequence parameter set declares (after its two-byte NAL header).
std::optional<QSize> sequenceSize(QByteArrayView nal)
{
    // A unit with nothing after its header gives an empty reader, and the first skip then fails.
    BitReader sps(nal.size() > 2 ? nal.sliced(2) : QByteArrayView());
    quint64 subLayers = 0;
    quint64 value = 0;
    // The last 96 bits are the general profile (88) and level (8), the same two parts that
    // sub-layers may repeat below.
    if (!sps.skip(4) || !sps.bits(3, &subLayers) || !sps.skip(1) || !sps.skip(96))
        return std::nullopt;
    // The flags of all sub-layers come before the data of any, so they are kept until the second
    // loop.
    QList<bool> profilePresent;
    QList<bool> levelPresent;
    for (quint64 layer = 0; layer < subLayers; ++layer) {
        quint64 profile = 0;
        quint64 level = 0;
        if (!sps.bits(1, &profile) || !sps.bits(1, &level))
            return std::nullopt;
        profilePresent.append(profile != 0);
        levelPresent.append(level != 0);
    }
    // The flag pairs are padded to eight: with 3 sub-layers, 6 bits have been read and 10 are
    // skipped. Without sub-layers there is no padding.
    if (subLayers > 0 && !sps.skip(2 * int(8 - subLayers)))
        return std::nullopt;
    for (qsizetype layer = 0; layer < profilePresent.size(); ++layer) {
        if ((profilePresent.at(layer) && !sps.skip(88)) || (levelPresent.at(layer) && !sps.skip(8)))
            return std::nullopt;
    }
    quint64 chroma = 0;
    quint64 width = 0;
    quint64 height = 0;
    // The first number is an identifier, read only to get past it. Chroma format 3 brings one
    // extra bit before the width, and the limits keep both casts to int in range.
    if (!sps.number(&value) || !sps.number(&chroma) || (chroma == 3 && !sps.skip(1)) || !sps.number(&width)
        || !sps.number(&height) || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return QSize(int(width), int(height));
}

// The largest picture size the sequence parameter sets of an HEVC configuration declare: the
// decoder allocates at that size, whatever the item's own size says. Nothing when one cannot be
// read.
std::optional<QSize> largestCodedSize(QByteArrayView hvcC)
{
    // The configuration has 22 fixed bytes and then the number of arrays, so 23 is the least that
    // can be read.
    if (hvcC.size() < 23)
        return std::nullopt;
    QSize largest;
    BoxReader arrays(hvcC.sliced(22));
    quint64 arrayCount = 0;
    if (!arrays.read(1, &arrayCount))
        return std::nullopt;
    for (quint64 array = 0; array < arrayCount; ++array) {
        quint64 kind = 0;
        quint64 units = 0;
        if (!arrays.read(1, &kind) || !arrays.read(2, &units))
            return std::nullopt;
        for (quint64 unit = 0; unit < units; ++unit) {
            quint64 length = 0;
            if (!arrays.read(2, &length))
                return std::nullopt;
            const QByteArrayView nal = arrays.take(qsizetype(length));
            // `take` gives fewer bytes when the box ends early, so a shorter view means the unit
            // is cut off.
            if (nal.size() != qsizetype(length))
                return std::nullopt;
            // The unit type is in the low six bits; other kinds of unit are stepped over, but
            // their lengths have been checked.
            if ((kind & 0x3F) != 33)
                continue;
            const std::optional<QSize> size = sequenceSize(nal);
            if (!size)
                return std::nullopt;
            if (qint64(size->width()) * size->height() > qint64(largest.width()) * largest.height())
                largest = *size;
        }
    }
    return largest;
}

// The largest size an item's properties declare, in its image spatial extents or in its coded
// sequence: libheif 1.15 decodes a tile at that size whatever the picture it belongs to says.
// Nothing when a coded sequence cannot be read.
std::optional<QSize> largestItemSize(QByteArrayView iprp)
{
    QSize largest;
    bool readable = true;
    // Areas are compared in 64 bits, since two sides near 0x7FFFFFFF would overflow an int.
    const auto keep = [&](const QSize &size) {
        if (qint64(size.width()) * size.height() > qint64(largest.width()) * largest.height())
            largest = size;
    };
    forEachBox(iprp, [&](QByteArrayView type, QByteArrayView properties) {
        if (type != QByteArrayView("ipco"))
            return true;
        forEachBox(properties, [&](QByteArrayView propertyType, QByteArrayView property) {
            BoxReader extent(property);
            quint64 versionAndFlags = 0;
            quint64 width = 0;
            quint64 height = 0;
            // A side too big for an int is clamped, not dropped, so an absurd size still counts as
            // the largest.
            if (propertyType == QByteArrayView("ispe") && extent.read(4, &versionAndFlags) && extent.read(4, &width)
                && extent.read(4, &height))
                keep(QSize(int(std::min<quint64>(width, 0x7FFFFFFF)), int(std::min<quint64>(height, 0x7FFFFFFF))));
            if (propertyType == QByteArrayView("hvcC")) {
                const std::optional<QSize> coded = largestCodedSize(property);
                // Once false this stays false: a single unreadable configuration makes the whole
                // result nothing, and walkHeif then refuses the file.
                readable = readable && coded.has_value();
                keep(coded.value_or(QSize()));
            }
            return true;
        });
        return true;
    });
    return readable ? std::optional(largest) : std::nullopt;
}

// A grid's data: version, flags, rows and columns less one, then its output width and height in 16
// bits, or in 32 when the flags' first bit is set. An empty size is no size: libheif 1.15 allocated
// gigabytes for a grid 0 pixels wide.
std::optional<QSize> gridOutputSize(QByteArrayView data)
{
    BoxReader grid(data);
    quint64 version = 0;
    quint64 flags = 0;
    quint64 rows = 0;
    quint64 columns = 0;
    quint64 width = 0;
    quint64 height = 0;
    // The flags byte is looked at ahead of the reads because it sets the width of both size
    // fields. For 00 00 01 02 04 00 03 00 the flag is clear, so the grid has 2 rows and 3 columns
    // and its output is 1024 x 768.
    const int sizeWidth = data.size() > 1 && (quint8(data[1]) & 1) != 0 ? 4 : 2;
    if (!grid.read(1, &version) || !grid.read(1, &flags) || !grid.read(1, &rows) || !grid.read(1, &columns)
        || !grid.read(sizeWidth, &width) || !grid.read(sizeWidth, &height) || width == 0 || height == 0
        || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return QSize(int(width), int(height));
}

} // namespace

PictureKind pictureKindOf(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xD8\xFF", 3)))
        return PictureKind::Jpeg;
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return PictureKind::Png;
    // The check is given exactly 12 bytes, so a shorter file must not reach it. Only a type that
    // libheif reports as supported counts as HEIF.
    if (bytes.size() >= 12
        && heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.data()), 12) == heif_filetype_yes_supported)
        return PictureKind::Heif;
    return PictureKind::None;
}

bool walkJpeg(QByteArrayView bytes, QByteArrayView *exif, QString *problem)
{
    *exif = {};
    const QByteArrayView exifHeader("Exif\0\0", 6);
    // Starts after the two-byte start marker, so the bytes must already have been recognised as
    // JPEG.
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
        // Any number of 0xFF bytes may stand before a marker code as fill.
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
        // The length includes its own two bytes; anything below 2 would make the content's length
        // negative.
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
        // Other metadata can use this same marker, so the header decides. The first EXIF segment
        // wins, and it keeps its six-byte header, as HeifPicture::exif also returns it.
        if (marker == 0xE1 && exif->isEmpty() && content.startsWith(exifHeader))
            *exif = content;
        at += length;
        if (marker == 0xDA) {
            // Coded data carries no length, so its end has to be searched for. A file may hold
            // several scans, and the loop goes on with whatever marker follows.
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
    // The smallest chunk is 12 bytes: length, type and checksum of four bytes each, with no data.
    // A 13-byte chunk at position 8 therefore leads to position 33.
    while (at + 12 <= bytes.size()) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > 0x7FFFFFFFu) {
            *problem = damaged;
            return false;
        }
        if (qint64(length) + 12 > bytes.size() - at)
            break;
        // Tested only after the whole chunk is known to fit, so a file cut inside its last chunk
        // is still reported as cut short.
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return true;
        at += qsizetype(length) + 12;
    }
    *problem = cutShort;
    return false;
}

bool walkHeif(QByteArrayView bytes, QSize *largestItem, QString *problem)
{
    QByteArrayView meta;
    const bool boxesFit = forEachBox(bytes, [&](QByteArrayView type, QByteArrayView content) {
        if (type == QByteArrayView("meta"))
            meta = content;
        return true;
    });
    // The meta box is a full box: its version and flags come before the boxes it holds.
    QByteArrayView iloc;
    QByteArrayView iinf;
    QByteArrayView iprp;
    QByteArrayView itemData;
    const bool metaFits
        = boxesFit && meta.size() >= 4 && forEachBox(meta.sliced(4), [&](QByteArrayView type, QByteArrayView content) {
              if (type == QByteArrayView("iloc"))
                  iloc = content;
              else if (type == QByteArrayView("iinf"))
                  iinf = content;
              else if (type == QByteArrayView("iprp"))
                  iprp = content;
              else if (type == QByteArrayView("idat"))
                  itemData = content;
              return true;
          });
    // The grid IDs must be known before the locations are walked, because takeGrid picks items by
    // them.
    const QList<quint64> grids = gridItems(iinf);
    const std::optional<QSize> largestItemDeclared = largestItemSize(iprp);
    *largestItem = largestItemDeclared.value_or(QSize());
    bool gridsRead = true;
    const auto takeGrid = [&](quint64 id, const ItemData &data) {
        if (!grids.contains(id))
            return;
        const QByteArrayView room = data.method == 1 ? itemData : bytes;
        // The start is within `room`: itemLocationsFit checks it against the size of this same
        // area before calling.
        const std::optional<QSize> size
            = gridOutputSize(room.sliced(qsizetype(data.start))
                                 .first(qsizetype(std::min<quint64>(data.length, quint64(room.size()) - data.start))));
        gridsRead = gridsRead && size.has_value();
        if (size && qint64(size->width()) * size->height() > qint64(largestItem->width()) * largestItem->height())
            *largestItem = *size;
    };
    // The order matters: itemLocationsFit is what calls takeGrid, so gridsRead means something
    // only after it. Top-level boxes that do not fit are reported as a file cut short, and every
    // other failure as damage.
    if (!metaFits || iloc.isEmpty() || !itemLocationsFit(iloc, bytes.size(), itemData.size(), takeGrid) || !gridsRead
        || !largestItemDeclared) {
        *problem = boxesFit ? damaged : cutShort;
        return false;
    }
    return true;
}
