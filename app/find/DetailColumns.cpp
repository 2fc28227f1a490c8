/*
 * Gives the columns Find adds their captions, cell texts, sort keys and widths. Cell text and sort
 * key take the release from shownRelease and the position from where(), so a cell left blank has
 * no key either. A column that is not one of these gets an empty result.
 */
#include "DetailColumns.h"

#include "CatchDetails.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QtMath>

bool isDetailColumn(int column)
{
    // columnsWithDetails is one past the last detail column, so it is excluded.
    return column >= LengthColumn && column < columnsWithDetails;
}

QString detailHeader(int column)
{
    switch (column) {
    case LengthColumn:
        return QCoreApplication::translate("DetailColumns", "Length");
    case ReleasedColumn:
        return QCoreApplication::translate("DetailColumns", "Released", "a column: the fish that went back");
    case PositionColumn:
        return QCoreApplication::translate("DetailColumns", "Position", "a column: where the fish was caught");
    default:
        return {};
    }
}

namespace {

// For one fish a blank unless it went back; for several, the count whenever one is stored.
std::optional<int> shownRelease(const SearchableCatch &found)
{
    // A stored 0 shows as "0" for several fish but as a blank for one fish.
    const std::optional<int> &released = detailsOf(found).details.released;
    if (ofSeveralFish(found))
        return released;
    return releasedFish(found) > 0 ? std::optional<int>(1) : std::nullopt;
}

// Latitude first, then longitude, each in the millionths of a degree the log stores.
qint64 positionKey(const GeoPosition &position)
{
    // The offsets make both parts zero or more. Longitude then runs to 360,000,000, and the factor
    // one above that keeps it from spilling into the latitude. Latitude 1, longitude 2 gives
    // 91,000,000 * 360,000,001 + 182,000,000. The largest key is about 6.5e16, well within 64
    // bits.
    const qint64 latitude = qRound64(position.latitude * 1e6) + 90'000'000;
    const qint64 longitude = qRound64(position.longitude * 1e6) + 180'000'000;
    return latitude * 360'000'001 + longitude;
}

} // namespace

QString detailText(const SearchableCatch &found, int column, LengthUnit unit)
{
    switch (column) {
    case LengthColumn: {
        const std::optional<int> &length = detailsOf(found).details.lengthMm;
        return length ? lengthText(*length, unit) : QString();
    }
    case ReleasedColumn: {
        const std::optional<int> released = shownRelease(found);
        if (!released)
            return {};
        //: a catch of one fish whose fish went back
        return ofSeveralFish(found) ? QString::number(*released) : QCoreApplication::translate("DetailColumns", "Yes");
    }
    case PositionColumn: {
        const std::optional<GeoPosition> where = detailsOf(found).where();
        return where ? positionText(*where) : QString();
    }
    default:
        return {};
    }
}

bool showsSpot(const SearchableCatch &found, int column)
{
    // The catch's own position wins, so the spot counts as shown only when that is absent.
    return column == PositionColumn && !detailsOf(found).details.position && detailsOf(found).spot;
}

std::optional<qint64> detailKey(const SearchableCatch &found, int column)
{
    switch (column) {
    case LengthColumn:
        // Millimetres whatever unit is shown, so changing the unit leaves the order as it was.
        return detailsOf(found).details.lengthMm;
    case ReleasedColumn:
        return shownRelease(found);
    case PositionColumn: {
        const std::optional<GeoPosition> where = detailsOf(found).where();
        return where ? std::optional<qint64>(positionKey(*where)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void fitDetailColumns(QHeaderView &header, const QFontMetrics &metrics)
{
    for (const int column : { LengthColumn, ReleasedColumn, PositionColumn }) {
        // "12.5 in", "Yes" or a count, "-41.50120, -181.69440"
        const QString usual
            = column == PositionColumn ? QStringLiteral("-00.00000, -000.00000") : QStringLiteral("000.0 cm");
        const QString caption = detailHeader(column);
        // The wider need wins: a caption of 50 pixels and a usual text of 60 give max(80, 72), so
        // 80.
        header.resizeSection(
            column, std::max(metrics.horizontalAdvance(caption) + 30, metrics.horizontalAdvance(usual) + 12));
    }
}
