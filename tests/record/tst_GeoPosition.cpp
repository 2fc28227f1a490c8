/*
 * Checks reading positions from pasted text, map links and geo URIs, reading one coordinate alone,
 * writing positions as text and links, rounding them for storage, and measuring distances. A
 * reading holds either a value or a problem text, and neither when the input is blank. Parsed
 * degrees are compared within a small tolerance, while text and stored positions must match
 * exactly. Several tests feed written output back into readPosition, so the writer and the reader
 * have to change together.
 */
#include "GeoPosition.h"

#include <QtTest>

class tst_GeoPosition : public QObject
{
    Q_OBJECT

private slots:
    void readsThePositionsPeoplePaste_data();
    void readsThePositionsPeoplePaste();
    void refusesWhatIsNoPosition_data();
    void refusesWhatIsNoPosition();
    void readsOneCoordinateAlone_data();
    void readsOneCoordinateAlone();
    void theTextFormReadsBackTheSame_data();
    void theTextFormReadsBackTheSame();
    void theMapLinkMarksThePosition();
    void oneReadingOfAPlaceIsStoredAsAnother();
    void distanceAlongTheEarth_data();
    void distanceAlongTheEarth();
};

namespace {

// Compared character for character with the reported problem, so these also fix which of several
// possible complaints is given.
const QString unreadable = QStringLiteral("Position must be latitude and longitude, e.g. 41.5012, -81.6944.");
const QString badLatitude = QStringLiteral("Latitude must be between -90 and 90.");
const QString badLongitude = QStringLiteral("Longitude must be between -180 and 180.");
const QString sixtyOrMore = QStringLiteral("Minutes and seconds must be less than 60.");
const QString signAndLetter = QStringLiteral("Use a minus sign or N, S, E or W, not both.");
const QString noPositionInLink = QStringLiteral("The link holds no position.");
const QString notALatitude = QStringLiteral("Latitude must be degrees north or south, e.g. 41.5012 or 41°30'04\"N.");
const QString notALongitude = QStringLiteral("Longitude must be degrees east or west, e.g. -81.6944 or 81°41'40\"W.");

// 41°30'04"N 81°41'40"W
const double dmsLatitude = 41 + 30 / 60.0 + 4 / 3600.0;
// Minutes count 1/60 and seconds 1/3600 of a degree, which gives about -81.694444. The minus
// stands outside the sum, because west applies to the minutes and seconds as well.
const double dmsLongitude = -(81 + 41 / 60.0 + 40 / 3600.0);

} // namespace

// QCOMPARE finds this overload through the type of its argument and uses it to print values that
// differ. It has to stand outside the unnamed namespace, where that lookup would not see it. Nine
// decimals match the tolerance of the tests.
char *toString(const GeoPosition &position)
{
    return QTest::toString(QString::number(position.latitude, 'f', 9) + QStringLiteral(", ")
        + QString::number(position.longitude, 'f', 9));
}

