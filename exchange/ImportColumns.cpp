#include "ImportColumns.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct FieldNames {
    CatchField field;
    const char *key;
    const char *caption;
};

const QList<FieldNames> &fieldNames()
{
    static const QList<FieldNames> names = {
        { CatchField::Ignore, "Ignore", "(ignore)" },
        { CatchField::AddToNotes, "AddToNotes", "(add to notes)" },
        { CatchField::RecordNumber, "ID", "Record number" },
        { CatchField::CatchId, "CatchID", "Catch ID" },
        { CatchField::WaterType, "WaterType", "Water Type" },
        { CatchField::Location, "Location", "Location" },
        { CatchField::CatchType, "CatchType", "Catch Type" },
        { CatchField::Species, "Species", "Fish Species" },
        { CatchField::Weight, "Weight", "Weight" },
        { CatchField::Pounds, "Pounds", "Pounds" },
        { CatchField::Ounces, "Ounces", "Ounces" },
        { CatchField::Date, "CaughtDate", "Catch Date" },
        { CatchField::TimeOfDay, "TimeOfDay", "Time Of Day" },
        { CatchField::Rod, "Rod", "Rod Used" },
        { CatchField::Reel, "Reel", "Reel Used" },
        { CatchField::Bait, "Bait", "Bait Used" },
        { CatchField::Boat, "Boat", "Charter Boat" },
        { CatchField::Weather, "Weather", "Weather" },
        { CatchField::Wind, "Wind", "Wind Direction" },
        { CatchField::AirTemperature, "OSTemp", "OS Temp" },
        { CatchField::WaterTemperature, "WaterTemp", "Water Temp" },
        { CatchField::Depth, "Depth", "Water Depth" },
        { CatchField::Quantity, "Qty", "Qty Caught" },
        { CatchField::Notes, "Notes", "Notes" },
    };
    return names;
}

const FieldNames &namesOf(CatchField field)
{
    for (const FieldNames &names : fieldNames()) {
        if (names.field == field)
            return names;
    }
    return fieldNames().first();
}

// Column names as other log books and spreadsheets write them, folded to letters and digits.
const QHash<QString, CatchField> &commonNames()
{
    static const QHash<QString, CatchField> names = [] {
        QHash<QString, CatchField> all;
        const auto add = [&all](CatchField field, std::initializer_list<const char *> words) {
            for (const char *word : words)
                all.insert(QString::fromLatin1(word), field);
        };
        add(CatchField::WaterType, { "watertype", "typeofwater", "freshorsalt", "freshsalt", "freshwatersaltwater" });
        add(CatchField::Location,
            { "location", "fishingspot", "spot", "place", "lake", "river", "waterbody", "venue", "site",
                "fishinglocation", "water" });
        add(CatchField::CatchType, { "catchtype" });
        add(CatchField::Species, { "species", "fish", "fishspecies", "speciesname", "fishtype", "kind" });
        add(CatchField::Weight, { "weight", "wt", "fishweight", "totalweight" });
        add(CatchField::Pounds, { "pounds", "lbs", "lb" });
        add(CatchField::Ounces, { "ounces", "oz" });
        add(CatchField::Date, { "date", "caughtdate", "catchdate", "datecaught", "day", "datetime", "dateandtime" });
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
        add(CatchField::AddToNotes, { "length", "size", "girth", "moon", "moonphase", "tide", "pressure", "method" });
        return all;
    }();
    return names;
}

// The name without its unit: "Weight (kg)" and "Depth m" are "weight" and "depth".
QString foldedName(const QString &name)
{
    static const QRegularExpression bracketed(QStringLiteral("[(\\[][^)\\]]*[)\\]]"));
    static const QRegularExpression trailingUnit(
        QStringLiteral("\\s+(kg|kgs|g|grams|lb|lbs|oz|°?[cf]|ft|feet|m|metres|meters|in|cm)$"),
        QRegularExpression::CaseInsensitiveOption);
    QString bare = name;
    bare.remove(bracketed);
    bare.remove(trailingUnit);
    QString folded;
    for (const QChar c : std::as_const(bare)) {
        if (c.isLetterOrNumber())
            folded += c.toCaseFolded();
    }
    return folded;
}

} // namespace

