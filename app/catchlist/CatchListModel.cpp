#include "CatchListModel.h"

#include "ShellHooks.h"
#include "UnitChoice.h"

#include "CatchFields.h"
#include "CatchId.h"
#include "Measures.h"
#include "StoredDate.h"
#include "TextFolding.h"
#include "Weight.h"

#include "Fishbait.h"
#include "Recordset.h"
#include "UserFormats.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>

struct CatchListModel::Source {
    std::unique_ptr<Recordset> rows;
    std::array<int, columns> column {}; // the row set's column for each list column, -1 if absent
    std::vector<qint64> rowIds; // each row's record number in the file, the order rows come in
    int first = 0; // the first record number it holds
};

namespace {

// The field each column shows.
const std::array<CatchField, CatchListModel::columns> columnFields = {
    CatchField::CatchId,
    CatchField::WaterType,
    CatchField::Location,
    CatchField::CaughtDate,
    CatchField::CatchType,
    CatchField::Pounds,
    CatchField::Ounces,
    CatchField::Species,
    CatchField::TimeOfDay,
    CatchField::Rod,
    CatchField::Reel,
    CatchField::Bait,
    CatchField::Boat,
    CatchField::Weather,
    CatchField::Wind,
    CatchField::AirTemperature,
    CatchField::WaterTemperature,
    CatchField::Depth,
    CatchField::Quantity,
    CatchField::Notes,
};

const CatchFieldInfo &columnField(int column)
{
    return fieldInfo(columnFields.at(std::size_t(column)));
}

bool isNumberColumn(int column)
{
    return columnField(column).kind == FieldKind::Number;
}

constexpr qint64 lowest = std::numeric_limits<qint64>::min();

// A stored date's moment as one number; unreadable dates come first.
qint64 momentKey(const QString &text)
{
    const std::optional<StoredMoment> moment = readStoredMoment(text);
    return moment ? moment->sortKey() : lowest;
}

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

MetricMeasuresOfCatches logMeasures()
{
    return MetricMeasuresOfCatches(Fishbait().conDataBase());
}

} // namespace

CatchListModel::CatchListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_units(chosenUnits())
{
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, [this] { useUnits(chosenUnits()); });
}

CatchListModel::~CatchListModel() = default;

void CatchListModel::clear()
{
    beginResetModel();
    m_sources.clear();
    m_order.clear();
    m_inFileOrder = true;
    for (auto &keys : m_keys)
        keys.clear();
    m_typed.clear();
    endResetModel();
}

void CatchListModel::appendRows(std::unique_ptr<Recordset> rows)
{
    if (!rows || rows->rowCount() == 0)
        return;
    // Read once with the list, so a change of units shows them without reading the log again.
    m_typed = logMeasures().everyCatch().value_or(QHash<QString, MetricValues>());
    const int count = rows->rowCount();
    const int firstRow = rowCount();
    beginInsertRows(QModelIndex(), firstRow, firstRow + count - 1);
    const int firstRecord = addSource(std::move(rows));
    m_order.resize(m_order.size() + std::size_t(count));
    std::iota(m_order.end() - count, m_order.end(), firstRecord);
    endInsertRows();
}

int CatchListModel::addSource(std::unique_ptr<Recordset> rows)
{
    Source source;
    source.first = recordCount();
    for (int column = 0; column < columns; ++column)
        source.column.at(std::size_t(column)) = rows->columnIndex(QLatin1String(columnField(column).storedName));
    const int rowIdColumn = rows->columnIndex(QStringLiteral("ID"));
    source.rowIds.resize(std::size_t(rows->rowCount()));
    for (int row = 0; rowIdColumn >= 0 && row < rows->rowCount(); ++row)
        source.rowIds[std::size_t(row)] = rows->integer(row, rowIdColumn);
    source.rows = std::move(rows);
    m_sources.push_back(std::move(source));
    for (auto &keys : m_keys)
        keys.clear();
    return m_sources.back().first;
}

int CatchListModel::recordCount() const
{
    return m_sources.empty() ? 0 : m_sources.back().first + m_sources.back().rows->rowCount();
}

qint64 CatchListModel::rowId(int record) const
{
    auto source = std::upper_bound(
        m_sources.begin(), m_sources.end(), record, [](int value, const Source &s) { return value < s.first; });
    if (source == m_sources.begin())
        return 0;
    --source;
    return source->rowIds[std::size_t(record - source->first)];
}

bool CatchListModel::listsWhatIsCounted(const Recordset &counted) const
{
    if (counted.Eof())
        return false;
    qint64 last = 0;
    if (m_inFileOrder && !m_order.empty())
        last = rowId(m_order.back());
    else
        for (const int record : m_order)
            last = std::max(last, rowId(record));
    return counted.Fields(QStringLiteral("Catches")).toLongLong() == rowCount()
        && counted.Fields(QStringLiteral("LastID")).toLongLong() == last;
}