void tst_GeoPosition::readsThePositionsPeoplePaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<GeoPosition>("position");

    const auto row = [](const char *name, const QString &text, double latitude, double longitude) {
        QTest::newRow(name) << text << GeoPosition { latitude, longitude };
    };
    row("comma", "41.5012, -81.6944", 41.5012, -81.6944);
    row("semicolon", "41.5012;-81.6944", 41.5012, -81.6944);
    // Blanks alone may separate the two numbers.
    row("blanks", "  41.5012   -81.6944 ", 41.5012, -81.6944);
    row("whole degrees", "41 -81", 41, -81);
    row("typographic minus", QStringLiteral("41.5012, \u221281.6944"), 41.5012, -81.6944);
    row("letters after", "41.5012 N 81.6944 W", 41.5012, -81.6944);
    row("degree signs", "41.5012° N, 81.6944° W", 41.5012, -81.6944);
    // The letter N ends the first coordinate, so no separator is needed.
    row("letters after, no blanks", "41.5012N81.6944W", 41.5012, -81.6944);
    row("S and E", "41.5012 s, 81.6944 e", -41.5012, 81.6944);
    row("letters before", "N 41.5012 W 81.6944", 41.5012, -81.6944);
    // Letters decide which number is the latitude. Without them the first one is.
    row("longitude first, by its letters", "81.6944 W 41.5012 N", 41.5012, -81.6944);
    row("seconds", "41°30'04\"N 81°41'40\"W", dmsLatitude, dmsLongitude);
    row("seconds, primes and blanks", QStringLiteral("41° 30\u2032 04\u2033 N, 81° 41\u2032 40\u2033 W"), dmsLatitude,
        dmsLongitude);
    row("seconds, no marks", "41 30 04 N 81 41 40 W", dmsLatitude, dmsLongitude);
    // Six bare numbers are split three and three. The minus covers the whole longitude: applied to
    // the degrees alone, it would give -80.305556 instead of -81.694444.
    row("seconds, no marks or letters", "41 30 04 -81 41 40", dmsLatitude, dmsLongitude);
    row("decimal seconds", "41°30'04.5\"S 81°41'40\"E", -(dmsLatitude + 0.5 / 3600), -dmsLongitude);
    // 30.07 minutes are 0.501167 degrees, so the latitude is 41.501167.
    row("decimal minutes", "41 30.07 N, 81 41.67 W", 41 + 30.07 / 60, -(81 + 41.67 / 60));
    row("decimal minutes, letters before", "N41°30.070' W081°41.667'", 41 + 30.07 / 60, -(81 + 41.667 / 60));
    // Four numbers are two pairs of degrees and minutes: 81 15 is 81.25.
    row("decimal minutes, no letters", "-41 30.5 81 15", -(41 + 30.5 / 60), 81.25);
    // Just below the limit of 60, so it must not be rounded up and refused.
    row("59.999 minutes", "41 59.999 N, 0 E", 41 + 59.999 / 60, 0);
    // The limits themselves are valid, both for latitude and for longitude.
    row("north pole, date line", "90, 180", 90, 180);
    row("south pole, date line", "-90, -180", -90, -180);
    row("south pole in seconds", "90°00'00\"S 180°00'00\"W", -90, -180);

    row("marker link", "https://www.openstreetmap.org/?mlat=41.50120&mlon=-81.69440#map=15/41.50120/-81.69440", 41.5012,
        -81.6944);
    // The marker wins over the middle of the map, which would give 40, -80. It is also found when
    // another parameter comes first.
    row("marker before the map's middle", "https://www.openstreetmap.org/?layers=C&mlat=41.5&mlon=-81.6#map=9/40/-80",
        41.5, -81.6);
    // With no marker, the map part is used: the zoom comes first, then latitude and longitude, and
    // what follows the ampersand is ignored.
    row("map's middle", "https://www.openstreetmap.org/#map=15/41.5012/-81.6944&layers=N", 41.5012, -81.6944);
    row("geo URI", "geo:41.5012,-81.6944", 41.5012, -81.6944);
    // The scheme may be in capitals. The altitude as third number is skipped here, while three
    // numbers in plain text are refused.
    row("geo URI, altitude and uncertainty", "GEO:41.5012,-81.6944,174;u=35", 41.5012, -81.6944);
    // The searched place wins over the 0,0 in front of it, and the label in brackets is dropped.
    row("geo URI with a search", "geo:0,0?q=41.5012,-81.6944(Edgewater)", 41.5012, -81.6944);
    row("at, zoom", "https://maps.example.com/maps/@41.5012,-81.6944,15z?entry=ttu", 41.5012, -81.6944);
    row("q", "https://maps.example.com/?hl=en&q=41.5012,-81.6944&z=12", 41.5012, -81.6944);
    // A q parameter likewise wins over the numbers after the at sign.
    row("q before the map's middle", "https://maps.example.com/maps/@40,-80,9z?q=41.5012,-81.6944", 41.5012, -81.6944);
    row("ll", "http://maps.example.com/?ll=41.5012,-81.6944&spn=0.1,0.1", 41.5012, -81.6944);
    // The comma arrives as %2C, so the value has to be decoded before it is split.
    row("query, encoded comma", "https://maps.example.com/search/?api=1&query=41.5012%2C-81.6944", 41.5012, -81.6944);
}

void tst_GeoPosition::readsThePositionsPeoplePaste()
{
    QFETCH(QString, text);
    QFETCH(GeoPosition, position);
    const PositionReading reading = readPosition(text);
    // Compared first, so that a refused text shows its problem in the test output and not just a
    // missing position.
    QCOMPARE(reading.problem, QString());
    QVERIFY(reading.position);
    // 1e-9 degrees is about 0.1 mm on the ground. It allows for the rounding of doubles when
    // minutes and seconds are added up.
    QVERIFY2(std::abs(reading.position->latitude - position.latitude) < 1e-9, toString(*reading.position));
    QVERIFY2(std::abs(reading.position->longitude - position.longitude) < 1e-9, toString(*reading.position));
}

