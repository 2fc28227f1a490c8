/*
 * Builds an EXIF block in memory with libexif and splices it into the bytes of a JPEG, without
 * decoding the picture. The entries are filled in as raw big-endian bytes inside one ExifData,
 * which owns them, so pointers to their values stay usable until it is released. A failure at any
 * step gives an empty array, and the input itself is not altered.
 */
#include "PositionTag.h"

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr ExifByteOrder order = EXIF_BYTE_ORDER_MOTOROLA;

struct ExifDataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};

// One GPS entry of `components` values of `format`, its bytes zeroed, added to the GPS directory.
unsigned char *addGpsEntry(ExifData *data, ExifTag tag, ExifFormat format, unsigned long components)
{
    // The entry takes its own reference to the allocator and the directory takes one to the entry,
    // so both can be released below while the returned bytes live on with `data`.
    ExifMem *memory = exif_mem_new_default();
    ExifEntry *entry = exif_entry_new_mem(memory);
    const unsigned int size = exif_format_get_size(format) * components;
    auto *bytes = static_cast<unsigned char *>(exif_mem_alloc(memory, size));
    unsigned char *written = nullptr;
    if (entry != nullptr && bytes != nullptr) {
        std::memset(bytes, 0, size);
        entry->tag = tag;
        entry->format = format;
        entry->components = components;
        entry->size = size;
        entry->data = bytes;
        exif_content_add_entry(data->ifd[EXIF_IFD_GPS], entry);
        written = bytes;
    } else if (bytes != nullptr) {
        exif_mem_free(memory, bytes);
    }
    if (entry != nullptr)
        exif_entry_unref(entry);
    exif_mem_unref(memory);
    return written;
}

// Degrees as degrees, minutes and thousandths of a second of arc, in whole numbers so no rounding
// carries a second into sixty.
bool addCoordinate(ExifData *data, ExifTag refTag, ExifTag valueTag, double degrees, char positive, char negative)
{
    unsigned char *ref = addGpsEntry(data, refTag, EXIF_FORMAT_ASCII, 2);
    unsigned char *value = addGpsEntry(data, valueTag, EXIF_FORMAT_RATIONAL, 3);
    if (ref == nullptr || value == nullptr)
        return false;
    // The sign survives only in this letter, since the value is stored as a magnitude; the second
    // byte stays zero and ends the string.
    ref[0] = static_cast<unsigned char>(degrees < 0 ? negative : positive);
    // The whole angle is rounded once, then split: 51.5074 becomes 185426640, giving 51 degrees,
    // 30 minutes and 26640/1000 seconds. Even 180 degrees, 648000000, fits 32 bits.
    const auto milliseconds = static_cast<ExifLong>(std::llround(std::fabs(degrees) * 3600.0 * 1000.0));
    const ExifRational parts[]
        = { { milliseconds / 3600000, 1 }, { milliseconds % 3600000 / 60000, 1 }, { milliseconds % 60000, 1000 } };
    for (int i = 0; i < 3; ++i)
        exif_set_rational(value + 8 * i, order, parts[i]);
    return true;
}

} // namespace

QByteArray jpegWithPosition(const QByteArray &jpeg, double latitude, double longitude)
{
    if (!jpeg.startsWith("\xFF\xD8") || !std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    const std::unique_ptr<ExifData, ExifDataRelease> data(exif_data_new());
    if (!data)
        return {};
    // Must match the order the coordinates are written in, or readers would swap their bytes.
    exif_data_set_byte_order(data.get(), order);
    unsigned char *version
        = addGpsEntry(data.get(), static_cast<ExifTag>(EXIF_TAG_GPS_VERSION_ID), EXIF_FORMAT_BYTE, 4);
    if (version == nullptr
        || !addCoordinate(data.get(), static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE_REF),
            static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE), latitude, 'N', 'S')
        || !addCoordinate(data.get(), static_cast<ExifTag>(EXIF_TAG_GPS_LONGITUDE_REF),
            static_cast<ExifTag>(EXIF_TAG_GPS_LONGITUDE), longitude, 'E', 'W'))
        return {};
    version[0] = 2;
    version[1] = 3;
    unsigned char *block = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data.get(), &block, &size);
    const QByteArray exif(reinterpret_cast<const char *>(block), int(size));
    free(block);
    // A segment's length has 16 bits and counts its own two bytes, so the block can hold at most
    // 65533.
    if (exif.isEmpty() || exif.size() + 2 > 0xFFFF)
        return {};

    // The APP1 segment goes after the JFIF segment Qt writes first, as readers expect.
    qsizetype at = 2;
    // The stored length leaves out the two marker bytes: with a length of 16 the new segment goes
    // in at 2 + 2 + 16 = 20.
    if (jpeg.size() >= 6 && quint8(jpeg[2]) == 0xFF && quint8(jpeg[3]) == 0xE0)
        at += 2 + ((quint8(jpeg[4]) << 8) | quint8(jpeg[5]));
    if (at > jpeg.size())
        return {};
    QByteArray segment("\xFF\xE1", 2);
    const qsizetype length = exif.size() + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return jpeg.left(at) + segment + jpeg.mid(at);
}
