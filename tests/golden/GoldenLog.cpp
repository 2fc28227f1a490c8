/*
 * Fills a test folder's log with a fixed set of catches, so that what the program makes of them
 * can be compared with stored files. storeGoldenLog turns each table entry into a list of values
 * and passes the lists to the library, then counts the rows in the folder's own database.
 * storeGoldenDetails adds lengths, releases, positions and spots by plain SQL, and finds its
 * catches by ID, so it has to run second. The IDs come from the position in the table: an entry
 * put in or moved shifts the IDs after it, which the details and the export test name.
 */
#include "GoldenLog.h"

#include "Fishbait.h"

#include "TestProgramFolder.h"

#include <QVariantList>

#include <optional>

namespace {

// A null pointer or no number is stored as NULL, so missing and empty values both show.
struct GoldenCatch {
    const char *water;
    const char *location;
    const char *catchType;
    const char *species;
    // Pounds and ounces together make the weight, with the ounces from 0 to 15: 5 and 2 stand for
    // 82 oz. 0 and 0 is a catch stored without a weight, while C-10 has no numbers at all.
    std::optional<int> pounds;
    std::optional<int> ounces;
    // Text as yyyy-MM-dd, in some entries followed by a blank and HH:mm:ss. C-10 and C-16 have no
    // date.
    const char *date;
    const char *timeOfDay;
    const char *rod;
    const char *reel;
    const char *bait;
    const char *boat;
    const char *weather;
    const char *wind;
    // May be below zero, as C-8's -12 is; C-6's 0 is a reading, unlike the missing one of C-10.
    std::optional<int> outsideTemp;
    std::optional<int> waterTemp;
    std::optional<int> depth;
    // 1 for a single fish and 2 or more for multiple fish, except C-11, which stores 0, and C-10,
    // which has none.
    std::optional<int> quantity;
    const char *notes;
};

// One unbroken line of text, used by C-12. The pieces are joined with nothing between them, so
// each but the last needs its closing blank.
const char *const longNotes
    = "Worked the weed line along the west arm for three hours with a white spinnerbait, then switched to a "
      "black and blue jig when the sun came over the ridge. The fish hit on the fall, ran straight for the "
      "stumps and came up twice before it tired. Weighed on the boat scale, photographed beside the tape and "
      "released at the same spot. Water stained after two days of rain, a light chop from the south, and the "
      "bite stopped the moment the wind turned. Next time: start at the point, fish the inside turn before "
      "nine, and bring the heavier rod for the timber.";

// Entry n is catch C-n. The entries are not in date order: C-17, from 2022, is the earliest. Some
// depend on each other: C-2 and C-22 tie at 5 lb 2 oz, C-3 and C-4 share a day with only C-3
// carrying a clock time, and C-1 and C-2 stand on either side of New Year. C-10 has NULLs where
// C-11 has empty texts and zeros. Changing a value can therefore alter several golden files; a new
// entry at the end keeps the existing IDs.
const GoldenCatch goldenCatches[] = {
    { "Freshwater", "Mill Pond", "Single Fish", "Bluegill", 1, 4, "2023-12-31", "6:10 AM", "Ultralight", "Spinning",
        "Cricket", "", "Clear - Warm", "North", 78, 71, 6, 1, "Near the dam" },
    { "Freshwater", "Lake Erie", "Single Fish", "Walleye", 5, 2, "2024-01-01", "Morning", "Medium", "Baitcasting",
        "Minnow", "", "Overcast", "Northeast", 31, 38, 20, 1, "First fish of the year, at last" },
    { "Saltwater", "Destin Pass", "Single Fish", "Cobia", 20, 0, "2024-01-11 18:10:00", "18:10", "Heavy",
        "Conventional", "Squid", "Sea Witch", "Clear - Hot", "South", 84, 80, 35, 1, "Captain said \"a keeper\"" },
    { "Freshwater", "Mill Pond", "Multiple Fish", "Bluegill", 0, 9, "2024-01-11", "noon", "Ultralight", "Spinning",
        "Cricket", "", "Clear - Warm", "North", 80, 72, 4, 12, "A dozen\nall small" },
    { "Saltwater", "Destin Pass", "Single Fish", "Cobia", 31, 8, "2024-01-25 18:40:00", "6:40 pm", "Heavy",
        "Conventional", "Cut Mullet", "Sea Witch", "Rain - Light", "", 79, 79, 40, 1,
        "Biggest yet\r\nweighed on the dock\r\nphoto taken" },
    { "Saltwater", "Tampa Bay", "Multiple Fish", "Mackerel - Spanish", 2, 3, "2024-03-10", "Dusk", "Medium", "Spinning",
        "Shrimp", "Marsh Hen", "Clear - Hot", "East", 0, 0, 12, 6, "=SUM(A1:A9)" },
    { "Freshwater", "Lac L\u00e9man, pr\u00e8s de Gen\u00e8ve", "Single Fish", "Trout - Lake", 3, 11, "2024-03-31",
        "Apr\u00e8s-midi", "Fly 5 wt", "Fly", "Nymphe", "", "Clear - Cool", "Southwest", 52, 44, 15, 1,
        "M\u00fcller's spot; se\u00f1or \u00d1\u00fa\u00f1ez's ramp \u2013 \u00e7a va" },
    { "Freshwater", "Big Lake", "Single Fish", "Pike - Northern", 0, 0, "2024-02-14", "Night", "Ice", "Tip-up",
        "Shiner", "", "Clear - Cold", "Northwest", -12, 33, 18, 1, "Through the ice, -12 outside" },
    { "Freshwater", "Big Lake", "Single Fish", "Panfish - Crappie", 0, 15, "2024-02-14 07:05:00", "7:05 AM", "Ice",
        "Spinning", "Jig", "", "Clear - Cold", "North", -3, 34, 18, 1, "+1 for the jig" },
    { nullptr, "Nowhere Creek", "Single Fish", "Sunfish", std::nullopt, std::nullopt, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr },
    { "Saltwater", "Gulf Pier", "Single Fish", "Sheepshead", 1, 0, "2024-04-02", "", "", "", "", "", "", "", 0, 0, 0, 0,
        "" },
    { "Freshwater", "Upper Saint Croix Flowage, West Arm", "Single Fish", "Bass - Largemouth", 6, 13,
        "2024-05-18 05:45:00", "dawn", "Medium Heavy", "Baitcasting", "Spinnerbait", "", "Overcast", "South", 61, 64, 8,
        1, longNotes },
    { "Saltwater", "@Home Reef", "Single Fish", "Snapper - Red", 8, 1, "2024-06-15", "-", "Heavy", "Conventional",
        "Cigar Minnow", "Reel Deal", "Clear - Humid", "Southeast", 88, 82, 90, 1,
        "-2 on the scale, then\t@bait check" },
    { "Freshwater", "Lake Erie", "Single Fish", "Walleye", 7, 15, "2024-12-31", "???", "Medium", "Spinning",
        "Crankbait", "", "Overcast", "West", 28, 36, 22, 1, "Last day of 2024" },
    { "Freshwater", "Mill Pond", "Multiple Fish", "Bluegill", 1, 1, "2025-01-01", "", "Ultralight", "Spinning",
        "Cricket", "", "Clear - Cold", "Northwest", 35, 55, 5, 3, "New year; 3 fish" },
    { "Saltwater", "Destin Pass", "Single Fish", "Cobia", 25, 0, nullptr, "Night", "Heavy", "Conventional", "Squid",
        "Sea Witch", "Overcast", "North", 70, 78, 30, 1, "Date not written down" },
    { "Freshwater", "Rogue River", "Single Fish", "Salmon - Coho", 9, 4, "2022-09-05", "4:30 PM", "Medium", "Spinning",
        "Spoon", "", "Rain - Medium", "West", 58, 54, 7, 1, "Salmon run, river high" },
    { "Saltwater", "Chesapeake Bay", "Single Fish", "Striper - Striped Bass", 14, 6, "2022-11-20 16:15:00", "Evening",
        "Medium Heavy", "Conventional", "Bunker", "Reel Deal", "Stormy - Cold", "Northeast", 45, 52, 25, 1,
        "Line broke twice\rthird time lucky" },
    { "Saltwater", "Gulf Stream", "Multiple Fish", "Tuna - Yellowfin", 48, 12, "2023-07-04", "11:00 AM", "Heavy",
        "Conventional", "Ballyhoo", "Blue Horizon", "Clear - Hot", "Southwest", 91, 84, 300, 2, "Two on at once" },
    { "Saltwater", "Gulf Stream", "Single Fish", "Seatrout - Spotted", 2, 8, "2023-07-04", "Evening", "Medium",
        "Spinning", "Shrimp", "Blue Horizon", "Clear - Hot", "South", 86, 84, 6, 1, "Same day as the tuna" },
    { "Freshwater", "Kaw River", "Single Fish", "Catfish - Channel", 11, 15, "2023-08-19 21:30:00", "9:30 pm",
        "Medium Heavy", "Baitcasting", "Chicken Liver", "", "Clear - Humid", "South", 82, 79, 9, 1,
        "He said, \"that's no catfish\", twice" },
    { "Freshwater", "Lake Erie", "Single Fish", "Walleye", 5, 2, "2024-10-03", "Morning", "Medium", "Spinning",
        "Minnow", "", "Clear - Cool", "West", 50, 58, 18, 1, "Ties the New Year's walleye" },
    { "Freshwater", "Lake of the Woods", "Single Fish", "Muskie", 32, 15, "2024-08-08 12:00:00", "12:00", "Heavy",
        "Baitcasting", "Bucktail", "", "Clear - Warm", "Southwest", 77, 70, 14, 1, "Released" },
    { "Freshwater", "Mill Pond", "Single Fish", "Bass - Smallmouth", 3, 3, "2024-06-15 00:00:00", "midnight", "Medium",
        "Spinning", "Tube", "", "Clear - Mild", "East", 66, 68, 10, 1, "Midnight, on the dot" },
    { "Freshwater", "Mill Pond", "Multiple Fish", "Other", 0, 3, "2024-10-03", "afternoon", "Ultralight", "Spinning",
        "Worm", "", "Other - See Notes", "South", 55, 57, 3, 4, "Minnows for bait; not weighed one by one" },
};

// Read as UTF-8, which the accented texts such as C-7's need. An empty text stays a text and does
// not turn into NULL.
QVariant textOf(const char *text)
{
    return text == nullptr ? QVariant() : QVariant(QString::fromUtf8(text));
}

// Asks whether there is a number, not whether it is other than zero, so a temperature of 0 is
// stored as 0.
QVariant numberOf(const std::optional<int> &number)
{
    return number ? QVariant(*number) : QVariant();
}

// Index 0 gives C-1 and index 24 gives C-25. The index is not checked, so it has to lie within the
// table.
QVariantList rowOf(int index)
{
    const GoldenCatch &c = goldenCatches[index];
    // The first value stays null and the second is the catch ID; the 19 fields follow in the order
    // the struct declares them. The list carries no column names, so swapping two values here
    // would store them in each other's place.
    return { QVariant(), QStringLiteral("C-%1").arg(index + 1), textOf(c.water), textOf(c.location),
        textOf(c.catchType), textOf(c.species), numberOf(c.pounds), numberOf(c.ounces), textOf(c.date),
        textOf(c.timeOfDay), textOf(c.rod), textOf(c.reel), textOf(c.bait), textOf(c.boat), textOf(c.weather),
        textOf(c.wind), numberOf(c.outsideTemp), numberOf(c.waterTemp), numberOf(c.depth), numberOf(c.quantity),
        textOf(c.notes) };
}

} // namespace