void tst_GeoPosition::refusesWhatIsNoPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // Blank input is no mistake, so the problem stays empty, but no position may come back either.
    QTest::newRow("empty is no position, and no problem") << "" << QString();
    QTest::newRow("blanks") << "  " << QString();

    QTest::newRow("latitude over 90") << "90.0001, 0" << badLatitude;
    QTest::newRow("latitude under -90") << "-90.0001, 0" << badLatitude;
    // A tenth of a second is 0.000028 degrees, enough to pass the pole. The range is checked on
    // the sum, not on the degrees alone.
    QTest::newRow("latitude over 90 in seconds") << "90°00'00.1\"N 0 E" << badLatitude;
    QTest::newRow("huge") << "99999999999999999999, 0" << badLatitude;
    // A 1 with 400 zeros is beyond the largest double, about 1.8e308, and must still be reported
    // as out of range.
    QTest::newRow("more digits than a double holds") << QStringLiteral("1%1, 0").arg(QString(400, u'0')) << badLatitude;
    QTest::newRow("longitude over 180") << "0, 180.0001" << badLongitude;
    QTest::newRow("longitude under -180") << "0, -181" << badLongitude;
    // 4130 is taken as degrees and not split into 41 and 30. Both numbers are out of range, and
    // the latitude is the one reported.
    QTest::newRow("digits run together") << "4130 N, 8141 W" << badLatitude;
    QTest::newRow("minutes run into the degrees") << "41, 815'" << unreadable;
    QTest::newRow("60 minutes") << "41 60 N, 81 0 W" << sixtyOrMore;
    QTest::newRow("60 seconds") << "41 30 60 N, 81 0 0 W" << sixtyOrMore;
    QTest::newRow("60 minutes in the longitude") << "41 30, -81 60.5" << sixtyOrMore;
    // With both a sign and a letter the meaning is unclear, so the text is refused even where the
    // two agree, as in the next row.
    QTest::newRow("letter on a negative latitude") << "-41.5 N, 81.6 W" << signAndLetter;
    QTest::newRow("letter on a negative longitude") << "41.5, -81.6 W" << signAndLetter;

    QTest::newRow("one number") << "41.5012" << unreadable;
    QTest::newRow("three numbers") << "41.5, -81.6, 12" << unreadable;
    // A comma is not taken as a decimal point here, unlike in a fish length.
    QTest::newRow("decimal commas") << "41,5012 -81,6944" << unreadable;
    // Three numbers cannot be shared evenly between two coordinates, and the minus sign is not
    // used to decide the split.
    QTest::newRow("odd count of numbers") << "41 30.07 -81.6944" << unreadable;
    QTest::newRow("three numbers, nothing between") << "41 30 15" << unreadable;
    QTest::newRow("two latitudes") << "41.5 N, 81.6 S" << unreadable;
    QTest::newRow("two longitudes") << "41.5 E 81.6 W" << unreadable;
    QTest::newRow("letters before and after") << "N41.5N, 81.6 W" << unreadable;
    // Only the last part of a coordinate may have decimals, so 41.5 degrees cannot be followed by
    // minutes, nor 30.5 minutes by seconds.
    QTest::newRow("decimal degrees with minutes") << "41.5 30, 81 15" << unreadable;
    QTest::newRow("decimal minutes with seconds") << "41 30.5 04, 81 15 0" << unreadable;
    QTest::newRow("words") << "Lake Erie" << unreadable;
    QTest::newRow("a letter alone") << "N" << unreadable;
    QTest::newRow("exponent") << "4.1e1, 81" << unreadable;

    QTest::newRow("link without a position") << "https://www.openstreetmap.org/" << noPositionInLink;
    // The q parameter may hold a name instead of numbers, which counts as no position.
    QTest::newRow("link with a place's name") << "https://maps.example.com/?q=Lake+Erie" << noPositionInLink;
    QTest::newRow("link with half a marker") << "https://www.openstreetmap.org/?mlat=41.5" << noPositionInLink;
    // Numbers that were found but are out of range get the range message, not the one about a link
    // without a position.
    QTest::newRow("link off the globe") << "https://www.openstreetmap.org/?mlat=95&mlon=0" << badLatitude;
    QTest::newRow("geo URI off the globe") << "geo:41.5,-181" << badLongitude;
}

void tst_GeoPosition::refusesWhatIsNoPosition()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const PositionReading reading = readPosition(text);
    QCOMPARE(reading.problem, problem);
    QVERIFY(!reading.position);
}

