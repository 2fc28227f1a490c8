/*
 * Presents the catalogue's records as table rows through m_order, a permutation of record numbers:
 * a cell request goes from row to record, then to the catalogue for stored text, or to metricValue
 * for a measure in metric units. Catalogue changes arrive as two signals, the first opening a
 * model reset, the second reloading m_order and closing it. Sorting takes one key per record and
 * reorders m_order alone. A change of units leaves m_order as it is and has the headings and cells
 * shown anew.
 */
#include "CatchListModel.h"

#include "ShellHooks.h"
#include "UnitChoice.h"

#include "CatchFields.h"
#include "Measures.h"
#include "TextFolding.h"
#include "Weight.h"

#include "Fishbait.h"
#include "Recordset.h"
#include "UserFormats.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

const CatchFieldInfo &columnField(int column)
{
    return fieldInfo(CatchCatalogue::fieldOf(column));
}

// Sort key of a record without a metric value: such records come first in ascending order and last
// in descending order.
constexpr qint64 lowest = std::numeric_limits<qint64>::min();

// The measure of a column that holds one; the ounces belong to the weight.
std::optional<Measure> measureOfColumn(int column)
{
    switch (column) {
    case CatchListModel::Pounds:
    case CatchListModel::Ounces:
        return Measure::Weight;
    case CatchListModel::OSTemp:
    case CatchListModel::WaterTemp:
        return Measure::Temperature;
    case CatchListModel::Depth:
        return Measure::Depth;
    default:
        return std::nullopt;
    }
}

// The headings of the measures' columns in metric units; the ounces' column stands empty.
QString metricHeader(int column)
{
    switch (column) {
    case CatchListModel::Pounds:
        return CatchListModel::tr("Weight (kg)");
    case CatchListModel::OSTemp:
        return CatchListModel::tr("OS Temp (°C)");
    case CatchListModel::WaterTemp:
        return CatchListModel::tr("Water Temp (°C)");
    case CatchListModel::Depth:
        return CatchListModel::tr("Depth (m)");
    default:
        return {};
    }
}

} // namespace

CatchListModel::CatchListModel(QObject *parent)
    : CatchListModel(std::make_shared<CatchCatalogue>(), parent)
{
}

CatchListModel::CatchListModel(std::shared_ptr<CatchCatalogue> catalogue, QObject *parent)
    : QAbstractTableModel(parent)
    , m_catalogue(std::move(catalogue))
    , m_units(chosenUnits())
{
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, [this] { useUnits(chosenUnits()); });
    // The reset must open before the catalogue changes, while the old rows can still be read. The
    // flag keeps a second announcement from opening another reset before the first is closed,
    // since Qt expects begin and end in pairs.
    connect(m_catalogue.get(), &CatchCatalogue::aboutToChange, this, [this] {
        if (!m_resetting)
            beginResetModel();
        m_resetting = true;
    });
    connect(m_catalogue.get(), &CatchCatalogue::changed, this, &CatchListModel::followCatalogue);
    // A shared catalogue may already hold catches, so they are listed at once rather than at its
    // next change.
    m_order = m_catalogue->listed();
}

CatchListModel::~CatchListModel() = default;

// Closes the reset opened by aboutToChange, or runs a whole one when none is open. The user's sort
// is lost here, so a caller who wants it kept must sort again.
void CatchListModel::followCatalogue()
{
    // As a refill would list them: in the order the file holds the catches, however sorted before.
    if (!m_resetting)
        beginResetModel();
    m_order = m_catalogue->listed();
    // Cleared before endResetModel, whose signal may lead a listener to change the catalogue
    // again; that change then opens its own reset.
    m_resetting = false;
    endResetModel();
}

void CatchListModel::clear()
{
    m_catalogue->clear();
}

// Null or empty rows are dropped before they reach the catalogue, so they cause no reset.
void CatchListModel::appendRows(std::unique_ptr<Recordset> rows)
{
    if (rows && rows->rowCount() > 0)
        m_catalogue->append(*rows);
}

void CatchListModel::takeIn(const QString &catchId, std::unique_ptr<Recordset> stored)
{
    m_catalogue->takeIn(catchId, stored.get());
}

