/*
 * Reads and writes the positions kept by location name in tblSpots, through the shared log access.
 * Reads tell a log that cannot be read from one with nothing in it, except for a single location,
 * where both give nothing. Positions pass through storedPosition before either way of writing
 * them.
 */
#include "Spots.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

Spots::Spots(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

std::optional<QList<Spot>> Spots::every()
{
    std::unique_ptr<Recordset> rows;
    if (!m_log.readLaterTable(QStringLiteral("tblSpots"),
            QStringLiteral("SELECT Location, Latitude, Longitude FROM tblSpots ORDER BY Location COLLATE NOCASE;"), {},
            &rows))
        return std::nullopt;
    QList<Spot> spots;
    // The read can succeed and still leave `rows` null; that gives an empty list, not a failure.
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        spots.append({ rows->text(row, 0), { rows->value(row, 1).toDouble(), rows->value(row, 2).toDouble() } });
    return spots;
}

std::optional<QList<LocationSpot>> Spots::locations()
{
    // Catch names and spot names are pooled, then grouped so that "Mill Pond" and "mill pond" give
    // one row, with MIN choosing the spelling. NOCASE folds ASCII letters only. The trim test also
    // drops NULL locations, and the left join keeps names without a spot.
    const std::unique_ptr<Recordset> rows = m_log.read(QStringLiteral(
        "SELECT MIN(named.Location), s.Latitude, s.Longitude FROM (SELECT Location FROM tblMain WHERE "
        "trim(Location) <> '' UNION ALL SELECT Location FROM tblSpots) named LEFT JOIN tblSpots s ON s.Location = "
        "named.Location GROUP BY named.Location COLLATE NOCASE ORDER BY 1 COLLATE NOCASE;"));
    if (rows == nullptr)
        return std::nullopt;
    QList<LocationSpot> locations;
    for (int row = 0; row < rows->rowCount(); ++row) {
        LocationSpot spot { rows->text(row, 0), std::nullopt };
        // Without this test a missing spot would read as 0, 0, which is a real place.
        if (!rows->isNull(row, 1))
            spot.position = GeoPosition { rows->value(row, 1).toDouble(), rows->value(row, 2).toDouble() };
        locations.append(spot);
    }
    return locations;
}

std::optional<GeoPosition> Spots::of(const QString &location)
{
    const std::unique_ptr<Recordset> rows
        = m_log.read(QStringLiteral("SELECT Latitude, Longitude FROM tblSpots WHERE Location = ?;"), { location });
    if (rows == nullptr || rows->rowCount() != 1)
        return std::nullopt;
    return GeoPosition { rows->value(0, 0).toDouble(), rows->value(0, 1).toDouble() };
}

bool Spots::place(const QString &location, const std::optional<GeoPosition> &position, QString *problem)
{
    return m_log.write(
        QStringLiteral("Place Spot"),
        [&](DatabaseConnection &connection) {
            // Taking away a position that was never given matches no row and is no error.
            if (!position)
                return connection.execute(QStringLiteral("DELETE FROM tblSpots WHERE Location = ?;"), { location });
            const GeoPosition stored = storedPosition(*position);
            // A conflict updates the two coordinates only, so the name keeps the spelling it was
            // first stored with.
            return connection.execute(
                QStringLiteral(
                    "INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES (?,?,?) ON CONFLICT "
                    "(Location) DO UPDATE SET Latitude = excluded.Latitude, Longitude = excluded.Longitude;"),
                { location, stored.latitude, stored.longitude });
        },
        problem);
}

CatchAddition Spots::firstPositionOf(const QString &location, const GeoPosition &position)
{
    const GeoPosition stored = storedPosition(position);
    // Captures copies, since the function runs after this call has returned. An empty location
    // counts as success, and so does one that has a spot already, whose position stays.
    return [location, stored](DatabaseConnection &connection, qint64) {
        return location.isEmpty()
            || connection.execute(
                QStringLiteral("INSERT OR IGNORE INTO tblSpots (Location, Latitude, Longitude) VALUES (?,?,?);"),
                { location, stored.latitude, stored.longitude });
    };
}