void storeGoldenLog(const TestProgramFolder &folder)
{
    // The library finds the folder's log through the program folder the folder points it at.
    QString reason;
    // The library asks for the rows one by one through the function it is given. A refusal ends
    // the whole test program with the reason, as no comparison makes sense on a log that was not
    // filled.
    if (!Fishbait().AddCatches(
            std::size(goldenCatches), [](qsizetype row) { return rowOf(int(row)); }, 0, &reason))
        qFatal("the golden log was not stored: %s", qPrintable(reason));
    // Counts through the folder and not through the library, so rows written to some other log are
    // noticed. The count has to be exactly 25: a folder that held catches before ends here too.
    if (folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")).toInt() != int(std::size(goldenCatches)))
        qFatal("the golden log went into another log than the folder's");
}

// Needs the catches of storeGoldenLog in place, as the inserts look them up.
void storeGoldenDetails(const TestProgramFolder &folder)
{
    // Catch ID, length in mm, fish released, own position; NULL where it has none.
    const char *const details[][5] = {
        { "C-1", "191", "NULL", "44.98", "-93.27" },
        { "C-2", "635", "1", "41.5012", "-81.6944" },
        { "C-4", "178", "9", "NULL", "NULL" },
        { "C-5", "1270", "0", "NULL", "NULL" },
        { "C-10", "NULL", "1", "NULL", "NULL" },
        { "C-14", "711", "NULL", "41.6", "-82.9" },
        { "C-15", "NULL", "0", "NULL", "NULL" },
        { "C-19", "NULL", "2", "23.9", "-80.8" },
        { "C-23", "1245", "1", "NULL", "NULL" },
    };
    // The lengths are whole millimetres: C-2's 635 is exactly 25 in, the limit Find's list is
    // tested with.
    for (const auto &[catchId, length, released, latitude, longitude] : details) {
        // Only the catch ID is put in quotes; the other values go in bare, so "NULL" becomes a
        // real NULL and "191" a number. The SELECT turns the catch ID into the row's ID. An ID
        // that no catch has selects nothing, so its details would be left out without an error.
        folder.exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                                   "SELECT ID, %2, %3, %4, %5 FROM tblMain WHERE CatchID = '%1';")
                        .arg(QLatin1String(catchId), QLatin1String(length), QLatin1String(released),
                            QLatin1String(latitude), QLatin1String(longitude)));
    }
    // Mill Pond's spot lies about 450 m from C-1's own position, well inside the 5 km that Find's
    // list is tested with.
    folder.exec(QStringLiteral("INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES "
                               "('Mill Pond', 44.978, -93.265), ('LAKE OF THE WOODS', 49.383, -94.7), "
                               "('Empty Cove', 10, 10);"));
}
