/*
 * Decides what the columns of an imported table become, from their header names alone.
 * guessColumns asks ownExportColumns first, and a header this program wrote is taken by position;
 * otherwise foldedName reduces a name to a key for commonNames. unitsFromName reads the unit from
 * the unfolded name, because folding strips it. targetKey gives a target its text, which
 * targetFromKey reads back and ownExportColumns compares with a header. The tables are
 * function-local statics, built on first use and not changed afterwards.
 */
#include "ImportColumns.h"

#include "TextFolding.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// The import's own targets, beside the record's fields.
struct OwnTarget {
    // The value ownTarget searches by; Field has no row, since a record's field has its key from
    // storedName.
    ColumnUse use;
    const char *key;
    // The untranslated source text, which targetCaption passes on to be worded.
    const char *caption;
};

// The details' keys are the names the log stores them by, as this program's export writes them.
constexpr std::array<OwnTarget, 9> ownTargets = { {
    //: What a column of the file is read as: not at all
    { ColumnUse::Ignore, "Ignore", QT_TRANSLATE_NOOP("ImportColumns", "(ignore)") },
    //: What a column of the file is read as: a value kept in the catch's notes
    { ColumnUse::AddToNotes, "AddToNotes", QT_TRANSLATE_NOOP("ImportColumns", "(add to notes)") },
    { ColumnUse::Weight, "Weight", QT_TRANSLATE_NOOP("ImportColumns", "Weight") },
    { ColumnUse::Length, "LengthMm", QT_TRANSLATE_NOOP("ImportColumns", "Length") },
    //: How many fish were let go
    { ColumnUse::Released, "Released", QT_TRANSLATE_NOOP("ImportColumns", "Released") },
    //: How many fish were kept
    { ColumnUse::Kept, "Kept", QT_TRANSLATE_NOOP("ImportColumns", "Kept") },
    { ColumnUse::Latitude, "Latitude", QT_TRANSLATE_NOOP("ImportColumns", "Latitude") },
    { ColumnUse::Longitude, "Longitude", QT_TRANSLATE_NOOP("ImportColumns", "Longitude") },
    //: Where a fish was caught, latitude and longitude in one column
    { ColumnUse::Position, "Position", QT_TRANSLATE_NOOP("ImportColumns", "Position") },
} };

// The search result is dereferenced without a test for the end, so `use` must have a row in
// ownTargets. Both callers handle Field before they come here, and a new ColumnUse needs a row
// before it can be offered as a target.
const OwnTarget &ownTarget(ColumnUse use)
{
    return *std::find_if(
        ownTargets.begin(), ownTargets.end(), [use](const OwnTarget &target) { return target.use == use; });
}

// Column names as other log books and spreadsheets write them, folded to letters and digits.
const QHash<QString, ColumnTarget> &commonNames()
{
    // The words must be written as foldedName returns them, or the lookup in guessColumns cannot
    // reach them. A word entered twice would keep only its later target, since insert replaces.
    static const QHash<QString, ColumnTarget> names = [] {
        QHash<QString, ColumnTarget> all;
        // Taking a ColumnTarget lets the calls below pass either a CatchField or a ColumnUse,
        // through its converting constructors.
        const auto add = [&all](ColumnTarget field, std::initializer_list<const char *> words) {
            for (const char *word : words)
                all.insert(QString::fromLatin1(word), field);
        };
        add(CatchField::WaterType, { "watertype", "typeofwater", "freshorsalt", "freshsalt", "freshwatersaltwater" });
        add(CatchField::Location,
            { "location", "fishingspot", "spot", "place", "lake", "river", "waterbody", "venue", "site",
                "fishinglocation", "water" });
        add(CatchField::CatchType, { "catchtype" });
        add(CatchField::Species, { "species", "fish", "fishspecies", "speciesname", "fishtype", "kind" });
        add(ColumnUse::Weight, { "weight", "wt", "fishweight", "totalweight" });
        add(CatchField::Pounds, { "pounds", "lbs", "lb" });
        add(CatchField::Ounces, { "ounces", "oz" });
        add(CatchField::CaughtDate,
            { "date", "caughtdate", "catchdate", "datecaught", "day", "datetime", "dateandtime" });
        add(CatchField::TimeOfDay, { "time", "timeofday", "timecaught", "catchtime" });
        add(CatchField::Rod, { "rod", "rodused" });
        add(CatchField::Reel, { "reel", "reelused" });
        add(CatchField::Bait, { "bait", "lure", "baitused", "lureused", "baitlure", "fly", "baitorlure", "technique" });
        add(CatchField::Boat, { "boat", "charterboat", "charter" });
        add(CatchField::Weather, { "weather", "sky", "conditions", "skyconditions" });
        add(CatchField::Wind, { "wind", "winddirection", "winddir" });
        add(CatchField::AirTemperature,
            { "ostemp", "airtemp", "airtemperature", "outsidetemp", "outsidetemperature", "temperature", "temp" });
        add(CatchField::WaterTemperature, { "watertemp", "watertemperature", "wtemp" });
        add(CatchField::Depth, { "depth", "waterdepth" });
        add(CatchField::Quantity,
            { "qty", "quantity", "count", "number", "numberoffish", "fishcount", "numbercaught" });
        add(CatchField::Notes, { "notes", "note", "comments", "comment", "remarks", "description" });
        add(ColumnUse::Length, { "length", "len", "fishlength", "totallength" });
        add(ColumnUse::Released,
            { "released", "release", "catchandrelease", "catchrelease", "cr", "candr", "releasedfish" });
        add(ColumnUse::Kept, { "kept", "keep", "harvested", "keeper" });
        add(ColumnUse::Latitude, { "latitude", "lat", "gpslatitude", "gpslat" });
        add(ColumnUse::Longitude, { "longitude", "lon", "lng", "long", "gpslongitude", "gpslon", "gpslng" });
        add(ColumnUse::Position,
            { "position", "coordinates", "coords", "gps", "gpsposition", "gpscoordinates", "latlon", "latlong",
                "latlng", "maplink" });
        // These have no target of their own but are worth keeping, so they go to the notes; a name
        // in none of these lists stays at Ignore.
        add(ColumnUse::AddToNotes, { "size", "girth", "moon", "moonphase", "tide", "pressure", "method" });
        return all;
    }();
    return names;
}

