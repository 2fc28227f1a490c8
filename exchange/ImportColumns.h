#pragma once

#include "CatchFields.h"
#include "ValueRules.h"
#include "Wording.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a file's column becomes in a catch: nothing, a value kept in the notes under the column's
// name, a weight that fills pounds and ounces together, one field of the record, or one of the
// details kept beside it: its length, the fish released (or kept, which says the same the other
// way), its latitude, longitude, or both in one column.
enum class ColumnUse { Ignore, AddToNotes, Weight, Field, Length, Released, Kept, Latitude, Longitude, Position };

struct ColumnTarget {
    ColumnUse use = ColumnUse::Ignore;
    CatchField field = CatchField::Notes; // the record's field, when `use` is Field

    constexpr ColumnTarget() = default;
    constexpr ColumnTarget(ColumnUse use)
        : use(use)
    {
    }
    constexpr ColumnTarget(CatchField field)
        : use(ColumnUse::Field)
        , field(field)
    {
    }
    friend constexpr bool operator==(const ColumnTarget &, const ColumnTarget &) = default;
};

// Every target in the order the wizard offers them.
const QList<ColumnTarget> &columnTargets();
// The name --map takes: the stored column's name where there is one ("Species", "OSTemp").
QString targetKey(const ColumnTarget &target);
// The name shown to the user, and kept in the notes beside a value, which is why it is English
// unless asked otherwise. A field of the record has the caption record/ gives it.
QString targetCaption(const ColumnTarget &target, Wording wording = Wording::English);
std::optional<ColumnTarget> targetFromKey(const QString &key);

// The unit a column's bare numbers are in, read from its name ("Weight (kg)", "Depth m").
struct ColumnUnits {
    WeightUnit weight = WeightUnit::Pounds;
    TemperatureUnit temperature = TemperatureUnit::Fahrenheit;
    DepthUnit depth = DepthUnit::Feet;
    BareLengthUnit length = BareLengthUnit::Inches;
};

struct ColumnChoice {
    ColumnTarget field;
    ColumnUnits units;
};

// The details this program's export writes after tblMain's columns, in their order; their keys are
// the names the log stores them by.
const QList<ColumnTarget> &exportedDetails();

// Each column's target when the header is exactly this program's export header, of this version
// (tblMain's columns, then the details') or of the one before (tblMain's alone); nothing otherwise.
std::optional<QList<ColumnTarget>> ownExportColumns(const QStringList &header);

// The field each column most likely holds, from its name; a field is given to one column only.
QList<ColumnChoice> guessColumns(const QStringList &header, int columnCount);
ColumnUnits unitsFromName(const QString &columnName);