void CatchListModel::takeIn(const QString &catchId, std::unique_ptr<Recordset> stored)
{
    const std::optional<MetricValues> typed
        = stored != nullptr && stored->rowCount() > 0 ? logMeasures().ofCatch(catchId) : std::nullopt;
    beginResetModel();
    if (typed && !typed->isEmpty())
        m_typed.insert(catchId, *typed);
    else
        m_typed.remove(catchId);
    // As a refill would list them: in the order the file holds the catches, however sorted before.
    if (!m_inFileOrder)
        std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) { return rowId(a) < rowId(b); });
    m_inFileOrder = true;
    const auto listed
        = std::find_if(m_order.begin(), m_order.end(), [&](int record) { return recordText(record, ID) == catchId; });
    if (listed != m_order.end())
        m_order.erase(listed);
    if (stored != nullptr && stored->rowCount() > 0) {
        const int count = stored->rowCount();
        const int first = addSource(std::move(stored));
        for (int record = first; record < first + count; ++record) {
            const qint64 id = rowId(record);
            const auto at = std::lower_bound(m_order.begin(), m_order.end(), id,
                [this](int listedRecord, qint64 value) { return rowId(listedRecord) < value; });
            m_order.insert(at, record);
        }
    }
    for (auto &keys : m_keys)
        keys.clear();
    endResetModel();
}

CatchListModel::Cell CatchListModel::cell(int record, int column) const
{
    // Nearly always one row set; a refill that appends adds another.
    auto source = std::upper_bound(
        m_sources.begin(), m_sources.end(), record, [](int value, const Source &s) { return value < s.first; });
    if (source == m_sources.begin())
        return {};
    --source;
    const int rowSetColumn = source->column.at(std::size_t(column));
    if (rowSetColumn < 0)
        return {};
    return { source->rows.get(), record - source->first, rowSetColumn };
}

QString CatchListModel::recordText(int record, int column) const
{
    const Cell c = cell(record, column);
    if (c.rows == nullptr || c.rows->isNull(c.row, c.column))
        return {};
    if (column == Date) {
        const QDateTime moment = c.rows->dateTime(c.row, c.column);
        return moment.isValid() ? UserFormats::dateTimeText(moment) : c.rows->text(c.row, c.column);
    }
    return c.rows->text(c.row, c.column);
}

QString CatchListModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return {};
    return recordText(m_order.at(std::size_t(row)), column);
}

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
    const Cell c = cell(record, column);
    if (c.rows == nullptr || c.rows->isNull(c.row, c.column))
        return std::nullopt;
    return c.rows->integer(c.row, c.column);
}

ImperialValues CatchListModel::storedValues(int record) const
{
    const std::optional<qint64> pounds = storedNumber(record, Pounds);
    const std::optional<qint64> ounces = storedNumber(record, Ounces);
    return { storedOunces(pounds, ounces), storedNumber(record, OSTemp), storedNumber(record, WaterTemp),
        storedNumber(record, Depth) };
}

std::optional<qint64> CatchListModel::metricValue(int record, int column) const
{
    const ImperialValues stored = storedValues(record);
    // Only while the record holds its image: another record of the same catch ID may not.
    const MetricValues typed
        = m_typed.isEmpty() ? MetricValues {} : agreeingWith(m_typed.value(recordText(record, ID)), stored);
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

void CatchListModel::useUnits(const MeasureUnits &units)
{
    if (units == m_units)
        return;
    m_units = units;
    for (int column = 0; column < columns; ++column) {
        if (measureOfColumn(column))
            m_keys.at(std::size_t(column)).clear();
    }
    // In one step: the headings, then every cell.
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1), { Qt::DisplayRole, Qt::AccessibleTextRole });
}

QDate CatchListModel::caughtDay(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Cell c = cell(m_order.at(std::size_t(row)), Date);
    if (c.rows == nullptr || c.rows->isNull(c.row, c.column))
        return {};
    const std::optional<StoredMoment> moment = readStoredMoment(c.rows->text(c.row, c.column));
    return moment ? moment->date() : QDate();
}

QDateTime CatchListModel::caughtDate(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Cell c = cell(m_order.at(std::size_t(row)), Date);
    if (c.rows == nullptr || c.rows->isNull(c.row, c.column))
        return {};
    return c.rows->dateTime(c.row, c.column);
}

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

std::vector<qint64> CatchListModel::numberKeys(int column) const
{
    std::vector<qint64> keys(static_cast<std::size_t>(recordCount()), lowest);
    const bool metric = metricMeasureOf(column).has_value();
    for (int record = 0; record < int(keys.size()); ++record) {
        // In metric units by the value shown: two typed values of one imperial image differ.
        const std::optional<qint64> number = metric ? metricValue(record, column) : storedNumber(record, column);
        keys[std::size_t(record)] = number.value_or(lowest);
    }
    return keys;
}