// The name without its unit: "Weight (kg)" and "Depth m" are "weight" and "depth".
QString foldedName(const QString &name)
{
    static const QRegularExpression bracketed(QStringLiteral("[(\\[][^)\\]]*[)\\]]"));
    // The unit must follow a space or an underscore, so "Length_mm" loses its unit, while a column
    // called just "lbs" keeps its name and is still found as pounds.
    static const QRegularExpression trailingUnit(
        QStringLiteral("[\\s_]+(kg|kgs|g|grams|lb|lbs|oz|°?[cf]|ft|feet|m|metres|meters|in|inches|cm|mm)$"),
        QRegularExpression::CaseInsensitiveOption);
    QString bare = name;
    bare.remove(bracketed);
    bare.remove(trailingUnit);
    return lettersAndDigitsKey(bare);
}

} // namespace

const QList<ColumnTarget> &columnTargets()
{
    // The wizard's order is set here: the two general choices, the record's fields as
    // catchFields() lists them, then the details. Weight gets its place only through the Pounds
    // entry of that list.
    static const QList<ColumnTarget> targets = [] {
        QList<ColumnTarget> all { ColumnUse::Ignore, ColumnUse::AddToNotes };
        for (const CatchFieldInfo &info : catchFields()) {
            // A weight in one column is offered beside the pounds and ounces it fills.
            if (info.field == CatchField::Pounds)
                all << ColumnUse::Weight;
            all << info.field;
        }
        all << ColumnUse::Length << ColumnUse::Released << ColumnUse::Kept << ColumnUse::Latitude
            << ColumnUse::Longitude << ColumnUse::Position;
        return all;
    }();
    return targets;
}

// Changing a key changes both what targetFromKey accepts and which export headers ownExportColumns
// recognises.
QString targetKey(const ColumnTarget &target)
{
    return target.use == ColumnUse::Field ? storedName(target.field) : QString::fromLatin1(ownTarget(target.use).key);
}

QString targetCaption(const ColumnTarget &target, Wording wording)
{
    // `wording` reaches only the import's own targets; a record's field gets the caption of
    // fieldCaption whatever was asked. The context must stay the one given to QT_TRANSLATE_NOOP in
    // the table, or no translation is found.
    return target.use == ColumnUse::Field ? fieldCaption(target.field)
                                          : worded(wording, "ImportColumns", ownTarget(target.use).caption);
}

// Upper and lower case do not matter here, so "species" finds Species; an unknown key gives
// nothing.
std::optional<ColumnTarget> targetFromKey(const QString &key)
{
    for (const ColumnTarget &target : columnTargets()) {
        if (key.compare(targetKey(target), Qt::CaseInsensitive) == 0)
            return target;
    }
    return std::nullopt;
}

