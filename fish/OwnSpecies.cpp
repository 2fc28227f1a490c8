/*
 * Keeps the list of added species names through m_log: names reads it in one query, while add and
 * remove each hand write a small function to run on the connection.
 */
#include "OwnSpecies.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

OwnSpecies::OwnSpecies(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

std::optional<QStringList> OwnSpecies::names()
{
    std::unique_ptr<Recordset> rows;
    if (!m_log.readLaterTable(QStringLiteral("tblOwnSpecies"),
            QStringLiteral("SELECT Name FROM tblOwnSpecies ORDER BY Name COLLATE NOCASE;"), {}, &rows))
        return std::nullopt;
    QStringList names;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        names << rows->text(row, 0);
    return names;
}

bool OwnSpecies::add(const QString &name, QString *problem)
{
    // The function holds name by reference, so it must run before write returns.
    return m_log.write(
        QStringLiteral("Add Species"),
        [&](DatabaseConnection &connection) {
            return connection.execute(
                QStringLiteral("INSERT OR IGNORE INTO tblOwnSpecies (Name) VALUES (?);"), { name });
        },
        problem);
}

bool OwnSpecies::remove(const QString &name, QString *problem)
{
    return m_log.write(
        QStringLiteral("Remove Species"),
        [&](DatabaseConnection &connection) {
            // A name that is not in the table deletes nothing, which SQLite does not treat as an
            // error.
            return connection.execute(QStringLiteral("DELETE FROM tblOwnSpecies WHERE Name = ?;"), { name });
        },
        problem);
}
