#include "FoundCatchesModel.h"

#include "CatchListModel.h"

#include "Recordset.h"

#include <QCollator>

FoundCatchesModel::FoundCatchesModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_list(new CatchListModel(this))
{
    setSourceModel(m_list);
    // The list sorts itself from keys made once per column; the proxy only filters.
    setDynamicSortFilter(false);
}

FoundCatchesModel::~FoundCatchesModel() = default;

void FoundCatchesModel::load(std::unique_ptr<Recordset> rows)
{
    m_list->clear();
    m_catches.clear();
    m_list->appendRows(std::move(rows));
    foldNewRecords();
}

void FoundCatchesModel::takeIn(const QString &catchId, std::unique_ptr<Recordset> stored)
{
    m_list->takeIn(catchId, std::move(stored));
    foldNewRecords();
}

void FoundCatchesModel::foldNewRecords()
{
    const std::size_t folded = m_catches.size();
    m_catches.resize(std::size_t(m_list->recordCount()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const int record = m_list->recordAt(row);
        if (std::size_t(record) >= folded)
            m_catches[std::size_t(record)] = searchableCatch(*m_list, row);
    }
    // Rows not folded yet were turned away as they came in.
    invalidateRowsFilter();
}

void FoundCatchesModel::setFilter(const FindFilter &filter)
{
    m_filter = filter;
    m_words = searchWords(filter.words);
    invalidateRowsFilter();
}

bool FoundCatchesModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const int record = m_list->recordAt(sourceRow);
    return record < int(m_catches.size()) && matches(m_catches[std::size_t(record)], m_filter, m_words);
}

void FoundCatchesModel::sort(int column, Qt::SortOrder order)
{
    m_list->sort(column, order);
}

QString FoundCatchesModel::catchIdAt(int row) const
{
    return m_list->cellText(mapToSource(index(row, 0)).row(), CatchListModel::ID);
}

QStringList FoundCatchesModel::catchIds() const
{
    QStringList ids;
    ids.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        ids << catchIdAt(row);
    return ids;
}

FoundSummary FoundCatchesModel::summary() const
{
    FoundSummary summary;
    summary.catches = rowCount();
    summary.total = m_list->rowCount();
    for (int row = 0; row < rowCount(); ++row) {
        const SearchableCatch &found = m_catches[std::size_t(m_list->recordAt(mapToSource(index(row, 0)).row()))];
        summary.fish += found.quantity;
        summary.totalOunces += found.weightOunces;
        summary.heaviestOunces = std::max(summary.heaviestOunces, found.weightOunces);
    }
    return summary;
}

QStringList FoundCatchesModel::locations() const
{
    QSet<QString> distinct;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const QString &location = m_catches[std::size_t(m_list->recordAt(row))].location;
        if (!location.isEmpty())
            distinct.insert(location);
    }
    QStringList sorted(distinct.begin(), distinct.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), collator);
    return sorted;
}