QString CatchListModel::recordText(int record, int column) const
{
    if (m_catalogue->isMissing(record, column))
        return {};
    // A stored date that gives no valid moment is shown as its stored text, so the user still sees
    // what the log holds.
    if (column == Date) {
        const QDateTime moment = m_catalogue->caughtDate(record);
        return moment.isValid() ? UserFormats::dateTimeText(moment) : m_catalogue->text(record, column);
    }
    return m_catalogue->text(record, column);
}

QString CatchListModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return {};
    return recordText(m_order.at(std::size_t(row)), column);
}

// In metric units the ounces' column counts as a weight but metricValue has no value for it, so
// its cells stay empty and the pounds' column carries the whole weight.
QString CatchListModel::shownText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return {};
    const int record = m_order.at(std::size_t(row));
    if (const std::optional<Measure> measure = metricMeasureOf(column)) {
        const std::optional<qint64> value = metricValue(record, column);
        return value ? metricNumber(*measure, *value) : QString();
    }
    const QString text = recordText(record, column);
    if (column == Notes)
        return oneLine(text);
    // The log's own names of water and catch types, species, weather and wind, shown in the
    // user's language; sorting and searching keep to the stored names.
    const bool storedName
        = column == WaterType || column == CatchType || column == Species || column == Weather || column == Wind;
    return storedName ? QCoreApplication::translate("CatchVocabularies", text.toUtf8().constData()) : text;
}

std::optional<Measure> CatchListModel::metricMeasureOf(int column) const
{
    const std::optional<Measure> measure = measureOfColumn(column);
    return measure && systemOf(m_units, *measure) == UnitSystem::Metric ? measure : std::nullopt;
}

std::optional<qint64> CatchListModel::storedNumber(int record, int column) const
{
    return m_catalogue->number(record, column);
}

// Gathers the record's measures in imperial units, pounds and ounces joined into one weight, in
// the form that agreeingWith and shownMetric compare and convert.
ImperialValues CatchListModel::storedValues(int record) const
{
    const std::optional<qint64> pounds = storedNumber(record, Pounds);
    const std::optional<qint64> ounces = storedNumber(record, Ounces);
    return { storedOunces(pounds, ounces), storedNumber(record, OSTemp), storedNumber(record, WaterTemp),
        storedNumber(record, Depth) };
}

// Passes shownMetric both the typed value and the stored one. The typed measures are looked up
// only if the catalogue has some, which spares a hash lookup per cell in a log without them.
std::optional<qint64> CatchListModel::metricValue(int record, int column) const
{
    const ImperialValues stored = storedValues(record);
    // Only while the record holds its image: another record of the same catch ID may not.
    const MetricValues typed
        = m_catalogue->anyTypedMeasures() ? agreeingWith(m_catalogue->typedMeasures(record), stored) : MetricValues {};
    switch (column) {
    case Pounds:
        return shownMetric(Measure::Weight, typed.weightGrams, stored.ounces);
    case OSTemp:
        return shownMetric(Measure::Temperature, typed.airTenthsC, stored.airFahrenheit);
    case WaterTemp:
        return shownMetric(Measure::Temperature, typed.waterTenthsC, stored.waterFahrenheit);
    case Depth:
        return shownMetric(Measure::Depth, typed.depthCm, stored.depthFeet);
    default:
        return std::nullopt;
    }
}

// Rows keep their places even if the list was sorted by a measure; the next sort uses keys for the
// new units.
void CatchListModel::useUnits(const MeasureUnits &units)
{
    if (units == m_units)
        return;
    m_units = units;
    // In one step: the headings, then every cell.
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // An empty list has no first or last cell to name, so dataChanged is left out. Alignment does
    // not depend on the units and is not among the roles.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1), { Qt::DisplayRole, Qt::AccessibleTextRole });
}

QDateTime CatchListModel::caughtDate(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_catalogue->caughtDate(m_order.at(std::size_t(row)));
}

// Zero under a valid parent, as Qt asks of a flat table: cells have no children.
int CatchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int CatchListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

