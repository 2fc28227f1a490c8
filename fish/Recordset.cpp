/*
 * Copies a statement's rows into memory and converts cells on demand. readUpTo fills the set: it
 * notes column names and kinds, then appends cells row by row, with texts going to storeText.
 * Afterwards cell finds a cell by row and column, and the accessors check its type before touching
 * the number, real or text reference, which share storage. Only value lets the declared column
 * kind decide its result. The walk with MoveNext and Fields keeps a position and an open flag that
 * direct access does not use.
 */
#include "Recordset.h"

#include "SqliteStatement.h"
#include "StoredDate.h"

#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// DATETIME is tested first because it also begins with DATE. A column computed by an expression
// has no declared type and becomes Plain.
Recordset::ColumnKind kindOfDeclaredType(const char *declared)
{
    const QByteArray type = QByteArray(declared == nullptr ? "" : declared).toUpper();
    if (type.startsWith("DATETIME"))
        return Recordset::ColumnKind::DateTime;
    if (type.startsWith("DATE"))
        return Recordset::ColumnKind::Date;
    return Recordset::ColumnKind::Plain;
}

} // namespace

bool Recordset::readAll(SqliteStatement &statement, int *errorCode)
{
    return readUpTo(statement, std::numeric_limits<int>::max(), errorCode);
}

// Fills a new set once: a second call would append the columns again and upset the index
// arithmetic in cell. When a step fails, the rows read before it stay.
bool Recordset::readUpTo(SqliteStatement &rows, int maxRows, int *errorCode)
{
    // Cells are read straight from SQLite: this loop is the whole cost of a lifetime's list.
    sqlite3_stmt *statement = rows.handle();
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        m_columns << QString::fromUtf8(sqlite3_column_name(statement, column));
        m_kinds.push_back(kindOfDeclaredType(sqlite3_column_decltype(statement, column)));
    }

    int rc = SQLITE_ROW;
    // The limit is tested before stepping, so no row is fetched and then lost, and rc is still
    // SQLITE_ROW when the limit ends the loop.
    while (m_rowCount < maxRows && (rc = rows.step()) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            Cell &cell = appendCell();
            cell.size = 0;
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL:
                cell.type = CellType::Null;
                break;
            case SQLITE_INTEGER:
                cell.type = CellType::Integer;
                cell.number = sqlite3_column_int64(statement, column);
                break;
            case SQLITE_FLOAT:
                cell.type = CellType::Real;
                cell.real = sqlite3_column_double(statement, column);
                break;
            default: {
                // Blobs come here too. The text call must precede the byte count, which then gives
                // the UTF-8 length.
                const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                cell.type = CellType::Text;
                cell.size = sqlite3_column_bytes(statement, column);
                cell.textRef = storeText(bytes, cell.size);
                break;
            }
            }
        }
        ++m_rowCount;
    }
    *errorCode = rc;
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void Recordset::MoveFirst()
{
    m_position = 0;
}
void Recordset::MoveNext()
{
    if (m_position < m_rowCount)
        ++m_position;
}
bool Recordset::Eof() const
{
    return m_rowCount == 0 || m_position >= m_rowCount;
}
bool Recordset::Bof() const
{
    // True only for an empty set; the position plays no part.
    return m_rowCount == 0;
}
int Recordset::State() const
{
    return m_open ? 1 : 0;
}

bool Recordset::Close()
{
    if (!m_open)
        return false;
    // Only a flag changes: Fields then returns nothing, while value, text and the other direct
    // accessors still work.
    m_open = false;
    return true;
}

QVariant Recordset::Fields(const QString &name) const
{
    const int column = columnIndex(name);
    if (!m_open || column < 0 || Eof())
        return {};
    return value(m_position, column);
}

int Recordset::columnIndex(const QString &name) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

Recordset::Cell &Recordset::appendCell()
{
    if (m_cellCount % cellsPerBlock == 0)
        m_cellBlocks.push_back(std::make_unique_for_overwrite<Cell[]>(cellsPerBlock));
    return m_cellBlocks.back()[m_cellCount++ % cellsPerBlock];
}