const QList<ColumnTarget> &exportedDetails()
{
    // ownExportColumns compares by position, so another order here would stop it recognising
    // exports already written. Kept and Position are read on import but are not among the exported
    // columns.
    static const QList<ColumnTarget> details { ColumnUse::Length, ColumnUse::Released, ColumnUse::Latitude,
        ColumnUse::Longitude };
    return details;
}

std::optional<QList<ColumnTarget>> ownExportColumns(const QStringList &header)
{
    // The column number is cast straight to CatchField, so the enum's first tblMainColumnCount
    // values must stand in the order of tblMain's columns.
    QList<ColumnTarget> targets;
    for (int column = 0; column < tblMainColumnCount; ++column)
        targets << CatchField(column);
    // An export of the version before the details ends with tblMain's columns.
    if (header.size() > tblMainColumnCount) {
        targets << exportedDetails();
    }
    // A header with only some of the details matches neither length and is refused. The equal
    // sizes also keep header.at within bounds below.
    if (header.size() != targets.size())
        return std::nullopt;
    for (int column = 0; column < targets.size(); ++column) {
        // Unlike targetFromKey this compares exactly, case included, so that a foreign file with
        // similar names is left to the guessing by name.
        if (header.at(column) != targetKey(targets.at(column)))
            return std::nullopt;
    }
    return targets;
}

ColumnUnits unitsFromName(const QString &columnName)
{
    // The word boundaries keep a unit from being found inside a longer word.
    static const QRegularExpression kilograms(
        QStringLiteral("\\b(kg|kgs|kilos?|kilograms?)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grams(
        QStringLiteral("(\\(|\\b)(g|grams?)(\\)|\\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression celsius(QStringLiteral("(°\\s*c\\b|\\(c\\)|\\bcelsius\\b|\\bdeg\\s*c\\b|\\s°?c$)"),
        QRegularExpression::CaseInsensitiveOption);
    // A lone "m" counts only in brackets or after a space at the end, so "Depth m" is in metres,
    // while "Length cm" and "Length mm" do not match.
    static const QRegularExpression metres(
        QStringLiteral("(\\(m\\)|\\bmetres?\\b|\\bmeters?\\b|\\sm$)"), QRegularExpression::CaseInsensitiveOption);
    // "Length_mm" too: an underscore is no word boundary.
    static const QRegularExpression millimetres(
        QStringLiteral("(^|[^a-z])(mm|millimet(re|er)s?)([^a-z]|$)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression centimetres(
        QStringLiteral("(^|[^a-z])(cm|centimet(re|er)s?)([^a-z]|$)"), QRegularExpression::CaseInsensitiveOption);
    // The name does not say which measure it belongs to, so all four units are filled, and those
    // without a match keep their imperial defaults. "Depth (m)" gives metres and leaves the weight
    // in pounds.
    ColumnUnits units;
    if (kilograms.match(columnName).hasMatch())
        units.weight = WeightUnit::Kilograms;
    else if (grams.match(columnName).hasMatch())
        units.weight = WeightUnit::Grams;
    if (celsius.match(columnName).hasMatch())
        units.temperature = TemperatureUnit::Celsius;
    if (metres.match(columnName).hasMatch())
        units.depth = DepthUnit::Metres;
    if (millimetres.match(columnName).hasMatch())
        units.length = BareLengthUnit::Millimetres;
    else if (centimetres.match(columnName).hasMatch())
        units.length = BareLengthUnit::Centimetres;
    return units;
}

QList<ColumnChoice> guessColumns(const QStringList &header, int columnCount)
{
    // Every column starts as Ignore with imperial units, and a column that is not recognised stays
    // so.
    QList<ColumnChoice> choices(columnCount);
    const std::optional<QList<ColumnTarget>> own = ownExportColumns(header);
    QList<ColumnTarget> taken;
    // The header can be shorter than the widest row, or empty when the file has none; columns
    // beyond it have no name to guess from.
    for (int column = 0; column < qMin(columnCount, int(header.size())); ++column) {
        const QString &name = header.at(column);
        std::optional<ColumnTarget> field;
        if (own) {
            field = own->at(column);
        } else {
            // Looked up by the folded name, while the units further down need the name as written.
            const auto found = commonNames().constFind(foldedName(name));
            if (found != commonNames().constEnd())
                field = *found;
        }
        if (!field)
            continue;
        // The first column named for a field has it; another of the same name goes to the notes.
        if (*field != ColumnUse::AddToNotes && taken.contains(*field))
            field = ColumnUse::AddToNotes;
        // With "Species" and "Fish" in one header, the first takes the species and the second goes
        // to the notes. Weight and Pounds are different targets, so a file may have a column for
        // each.
        taken << *field;
        choices[column] = { *field, unitsFromName(name) };
    }
    return choices;
}
