#pragma once

#include <QString>

#include <array>
#include <optional>

// The fields of a catch record, in the order of tblMain's columns. Adding a field is one row in the
// table of CatchFields.cpp (and, for a stored one, a migration); every list, reader and writer of a
// catch takes its names from here.
enum class CatchField {
    RecordNumber,
    CatchId,
    WaterType,
    Location,
    CatchType,
    Species,
    Pounds,
    Ounces,
    CaughtDate,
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

enum class FieldKind {
    Number, // a whole number, typed into a box of `boxWidth` characters
    Text, // free text; a box of `boxWidth` characters when it has one
    Choice, // one of a fixed list of names
    Date, // a stored date (record/StoredDate)
};

struct CatchFieldInfo {
    CatchField field;
    const char *storedName; // the column in tblMain
    const char *caption; // as the catch window's row and the import name it
    const char *listHeader; // as a catch list heads its column; empty when no list shows it
    FieldKind kind;
    int boxWidth; // characters the catch window's box holds; 0 when it has no box
    const char *unit; // the unit of a stored number ("lb", "°F"); empty when none
};

inline constexpr int catchFieldCount = 21;
// tblMain's columns are the first fields of the table, in tblMain's order.
inline constexpr int tblMainColumnCount = int(CatchField::Notes) + 1;

const std::array<CatchFieldInfo, catchFieldCount> &catchFields();
const CatchFieldInfo &fieldInfo(CatchField field);
QString storedName(CatchField field);
QString fieldCaption(CatchField field);
std::optional<CatchField> fieldFromStoredName(const QString &storedName);

// The number box's limits for a field: the widest value its characters hold, and the lowest
// (a minus sign takes one character).
int widestBoxValue(CatchField field);
int lowestBoxValue(CatchField field);
