/*
 * Answers questions about a catch's fields from one constant table, in which a field's enum value
 * is also its row number. That lets a lookup by field index straight into the table, while a
 * lookup by stored name goes through the rows. The number box limits are worked out from the row's
 * width, so changing a width there moves both limits with it.
 */
#include "CatchFields.h"

#include <QCoreApplication>

namespace {

using enum CatchField;
using enum FieldKind;

// The catch window's free-text boxes hold 35 characters.
constexpr int textBox = 35;

// Captions and headings are marked for the catalogues: the windows show them in the user's language,
// while what is stored and exported keeps them as written here.
constexpr std::array<CatchFieldInfo, catchFieldCount> fields = { {
    { RecordNumber, "ID", QT_TRANSLATE_NOOP("CatchFields", "Record number"), "", Number, 0, "" },
    { CatchId, "CatchID", QT_TRANSLATE_NOOP("CatchFields", "Catch ID"), QT_TRANSLATE_NOOP("CatchFields", "ID"), Text, 0,
        "" },
    { WaterType, "WaterType", QT_TRANSLATE_NOOP("CatchFields", "Water Type"),
        QT_TRANSLATE_NOOP("CatchFields", "Water Type"), Choice, 0, "" },
    { Location, "Location", QT_TRANSLATE_NOOP("CatchFields", "Location"), QT_TRANSLATE_NOOP("CatchFields", "Location"),
        Text, textBox, "" },
    { CatchType, "CatchType", QT_TRANSLATE_NOOP("CatchFields", "Catch Type"),
        QT_TRANSLATE_NOOP("CatchFields", "Catch Type"), Choice, 0, "" },
    { Species, "Species", QT_TRANSLATE_NOOP("CatchFields", "Fish Species"), QT_TRANSLATE_NOOP("CatchFields", "Species"),
        Choice, 0, "" },
    { Pounds, "Pounds", QT_TRANSLATE_NOOP("CatchFields", "Pounds"), QT_TRANSLATE_NOOP("CatchFields", "Pounds"), Number,
        4, "lb" },
    { Ounces, "Ounces", QT_TRANSLATE_NOOP("CatchFields", "Ounces"), QT_TRANSLATE_NOOP("CatchFields", "Ounces"), Number,
        2, "oz" },
    { CaughtDate, "CaughtDate", QT_TRANSLATE_NOOP("CatchFields", "Catch Date"),
        QT_TRANSLATE_NOOP("CatchFields", "Date"), Date, 0, "" },
    { TimeOfDay, "TimeOfDay", QT_TRANSLATE_NOOP("CatchFields", "Time Of Day"),
        QT_TRANSLATE_NOOP("CatchFields", "Time of Day"), Text, textBox, "" },
    { Rod, "Rod", QT_TRANSLATE_NOOP("CatchFields", "Rod Used"), QT_TRANSLATE_NOOP("CatchFields", "Rod"), Text, textBox,
        "" },
    { Reel, "Reel", QT_TRANSLATE_NOOP("CatchFields", "Reel Used"), QT_TRANSLATE_NOOP("CatchFields", "Reel"), Text,
        textBox, "" },
    { Bait, "Bait", QT_TRANSLATE_NOOP("CatchFields", "Bait Used"), QT_TRANSLATE_NOOP("CatchFields", "Bait"), Text,
        textBox, "" },
    { Boat, "Boat", QT_TRANSLATE_NOOP("CatchFields", "Charter Boat"), QT_TRANSLATE_NOOP("CatchFields", "Boat"), Text,
        textBox, "" },
    { Weather, "Weather", QT_TRANSLATE_NOOP("CatchFields", "Weather"), QT_TRANSLATE_NOOP("CatchFields", "Weather"),
        Choice, 0, "" },
    { Wind, "Wind", QT_TRANSLATE_NOOP("CatchFields", "Wind Direction"), QT_TRANSLATE_NOOP("CatchFields", "Wind"),
        Choice, 0, "" },
    { AirTemperature, "OSTemp", QT_TRANSLATE_NOOP("CatchFields", "OS Temp"),
        QT_TRANSLATE_NOOP("CatchFields", "OS Temp"), Number, 3, "°F" },
    { WaterTemperature, "WaterTemp", QT_TRANSLATE_NOOP("CatchFields", "Water Temp"),
        QT_TRANSLATE_NOOP("CatchFields", "Water Temp"), Number, 3, "°F" },
    { Depth, "Depth", QT_TRANSLATE_NOOP("CatchFields", "Water Depth"), QT_TRANSLATE_NOOP("CatchFields", "Depth"),
        Number, 3, "ft" },
    { Quantity, "Qty", QT_TRANSLATE_NOOP("CatchFields", "Qty Caught"), QT_TRANSLATE_NOOP("CatchFields", "Qty"), Number,
        3, "" },
    { Notes, "Notes", QT_TRANSLATE_NOOP("CatchFields", "Notes"), QT_TRANSLATE_NOOP("CatchFields", "Notes"), Text, 0,
        "" },
} };

// A row left out or swapped shows up here: rows missing at the end are filled with zeros, whose
// field is RecordNumber, so place 20 would hold 0 and fail.
constexpr bool inTableOrder()
{
    for (int at = 0; at < catchFieldCount; ++at) {
        if (int(fields[std::size_t(at)].field) != at)
            return false;
    }
    return true;
}
// Checked while compiling, so lookups by field need no search at run time. Enum, table and
// catchFieldCount have to grow together, as this looks only at the first catchFieldCount values.
static_assert(inTableOrder(), "the table lists every field at its own place");

} // namespace

const std::array<CatchFieldInfo, catchFieldCount> &catchFields()
{
    return fields;
}

// `field` must be one of the enumerators, since the index is not checked.
const CatchFieldInfo &fieldInfo(CatchField field)
{
    return fields[std::size_t(field)];
}

QString storedName(CatchField field)
{
    return QString::fromLatin1(fieldInfo(field).storedName);
}

// The caption as written in the table, in English: QT_TRANSLATE_NOOP marks text for translation
// without translating it.
QString fieldCaption(CatchField field)
{
    return QString::fromLatin1(fieldInfo(field).caption);
}

// Matches exactly, case included: "OSTemp" gives AirTemperature, "ostemp" gives nothing, and so
// does an empty name.
std::optional<CatchField> fieldFromStoredName(const QString &name)
{
    for (const CatchFieldInfo &info : fields) {
        if (name == QLatin1String(info.storedName))
            return info.field;
    }
    return std::nullopt;
}

// Adds one nine per character: a width of 4 goes 9, 99, 999, 9999, and a width of 0 gives 0. It
// suits number fields, whose widths are 4 at most; the 35 of a text box would overflow int.
int widestBoxValue(CatchField field)
{
    int widest = 0;
    for (int digit = 0; digit < fieldInfo(field).boxWidth; ++digit)
        widest = widest * 10 + 9;
    return widest;
}

// Dropping one digit makes room for the minus sign: 9999 gives -999 for Pounds, 99 gives -9 for
// Ounces.
int lowestBoxValue(CatchField field)
{
    return -(widestBoxValue(field) / 10);
}
