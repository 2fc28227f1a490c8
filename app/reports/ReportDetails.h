#pragma once

#include "CatchDetails.h"
#include "FishLength.h"
#include "Measures.h"
#include "MetricMeasures.h"

#include <QHash>
#include <QLocale>
#include <QString>

class Recordset;
struct ReportDefinition;

// What a report prints on a catch's form beside its record: the catches' details by catch ID, the
// unit lengths are printed in, and whether positions are printed at all: they are private, and
// left out unless the user asks for them.
struct ReportDetails {
    QHash<QString, ShownDetails> byCatchId;
    // The measures typed in metric units, printed as typed where metric units are chosen.
    QHash<QString, MetricValues> metricByCatchId;
    MeasureUnits units;
    LengthUnit lengthUnit = LengthUnit::Inches;
    bool withPositions = false;
};

// The bound fields a form prints from ReportDetails rather than from the record's columns.
namespace DetailField {
inline const QString length = QStringLiteral("Length");
inline const QString released = QStringLiteral("Released");
inline const QString position = QStringLiteral("Position");
// A measure printed in metric units, in place of its record's imperial columns.
inline const QString weightKg = QStringLiteral("WeightKg");
inline const QString airTemperatureC = QStringLiteral("OSTempC");
inline const QString waterTemperatureC = QStringLiteral("WaterTempC");
inline const QString depthM = QStringLiteral("DepthM");
} // namespace DetailField

// Whether a report prints any detail field.
bool printsDetails(const ReportDefinition &definition);

// A detail field's text for a record's catch: "21.5 in"; "yes" for one fish let go, "3 of 5" for
// several; its own position, else its spot's, where positions are printed; a measure in metric
// units with its unit word, as typed where it was: "2.35 kg". Empty when it has none.
QString detailFieldText(
    const ReportDetails &details, const QString &field, const Recordset &records, int row, const QLocale &locale);