Qt::Alignment CatchListModel::columnAlignment(int column)
{
    switch (column) {
    case Location:
    case Date:
    case Pounds:
    case Ounces:
    case Species:
    case OSTemp:
    case WaterTemp:
    case Depth:
    case Qty:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant CatchListModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of another model or out of range, so the calls below can rely on the row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(index.column()));
    case Qt::AccessibleTextRole:
        // A screen reader on a row's first cell hears the catch in short, not its ID alone.
        return index.column() == ID ? rowSummary(index.row()) : QVariant();
    default:
        return {};
    }
}

// Joins the parts that hold text; an empty species or date leaves no stray comma. Expects a row
// that exists, as data() has checked.
QString CatchListModel::rowSummary(int row) const
{
    QStringList parts { cellText(row, ID), cellText(row, Species) };
    const QString pounds = cellText(row, Pounds);
    const QString ounces = cellText(row, Ounces);
    if (metricMeasureOf(Pounds)) {
        const std::optional<qint64> grams = metricValue(m_order.at(std::size_t(row)), Pounds);
        if (grams)
            parts << metricText(Measure::Weight, *grams);
    } else if (!pounds.isEmpty() || !ounces.isEmpty()) {
        // An empty text converts to 0, so a catch with 7 pounds and no ounces stored is read as 7
        // lb 0 oz.
        parts << weightText(Weight { pounds.toInt(), ounces.toInt() });
    }
    parts << cellText(row, Date);
    parts.removeAll(QString());
    return parts.join(QLatin1String(", "));
}

QVariant CatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        if (metricMeasureOf(section))
            return metricHeader(section);
        return QCoreApplication::translate("CatchFields", columnField(section).listHeader);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(section));
    default:
        return {};
    }
}

// Indexed by record number, with an entry for unlisted records too, as sortBy requires. For the
// ounces' column each key is the lowest value, so sorting by it leaves the order unchanged.
std::vector<qint64> CatchListModel::metricKeys(int column) const
{
    // By the value shown: two values typed in metric units of one imperial image differ.
    std::vector<qint64> keys(static_cast<std::size_t>(recordCount()), lowest);
    for (int record = 0; record < int(keys.size()); ++record)
        keys[std::size_t(record)] = metricValue(record, column).value_or(lowest);
    return keys;
}

void CatchListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns || m_order.empty())
        return;
    // Metric columns need keys of their own because the catalogue's keys order the stored imperial
    // numbers.
    sortBy(metricMeasureOf(column) ? metricKeys(column) : m_catalogue->sortKeys(column), order);
}

// Keys are looked up by record, not by row: with m_order 0, 1, 2 and keys 30, 10, 20, ascending
// order gives 1, 2, 0. Keys of the wrong length are refused before a signal goes out, so views see
// no half-done layout change.
void CatchListModel::sortBy(const std::vector<qint64> &keys, Qt::SortOrder order)
{
    if (m_order.empty() || keys.size() != std::size_t(recordCount()))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Persistent indexes still name rows of the old order; this copy tells which record each of
    // them stood on.
    const std::vector<int> before = m_order;
    // Descending order has its own comparison instead of reversing the ascending result, which
    // would also reverse rows with equal keys.
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_order.begin(), m_order.end(),
            [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    else
        std::stable_sort(m_order.begin(), m_order.end(),
            [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });

    // Selections and the current row follow their records.
    const QModelIndexList persistent = persistentIndexList();
    if (!persistent.isEmpty()) {
        // The inverse of m_order, from record to new row. If the order went from 0, 1, 2 to 1, 2,
        // 0, an index on row 0 held record 0 and moves to row 2. Entries of unlisted records stay
        // 0 and are not read, as both orders hold the same records.
        std::vector<int> rowOf(static_cast<std::size_t>(recordCount()));
        for (std::size_t row = 0; row < m_order.size(); ++row)
            rowOf[std::size_t(m_order[row])] = int(row);
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (const QModelIndex &index : persistent)
            moved.append(this->index(rowOf[std::size_t(before[std::size_t(index.row())])], index.column()));
        // Has to happen between the two layout signals, so that views find their selection already
        // moved when layoutChanged arrives.
        changePersistentIndexList(persistent, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
