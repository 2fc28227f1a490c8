#include "CatchVocabularies.h"

namespace CatchVocabularies {

namespace {

QStringList listOf(std::initializer_list<const char *> names)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace

const QStringList &species()
{
    static const QStringList names = listOf({
        "Amberjack",
        "Barracuda",
        "Bass - Largemouth",
        "Bass - Redeye",
        "Bass - Shoal",
        "Bass - Smallmouth",
        "Bass - Suwannee",
        "Bluegill",
        "Bonito",
        "Bowfin",
        "Bream",
        "Buffalo",
        "Carp - Common",
        "Catfish - Blue",
        "Catfish - Brown Bullhead",
        "Catfish - Channel",
        "Catfish - Flathead",
        "Catfish - Spoonbill",
        "Catfish - White",
        "Catfish - Yellow Bullhead",
        "Cobia",
        "Cod",
        "Croaker",
        "Drum - Freshwater",
        "Flounder",
        "Gar - Alligator",
        "Gar - Florida",
        "Gar - Longnose",
        "Gar - Spotted",
        "Grayling - Arctic",
        "Grouper",
        "Grouper - Yellowfin",
        "Halibut",
        "Mackerel",
        "Mackerel - Spanish",
        "Marlin - Blue",
        "Marlin - Striped",
        "Muskie",
        "Ocean Perch",
        "Paddlefish",
        "Panfish - Bluegill",
        "Panfish - Crappie",
        "Panfish - Goggle Eye",
        "Panfish - Redbreast",
        "Panfish - Redear",
        "Panfish - Rock Bass",
        "Perch",
        "Pickerel - Chain",
        "Pickerel - Redfin",
        "Pike - Northern",
        "Pompano",
        "Sailfish",
        "Salmon - Atlantic",
        "Salmon - Chinook",
        "Salmon - Chum",
        "Salmon - Coho",
        "Salmon - Sockeye",
        "Sauger",
        "Saugeye",
        "Seatrout - Spotted",
        "Sheepshead",
        "Skipjack",
        "Snapper - Gray",
        "Snapper - Red",
        "Striper - Striped Bass",
        "Striper - Sunshine Bass",
        "Striper - White Bass",
        "Sturgeon - Atlantic",
        "Sturgeon - Green",
        "Sturgeon - Gulf",
        "Sturgeon - Lake",
        "Sturgeon - Shortnose",
        "Sunfish",
        "Swordfish",
        "Tarpon",
        "Trout - Apache",
        "Trout - Arctic Char",
        "Trout - Aurora",
        "Trout - Brook",
        "Trout - Brown",
        "Trout - Bull",
        "Trout - Cut Throat",
        "Trout - Dolly Varden",
        "Trout - Gila",
        "Trout - Golden",
        "Trout - Lake",
        "Trout - Rainbow",
        "Trout - Speckled",
        "Trout - Steelhead",
        "Trout - Tiger",
        "Tuna - Bigeye",
        "Tuna - Skipjack",
        "Tuna - Yellowfin",
        "Walleye",
        "Yellowtail",
        "Other",
    });
    return names;
}

const QStringList &weather()
{
    static const QStringList names = listOf({
        "Clear - Cold",
        "Clear - Cool",
        "Clear - Hot",
        "Clear - Warm",
        "Clear - Mild",
        "Clear - Humid",
        "Overcast",
        "Rain - Heavy",
        "Rain - Light",
        "Rain - Medium",
        "Stormy - Cold",
        "Stormy - Hot",
        "Other - See Notes",
    });
    return names;
}

const QStringList &windDirections()
{
    static const QStringList names = listOf({
        "North",
        "Northeast",
        "Northwest",
        "South",
        "Southeast",
        "Southwest",
        "East",
        "West",
    });
    return names;
}

} // namespace CatchVocabularies
