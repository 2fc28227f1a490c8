/*
 * Shows a filtered and sorted view of the catches held by a CatchListModel. A row here is an entry
 * of m_found, which gives a row of the list; the list's recordAt turns that into a record number,
 * which indexes m_catches. Changes of the catalogue arrive in followCatalogue, which folds new
 * records, sorts the list and then refilters, in that order. As m_found holds row numbers of the
 * list, whatever reorders the list has to be followed by a refilter. The list answers for its own
 * columns, m_catches for the detail columns.
 */
#include "FoundCatchesModel.h"

#include "DetailColumns.h"

#include "CatchListModel.h"

#include "CatchDetails.h"
#include "Recordset.h"

#include <QCollator>
#include <QFont>

#include <limits>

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
    // From "big wal" to "wall big" narrows, as "wal" is inside "wall"; from "wall" to "wal" does
    // not. With no old words the loop is skipped, so the first word typed narrows what the other
    // filters found.
    for (const QString &old : wordsBefore) {
        if (std::none_of(wordsAfter.begin(), wordsAfter.end(), [&](const QString &word) { return word.contains(old); }))
            return false;
    }
    return true;
}

} // namespace

FoundCatchesModel::FoundCatchesModel(QObject *parent)
    : FoundCatchesModel(std::make_shared<CatchCatalogue>(), parent)
{
}

FoundCatchesModel::FoundCatchesModel(std::shared_ptr<CatchCatalogue> catalogue, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(new CatchListModel(std::move(catalogue), this))
{
    // After the list, which follows first.
    connect(&m_list->catalogue(), &CatchCatalogue::changed, this, &FoundCatchesModel::followCatalogue);
    // m_catches keeps its entries and their folded words here; only the added facts are read
    // again. They can change both the order under a detail column and what the filter finds.
    connect(&m_list->catalogue(), &CatchCatalogue::detailsChanged, this, [this] {
        takeUpEveryCatchsFacts();
        sortAgain();
        refilter(false);
    });
    // A shared catalogue may hold catches already, and those have to be listed without waiting for
    // a signal.
    followCatalogue(QString());
    // The list redraws itself in other units; its columns here redraw with it.
    connect(m_list, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    // The list's rows do not match the rows here, so all rows are reported rather than the range
    // the list names, up to the last of the list's own columns.
    connect(m_list, &QAbstractItemModel::dataChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, CatchListModel::columns - 1));
    });
}

FoundCatchesModel::~FoundCatchesModel() = default;

void FoundCatchesModel::load(std::unique_ptr<Recordset> rows)
{
    m_list->clear();
    m_list->appendRows(std::move(rows));
}

void FoundCatchesModel::takeIn(const QString &catchId, std::unique_ptr<Recordset> stored)
{
    m_list->takeIn(catchId, std::move(stored));
}

void FoundCatchesModel::followCatalogue(const QString &catchId)
{
    // Read whole again: its records are numbered anew.
    if (catchId.isEmpty())
        m_catches.clear();
    // An emptied m_catches makes every listed record count as new; otherwise just those beyond its
    // old size are folded.
    foldNewRecords();
    // A spot lends its position to other catches, so one catch taken in can change the facts of
    // many.
    if (!catchId.isEmpty() && m_list->catalogue().spotsMoved())
        takeUpEveryCatchsFacts();
    sortAgain();
    refilter(false);
}

void FoundCatchesModel::sortAgain()
{
    // The list goes back to the file's order after a change; the sort is stable, so sorting that
    // order again lists the catches as a fresh sort of the changed log would.
    if (isDetailColumn(m_sortColumn))
        sortByDetail(m_sortColumn, m_sortOrder);
    else if (m_sortColumn >= 0)
        m_list->sort(m_sortColumn, m_sortOrder);
}

void FoundCatchesModel::sortByDetail(int column, Qt::SortOrder order)
{
    // A blank cell follows every value, whichever way the list is sorted.
    const qint64 blank
        = order == Qt::AscendingOrder ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    // Keys are indexed by record number, not by row; a record that no row lists keeps the blank
    // key.
    std::vector<qint64> keys(m_catches.size(), blank);
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const std::size_t record = std::size_t(m_list->recordAt(row));
        keys[record] = detailKey(m_catches[record], column).value_or(blank);
    }
    m_list->sortBy(keys, order);
}

void FoundCatchesModel::foldNewRecords()
{
    // With 500 records folded and 501 now held, only record 500 is folded. Entries of records that
    // no row lists any more remain, so that an index into m_catches is still the record number.
    const std::size_t folded = m_catches.size();
    m_catches.resize(std::size_t(m_list->recordCount()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const int record = m_list->recordAt(row);
        if (std::size_t(record) >= folded) {
            SearchableCatch &found = m_catches[std::size_t(record)];
            found = searchableCatch(*m_list, row);
            takeUpAddedFacts(found, record);
        }
    }
}

void FoundCatchesModel::takeUpAddedFacts(SearchableCatch &found, int record) const
{
    const CatchCatalogue &catalogue = m_list->catalogue();
    found.hasPhotos = catalogue.hasPhotos(record);
    // Dropped first, so a catch whose details were removed does not go on showing them.
    found.details.reset();
    if (catalogue.anyDetails()) {
        ShownDetails shown = catalogue.shownDetails(record);
        if (!shown.details.isEmpty() || shown.spot)
            found.details = std::make_shared<const ShownDetails>(std::move(shown));
    }
}

void FoundCatchesModel::takeUpEveryCatchsFacts()
{
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const int record = m_list->recordAt(row);
        takeUpAddedFacts(m_catches[std::size_t(record)], record);
    }
}

