/*
 * Turns typed or pasted positions into checked degrees, and degrees back into text, map links and
 * distances. readPosition sends a link to positionInLink and other text to positionInText, which
 * cuts it with halves and parses both parts with readHalf; the two paths end in the range check of
 * onTheGlobe. readCoordinate runs readHalf on a lone latitude or longitude and checks the range
 * itself. A failure travels up as a problem sentence for the user, and blank text yields neither a
 * value nor a problem.
 */
#include "GeoPosition.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double earthRadiusKm = 6371.0088;
constexpr int mapLinkZoom = 15;
constexpr double furthestLatitude = 90;
constexpr double furthestLongitude = 180;

// readCoordinate compares a problem with this text to swap in a message for its own axis, so the
// wording must stay different from the other problems.
QString unreadable()
{
    return QStringLiteral("Position must be latitude and longitude, e.g. 41.5012, -81.6944.");
}

QString latitudeOutOfRange()
{
    return QStringLiteral("Latitude must be between -90 and 90.");
}

QString longitudeOutOfRange()
{
    return QStringLiteral("Longitude must be between -180 and 180.");
}

QString notALatitude()
{
    return QStringLiteral("Latitude must be degrees north or south, e.g. 41.5012 or 41°30'04\"N.");
}

QString notALongitude()
{
    return QStringLiteral("Longitude must be degrees east or west, e.g. -81.6944 or 81°41'40\"W.");
}

QString sixtyOrMore()
{
    return QStringLiteral("Minutes and seconds must be less than 60.");
}

QString signAndLetter()
{
    return QStringLiteral("Use a minus sign or N, S, E or W, not both.");
}

QString noPositionInLink()
{
    return QStringLiteral("The link holds no position.");
}

PositionReading refused(const QString &problem)
{
    return { std::nullopt, problem };
}

// Both limits are inclusive, so 90 and -180 pass. Latitude is tested first, so its problem is the
// one reported when both are out of range.
PositionReading onTheGlobe(const GeoPosition &position)
{
    // Written so that a NaN fails too.
    if (!(std::abs(position.latitude) <= furthestLatitude))
        return refused(latitudeOutOfRange());
    if (!(std::abs(position.longitude) <= furthestLongitude))
        return refused(longitudeOutOfRange());
    return { position, QString() };
}

// A link's numbers: plain decimal degrees.
const QString decimalDegrees = QStringLiteral(R"([-+]?[0-9]+(?:\.[0-9]+)?)");

// Takes the first match. The pattern must capture latitude as group 1 and longitude as group 2,
// which is why the decimals in decimalDegrees sit in a non-capturing group.
std::optional<GeoPosition> capturedPair(const QRegularExpression &pattern, const QString &text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return GeoPosition { match.captured(1).toDouble(), match.captured(2).toDouble() };
}

// "lat,lon" at the start of a value; an altitude or a label may follow.
std::optional<GeoPosition> leadingPair(const QString &value)
{
    // Anchored at the start but not at the end: "41.5,-81.7 (dock)" gives a pair, while a place
    // name in front of the numbers gives none.
    static thread_local const QRegularExpression pair(QStringLiteral(R"(^\s*(%1)\s*,\s*(%1))").arg(decimalDegrees));
    return capturedPair(pair, value);
}

std::optional<GeoPosition> markerInLink(const QUrlQuery &query)
{
    static thread_local const QRegularExpression number(QStringLiteral("^%1$").arg(decimalDegrees));
    const QString latitude = query.queryItemValue(QStringLiteral("mlat"), QUrl::FullyDecoded);
    const QString longitude = query.queryItemValue(QStringLiteral("mlon"), QUrl::FullyDecoded);
    // A key that is absent yields an empty string, which fails the pattern because it demands a
    // digit. Both keys must hold a whole number, or the caller goes on to the other forms.
    if (!number.match(latitude).hasMatch() || !number.match(longitude).hasMatch())
        return std::nullopt;
    return GeoPosition { latitude.toDouble(), longitude.toDouble() };
}

