#pragma once

#include "ValueRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a file's column becomes in a catch. `AddToNotes` keeps the value in the notes, under the
// column's name; `Weight` fills pounds and ounces together.
enum class CatchField {
    Ignore,
    AddToNotes,
    RecordNumber,
    CatchId,
    WaterType,
    Location,
    CatchType,
    Species,
    Weight,
    Pounds,
    Ounces,
    Date,
    TimeOfDay,
    Rod,
    Reel,
    Bait,
    Boat,
    Weather,
    Wind,
    AirTemperature,
    WaterTemperature,
    Depth,
    Quantity,
    Notes,
};

// Every field in the order the wizard offers them.
const QList<CatchField> &catchFields();
// The name --map takes: the stored column's name where there is one ("Species", "OSTemp").
QString fieldKey(CatchField field);
// The name shown to the user.
QString fieldCaption(CatchField field);
std::optional<CatchField> fieldFromKey(const QString &key);

// The unit a column's bare numbers are in, read from its name ("Weight (kg)", "Depth m").
struct ColumnUnits {
    WeightUnit weight = WeightUnit::Pounds;
    TemperatureUnit temperature = TemperatureUnit::Fahrenheit;
    DepthUnit depth = DepthUnit::Feet;
};

struct ColumnChoice {
    CatchField field = CatchField::Ignore;
    ColumnUnits units;
};

// tblMain's own columns, as this program's export names them in its header.
const QStringList &storedColumnNames();
// True when the header is exactly this program's export header.
bool isOwnExportHeader(const QStringList &header);

// The field each column most likely holds, from its name; a field is given to one column only.
QList<ColumnChoice> guessColumns(const QStringList &header, int columnCount);
ColumnUnits unitsFromName(const QString &columnName);