void FoundCatchesModel::setLengthUnit(LengthUnit unit)
{
    if (unit == m_lengthUnit)
        return;
    m_lengthUnit = unit;
    // The details hold lengths in millimetres whatever the unit shown, so order and filter stand
    // and redrawing this one column is enough.
    if (rowCount() > 0)
        emit dataChanged(index(0, LengthColumn), index(rowCount() - 1, LengthColumn), { Qt::DisplayRole });
}

bool FoundCatchesModel::foldAhead(int count)
{
    return m_list->catalogue().foldAhead(searchedColumns(), count);
}

void FoundCatchesModel::setFilter(const FindFilter &filter)
{
    const QStringList words = searchWords(filter.words);
    // Compared before m_filter and m_words are replaced, and while m_found still holds the old
    // filter's rows.
    const bool narrowing = narrows(m_filter, m_words, filter, words);
    m_filter = filter;
    m_words = words;
    refilter(narrowing);
}

void FoundCatchesModel::refilter(bool narrowing)
{
    std::vector<int> found;
    const CatchMatcher matcher(m_list->catalogue(), m_filter, m_words);
    const auto consider = [&](int row) {
        const int record = m_list->recordAt(row);
        if (matcher.matches(m_catches[std::size_t(record)], record))
            found.push_back(row);
    };
    // Narrowing walks m_found, which is right only while the list keeps its order and records;
    // after a sort or a change of the log the callers pass false. Both ways go upwards through the
    // rows, so the found catches keep the list's order.
    if (narrowing) {
        for (const int row : m_found)
            consider(row);
    } else {
        found.reserve(std::size_t(m_list->rowCount()));
        for (int row = 0; row < m_list->rowCount(); ++row)
            consider(row);
    }
    // The search is finished before the reset begins, so a view sees no half-built result. The
    // reset also clears the view's current row and selection.
    beginResetModel();
    m_found = std::move(found);
    endResetModel();
}

void FoundCatchesModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    if (isDetailColumn(column))
        sortByDetail(column, order);
    else
        m_list->sort(column, order);
    // The row numbers in m_found belong to the order before the sort.
    refilter(false);
}

int FoundCatchesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_found.size());
}

int FoundCatchesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnsWithDetails;
}

QVariant FoundCatchesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Row 3 here may be row 17 of the list and record 42: the list's cells go by the second
    // number, m_catches by the third.
    const int row = m_found[std::size_t(index.row())];
    if (!isDetailColumn(index.column()))
        return m_list->data(m_list->index(row, index.column()), role);
    const SearchableCatch &found = m_catches[std::size_t(m_list->recordAt(row))];
    switch (role) {
    case Qt::DisplayRole:
        return detailText(found, index.column(), m_lengthUnit);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return showsSpot(found, index.column()) ? tr("Spot of %1").arg(m_list->cellText(row, CatchListModel::Location))
                                                : QVariant();
    case Qt::FontRole: {
        // A spot's position stands apart from the catches' own.
        if (!showsSpot(found, index.column()))
            return {};
        QFont spot;
        spot.setItalic(true);
        return spot;
    }
    default:
        return {};
    }
}

QVariant FoundCatchesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !isDetailColumn(section))
        return m_list->headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return detailHeader(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    default:
        return {};
    }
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
    // Ounces and grams are summed separately, not converted from each other at the end. A catch
    // with no length counts as 0 mm, so longestMm stays 0 when none has one.
    for (const int row : m_found) {
        const SearchableCatch &found = m_catches[std::size_t(m_list->recordAt(row))];
        summary.fish += found.quantity;
        summary.totalOunces += found.weightOunces;
        summary.heaviestOunces = std::max(summary.heaviestOunces, found.weightOunces);
        summary.totalGrams += found.weightGrams;
        summary.heaviestGrams = std::max(summary.heaviestGrams, found.weightGrams);
        summary.released += releasedFish(found);
        summary.longestMm = std::max(summary.longestMm, detailsOf(found).details.lengthMm.value_or(0));
    }
    summary.weightUnit = m_list->units().weight;
    summary.lengthUnit = m_lengthUnit;
    return summary;
}

QStringList FoundCatchesModel::locations() const
{
    // Each distinct stored location once, from those still listed.
    const TextColumn &locations = m_list->catalogue().texts(CatchListModel::Location);
    // The column can still hold the codes of catches since changed or removed; marking the codes
    // of the rows listed leaves those out.
    std::vector<bool> listed(locations.codeCount());
    for (int row = 0; row < m_list->rowCount(); ++row)
        listed[locations.code(std::size_t(m_list->recordAt(row)))] = true;
    QSet<QString> distinct;
    for (quint32 code = 1; code < locations.codeCount(); ++code) {
        const QString location = listed[code] ? locations.textOf(code) : QString();
        if (!location.isEmpty())
            distinct.insert(location);
    }
    QStringList sorted(distinct.begin(), distinct.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), collator);
    return sorted;
}