// A marker or a searched position before the middle of the map shown.
std::optional<GeoPosition> positionInLink(const QUrl &link)
{
    const QUrlQuery query(link);
    if (const std::optional<GeoPosition> marker = markerInLink(query))
        return marker;
    // The order of this list decides, not the order in the link. A "q" that holds a place name
    // yields no pair and the next key is tried.
    for (const QString &key : { QStringLiteral("q"), QStringLiteral("query"), QStringLiteral("ll") }) {
        if (const std::optional<GeoPosition> pair = leadingPair(query.queryItemValue(key, QUrl::FullyDecoded)))
            return pair;
    }
    // The query was searched first, so "geo:0,0?q=41.5,-81.7" gives 41.5, -81.7 and the 0,0 of the
    // path is not reached.
    if (link.scheme().compare(QLatin1String("geo"), Qt::CaseInsensitive) == 0)
        return leadingPair(link.path());
    // Finds the pair anywhere in the path, as in "/maps/@41.5,-81.7,15z"; what follows the
    // longitude is ignored.
    static thread_local const QRegularExpression atPair(QStringLiteral(R"(@(%1),(%1))").arg(decimalDegrees));
    if (const std::optional<GeoPosition> pair = capturedPair(atPair, link.path()))
        return pair;
    // The first number after "map=" is the zoom and is skipped: "map=15/41.5/-81.7" gives 41.5,
    // -81.7. The key may also follow an '&'.
    static thread_local const QRegularExpression mapFragment(
        QStringLiteral(R"((?:^|&)map=[0-9.]+/(%1)/(%1))").arg(decimalDegrees));
    return capturedPair(mapFragment, link.fragment(QUrl::FullyDecoded));
}

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("geo:"), Qt::CaseInsensitive);
}

// One half of a position as written, in degrees with its sign; its letter, if any, says which half.
struct Coordinate {
    // South and west are negative. The range is not checked here, and the value is 0 when there is
    // a problem, so callers must look at the problem first.
    double degrees = 0;
    QChar letter; // 'N', 'S', 'E', 'W' or none
    QString problem;
};

bool isNorthSouth(QChar letter)
{
    return letter == u'N' || letter == u'S';
}

bool isEastWest(QChar letter)
{
    return letter == u'E' || letter == u'W';
}

// A letter before or after; a sign (a typographic minus among them); degrees, then minutes and
// seconds, their marks optional. The numbers are possessive, so "815'" is one number and never 81
// degrees and 5 minutes.
Coordinate readHalf(const QString &half)
{
    // Groups: 1 letter in front, 2 sign, 3 degrees, 4 minutes, 5 seconds, 6 letter behind. Seconds
    // are nested inside the minutes, so they can't appear without them.
    static thread_local const QRegularExpression pattern(
        QStringLiteral(R"(^([NSEW]?)\s*([-+\x{2212}]?)\s*)"
                       R"(([0-9]++(?:\.[0-9]++)?+)\s*[°º˚]?\s*)"
                       R"((?:([0-9]++(?:\.[0-9]++)?+)\s*['′’´]?\s*)"
                       R"((?:([0-9]++(?:\.[0-9]++)?+)\s*(?:"|″|”|''|′′)?\s*)?)?)"
                       R"(([NSEW]?)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(half.trimmed());
    if (!match.hasMatch())
        return { 0, QChar(), unreadable() };
    const QString before = match.captured(1).toUpper();
    const QString after = match.captured(6).toUpper();
    const QString degrees = match.captured(3);
    const QString minutes = match.captured(4);
    const QString seconds = match.captured(5);
    // Only the last number may have decimals: "41.5 30" is no position.
    const bool decimalsBeforeTheLast
        = (!minutes.isEmpty() && degrees.contains(u'.')) || (!seconds.isEmpty() && minutes.contains(u'.'));
    if ((!before.isEmpty() && !after.isEmpty()) || decimalsBeforeTheLast)
        return { 0, QChar(), unreadable() };
    // Absent minutes or seconds are empty strings, which convert to 0 and pass.
    if (minutes.toDouble() >= 60 || seconds.toDouble() >= 60)
        return { 0, QChar(), sixtyOrMore() };
    const QString letters = before + after;
    const QChar letter = letters.isEmpty() ? QChar() : letters.front();
    // The group holds '+', '-' or the typographic minus, so whatever is not '+' is a minus. A plus
    // may go with a letter: "+41.5 S" is -41.5.
    const bool minus = !match.captured(2).isEmpty() && match.captured(2) != QLatin1String("+");
    if (minus && !letter.isNull())
        return { 0, QChar(), signAndLetter() };
    const double magnitude = degrees.toDouble() + minutes.toDouble() / 60 + seconds.toDouble() / 3600;
    // The sign goes on the finished sum, not on the degrees alone: 81°41'40" W is 81 + 41/60 +
    // 40/3600 = 81.6944, then -81.6944. Negating only the degrees would give -80.3056.
    const bool negative = minus || letter == u'S' || letter == u'W';
    return { negative ? -magnitude : magnitude, letter, QString() };
}

