#include "ImportPlanModel.h"

#include "ImportColumns.h"
#include "TextFolding.h"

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
    m_values.clear();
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
        QVariantList *values = m_values.object(rowIndex);
        if (values == nullptr) {
            values = new QVariantList(plannedValues(m_table, m_settings, m_plan, rowIndex));
            m_values.insert(rowIndex, values);
        }
        return values->value(column - firstStoredColumn).toString();
    }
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
        const int stored = section - firstStoredColumn;
        if (stored < tblMainColumnCount)
            return storedName(CatchField(stored));
        if (stored - tblMainColumnCount < exportedDetails().size())
            return targetKey(exportedDetails().at(stored - tblMainColumnCount));
        return {};
    }
}
