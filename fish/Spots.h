#pragma once

#include "CatchAdditions.h"
#include "FishExport.h"
#include "GeoPosition.h"
#include "LogAccess.h"

#include <QList>
#include <QString>

#include <optional>

// A stored location name and its position, shared by every catch logged there.
struct Spot {
    QString location;
    GeoPosition position;
};

// A location named in the log, or given a position, and its position if it has one.
struct LocationSpot {
    QString location;
    std::optional<GeoPosition> position;
};

// The spots of the log (tblSpots): a location is matched by its name, case aside.
class FISH_EXPORT Spots
{
public:
    explicit Spots(std::shared_ptr<DatabaseConnection> connection);

    // Every spot by name; nothing when the log cannot be read.
    std::optional<QList<Spot>> every();
    // Every location the catches name or a spot keeps, one for each name whatever its case, in
    // alphabetical order; nothing when the log cannot be read.
    std::optional<QList<LocationSpot>> locations();
    // The location's spot; nothing when it has none or the log cannot be read.
    std::optional<GeoPosition> of(const QString &location);
    // Gives the location its position, or takes it away with none.
    bool place(const QString &location, const std::optional<GeoPosition> &position, QString *problem);

    // Written with a catch: the location's first position, when it has none yet.
    static CatchAddition firstPositionOf(const QString &location, const GeoPosition &position);

private:
    LogAccess m_log;
};
