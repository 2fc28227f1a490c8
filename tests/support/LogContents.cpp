/*
 * Reads a log through a read-only connection and turns a table into text that tests can compare,
 * ending the test program if the file or table cannot be read.
 */
#include "LogContents.h"

#include "SqliteFile.h"
#include "SqliteStatement.h"

#include <QtTest>

#include <sqlite3.h>

QStringList tableCells(const QString &path, const QString &table)
{
    SqliteFile file;
    if (!file.openReadOnly(path).isEmpty())
        qFatal("cannot open %s", qPrintable(path));
    // Ordering by rowid gives the rows a fixed order, so two dumps can be compared line by line.
    const QByteArray sql = "SELECT * FROM " + table.toUtf8() + " ORDER BY rowid";
    SqliteStatement every(file.handle(), sql);
    if (every.result() != SQLITE_OK)
        qFatal("cannot read %s: %s", qPrintable(table), qPrintable(file.lastProblem()));
    sqlite3_stmt *statement = every.handle();
    QStringList rows;
    while (every.step() == SQLITE_ROW) {
        QStringList cells;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The stored type is written before each value, so the integer 1 (int:1) and the text
            // '1' (text:31) stay different.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL:
                cells << QStringLiteral("null");
                break;
            case SQLITE_INTEGER:
                cells << QStringLiteral("int:%1").arg(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_FLOAT:
                // Seventeen significant digits tell any two doubles apart; 0.1 comes out as
                // 0.10000000000000001.
                cells << QStringLiteral("real:%1").arg(sqlite3_column_double(statement, column), 0, 'g', 17);
                break;
            default: {
                const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                    sqlite3_column_bytes(statement, column));
                // Hex keeps every byte visible, and a | inside a value becomes 7c, so it cannot be
                // taken for the separator between cells.
                cells << (sqlite3_column_type(statement, column) == SQLITE_TEXT ? QStringLiteral("text:")
                                                                                : QStringLiteral("blob:"))
                        + QString::fromLatin1(bytes.toHex());
            }
            }
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

int schemaVersionOf(const QString &path)
{
    SqliteFile file;
    if (!file.openReadOnly(path).isEmpty())
        qFatal("cannot open %s", qPrintable(path));
    return file.firstValue("PRAGMA user_version").toInt();
}
