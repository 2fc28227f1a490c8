#pragma once

#include "CatchImport.h"

#include <QAbstractTableModel>
#include <QCache>

// An import plan as a table: each file row's fate, its row number and problems, then the values it
// will be stored with, its details after its record's. A row's values are made when it is shown, so a file of any
// length costs no more to list. The plan keeps the table and settings it was made from, which storing it needs.
class ImportPlanModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPlanModel)

public:
    enum Column { FateColumn, RowColumn, ProblemsColumn, firstStoredColumn };

    explicit ImportPlanModel(QObject *parent = nullptr);

    void setPlan(const CsvTable &table, const ImportSettings &settings, ImportPlan plan);
    const CsvTable &table() const { return m_table; }
    const ImportSettings &settings() const { return m_settings; }
    const ImportPlan &plan() const { return m_plan; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int rowsKept = 256;
    QString cellText(int row, int column) const;
    // A measure's cell in metric units: the value as the file gave it, else the image of the
    // stored value; nothing when the column is shown in imperial units.
    std::optional<QString> metricCell(int row, int stored, const QVariantList &values) const;
    std::optional<QString> metricHeader(CatchField field) const;

    CsvTable m_table;
    ImportSettings m_settings;
    ImportPlan m_plan;
    // The values of the rows shown lately: a view asks for a row's cells one by one, and when it
    // fits its columns, column by column over the same rows.
    mutable QCache<int, QVariantList> m_values { rowsKept };
    mutable QCache<int, MetricValues> m_metric { rowsKept };
    // The units the weight, temperatures and depth are shown in, as the other windows show them.
    MeasureUnits m_units;
};