const QList<CatchField> &catchFields()
{
    static const QList<CatchField> fields = [] {
        QList<CatchField> all;
        for (const FieldNames &names : fieldNames())
            all << names.field;
        return all;
    }();
    return fields;
}

QString fieldKey(CatchField field)
{
    return QString::fromLatin1(namesOf(field).key);
}

QString fieldCaption(CatchField field)
{
    return QString::fromLatin1(namesOf(field).caption);
}

std::optional<CatchField> fieldFromKey(const QString &key)
{
    for (const FieldNames &names : fieldNames()) {
        if (key.compare(QLatin1String(names.key), Qt::CaseInsensitive) == 0)
            return names.field;
    }
    return std::nullopt;
}

const QStringList &storedColumnNames()
{
    static const QStringList names = {
        QStringLiteral("ID"),
        QStringLiteral("CatchID"),
        QStringLiteral("WaterType"),
        QStringLiteral("Location"),
        QStringLiteral("CatchType"),
        QStringLiteral("Species"),
        QStringLiteral("Pounds"),
        QStringLiteral("Ounces"),
        QStringLiteral("CaughtDate"),
        QStringLiteral("TimeOfDay"),
        QStringLiteral("Rod"),
        QStringLiteral("Reel"),
        QStringLiteral("Bait"),
        QStringLiteral("Boat"),
        QStringLiteral("Weather"),
        QStringLiteral("Wind"),
        QStringLiteral("OSTemp"),
        QStringLiteral("WaterTemp"),
        QStringLiteral("Depth"),
        QStringLiteral("Qty"),
        QStringLiteral("Notes"),
    };
    return names;
}

bool isOwnExportHeader(const QStringList &header)
{
    return header == storedColumnNames();
}

ColumnUnits unitsFromName(const QString &columnName)
{
    static const QRegularExpression kilograms(
        QStringLiteral("\\b(kg|kgs|kilos?|kilograms?)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grams(
        QStringLiteral("(\\(|\\b)(g|grams?)(\\)|\\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression celsius(QStringLiteral("(°\\s*c\\b|\\(c\\)|\\bcelsius\\b|\\bdeg\\s*c\\b|\\s°?c$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression metres(
        QStringLiteral("(\\(m\\)|\\bmetres?\\b|\\bmeters?\\b|\\sm$)"), QRegularExpression::CaseInsensitiveOption);
    ColumnUnits units;
    if (kilograms.match(columnName).hasMatch())
        units.weight = WeightUnit::Kilograms;
    else if (grams.match(columnName).hasMatch())
        units.weight = WeightUnit::Grams;
    if (celsius.match(columnName).hasMatch())
        units.temperature = TemperatureUnit::Celsius;
    if (metres.match(columnName).hasMatch())
        units.depth = DepthUnit::Metres;
    return units;
}

QList<ColumnChoice> guessColumns(const QStringList &header, int columnCount)
{
    QList<ColumnChoice> choices(columnCount);
    const bool own = isOwnExportHeader(header);
    QList<CatchField> taken;
    for (int column = 0; column < qMin(columnCount, int(header.size())); ++column) {
        const QString &name = header.at(column);
        std::optional<CatchField> field;
        if (own) {
            field = fieldFromKey(name);
        } else {
            const auto found = commonNames().constFind(foldedName(name));
            if (found != commonNames().constEnd())
                field = *found;
        }
        if (!field)
            continue;
        // The first column named for a field has it; another of the same name goes to the notes.
        if (*field != CatchField::AddToNotes && taken.contains(*field))
            field = CatchField::AddToNotes;
        taken << *field;
        choices[column] = { *field, unitsFromName(name) };
    }
    return choices;
}
