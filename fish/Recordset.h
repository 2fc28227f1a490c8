#pragma once

#include "FishExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class SqliteStatement;

// The rows of one SELECT, detached from the database and read-only. Cells are kept compactly
// (numbers inline, texts as UTF-8 in one buffer) so a lifetime of catches stays small; a QString is
// made only for the cells someone reads.
class FISH_EXPORT Recordset
{
public:
    enum class ColumnKind { Plain, Date, DateTime };

    Recordset() = default;
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Steps the statement to its end. Returns false (with SQLite's code) when a step fails.
    bool readAll(SqliteStatement &statement, int *errorCode);
    // The same, stopping after `maxRows` rows; the code is then SQLITE_ROW: more may follow.
    bool readUpTo(SqliteStatement &statement, int maxRows, int *errorCode);

    // The walk the callers rely on. (EOF itself is a C macro, hence the spelling.)
    void MoveFirst();
    void MoveNext();
    bool Eof() const;
    bool Bof() const;
    int State() const; // 1 open, 0 closed
    bool Close(); // false when it was closed already
    QVariant Fields(const QString &name) const;

    // Direct access by row and column, for lists and reports.
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return int(m_columns.size()); }
    QStringList columnNames() const { return m_columns; }
    int columnIndex(const QString &name) const;
    ColumnKind columnKind(int column) const { return m_kinds.at(std::size_t(column)); }
    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    // A cell as a file would write it: UTF-8 text (or a picture's bytes) as stored, a whole number in digits, a real
    // with every digit it needs to read back the same; empty for a missing value.
    QByteArray utf8(int row, int column) const;
    qint64 integer(int row, int column) const;
    // What a cell holds as SQLite stored it, for a reader that keeps cells in its own form: a whole
    // number, or a text whose UTF-8 bytes textBytes shows where they are kept, for as long as the row
    // set lives.
    bool holdsInteger(int row, int column) const;
    bool holdsText(int row, int column) const;
    QByteArrayView textBytes(int row, int column) const;
    QDate date(int row, int column) const;
    // A stored date or date and time as written, in UTC so that no time zone can shift or void it;
    // invalid when the cell holds neither.
    QDateTime dateTime(int row, int column) const;

private:
    enum class CellType : quint8 { Null, Integer, Real, Text };
    struct Cell {
        union {
            qint64 number;
            double real;
            qint64 textRef; // text block in the high half, offset in the low half
        };
        qint32 size;
        CellType type;
    };
    struct TextBlock {
        std::unique_ptr<char[]> bytes;
        qsizetype capacity = 0;
        qsizetype used = 0;
    };

    // Cells and texts live in fixed blocks that never move: growing one array would copy a
    // lifetime of catches over and over while they are read.
    static constexpr std::size_t cellsPerBlock = std::size_t(1) << 16;
    static constexpr qsizetype textBlockSize = qsizetype(1) << 20;

    Cell &appendCell();
    qint64 storeText(const char *bytes, qint32 size);
    const Cell &cell(int row, int column) const;
    const char *textOf(const Cell &cell) const;

    QStringList m_columns;
    std::vector<ColumnKind> m_kinds;
    std::vector<std::unique_ptr<Cell[]>> m_cellBlocks;
    std::size_t m_cellCount = 0;
    std::vector<TextBlock> m_textBlocks;
    int m_rowCount = 0;
    int m_position = 0;
    bool m_open = true;
};