void tst_GeoPosition::readsOneCoordinateAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CoordinateAxis>("axis");
    QTest::addColumn<double>("degrees"); // read when the problem is empty
    QTest::addColumn<QString>("problem");

    const CoordinateAxis latitude = CoordinateAxis::Latitude;
    const CoordinateAxis longitude = CoordinateAxis::Longitude;
    QTest::newRow("decimal latitude") << "41.5012" << latitude << 41.5012 << QString();
    QTest::newRow("decimal longitude, minus") << " -81.6944 " << longitude << -81.6944 << QString();
    QTest::newRow("typographic minus") << QStringLiteral("\u221281.6944") << longitude << -81.6944 << QString();
    QTest::newRow("south after") << "41.5012 S" << latitude << -41.5012 << QString();
    QTest::newRow("west before, lower case") << "w81.6944" << longitude << -81.6944 << QString();
    QTest::newRow("seconds") << "41°30'04\"N" << latitude << dmsLatitude << QString();
    QTest::newRow("seconds, west") << "81°41'40\"W" << longitude << dmsLongitude << QString();
    QTest::newRow("decimal minutes") << "81 41.67 W" << longitude << -(81 + 41.67 / 60) << QString();
    QTest::newRow("the pole") << "-90" << latitude << -90.0 << QString();
    QTest::newRow("the date line") << "180 E" << longitude << 180.0 << QString();
    // The 0.0 here and in the rows with a problem only fills the column and is not compared.
    QTest::newRow("empty: neither") << "  " << latitude << 0.0 << QString();

    // The letter must suit the axis asked for, since a lone coordinate has no partner to trade
    // places with.
    QTest::newRow("a longitude's letter on a latitude") << "41.5 E" << latitude << 0.0 << notALatitude;
    QTest::newRow("a latitude's letter on a longitude") << "81.6 N" << longitude << 0.0 << notALongitude;
    QTest::newRow("a pair is two") << "41.5, -81.6" << latitude << 0.0 << notALatitude;
    QTest::newRow("words") << "north" << longitude << 0.0 << notALongitude;
    QTest::newRow("latitude past the pole") << "90.0001" << latitude << 0.0 << badLatitude;
    QTest::newRow("90 S is the pole, 91 is not") << "91 S" << latitude << 0.0 << badLatitude;
    QTest::newRow("longitude past the date line") << "-180.5" << longitude << 0.0 << badLongitude;
    // 120 would be a valid longitude, so the range has to follow the axis.
    QTest::newRow("a latitude's range is not a longitude's") << "120" << latitude << 0.0 << badLatitude;
    QTest::newRow("60 minutes") << "41 60 N" << latitude << 0.0 << sixtyOrMore;
    QTest::newRow("sign and letter") << "-41.5 S" << latitude << 0.0 << signAndLetter;
}

void tst_GeoPosition::readsOneCoordinateAlone()
{
    QFETCH(QString, text);
    QFETCH(CoordinateAxis, axis);
    QFETCH(double, degrees);
    QFETCH(QString, problem);
    const CoordinateReading reading = readCoordinate(text, axis);
    QCOMPARE(reading.problem, problem);
    // A value is due only when no problem is expected and the text is not blank. Blank text gives
    // neither, so an empty problem alone does not prove that degrees were read.
    const bool read = problem.isEmpty() && !text.trimmed().isEmpty();
    QCOMPARE(reading.degrees.has_value(), read);
    if (read)
        QVERIFY2(std::abs(*reading.degrees - degrees) < 1e-9, qPrintable(QString::number(*reading.degrees, 'f', 9)));
}

void tst_GeoPosition::theTextFormReadsBackTheSame_data()
{
    QTest::addColumn<GeoPosition>("position");
    QTest::addColumn<QString>("text");

    QTest::newRow("five decimals") << GeoPosition { 41.5012, -81.6944 } << "41.50120, -81.69440";
    QTest::newRow("rounded") << GeoPosition { 41.501236, -81.694444 } << "41.50124, -81.69444";
    QTest::newRow("the corners") << GeoPosition { -90, 180 } << "-90.00000, 180.00000";
    // Both values round to zero at five decimals, where plain number formatting would keep the
    // sign and write -0.00000.
    QTest::newRow("no negative zero") << GeoPosition { -0.000004, -0.000001 } << "0.00000, 0.00000";
    QTest::newRow("just south of the equator") << GeoPosition { -0.000006, 0.000006 } << "-0.00001, 0.00001";
}

