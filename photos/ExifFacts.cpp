#include "ExifFacts.h"

#include <libexif/exif-data.h>

#include <memory>

namespace {

struct ExifDataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};

// One tag of one folder of the block, when it has the format and count of values asked for.
const ExifEntry *entryOf(ExifData *data, ExifIfd ifd, ExifTag tag, ExifFormat format, unsigned long count)
{
    const ExifEntry *entry = exif_content_get_entry(data->ifd[ifd], tag);
    if (entry == nullptr || entry->data == nullptr || entry->format != format || entry->components < count
        || entry->size < count * exif_format_get_size(format))
        return nullptr;
    return entry;
}

// "2024:06:15 07:12:30", a time with no zone: kept with the same digits in UTC.
QDateTime momentOf(ExifData *data, ExifIfd ifd, ExifTag tag)
{
    constexpr int length = 19;
    const ExifEntry *entry = entryOf(data, ifd, tag, EXIF_FORMAT_ASCII, length);
    if (entry == nullptr)
        return {};
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(entry->data), length);
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    return day.isValid() && time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

// Degrees, minutes and seconds as three fractions, signed by the reference letter that goes with them.
std::optional<double> coordinateOf(
    ExifData *data, ExifTag valueTag, ExifTag referenceTag, char negative, char positive, double largest)
{
    const ExifEntry *value = entryOf(data, EXIF_IFD_GPS, valueTag, EXIF_FORMAT_RATIONAL, 3);
    const ExifEntry *reference = entryOf(data, EXIF_IFD_GPS, referenceTag, EXIF_FORMAT_ASCII, 1);
    if (value == nullptr || reference == nullptr)
        return std::nullopt;
    const char letter = char(reference->data[0]);
    if (letter != negative && letter != positive)
        return std::nullopt;
    const ExifByteOrder order = exif_data_get_byte_order(data);
    const int size = exif_format_get_size(EXIF_FORMAT_RATIONAL);
    double degrees = 0;
    double unit = 1;
    for (int part = 0; part < 3; ++part, unit *= 60) {
        const ExifRational fraction = exif_get_rational(value->data + part * size, order);
        if (fraction.denominator == 0)
            return std::nullopt;
        degrees += double(fraction.numerator) / fraction.denominator / unit;
    }
    if (degrees > largest)
        return std::nullopt;
    return letter == negative ? -degrees : degrees;
}

} // namespace

ExifFacts readExifFacts(QByteArrayView exif)
{
    ExifFacts facts;
    const std::unique_ptr<ExifData, ExifDataRelease> data(exif_data_new());
    if (data == nullptr || exif.isEmpty())
        return facts;
    // Following the standard would fill in the tags it requires and the file lacks with made-up
    // values: only what the camera wrote is wanted.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char *>(exif.data()), unsigned(exif.size()));

    facts.taken = momentOf(data.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!facts.taken.isValid())
        facts.taken = momentOf(data.get(), EXIF_IFD_0, EXIF_TAG_DATE_TIME);

    const std::optional<double> latitude
        = coordinateOf(data.get(), ExifTag(EXIF_TAG_GPS_LATITUDE), ExifTag(EXIF_TAG_GPS_LATITUDE_REF), 'S', 'N', 90);
    const std::optional<double> longitude
        = coordinateOf(data.get(), ExifTag(EXIF_TAG_GPS_LONGITUDE), ExifTag(EXIF_TAG_GPS_LONGITUDE_REF), 'W', 'E', 180);
    if (latitude && longitude) {
        facts.latitude = latitude;
        facts.longitude = longitude;
    }

    if (const ExifEntry *entry = entryOf(data.get(), EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, 1)) {
        const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
        if (orientation >= 1 && orientation <= 8)
            facts.orientation = orientation;
    }
    return facts;
}