// The text cut into its two halves: at a comma or semicolon; else after its first hemisphere letter
// ("41.5 N 81.6 W"), or before its second when it begins with one ("N41.5 W81.6"); else in the
// middle of its numbers ("41 30.07 81 41.67").
std::optional<std::pair<QString, QString>> halves(const QString &text)
{
    static thread_local const QRegularExpression separator(QStringLiteral("[,;]"));
    const QStringList parts = text.split(separator);
    if (parts.size() == 2)
        return std::pair(parts.front(), parts.back());
    // Decimal commas end up here: "41,5, -81,6" splits into four parts.
    if (parts.size() > 2)
        return std::nullopt;

    static thread_local const QRegularExpression letter(
        QStringLiteral("[NSEW]"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype firstLetter = text.indexOf(letter);
    if (firstLetter == 0) {
        // The search starts at 1 to step over the leading letter. In "N41.5 W81.6" it finds the W
        // at 6, giving "N41.5 " and "W81.6"; readHalf trims the blank.
        const qsizetype secondLetter = text.indexOf(letter, 1);
        if (secondLetter < 0)
            return std::nullopt;
        return std::pair(text.left(secondLetter), text.mid(secondLetter));
    }
    if (firstLetter > 0)
        return std::pair(text.left(firstLetter + 1), text.mid(firstLetter + 1));

    // The sign belongs to the number, so a cut at a number's start keeps the minus with its half:
    // "41.5 -81.6" is cut before the '-'.
    static thread_local const QRegularExpression number(QStringLiteral(R"([-+\x{2212}]?[0-9]+(?:\.[0-9]+)?)"));
    QList<qsizetype> starts;
    for (QRegularExpressionMatchIterator found = number.globalMatch(text); found.hasNext();)
        starts.append(found.next().capturedStart());
    // With an odd count, such as "41 30 81", the place of the cut would be a guess.
    if (starts.isEmpty() || starts.size() % 2 != 0)
        return std::nullopt;
    // In "41 30.07 81 41.67" the numbers start at 0, 3, 9 and 12; the third start, 9, opens the
    // second half.
    const qsizetype middle = starts.at(starts.size() / 2);
    return std::pair(text.left(middle), text.mid(middle));
}

PositionReading positionInText(const QString &text)
{
    const std::optional<std::pair<QString, QString>> cut = halves(text);
    if (!cut)
        return refused(unreadable());
    const Coordinate first = readHalf(cut->first);
    if (!first.problem.isEmpty())
        return refused(first.problem);
    const Coordinate second = readHalf(cut->second);
    if (!second.problem.isEmpty())
        return refused(second.problem);
    // Latitude comes first unless the letters say otherwise.
    const bool longitudeFirst = isEastWest(first.letter) || isNorthSouth(second.letter);
    // One telling letter is enough: "81.6 W, 41.5" is swapped although the second half has none.
    const Coordinate &latitude = longitudeFirst ? second : first;
    const Coordinate &longitude = longitudeFirst ? first : second;
    // Catches two letters of the same kind. "41.5 N, 42 N" is swapped because of its second N, and
    // then the longitude carries an N.
    if (isEastWest(latitude.letter) || isNorthSouth(longitude.letter))
        return refused(unreadable());
    return onTheGlobe({ latitude.degrees, longitude.degrees });
}

// Half away from zero. Rounded before it is shown, a tiny negative value shows as "0.00000", not as
// "-0.00000".
double roundedDegrees(double degrees, double scale)
{
    // The scale is a power of ten: with 1e5, 41.50123456 becomes 4150123.456, then 4150123, then
    // 41.50123.
    return std::round(degrees * scale) / scale;
}

QString fiveDecimals(double degrees)
{
    // QString::number ignores the user's locale, so the point is '.' as the readers and the map
    // link need; a decimal comma would be taken for the separator.
    return QString::number(roundedDegrees(degrees, 1e5), 'f', 5);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

PositionReading readPosition(const QString &text)
{
    // Trimmed before isLink, which looks only at the very start of the text.
    const QString pasted = text.trimmed();
    if (pasted.isEmpty())
        return {};
    if (!isLink(pasted))
        return positionInText(pasted);
    const std::optional<GeoPosition> inLink = positionInLink(QUrl(pasted));
    return inLink ? onTheGlobe(*inLink) : refused(noPositionInLink());
}

CoordinateReading readCoordinate(const QString &text, CoordinateAxis axis)
{
    const QString written = text.trimmed();
    if (written.isEmpty())
        return {};
    const bool latitude = axis == CoordinateAxis::Latitude;
    const Coordinate half = readHalf(written);
    const bool otherHalfsLetter = latitude ? isEastWest(half.letter) : isNorthSouth(half.letter);
    // A pair such as "41.5, -81.6" also lands here, since readHalf accepts no comma. Other
    // problems, such as 75 minutes, keep their own message below.
    if (half.problem == unreadable() || otherHalfsLetter)
        return { std::nullopt, latitude ? notALatitude() : notALongitude() };
    if (!half.problem.isEmpty())
        return { std::nullopt, half.problem };
    // Written so that a NaN fails too.
    if (!(std::abs(half.degrees) <= (latitude ? furthestLatitude : furthestLongitude)))
        return { std::nullopt, latitude ? latitudeOutOfRange() : longitudeOutOfRange() };
    return { half.degrees, QString() };
}

QString positionText(const GeoPosition &position)
{
    return fiveDecimals(position.latitude) + QStringLiteral(", ") + fiveDecimals(position.longitude);
}

// The haversine formula. One degree of latitude gives about 111.195 km. The date line needs no
// special case: from 179.5 to -179.5 the half step is -179.5 degrees, whose squared sine equals
// that of half a degree.
double distanceKm(const GeoPosition &from, const GeoPosition &to)
{
    const double halfLatitudeStep = std::sin(radians(to.latitude - from.latitude) / 2);
    const double halfLongitudeStep = std::sin(radians(to.longitude - from.longitude) / 2);
    const double haversine = halfLatitudeStep * halfLatitudeStep
        + std::cos(radians(from.latitude)) * std::cos(radians(to.latitude)) * halfLongitudeStep * halfLongitudeStep;
    // Rounding may carry the haversine of antipodes just past 1, outside the arc sine.
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(haversine)));
}

// The query places the marker and the fragment centres the map, both from the same rounded text.
// readPosition reads such a link back through mlat and mlon.
QUrl mapLink(const GeoPosition &position)
{
    const QString latitude = fiveDecimals(position.latitude);
    const QString longitude = fiveDecimals(position.longitude);
    QUrl link(QStringLiteral("https://www.openstreetmap.org/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("mlat"), latitude);
    query.addQueryItem(QStringLiteral("mlon"), longitude);
    link.setQuery(query);
    link.setFragment(QStringLiteral("map=%1/%2/%3").arg(mapLinkZoom).arg(latitude, longitude));
    return link;
}

// One decimal finer than positionText: 41.5012344 is stored as 41.501234 but shown as 41.50123, so
// a position read back from its shown text may differ from the stored one.
GeoPosition storedPosition(const GeoPosition &position)
{
    return { roundedDegrees(position.latitude, 1e6), roundedDegrees(position.longitude, 1e6) };
}
