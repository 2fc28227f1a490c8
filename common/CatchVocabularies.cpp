/*
 * Holds the three fixed lists of names, each built from English literals by listOf and handed out
 * by reference. The names do double duty: the English text is what the log stores, and the same
 * text is the key under which a translation is looked up. QT_TRANSLATE_NOOP only marks a literal
 * for the translation tools and leaves it unchanged, so the lists hold English whatever the user's
 * language, and whoever shows them has to translate. Changing a name therefore touches catches
 * already logged as well as the catalogues.
 */
#include "CatchVocabularies.h"

#include <QCoreApplication>

namespace CatchVocabularies {

namespace {

// The names as the log stores them; marked so the pick lists can show them in the user's language.
QStringList listOf(std::initializer_list<const char *> names)
{
    QStringList list;
    // One allocation for the whole list; the cast is there because initializer_list counts in the
    // unsigned size_t and Qt in the signed qsizetype.
    list.reserve(qsizetype(names.size()));
    // Each byte of a literal becomes one character. The names are plain ASCII now; an accented
    // letter saved in the source as UTF-8 would come out as two wrong characters.
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace

// The list is alphabetical by hand with Other at the end, and nothing here sorts or checks it, so
// a new name has to be put in its place. The part before the hyphen groups kinds, as in Trout -
// Brook, but is plain text to this code. Near twins such as Bluegill and Panfish - Bluegill, or
// Skipjack and Tuna - Skipjack, are separate names, and the text of one does not match the other.
const QStringList &species()
{
    // Built on the first call and kept until the program ends; C++ makes this happen once even
    // with several threads calling. Translating here instead would freeze the language of that
    // first call and put translated words where the log expects English.
    static const QStringList names = listOf({
        QT_TRANSLATE_NOOP("CatchVocabularies", "Amberjack"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Barracuda"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bass - Largemouth"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bass - Redeye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bass - Shoal"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bass - Smallmouth"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bass - Suwannee"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bluegill"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bonito"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bowfin"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Bream"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Buffalo"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Carp - Common"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Blue"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Brown Bullhead"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Channel"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Flathead"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Spoonbill"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - White"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Catfish - Yellow Bullhead"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Cobia"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Cod"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Croaker"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Drum - Freshwater"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Flounder"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Gar - Alligator"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Gar - Florida"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Gar - Longnose"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Gar - Spotted"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Grayling - Arctic"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Grouper"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Grouper - Yellowfin"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Halibut"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Mackerel"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Mackerel - Spanish"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Marlin - Blue"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Marlin - Striped"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Muskie"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Ocean Perch"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Paddlefish"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Bluegill"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Crappie"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Goggle Eye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Redbreast"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Redear"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Panfish - Rock Bass"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Perch"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Pickerel - Chain"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Pickerel - Redfin"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Pike - Northern"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Pompano"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sailfish"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Salmon - Atlantic"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Salmon - Chinook"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Salmon - Chum"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Salmon - Coho"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Salmon - Sockeye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sauger"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Saugeye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Seatrout - Spotted"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sheepshead"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Skipjack"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Snapper - Gray"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Snapper - Red"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Striper - Striped Bass"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Striper - Sunshine Bass"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Striper - White Bass"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sturgeon - Atlantic"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sturgeon - Green"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sturgeon - Gulf"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sturgeon - Lake"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sturgeon - Shortnose"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Sunfish"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Swordfish"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Tarpon"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Apache"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Arctic Char"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Aurora"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Brook"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Brown"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Bull"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Cut Throat"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Dolly Varden"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Gila"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Golden"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Lake"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Rainbow"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Speckled"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Steelhead"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Trout - Tiger"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Tuna - Bigeye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Tuna - Skipjack"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Tuna - Yellowfin"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Walleye"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Yellowtail"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Other"),
    });
    // A reference to the one shared list: no copy is made, and it stays valid between calls. Code
    // that wants a translated or reordered list has to work on a copy.
    return names;
}

// Not alphabetical: Clear - Mild and Clear - Humid come after Clear - Warm, and Other - See Notes
// closes the list. Since the order is the one shown, sorting the literals would change what the
// user sees. It is no scale either: Rain goes Heavy, Light, Medium.
const QStringList &weather()
{
    // Built once, as in species(). A new entry needs the same context string as its neighbours,
    // since a translation is looked up by context and text together.
    static const QStringList names = listOf({
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Cold"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Cool"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Hot"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Warm"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Mild"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Clear - Humid"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Overcast"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Rain - Heavy"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Rain - Light"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Rain - Medium"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Stormy - Cold"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Stormy - Hot"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Other - See Notes"),
    });
    return names;
}

// Grouped as North with its two neighbours, South with its two, then East and West, so this is not
// the order of the compass. An index into the list is no bearing: South is at 3 and East at 6.
const QStringList &windDirections()
{
    static const QStringList names = listOf({
        QT_TRANSLATE_NOOP("CatchVocabularies", "North"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Northeast"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Northwest"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "South"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Southeast"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "Southwest"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "East"),
        QT_TRANSLATE_NOOP("CatchVocabularies", "West"),
    });
    return names;
}

} // namespace CatchVocabularies
