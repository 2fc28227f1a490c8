/*
 * Puts a catch row into tblMain without going through the window, so a test can start from known
 * contents. The defaults form a complete row, and a caller overrides just the columns it cares
 * about. Values travel as raw SQL, so text that may contain an apostrophe goes through the quoting
 * helper first.
 */
#pragma once

#include "TestProgramFolder.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Stored catches for the catch window's tests, written straight into the test database.
namespace CatchFixtures {

// A complete catch; `values` replaces columns by name with SQL literals ("'Bass Lake'", "NULL", "12").
inline void insertCatch(const TestProgramFolder &folder, int id, const QMap<QString, QString> &values = {})
{
    QMap<QString, QString> row = {
        { QStringLiteral("ID"), QString::number(id) },
        { QStringLiteral("CatchID"), QStringLiteral("'C-%1'").arg(id) },
        { QStringLiteral("WaterType"), QStringLiteral("'Freshwater'") },
        { QStringLiteral("Location"), QStringLiteral("'Mill Pond'") },
        { QStringLiteral("CatchType"), QStringLiteral("'Single Fish'") },
        { QStringLiteral("Species"), QStringLiteral("'Bluegill'") },
        { QStringLiteral("Pounds"), QStringLiteral("1") },
        { QStringLiteral("Ounces"), QStringLiteral("4") },
        { QStringLiteral("CaughtDate"), QStringLiteral("'2007-05-12'") },
        { QStringLiteral("TimeOfDay"), QStringLiteral("'Morning'") },
        { QStringLiteral("Rod"), QStringLiteral("'Ultralight'") },
        { QStringLiteral("Reel"), QStringLiteral("'Spinning'") },
        { QStringLiteral("Bait"), QStringLiteral("'Cricket'") },
        { QStringLiteral("Boat"), QStringLiteral("''") },
        { QStringLiteral("Weather"), QStringLiteral("'Clear - Warm'") },
        { QStringLiteral("Wind"), QStringLiteral("'North'") },
        { QStringLiteral("OSTemp"), QStringLiteral("78") },
        { QStringLiteral("WaterTemp"), QStringLiteral("71") },
        { QStringLiteral("Depth"), QStringLiteral("6") },
        { QStringLiteral("Qty"), QStringLiteral("1") },
        { QStringLiteral("Notes"), QStringLiteral("'Near the dam'") },
    };
    // A key among the defaults is overwritten; any other key becomes a further column of the
    // statement, so it must exist in tblMain.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        row[value.key()] = value.value();
    // QMap sorts by key, and keys() and values() come out in that same order, so each column name
    // lines up with its own value.
    folder.exec(QStringLiteral("INSERT INTO tblMain (%1) VALUES (%2);")
                    .arg(row.keys().join(QLatin1Char(',')), row.values().join(QLatin1Char(','))));
}

inline QString quoted(const QString &text)
{
    // SQL writes an apostrophe inside a literal as two: Miller's Pond becomes 'Miller''s Pond'.
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace CatchFixtures
