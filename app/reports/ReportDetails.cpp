/*
 * Turns a catch's details and measures into the text a report prints. printsDetails() tells from a
 * definition whether such fields occur in it, and detailFieldText() gives one field's text for one
 * row, passing metric measures to metricFieldText() and looking the others up by catch ID.
 */
#include "ReportDetails.h"

#include "ReportDefinition.h"

#include "CatchFields.h"
#include "GeoPosition.h"

#include "Recordset.h"

#include <QCoreApplication>

namespace {

// A column the record set lacks and a null value both give an empty string. The index is tested
// first, so isNull() is not asked about a negative column.
QString columnText(const Recordset &records, int row, CatchField field)
{
    const int column = records.columnIndex(storedName(field));
    return column < 0 || records.isNull(row, column) ? QString() : records.text(row, column);
}

// "yes" for one fish let go, nothing for one kept; "3 of 5" for several, or the count alone when
// the record says no number of fish.
QString releasedText(int released, const Recordset &records, int row)
{
    if (columnText(records, row, CatchField::CatchType) != QLatin1String("Multiple Fish"))
        //: Printed beside "Released" on a report for a fish that was let go
        return released > 0 ? QCoreApplication::translate("Report", "yes") : QString();
    // An empty or unreadable quantity becomes 0 here, which selects the count alone: 3 released of
    // 5 gives "3 of 5", 3 without a quantity gives "3".
    const int caught = columnText(records, row, CatchField::Quantity).toInt();
    //: Fish released of fish caught, printed beside "Released" on a report: "3 of 5"
    return caught > 0 ? QCoreApplication::translate("Report", "%1 of %2").arg(released).arg(caught)
                      : QString::number(released);
}

// A measure of the record in metric units: as typed, else the image of its imperial value.
QString metricFieldText(
    const ReportDetails &details, const QString &field, const Recordset &records, int row, const QLocale &locale)
{
    const MetricValues typed = details.metricByCatchId.value(columnText(records, row, CatchField::CatchId));
    const auto shown = [&](Measure measure, const std::optional<qint64> &asTyped, const std::optional<qint64> &stored) {
        const std::optional<qint64> metric = shownMetric(measure, asTyped, stored);
        return metric ? metricText(measure, *metric, locale) : QString();
    };
    const auto stored = [&](CatchField column) {
        const QString text = columnText(records, row, column);
        // Empty text must stay "no value"; converted, it would become 0 and pass for a measured
        // zero.
        return text.isEmpty() ? std::nullopt : std::optional<qint64>(text.toLongLong());
    };
    if (field == DetailField::weightKg) {
        return shown(
            Measure::Weight, typed.weightGrams, storedOunces(stored(CatchField::Pounds), stored(CatchField::Ounces)));
    }
    if (field == DetailField::airTemperatureC)
        return shown(Measure::Temperature, typed.airTenthsC, stored(CatchField::AirTemperature));
    if (field == DetailField::waterTemperatureC)
        return shown(Measure::Temperature, typed.waterTenthsC, stored(CatchField::WaterTemperature));
    // Depth is what remains after the tests above, so the caller must let in only names that
    // isMetricField() accepts. A new metric field needs a branch here and an entry there.
    return shown(Measure::Depth, typed.depthCm, stored(CatchField::Depth));
}

bool isMetricField(const QString &field)
{
    return field == DetailField::weightKg || field == DetailField::airTemperatureC
        || field == DetailField::waterTemperatureC || field == DetailField::depthM;
}

} // namespace

bool printsDetails(const ReportDefinition &definition)
{
    for (const ReportSection &section : definition.sections) {
        for (const ReportItem &item : section.items) {
            // Only bound fields count, not captions. The plain catch report thus gives true once a
            // metric unit is chosen, through fields such as WeightKg.
            if (item.kind == ItemKind::Field
                && (item.dataField == DetailField::length || item.dataField == DetailField::released
                    || item.dataField == DetailField::position || isMetricField(item.dataField)))
                return true;
        }
    }
    return false;
}

QString detailFieldText(
    const ReportDetails &details, const QString &field, const Recordset &records, int row, const QLocale &locale)
{
    // Comes before the lookup because a measure can be worked out from the record alone, even for
    // a catch that has no entry in byCatchId.
    if (isMetricField(field))
        return metricFieldText(details, field, records, row, locale);
    const auto found = details.byCatchId.constFind(columnText(records, row, CatchField::CatchId));
    if (found == details.byCatchId.constEnd())
        return {};
    const ShownDetails &shown = *found;
    if (field == DetailField::length && shown.details.lengthMm)
        return lengthText(*shown.details.lengthMm, details.lengthUnit, locale);
    if (field == DetailField::released && shown.details.released)
        return releasedText(*shown.details.released, records, row);
    // Without withPositions a known position is passed over and the result is empty, as for a
    // catch that has none.
    if (field == DetailField::position && details.withPositions && shown.where())
        return positionText(*shown.where());
    return {};
}