std::vector<qint64> CatchListModel::dateKeys() const
{
    std::vector<qint64> keys(static_cast<std::size_t>(recordCount()), lowest);
    for (int record = 0; record < int(keys.size()); ++record) {
        const Cell c = cell(record, Date);
        if (c.rows != nullptr && !c.rows->isNull(c.row, c.column))
            keys[std::size_t(record)] = momentKey(c.rows->text(c.row, c.column));
    }
    return keys;
}

std::vector<qint64> CatchListModel::catchIdKeys() const
{
    // IDs the program made order by their number (C-9 before C-10); any other text follows them,
    // in text order.
    std::vector<qint64> keys(static_cast<std::size_t>(recordCount()), lowest);
    std::vector<std::pair<QString, int>> others;
    for (int record = 0; record < int(keys.size()); ++record) {
        const QString id = recordText(record, ID);
        const qint64 number = catchIdNumber(id);
        if (number >= 0)
            keys[std::size_t(record)] = number;
        else
            others.emplace_back(id, record);
    }
    if (!others.empty()) {
        QCollator collator(QLocale::system());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(others.begin(), others.end(),
            [&](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
        const qint64 afterNumbers = qint64(1) << 62;
        for (std::size_t rank = 0; rank < others.size(); ++rank)
            keys[std::size_t(others[rank].second)] = afterNumbers + qint64(rank);
    }
    return keys;
}

std::vector<qint64> CatchListModel::textRanks(int column) const
{
    // Collation is costly, and most text columns repeat a few values (96 species, 13 kinds of
    // weather): rank each distinct value once, then give every row its value's rank.
    QHash<QString, int> distinctIndex;
    distinctIndex.reserve(recordCount());
    QList<QString> distinct;
    std::vector<int> valueOf(static_cast<std::size_t>(recordCount()));
    for (int record = 0; record < int(valueOf.size()); ++record) {
        QString text = recordText(record, column);
        auto found = distinctIndex.constFind(text);
        if (found == distinctIndex.constEnd()) {
            found = distinctIndex.insert(text, int(distinct.size()));
            distinct.append(std::move(text));
        }
        valueOf[std::size_t(record)] = *found;
    }

    // A collation key per distinct value, made once: comparing keys is far cheaper than collating
    // the texts at every comparison of the sort.
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> collationKeys;
    collationKeys.reserve(std::size_t(distinct.size()));
    // Folded first: the keys of the C locale's collator keep case even where comparing would not.
    for (const QString &value : std::as_const(distinct))
        collationKeys.push_back(collator.sortKey(value.toCaseFolded()));
    std::vector<int> byCollation(std::size_t(distinct.size()));
    std::iota(byCollation.begin(), byCollation.end(), 0);
    std::sort(byCollation.begin(), byCollation.end(),
        [&](int a, int b) { return collationKeys[std::size_t(a)].compare(collationKeys[std::size_t(b)]) < 0; });
    // Values the collator holds equal ("Bass", "bass") share a rank, so their rows keep their order.
    std::vector<qint64> rankOf(byCollation.size());
    qint64 rank = 0;
    for (std::size_t i = 0; i < byCollation.size(); ++i) {
        if (i > 0
            && collationKeys[std::size_t(byCollation[i - 1])].compare(collationKeys[std::size_t(byCollation[i])]) != 0)
            ++rank;
        rankOf[std::size_t(byCollation[i])] = rank;
    }

    std::vector<qint64> keys(valueOf.size());
    for (std::size_t record = 0; record < keys.size(); ++record)
        keys[record] = rankOf[std::size_t(valueOf[record])];
    return keys;
}

const std::vector<qint64> &CatchListModel::sortKeys(int column)
{
    std::vector<qint64> &keys = m_keys.at(std::size_t(column));
    if (keys.size() == std::size_t(recordCount()) && !keys.empty())
        return keys;
    if (column == ID)
        keys = catchIdKeys();
    else if (column == Date)
        keys = dateKeys();
    else if (isNumberColumn(column))
        keys = numberKeys(column);
    else
        keys = textRanks(column);
    return keys;
}

void CatchListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns || m_order.empty())
        return;
    sortBy(sortKeys(column), order);
}

void CatchListModel::sortBy(const std::vector<qint64> &keys, Qt::SortOrder order)
{
    if (m_order.empty() || keys.size() != std::size_t(recordCount()))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    const std::vector<int> before = m_order;
    m_inFileOrder = false;
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_order.begin(), m_order.end(),
            [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    else
        std::stable_sort(m_order.begin(), m_order.end(),
            [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });

    // Selections and the current row follow their records.
    const QModelIndexList persistent = persistentIndexList();
    if (!persistent.isEmpty()) {
        std::vector<int> rowOf(static_cast<std::size_t>(recordCount()));
        for (std::size_t row = 0; row < m_order.size(); ++row)
            rowOf[std::size_t(m_order[row])] = int(row);
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (const QModelIndex &index : persistent)
            moved.append(this->index(rowOf[std::size_t(before[std::size_t(index.row())])], index.column()));
        changePersistentIndexList(persistent, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
