#include "CatchFields.h"

namespace {

using enum CatchField;
using enum FieldKind;

// The catch window's free-text boxes hold 35 characters.
constexpr int textBox = 35;

constexpr std::array<CatchFieldInfo, catchFieldCount> fields = { {
    { RecordNumber, "ID", "Record number", "", Number, 0, "" },
    { CatchId, "CatchID", "Catch ID", "ID", Text, 0, "" },
    { WaterType, "WaterType", "Water Type", "Water Type", Choice, 0, "" },
    { Location, "Location", "Location", "Location", Text, textBox, "" },
    { CatchType, "CatchType", "Catch Type", "Catch Type", Choice, 0, "" },
    { Species, "Species", "Fish Species", "Species", Choice, 0, "" },
    { Pounds, "Pounds", "Pounds", "Pounds", Number, 4, "lb" },
    { Ounces, "Ounces", "Ounces", "Ounces", Number, 2, "oz" },
    { CaughtDate, "CaughtDate", "Catch Date", "Date", Date, 0, "" },
    { TimeOfDay, "TimeOfDay", "Time Of Day", "Time of Day", Text, textBox, "" },
    { Rod, "Rod", "Rod Used", "Rod", Text, textBox, "" },
    { Reel, "Reel", "Reel Used", "Reel", Text, textBox, "" },
    { Bait, "Bait", "Bait Used", "Bait", Text, textBox, "" },
    { Boat, "Boat", "Charter Boat", "Boat", Text, textBox, "" },
    { Weather, "Weather", "Weather", "Weather", Choice, 0, "" },
    { Wind, "Wind", "Wind Direction", "Wind", Choice, 0, "" },
    { AirTemperature, "OSTemp", "OS Temp", "OS Temp", Number, 3, "°F" },
    { WaterTemperature, "WaterTemp", "Water Temp", "Water Temp", Number, 3, "°F" },
    { Depth, "Depth", "Water Depth", "Depth", Number, 3, "ft" },
    { Quantity, "Qty", "Qty Caught", "Qty", Number, 3, "" },
    { Notes, "Notes", "Notes", "Notes", Text, 0, "" },
} };

constexpr bool inTableOrder()
{
    for (int at = 0; at < catchFieldCount; ++at) {
        if (int(fields[std::size_t(at)].field) != at)
            return false;
    }
    return true;
}
static_assert(inTableOrder(), "the table lists every field at its own place");

} // namespace

const std::array<CatchFieldInfo, catchFieldCount> &catchFields()
{
    return fields;
}

const CatchFieldInfo &fieldInfo(CatchField field)
{
    return fields[std::size_t(field)];
}

QString storedName(CatchField field)
{
    return QString::fromLatin1(fieldInfo(field).storedName);
}

QString fieldCaption(CatchField field)
{
    return QString::fromLatin1(fieldInfo(field).caption);
}

std::optional<CatchField> fieldFromStoredName(const QString &name)
{
    for (const CatchFieldInfo &info : fields) {
        if (name == QLatin1String(info.storedName))
            return info.field;
    }
    return std::nullopt;
}

int widestBoxValue(CatchField field)
{
    int widest = 0;
    for (int digit = 0; digit < fieldInfo(field).boxWidth; ++digit)
        widest = widest * 10 + 9;
    return widest;
}

int lowestBoxValue(CatchField field)
{
    return -(widestBoxValue(field) / 10);
}
