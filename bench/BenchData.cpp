/*
 * Builds a program folder for the timings: copies the pictures, makes the database from the schema
 * file and fills it with generated catches and, if asked, photos. The database steps form a chain
 * that stops at the first failure, with both fills inside one transaction. Each fill draws from a
 * CatchGenerator of its own with a fixed seed, so changing a list, a range or the order of the
 * draws changes the data the timings are taken on.
 */
#include "BenchData.h"

#include "CatchVocabularies.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "SqliteOpen.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace {

const char *const locations[] = {
    "Lake Okeechobee",
    "Mill Pond",
    "Kentucky Lake",
    "Lake Lanier",
    "St. Johns River",
    "Dan's Landing",
    "Santee Cooper Lakes",
    "Lake Guntersville",
    "Gulf of Mexico",
    "Destin Pass",
    "Chesapeake Bay",
    "Outer Banks - Oregon Inlet",
    "Lake of the Ozarks",
    "Table Rock Lake",
    "Bayou Teche",
    "Atchafalaya Basin",
    "Cape Cod Canal",
    "Long Island Sound",
    "Lake Erie - Western Basin",
    "Lake Michigan",
    "Grand Lake O' the Cherokees",
    "Flint River",
    "Suwannee River",
    "Chattahoochee River",
    "Smith Creek",
    "Beaver Pond",
    "Clear Lake",
    "Lake Tahoe",
    "Columbia River",
    "Kenai River",
    "Snake River",
    "Yellowstone Lake",
    "Monterey Bay",
    "Key West Channel",
    "Islamorada Flats",
    "Tampa Bay",
    "Mobile Bay",
    "Galveston Jetty",
    "Lake Texoma",
    "Sam Rayburn Reservoir",
    // Accented names, so the search's folding has places to fold ("riviere" finds "Rivière").
    "Rivière-du-Loup",
    "Lac Saint-Jean - Péribonka",
    "Réservoir Gouin",
    "Île d'Orléans Shore",
    "Lago Peñuelas",
    "Río Grande - Big Bend",
    "Laguna de Términos",
    "Bodensee - Überlingen",
};
const char *const timesOfDay[] = { "Morning", "Noon", "Afternoon", "Evening", "6:30 AM", "7:15 AM", "11:40 AM",
    "2:05 PM", "5:45 PM", "8:20 PM", "Dawn", "Dusk" };
const char *const rods[] = { "Ultralight 5'6\"", "Medium Spinning 6'6\"", "Heavy Casting 7'", "Fly Rod 9' 5wt",
    "Surf Rod 10'", "Trolling Rod 6'", "Cane Pole", "" };
const char *const reels[] = { "Spincast", "Spinning 2500", "Baitcaster", "Fly Reel", "Conventional 4/0", "" };
const char *const baits[] = { "Night Crawler", "Cricket", "Minnow", "Plastic Worm - Purple", "Crankbait", "Spinnerbait",
    "Shrimp", "Cut Mullet", "Squid", "Popping Cork", "Dry Fly - Adams", "" };
const char *const boats[] = { "", "", "", "Miss Linda", "Reel Deal", "Sea Hunter", "Lucky Strike", "Blue Heron" };
// Notes as anglers type them: contractions, names with apostrophes, accented letters, and the odd
// word in Greek or Cyrillic (scripts the window's fonts cover, so no figure pays for a font search).
const char *const words[] = { "caught", "near", "the", "dam", "after", "a", "cold", "front", "water", "was", "stained",
    "and", "rising", "fish", "hit", "on", "slow", "retrieve", "along", "weed", "line", "released", "photo", "taken",
    "by", "Bill", "wind", "picked", "up", "late", "morning", "bite", "stopped", "when", "clouds", "moved", "in", "deep",
    "channel", "edge", "didn't", "wasn't", "O'Brien's", "Zoë's", "café", "jalapeño", "crème", "Müller", "señor",
    "piñata", "λίμνη", "ψάρι", "щука", "окунь", "рыбалка" };

class CatchGenerator
{
public:
    // Both ends are included, and low must not be above high.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    template <std::size_t N> const char *pick(const char *const (&list)[N])
    {
        // The array's length gives the range, so a list can grow with no count to mend; 8 entries
        // are drawn as 0 to 7. Each has the same chance, so a text listed twice comes up twice as
        // often.
        return list[std::size_t(number(0, int(N) - 1))];
    }

    // The list must hold something: with none the range would be 0 to -1.
    QByteArray pick(const QStringList &list) { return list.at(number(0, int(list.size()) - 1)).toUtf8(); }

    // Strings words together past the length and cuts back to it, so the last word may be cut
    // short. The length counts QString's UTF-16 units; the UTF-8 returned is longer where letters
    // are accented, Greek or Cyrillic.
    QByteArray notes()
    {
        // Exactly `length` characters with the full stop; about one word in ten starts a new line. A
        // cut that ends on a blank or a line break makes a plural.
        const int length = number(50, 250);
        QString text = QString::fromUtf8(pick(words));
        // One place is kept for the full stop: for a length of 50 the words run to 49 or more and
        // are cut to 49.
        while (text.size() < length - 1)
            text += (number(0, 9) == 0 ? QLatin1Char('\n') : QLatin1Char(' ')) + QString::fromUtf8(pick(words));
        text.truncate(length - 1);
        if (text.back().isSpace())
            text.back() = QLatin1Char('s');
        return (text + QLatin1Char('.')).toUtf8();
    }

private:
    // The standard fixes this engine's numbers but not how uniform_int_distribution maps them, so
    // another standard library may give other catches from the same seed.
    std::mt19937 m_random { 20240601 };
};

