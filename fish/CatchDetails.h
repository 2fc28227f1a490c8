#pragma once

#include "CatchAdditions.h"
#include "FishExport.h"
#include "GeoPosition.h"
#include "LogAccess.h"

#include <QHash>
#include <QString>

#include <optional>

// What an angler logs beside a catch's record (tblCatchDetails), each part optional.
struct CatchDetails {
    std::optional<int> lengthMm; // one fish's length; for a record of many fish, the longest
    std::optional<int> released; // fish that went back: for one fish, 1 released and 0 kept
    std::optional<GeoPosition> position; // the catch's own, from its photo or typed

    bool isEmpty() const { return !lengthMm && !released && !position; }
    friend bool operator==(const CatchDetails &, const CatchDetails &) = default;
};

// A catch's details as the windows show them: with its location's spot, whose position stands
// for the catch's own when it has none.
struct ShownDetails {
    CatchDetails details;
    std::optional<GeoPosition> spot;

    std::optional<GeoPosition> where() const { return details.position ? details.position : spot; }
};

// Whether a read for a file others may see carries where each fish was caught: left out unless asked.
enum class Positions { LeftOut, Included };

// The catches' details in the log. A log of a version before them has none, and reads as such.
class FISH_EXPORT DetailsOfCatches
{
public:
    explicit DetailsOfCatches(std::shared_ptr<DatabaseConnection> connection);

    // Every catch in record number order as exports write it: tblMain's columns, then LengthMm,
    // Released, Latitude and Longitude, null where the catch has none; null when the log cannot be read.
    std::unique_ptr<Recordset> catchesInOrder(Positions positions);
    // Whether any catch has a position of its own; nothing when the log cannot be read.
    std::optional<bool> holdsPositions();

    // The newest catch with this catch ID; empty details when it has none, nothing when the log
    // cannot be read.
    std::optional<ShownDetails> ofCatch(const QString &catchId);
    // Every catch that has details or a spot, by catch ID; nothing when the log cannot be read.
    std::optional<QHash<QString, ShownDetails>> everyCatch();
    // The catches' own details as tblCatchDetails holds them, by their catch's record number (that
    // one alone when given), without the spots; nothing when the log cannot be read.
    std::optional<QHash<qint64, CatchDetails>> byRecordNumber(std::optional<qint64> only = std::nullopt);

    // Written with its catch: its details replaced by these (removed when empty).
    static CatchAddition written(const CatchDetails &details);

private:
    LogAccess m_log;
};