void tst_GeoPosition::theTextFormReadsBackTheSame()
{
    QFETCH(GeoPosition, position);
    QFETCH(QString, text);
    QCOMPARE(positionText(position), text);
    const PositionReading reading = readPosition(text);
    QVERIFY(reading.position);
    // The texts are compared, not the positions, because writing drops digits: 41.501236 comes
    // back as 41.50124.
    QCOMPARE(positionText(*reading.position), text);
}

void tst_GeoPosition::theMapLinkMarksThePosition()
{
    const GeoPosition position { 41.5012, -81.6944 };
    const QUrl link = mapLink(position);
    QCOMPARE(link.toString(QUrl::FullyEncoded),
        QStringLiteral("https://www.openstreetmap.org/?mlat=41.50120&mlon=-81.69440#map=15/41.50120/-81.69440"));
    // The link's own text must be readable, so a link copied out of the program can be pasted back
    // in. Rounding for storage then allows an exact comparison.
    const PositionReading reading = readPosition(link.toString());
    QVERIFY(reading.position);
    QCOMPARE(storedPosition(*reading.position), position);
}

void tst_GeoPosition::oneReadingOfAPlaceIsStoredAsAnother()
{
    const PositionReading inSeconds = readPosition(QStringLiteral("41°30'04\"N 81°41'40\"W"));
    const PositionReading inDecimals = readPosition(QStringLiteral("41.5011111, -81.6944444"));
    QVERIFY(inSeconds.position && inDecimals.position);
    // The two readings differ by about 1e-8 degrees, so comparing them unrounded would treat one
    // place as two. Six decimals make both 41.501111, -81.694444.
    QVERIFY(!(*inSeconds.position == *inDecimals.position));
    const GeoPosition stored { 41.501111, -81.694444 };
    QCOMPARE(storedPosition(*inSeconds.position), stored);
    QCOMPARE(storedPosition(*inDecimals.position), stored);
    // 0.4 millionths round to 0, and -1.5 millionths go away from zero to -2.
    QCOMPARE(storedPosition({ 0.0000004, -0.0000015 }), (GeoPosition { 0, -0.000002 }));
}

void tst_GeoPosition::distanceAlongTheEarth_data()
{
    QTest::addColumn<GeoPosition>("from");
    QTest::addColumn<GeoPosition>("to");
    QTest::addColumn<double>("kilometres");

    QTest::newRow("same point") << GeoPosition { 41.5012, -81.6944 } << GeoPosition { 41.5012, -81.6944 } << 0.0;
    QTest::newRow("a degree of latitude") << GeoPosition { 0, 0 } << GeoPosition { 1, 0 } << 111.19508;
    // Half of 111.19508 would be 55.59754. The expected value is slightly less because the
    // shortest way leaves the parallel and bends towards the pole.
    QTest::newRow("a degree of longitude at 60 N") << GeoPosition { 60, 0 } << GeoPosition { 60, 1 } << 55.59701;
    // One degree apart, not 359.
    QTest::newRow("across the date line") << GeoPosition { 0, 179.5 } << GeoPosition { 0, -179.5 } << 111.19508;
    QTest::newRow("antipodes") << GeoPosition { 0, 0 } << GeoPosition { 0, 180 } << 20015.11444;
    // The inverse sine of a number above 1 is NaN, and a comparison with NaN is false, so the
    // check would fail if the rounding error were let through.
    QTest::newRow("nearly antipodes, the haversine rounded past 1")
        << GeoPosition { -67.609999999988545, -180 } << GeoPosition { 67.610000000988549, 0 } << 20015.11444;
    QTest::newRow("pole to pole") << GeoPosition { 90, 0 } << GeoPosition { -90, 0 } << 20015.11444;
    QTest::newRow("a long way") << GeoPosition { 41.5012, -81.6944 } << GeoPosition { 42.3601, -71.0589 } << 884.39034;
}

void tst_GeoPosition::distanceAlongTheEarth()
{
    QFETCH(GeoPosition, from);
    QFETCH(GeoPosition, to);
    QFETCH(double, kilometres);
    // The tolerance is one metre. The distance is measured both ways because it must not depend on
    // which point comes first.
    QVERIFY2(std::abs(distanceKm(from, to) - kilometres) < 0.001, qPrintable(QString::number(distanceKm(from, to))));
    QVERIFY2(std::abs(distanceKm(to, from) - kilometres) < 0.001, qPrintable(QString::number(distanceKm(to, from))));
}

QTEST_APPLESS_MAIN(tst_GeoPosition)
#include "tst_GeoPosition.moc"
