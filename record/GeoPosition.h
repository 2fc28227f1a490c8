#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where a fish was caught: degrees on the WGS84 datum, north and east positive.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const GeoPosition &, const GeoPosition &) = default;
};

// The position read, or the problem in a short sentence; neither for empty text.
struct PositionReading {
    std::optional<GeoPosition> position;
    QString problem;
};

// The forms people paste: decimal degrees ("41.5012, -81.6944", also ';' or blanks between, or with
// N, S, E, W before or after), degrees, minutes and seconds ("41°30'04\"N 81°41'40\"W"), degrees and
// decimal minutes ("41 30.07 N, 81 41.67 W"), and map links: "?mlat=..&mlon=..", "#map=zoom/lat/lon",
// "geo:lat,lon", "@lat,lon,zoom", "q=", "ll=" or "query=lat,lon". A comma never is a decimal point.
PositionReading readPosition(const QString &text);

enum class CoordinateAxis { Latitude, Longitude };

// The degrees read, or the problem in a short sentence; neither for empty text.
struct CoordinateReading {
    std::optional<double> degrees;
    QString problem;
};

// One half of a position alone, as a column of latitudes or of longitudes holds it: decimal degrees
// ("-81.6944", "81.6944 W") or degrees, minutes and seconds ("81°41'40\"W"). The other half's letter
// ("41.5 E" as a latitude) and a value off the globe are refused.
CoordinateReading readCoordinate(const QString &text, CoordinateAxis axis);

// The one text form: "41.50120, -81.69440", 5 decimals (about a metre), which reads back the same.
QString positionText(const GeoPosition &position);

// Along the earth's surface, on a sphere of the earth's mean radius.
double distanceKm(const GeoPosition &from, const GeoPosition &to);

// The page "Show on Map" opens in the user's browser, with a marker on the position.
QUrl mapLink(const GeoPosition &position);

// Rounded to 6 decimals, as the log stores it, so that one place read twice compares equal.
GeoPosition storedPosition(const GeoPosition &position);