qint64 Recordset::storeText(const char *bytes, qint32 size)
{
    // A text does not span two blocks. One longer than the usual block size gets a block of
    // exactly its own length, and the next non-empty text opens another.
    if (m_textBlocks.empty() || m_textBlocks.back().capacity - m_textBlocks.back().used < size) {
        const qsizetype capacity = std::max<qsizetype>(textBlockSize, size);
        m_textBlocks.push_back({ std::make_unique_for_overwrite<char[]>(std::size_t(capacity)), capacity, 0 });
    }
    TextBlock &block = m_textBlocks.back();
    // An empty cell can come with a null pointer, which memcpy must not be given.
    if (size > 0)
        std::memcpy(block.bytes.get() + block.used, bytes, std::size_t(size));
    // Offset 10 in the second block gives 1 << 32 | 10, that is 4294967306.
    const qint64 ref = (qint64(m_textBlocks.size() - 1) << 32) | qint64(block.used);
    block.used += size;
    return ref;
}

const Recordset::Cell &Recordset::cell(int row, int column) const
{
    // Cells lie row after row: row 2, column 3 of 10 columns is cell 23. The assertion is gone in
    // release builds, so callers must pass a valid position.
    const std::size_t index = std::size_t(row) * std::size_t(m_columns.size()) + std::size_t(column);
    Q_ASSERT(index < m_cellCount);
    return m_cellBlocks[index / cellsPerBlock][index % cellsPerBlock];
}

const char *Recordset::textOf(const Cell &cell) const
{
    const TextBlock &block = m_textBlocks[std::size_t(cell.textRef >> 32)];
    return block.bytes.get() + (cell.textRef & 0xFFFFFFFF);
}

bool Recordset::isNull(int row, int column) const
{
    return cell(row, column).type == CellType::Null;
}

QVariant Recordset::value(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Null:
        return {};
    case CellType::Integer:
        return QVariant::fromValue(c.number);
    case CellType::Real:
        return c.real;
    case CellType::Text:
        break;
    }
    // Numbers have returned by now, so only text is read as a date. A Date cell at midnight gives
    // a QDate; another time of day keeps the whole QDateTime.
    switch (columnKind(column)) {
    case ColumnKind::Date: {
        const QDateTime moment = dateTime(row, column);
        return moment.time() == QTime(0, 0) ? QVariant(moment.date()) : QVariant(moment);
    }
    case ColumnKind::DateTime:
        return dateTime(row, column);
    case ColumnKind::Plain:
        break;
    }
    return text(row, column);
}

QString Recordset::text(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Null:
        return {};
    case CellType::Integer:
        return QString::number(c.number);
    case CellType::Real:
        // Six significant digits, the default of QString::number: 1234567.5 gives 1.23457e+06,
        // where utf8 gives 1234567.5.
        return QString::number(c.real);
    case CellType::Text:
        break;
    }
    return QString::fromUtf8(textOf(c), c.size);
}

QByteArray Recordset::utf8(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Null:
        return {};
    case CellType::Integer:
        return QByteArray::number(c.number);
    case CellType::Real:
        return QByteArray::number(c.real, 'g', QLocale::FloatingPointShortest);
    case CellType::Text:
        break;
    }
    return QByteArray(textOf(c), c.size);
}

// A real loses its fraction (2.9 gives 2). A null, or text that is not a whole number, gives 0, so
// isNull is needed to tell a null from a stored 0.
qint64 Recordset::integer(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.type) {
    case CellType::Integer:
        return c.number;
    case CellType::Real:
        return qint64(c.real);
    case CellType::Text:
        return text(row, column).toLongLong();
    case CellType::Null:
        break;
    }
    return 0;
}

bool Recordset::holdsInteger(int row, int column) const
{
    return cell(row, column).type == CellType::Integer;
}

bool Recordset::holdsText(int row, int column) const
{
    return cell(row, column).type == CellType::Text;
}

QByteArrayView Recordset::textBytes(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.type == CellType::Text ? QByteArrayView(textOf(c), c.size) : QByteArrayView();
}

QDate Recordset::date(int row, int column) const
{
    return dateTime(row, column).date();
}

QDateTime Recordset::dateTime(int row, int column) const
{
    // Stored dates and times are wall-clock values: read as UTC they never fall into a daylight
    // saving gap, where a local midnight may not exist.
    return readStoredDate(text(row, column));
}
