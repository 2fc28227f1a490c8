/*
 * Reads each catch's length, release count and position from the log, with its location's spot
 * where asked, and builds the step that writes them. The helpers in the unnamed namespace pick
 * columns by number, so the column order of a SELECT and the indexes that read it must change
 * together. A read can fail, which callers get as nullopt or a null pointer, or succeed with no
 * Recordset at all, which counts as no details. Writing does not go through m_log: the function
 * from written() runs on the connection it is handed.
 */
#include "CatchDetails.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

namespace {

// Every catch's details and its location's spot, joined by the location as the spots key it.
const QString shownDetails = QStringLiteral(
    "SELECT m.CatchID, d.LengthMm, d.Released, d.Latitude, d.Longitude, s.Latitude, s.Longitude FROM tblMain m "
    "LEFT JOIN tblCatchDetails d ON d.MainID = m.ID LEFT JOIN tblSpots s ON s.Location = m.Location ");

// Every catch and its details as exports write them, with or without the positions.
const QString catchesWithDetails = QStringLiteral(
    "SELECT m.*, d.LengthMm AS LengthMm, d.Released AS Released, d.Latitude AS Latitude, d.Longitude AS Longitude "
    "FROM tblMain m LEFT JOIN tblCatchDetails d ON d.MainID = m.ID ORDER BY m.ID;");
// Keeps the same column names and order as the query above, so an export has the same shape with
// or without positions.
const QString catchesWithDetailsButPositions
    = QStringLiteral("SELECT m.*, d.LengthMm AS LengthMm, d.Released AS Released, NULL AS Latitude, NULL AS Longitude "
                     "FROM tblMain m LEFT JOIN tblCatchDetails d ON d.MainID = m.ID ORDER BY m.ID;");
// A log of a version before the details exports its catches with the same columns, all empty.
const QString catchesBeforeDetails = QStringLiteral("SELECT *, NULL AS LengthMm, NULL AS Released, NULL AS Latitude, "
                                                    "NULL AS Longitude FROM tblMain ORDER BY ID;");

// NULL stays apart from 0, which matters for Released: 0 means the fish was kept, NULL that
// nothing was logged.
std::optional<int> optionalInteger(const Recordset &rows, int row, int column)
{
    return rows.isNull(row, column) ? std::nullopt : std::optional<int>(int(rows.integer(row, column)));
}

// Takes the latitude from `column` and the longitude from the one after it; half a pair counts as
// no position.
std::optional<GeoPosition> optionalPosition(const Recordset &rows, int row, int column)
{
    if (rows.isNull(row, column) || rows.isNull(row, column + 1))
        return std::nullopt;
    return GeoPosition { rows.value(row, column).toDouble(), rows.value(row, column + 1).toDouble() };
}

// Follows the columns of shownDetails: 0 is the catch ID, 1 the length, 2 the releases, 3 and 4
// the catch's own position, 5 and 6 the spot's.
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
    // `where` is appended as it stands, so it must bring its own ORDER BY and closing semicolon.
    return log.readLaterTable(QStringLiteral("tblCatchDetails"), shownDetails + where, values, rows);
}

} // namespace

DetailsOfCatches::DetailsOfCatches(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

std::optional<ShownDetails> DetailsOfCatches::ofCatch(const QString &catchId)
{
    std::unique_ptr<Recordset> rows;
    // Several records may share a catch ID; of records 4 and 9, the descending order with LIMIT 1
    // picks 9.
    if (!readShown(m_log, QStringLiteral("WHERE m.CatchID = ? ORDER BY m.ID DESC LIMIT 1;"), { catchId }, &rows))
        return std::nullopt;
    return rows != nullptr && rows->rowCount() == 1 ? shownAt(*rows, 0) : ShownDetails {};
}

std::optional<QHash<QString, ShownDetails>> DetailsOfCatches::everyCatch()
{
    std::unique_ptr<Recordset> rows;
    // The LEFT JOINs keep catches with neither details nor a spot, so the WHERE drops them. Insert
    // replaces an earlier entry, so with rows in ascending record number the highest one read wins
    // for a shared catch ID.
    if (!readShown(
            m_log, QStringLiteral("WHERE d.MainID IS NOT NULL OR s.Location IS NOT NULL ORDER BY m.ID;"), {}, &rows))
        return std::nullopt;
    QHash<QString, ShownDetails> details;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
        details.insert(rows->text(row, 0), shownAt(*rows, row));
    return details;
}

std::optional<QHash<qint64, CatchDetails>> DetailsOfCatches::byRecordNumber(std::optional<qint64> only)
{
    std::unique_ptr<Recordset> rows;
    if (!m_log.readByRecordNumber(QStringLiteral("tblCatchDetails"),
            QStringLiteral("MainID, LengthMm, Released, Latitude, Longitude"), only, &rows))
        return std::nullopt;
    QHash<qint64, CatchDetails> details;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
        const CatchDetails own { optionalInteger(*rows, row, 1), optionalInteger(*rows, row, 2),
            optionalPosition(*rows, row, 3) };
        // A row with nothing usable is left out, so callers see it just like a catch that has no
        // row.
        if (!own.isEmpty())
            details.insert(rows->integer(row, 0), own);
    }
    return details;
}

std::unique_ptr<Recordset> DetailsOfCatches::catchesInOrder(Positions positions)
{
    std::unique_ptr<Recordset> rows;
    const bool read = m_log.readTogether([&](DatabaseConnection &connection) {
        const std::optional<bool> holdsDetails = holdsTable(connection, QStringLiteral("tblCatchDetails"));
        // Not knowing whether the table exists fails the read, rather than exporting empty columns
        // as if there were no details.
        if (!holdsDetails)
            return false;
        rows = connection.query(!*holdsDetails     ? catchesBeforeDetails
                : positions == Positions::Included ? catchesWithDetails
                                                   : catchesWithDetailsButPositions);
        return rows != nullptr;
    });
    // The lambda may have set `rows` before the read as a whole failed, so `read` decides and not
    // the pointer.
    if (!read)
        return nullptr;
    return rows;
}

std::optional<bool> DetailsOfCatches::holdsPositions()
{
    std::unique_ptr<Recordset> rows;
    // Latitude alone is enough to test, since written() stores both coordinates or neither.
    if (!m_log.readLaterTable(QStringLiteral("tblCatchDetails"),
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblCatchDetails WHERE Latitude IS NOT NULL);"), {}, &rows))
        return std::nullopt;
    return rows != nullptr && rows->integer(0, 0) == 1;
}

CatchAddition DetailsOfCatches::written(const CatchDetails &details)
{
    // Holds its own copy of the details, because it runs later, when the caller's object may be
    // gone.
    return [details](DatabaseConnection &connection, qint64 catchRecord) {
        if (details.isEmpty())
            return connection.execute(QStringLiteral("DELETE FROM tblCatchDetails WHERE MainID = ?;"), { catchRecord });
        const std::optional<GeoPosition> position
            = details.position ? std::optional(storedPosition(*details.position)) : std::nullopt;
        // Replaces the whole row, so a part without a value clears what was stored: a length of
        // 540 with no release count leaves Released NULL, even if it was 1. This relies on MainID
        // being unique in the table.
        return connection.execute(
            QStringLiteral("INSERT OR REPLACE INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                           "VALUES (?,?,?,?,?);"),
            { catchRecord, optionalValue(details.lengthMm), optionalValue(details.released),
                position ? QVariant(position->latitude) : QVariant(),
                position ? QVariant(position->longitude) : QVariant() });
    };
}
