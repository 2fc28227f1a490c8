#include "FoundCatchesModel.h"

#include "CatchListModel.h"

#include "Recordset.h"

#include <QCollator>

namespace {

// True when every catch the new filter finds was found by the old one: the same filters, and
// every old word still inside one of the new words ("wal" typed on to "wall").
bool narrows(
    const FindFilter &before, const QStringList &wordsBefore, const FindFilter &after, const QStringList &wordsAfter)
{
    FindFilter withoutWords = after;
    withoutWords.words = before.words;
    if (!(withoutWords == before))
        return false;
    for (const QString &old : wordsBefore) {
        if (std::none_of(wordsAfter.begin(), wordsAfter.end(), [&](const QString &word) { return word.contains(old); }))
            return false;
    }
    return true;
}

} // namespace

FoundCatchesModel::FoundCatchesModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(new CatchListModel(this))
{
}

FoundCatchesModel::~FoundCatchesModel() = default;

void FoundCatchesModel::load(std::unique_ptr<Recordset> rows)
{
    m_list->clear();
    m_catches.clear();
    m_foldedAhead = 0;
    m_list->appendRows(std::move(rows));
    foldNewRecords();
    sortAgain();
    refilter(false);
}

void FoundCatchesModel::takeIn(const QString &catchId, std::unique_ptr<Recordset> stored)
{
    m_list->takeIn(catchId, std::move(stored));
    foldNewRecords();
    sortAgain();
    refilter(false);
}

void FoundCatchesModel::sortAgain()
{
    // The list goes back to the file's order after a change; the sort is stable, so sorting that
    // order again lists the catches as a fresh sort of the changed log would.
    if (m_sortColumn >= 0)
        m_list->sort(m_sortColumn, m_sortOrder);
}

void FoundCatchesModel::foldNewRecords()
{
    const std::size_t folded = m_catches.size();
    m_catches.resize(std::size_t(m_list->recordCount()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const int record = m_list->recordAt(row);
        if (std::size_t(record) >= folded) {
            SearchableCatch &found = m_catches[std::size_t(record)];
            found = searchableCatch(*m_list, row);
            found.hasPhotos = m_withPhotos.contains(m_list->cellText(row, CatchListModel::ID));
        }
    }
}

void FoundCatchesModel::setCatchesWithPhotos(QSet<QString> catchIds)
{
    m_withPhotos = std::move(catchIds);
    for (int row = 0; row < m_list->rowCount(); ++row) {
        m_catches[std::size_t(m_list->recordAt(row))].hasPhotos
            = m_withPhotos.contains(m_list->cellText(row, CatchListModel::ID));
    }
}

void FoundCatchesModel::setCatchHasPhotos(const QString &catchId, bool hasPhotos)
{
    if (hasPhotos)
        m_withPhotos.insert(catchId);
    else
        m_withPhotos.remove(catchId);
}

const SearchableCatch &FoundCatchesModel::searchable(int record)
{
    SearchableCatch &found = m_catches[std::size_t(record)];
    // The words of a catch are folded when a search first needs them; many never search at all.
    if (!found.textFolded) {
        found.text = searchText(*m_list, record);
        found.textFolded = true;
    }
    return found;
}

bool FoundCatchesModel::foldAhead(int count)
{
    const std::size_t end = std::min(m_catches.size(), m_foldedAhead + std::size_t(count));
    for (; m_foldedAhead < end; ++m_foldedAhead)
        searchable(int(m_foldedAhead));
    return m_foldedAhead < m_catches.size();
}

void FoundCatchesModel::setFilter(const FindFilter &filter)
{
    const QStringList words = searchWords(filter.words);
    const bool narrowing = narrows(m_filter, m_words, filter, words);
    m_filter = filter;
    m_words = words;
    refilter(narrowing);
}

void FoundCatchesModel::refilter(bool narrowing)
{
    std::vector<int> found;
    const auto consider = [&](int row) {
        const int record = m_list->recordAt(row);
        const SearchableCatch &candidate = m_words.isEmpty() ? m_catches[std::size_t(record)] : searchable(record);
        if (matches(candidate, m_filter, m_words))
            found.push_back(row);
    };
    if (narrowing) {
        for (const int row : m_found)
            consider(row);
    } else {
        found.reserve(std::size_t(m_list->rowCount()));
        for (int row = 0; row < m_list->rowCount(); ++row)
            consider(row);
    }
    beginResetModel();
    m_found = std::move(found);
    endResetModel();
}

void FoundCatchesModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    m_list->sort(column, order);
    refilter(false);
}

int FoundCatchesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_found.size());
}

int FoundCatchesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list->columnCount();
}

QVariant FoundCatchesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    return m_list->data(m_list->index(m_found[std::size_t(index.row())], index.column()), role);
}

QVariant FoundCatchesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list->headerData(section, orientation, role);
}

QString FoundCatchesModel::catchIdAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_list->cellText(m_found[std::size_t(row)], CatchListModel::ID);
}

int FoundCatchesModel::rowOf(const QString &catchId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (catchIdAt(row) == catchId)
            return row;
    }
    return -1;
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
    for (const int row : m_found) {
        const SearchableCatch &found = m_catches[std::size_t(m_list->recordAt(row))];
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