// Inserts the catches through one prepared statement, bound anew for each row. Beginning and
// committing are left to the caller; the first failed row ends the loop.
bool fillCatches(sqlite3 *db, int catches)
{
    SqliteStatement insert(db,
        "INSERT INTO tblMain (CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,"
        "CaughtDate,TimeOfDay,Rod,Reel,Bait,Boat,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    CatchGenerator make;
    const QStringList &species = CatchVocabularies::species();
    const QStringList &weather = CatchVocabularies::weather();
    const QStringList &winds = CatchVocabularies::windDirections();
    const QDate first(2005, 1, 1);
    bool done = true;
    for (int i = 1; done && i <= catches; ++i) {
        // True for about three in four. CatchType and Qty both follow it, so a single fish has a
        // quantity of 1.
        const bool single = make.number(0, 3) != 0;
        // A braced list is evaluated in order, so the draws happen from top to bottom and moving
        // an entry changes the data. Dates run from 2005-01-01 to 7300 days later, 2024-12-27.
        const QByteArray texts[] = {
            QByteArray("C-") + QByteArray::number(i),
            make.number(0, 1) == 0 ? "Freshwater" : "Saltwater",
            make.pick(locations),
            single ? "Single Fish" : "Multiple Fish",
            make.pick(species),
            first.addDays(make.number(0, 20 * 365)).toString(Qt::ISODate).toUtf8(),
            make.pick(timesOfDay),
            make.pick(rods),
            make.pick(reels),
            make.pick(baits),
            make.pick(boats),
            make.pick(weather),
            make.number(0, 8) == 0 ? QByteArray("") : make.pick(winds),
            make.notes(),
        };
        // The placeholder, counted from 1, for the text at the same place above: the sixth text,
        // the date, goes to 8. The gaps, 6, 7 and 16 to 19, are the numbers bound below, so a
        // change to the insert's columns must be made here too.
        static constexpr int textColumns[] = { 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 20 };
        for (std::size_t t = 0; t < std::size(textColumns); ++t)
            insert.bind(textColumns[t], QString::fromUtf8(texts[t]));
        insert.bind(6, make.number(0, 40));
        insert.bind(7, make.number(0, 15));
        insert.bind(16, make.number(20, 100));
        insert.bind(17, make.number(40, 90));
        insert.bind(18, make.number(1, 120));
        insert.bind(19, single ? 1 : make.number(2, 30));
        // SQLite needs the reset before the statement can be bound and run again.
        done = insert.step() == SQLITE_DONE && insert.reset() == SQLITE_OK;
    }
    if (!done)
        std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
    return done;
}

// The lists never decode a picture, so bytes of a stored picture's size stand in for one.
bool fillPhotos(sqlite3 *db, int photos, int catches)
{
    SqliteStatement insert(db,
        "INSERT INTO tblPhotos (MainID,SortOrder,TakenAt,FileName,PixelWidth,PixelHeight,Thumbnail,Picture) "
        "VALUES (?,?,?,?,?,?,?,?)");
    CatchGenerator make;
    // One picture serves for all rows, yet each row stores its own copy: 100 photos add about 30
    // MB.
    const QByteArray picture(300 * 1024, '\x5a');
    const QByteArray thumbnail(8 * 1024, '\x3c');
    bool done = true;
    for (int i = 1; done && i <= photos; ++i) {
        // Needs at least one catch, which makeProgramFolder sees to by leaving photos out when
        // there are none.
        insert.bind(1, make.number(1, catches));
        insert.bind(2, i);
        insert.bind(3, QStringLiteral("2024-05-18 06:40:00"));
        insert.bind(4, QStringLiteral("IMG_%1.jpg").arg(i));
        insert.bind(5, 4032);
        insert.bind(6, 3024);
        insert.bind(7, thumbnail);
        insert.bind(8, picture);
        done = insert.step() == SQLITE_DONE && insert.reset() == SQLITE_OK;
    }
    if (!done)
        std::fprintf(stderr, "photo insert failed: %s\n", sqlite3_errmsg(db));
    return done;
}

} // namespace

bool makeProgramFolder(const QString &folder, int catches, int photos)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("bait")) || !dir.mkpath(QStringLiteral("images")))
        return false;
    const QDir images(QStringLiteral(CREELIX_IMAGES));
    for (const QString &image : images.entryList(QDir::Files))
        QFile::copy(images.filePath(image), dir.filePath(QLatin1String("images/") + image));

    QFile schema(QStringLiteral(CREELIX_SCHEMA_SQL));
    // Opened before the database is made, so without a schema no database file is left behind.
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("bait/fish.tfn")));
    // One transaction: row by row, 100,000 commits would take longer than everything timed.
    const bool made = openSqlite(QFile::decodeName(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db) == SQLITE_OK
        && sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK && fillCatches(db, catches)
        && (photos == 0 || catches == 0 || fillPhotos(db, photos, catches))
        && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing with a transaction still open rolls it back, so a failed fill leaves none of its
    // rows; a null handle is accepted.
    sqlite3_close(db);
    return made;
}
