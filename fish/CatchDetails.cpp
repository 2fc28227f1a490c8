#include "CatchDetails.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

namespace {

// Every catch's details and its location's spot, joined by the location as the spots key it.
const QString shownDetails = QStringLiteral(
    "SELECT m.CatchID, d.LengthMm, d.Released, d.Latitude, d.Longitude, s.Latitude, s.Longitude FROM tblMain m "
    "LEFT JOIN tblCatchDetails d ON d.MainID = m.ID LEFT JOIN tblSpots s ON s.Location = m.Location ");

std::optional<int> optionalInteger(const Recordset &rows, int row, int column)
{
    return rows.isNull(row, column) ? std::nullopt : std::optional<int>(int(rows.integer(row, column)));
}

std::optional<GeoPosition> optionalPosition(const Recordset &rows, int row, int column)
{
    if (rows.isNull(row, column) || rows.isNull(row, column + 1))
        return std::nullopt;
    return GeoPosition { rows.value(row, column).toDouble(), rows.value(row, column + 1).toDouble() };
}

ShownDetails shownAt(const Recordset &rows, int row)
{
    return { { optionalInteger(rows, row, 1), optionalInteger(rows, row, 2), optionalPosition(rows, row, 3) },
        optionalPosition(rows, row, 5) };
}

QVariant optionalValue(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// Both tables came with one version: a log holds both or neither.
bool readShown(LogAccess &log, const QString &where, const QVariantList &values, std::unique_ptr<Recordset> *rows)
{
    return log.readTogether([&](DatabaseConnection &connection) {
        if (!holdsTable(connection, QStringLiteral("tblCatchDetails")))
            return connection.lastError().description.isEmpty();
        *rows = connection.query(shownDetails + where, values);
        return *rows != nullptr;
    });
}

} // namespace

DetailsOfCatches::DetailsOfCatches(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

std::optional<ShownDetails> DetailsOfCatches::ofCatch(const QString &catchId)
{
    std::unique_ptr<Recordset> rows;
    if (!readShown(m_log, QStringLiteral("WHERE m.CatchID = ? ORDER BY m.ID DESC LIMIT 1;"), { catchId }, &rows))
        return std::nullopt;
    return rows != nullptr && rows->rowCount() == 1 ? shownAt(*rows, 0) : ShownDetails {};
}

std::optional<QHash<QString, ShownDetails>> DetailsOfCatches::everyCatch()
{
    std::unique_ptr<Recordset> rows;
    if (!readShown(
            m_log, QStringLiteral("WHERE d.MainID IS NOT NULL OR s.Location IS NOT NULL ORDER BY m.ID;"), {}, &rows))
        return std::nullopt;
    QHash<QString, ShownDetails> details;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        details.insert(rows->text(row, 0), shownAt(*rows, row));
    return details;
}

CatchAddition DetailsOfCatches::written(const CatchDetails &details)
{
    return [details](DatabaseConnection &connection, qint64 catchRecord) {
        if (details.isEmpty())
            return connection.execute(QStringLiteral("DELETE FROM tblCatchDetails WHERE MainID = ?;"), { catchRecord });
        const std::optional<GeoPosition> position
            = details.position ? std::optional(storedPosition(*details.position)) : std::nullopt;
        return connection.execute(
            QStringLiteral("INSERT OR REPLACE INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                           "VALUES (?,?,?,?,?);"),
            { catchRecord, optionalValue(details.lengthMm), optionalValue(details.released),
                position ? QVariant(position->latitude) : QVariant(),
                position ? QVariant(position->longitude) : QVariant() });
    };
}
