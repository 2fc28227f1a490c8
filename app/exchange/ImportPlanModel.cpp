/*
 * Shows an import plan in a table view and makes a cell's text only when the view asks for it.
 * setPlan takes the table, settings and plan together and resets the view. After that, data goes
 * through cellText, which works out a row's stored values once, keeps them in a cache and lets
 * metricCell replace those shown in metric units. Headings go through metricHeader under the same
 * unit conditions, and the two must change together or a heading would name another unit than its
 * cells. The caches are keyed by row index, so they hold good for one plan only.
 */
#include "ImportPlanModel.h"

#include "ImportColumns.h"
#include "TextFolding.h"
#include "UnitChoice.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

QString fateText(RowFate fate)
{
    switch (fate) {
    case RowFate::Add:
        //: What the import does with a row of the file
        return ImportPlanModel::tr("Add");
    case RowFate::Skip:
        //: What the import does with a row of the file
        return ImportPlanModel::tr("Skip");
    case RowFate::Reject:
        //: What the import does with a row of the file
        return ImportPlanModel::tr("REJECTED");
    }
    return {};
}

} // namespace

// An empty string and no value mean different things here. No value leaves the heading to
// storedName; the empty string blanks the ounces' heading, since the kilograms stand whole under
// the pounds. The ounces' column itself stays, so the numbers of the columns after it do not
// shift.
std::optional<QString> ImportPlanModel::metricHeader(CatchField field) const
{
    if (m_units.weight == UnitSystem::Metric && field == CatchField::Pounds)
        return tr("Weight (kg)");
    if (m_units.weight == UnitSystem::Metric && field == CatchField::Ounces)
        return QString();
    if (m_units.temperature == UnitSystem::Metric && field == CatchField::AirTemperature)
        return tr("OSTemp (°C)");
    if (m_units.temperature == UnitSystem::Metric && field == CatchField::WaterTemperature)
        return tr("WaterTemp (°C)");
    if (m_units.depth == UnitSystem::Metric && field == CatchField::Depth)
        return tr("Depth (m)");
    return std::nullopt;
}

ImportPlanModel::ImportPlanModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ImportPlanModel::setPlan(const CsvTable &table, const ImportSettings &settings, ImportPlan plan)
{
    beginResetModel();
    m_table = table;
    m_settings = settings;
    m_plan = std::move(plan);
    // Both caches go with the old plan: row 5 of the new one would otherwise show the values
    // worked out for the old row 5.
    m_values.clear();
    m_metric.clear();
    // The units are read once per plan, so headings and cells agree until the next setPlan.
    m_units = chosenUnits();
    endResetModel();
}

int ImportPlanModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_plan.rows.size());
}

int ImportPlanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : firstStoredColumn + tblMainColumnCount + int(exportedDetails().size());
}

QString ImportPlanModel::cellText(int rowIndex, int column) const
{
    const PlannedRow &row = m_plan.rows.at(rowIndex);
    switch (column) {
    case FateColumn:
        return fateText(row.fate);
    case RowColumn:
        return QString::number(row.fileRow);
    case ProblemsColumn:
        return row.problems.join(QStringLiteral("; "));
    default:
        // The cache owns the list and may delete it on a later insert into m_values. metricCell
        // inserts only into m_metric, so the reference handed to it stays valid for the call.
        QVariantList *values = m_values.object(rowIndex);
        if (values == nullptr) {
            values = new QVariantList(plannedValues(m_table, m_settings, m_plan, rowIndex));
            m_values.insert(rowIndex, values);
        }
        const int stored = column - firstStoredColumn;
        if (const std::optional<QString> metric = metricCell(rowIndex, stored, *values))
            return *metric;
        return values->value(stored).toString();
    }
}

// An empty string makes a blank cell, while no value sends cellText back to the stored text. The
// imperial figure is built from the row's own cells and the typed one comes from metric();
// shownMetric settles which of them is shown.
std::optional<QString> ImportPlanModel::metricCell(int rowIndex, int stored, const QVariantList &values) const
{
    const bool weight = m_units.weight == UnitSystem::Metric;
    if (weight && stored == int(CatchField::Ounces))
        return QString(); // the weight stands whole in the pounds' column
    Measure measure = Measure::Weight;
    std::optional<qint64> imperial;
    // A null or empty cell gives no number, so it is kept apart from a stored 0, which counts as a
    // value.
    const auto number = [&](CatchField field) {
        const QVariant value = values.value(int(field));
        return value.isNull() || value.toString().isEmpty() ? std::nullopt : std::optional(value.toLongLong());
    };
    // The row is planned again for its metric values only when a column shows them.
    const auto metric = [&] {
        MetricValues *values = m_metric.object(rowIndex);
        if (values == nullptr) {
            values = new MetricValues(plannedMetricValues(m_table, m_settings, m_plan, rowIndex));
            m_metric.insert(rowIndex, values);
        }
        return values;
    };
    std::optional<qint64> typed;
    if (stored == int(CatchField::Pounds) && weight) {
        imperial = storedOunces(number(CatchField::Pounds), number(CatchField::Ounces));
        typed = metric()->weightGrams;
    } else if ((stored == int(CatchField::AirTemperature) || stored == int(CatchField::WaterTemperature))
        && m_units.temperature == UnitSystem::Metric) {
        measure = Measure::Temperature;
        imperial = number(CatchField(stored));
        typed = stored == int(CatchField::AirTemperature) ? metric()->airTenthsC : metric()->waterTenthsC;
    } else if (stored == int(CatchField::Depth) && m_units.depth == UnitSystem::Metric) {
        measure = Measure::Depth;
        imperial = number(CatchField::Depth);
        typed = metric()->depthCm;
    } else {
        return std::nullopt;
    }
    const std::optional<qint64> shown = shownMetric(measure, typed, imperial);
    return shown ? metricText(measure, *shown) : QString();
}

QVariant ImportPlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const PlannedRow &row = m_plan.rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // A line break would hide the rest of a one-line cell; the tip shows the value as stored.
        return oneLine(cellText(index.row(), index.column()), QStringLiteral(" \u21B5 "));
    case Qt::ToolTipRole:
        return cellText(index.row(), index.column());
    case Qt::ForegroundRole:
        if (row.fate == RowFate::Reject)
            return QBrush(QColor(0xB0, 0x00, 0x00));
        if (row.fate == RowFate::Skip)
            return QBrush(QColor(0x70, 0x70, 0x70));
        return {};
    case Qt::FontRole:
        if (row.fate == RowFate::Reject && index.column() == FateColumn) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == RowColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant ImportPlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case FateColumn:
        //: Heading of the column that says whether a row is added, skipped or rejected
        return tr("Import");
    case RowColumn:
        //: Heading of the column of the rows' numbers in the file
        return tr("Row");
    case ProblemsColumn:
        return tr("Problems");
    default:
        // With three columns in front, section 3 is stored column 0. The details follow the
        // record's fields in the order of exportedDetails, which has to match the order of the
        // values cellText reads by the same index.
        const int stored = section - firstStoredColumn;
        if (stored < tblMainColumnCount)
            return metricHeader(CatchField(stored)).value_or(storedName(CatchField(stored)));
        if (stored - tblMainColumnCount < exportedDetails().size())
            return targetKey(exportedDetails().at(stored - tblMainColumnCount));
        return {};
    }
}
