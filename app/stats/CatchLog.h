#pragma once

#include "MoonPhase.h"
#include "TimeOfDay.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CatchCatalogue;

enum class WaterKind : quint8 { Fresh, Salt, Other };

// A month as one number, so months compare and count across years.
inline int monthKey(const QDate &date)
{
    return date.year() * 12 + date.month() - 1;
}

// One stored catch as the statistics count it, worked out once when the log is read.
struct CatchFact {
    qint64 id = 0; // the record number
    int day = 0; // Julian day number of the catch date; 0 when it has none
    int month = 0; // year * 12 + month - 1, when it has a date
    int ounces = 0; // pounds and ounces together
    int fish = 1; // the quantity; a catch stored with none or less than one is one fish
    // One fish, so its weight is a fish's; the weight of a "Multiple Fish" record is the bag's.
    bool singleFish = true;
    int waterTemp = 0;
    bool hasWaterTemp = false; // an empty box is stored as 0, which counts as not given
    int species = 0; // index into CatchLog::speciesNames()
    int weather = -1; // index into the weather list, -1 when not given
    int wind = -1; // compass point from north clockwise (0 to 7), -1 when not given
    TimeOfDay timeOfDay;
    MoonPhase moon = MoonPhase::New; // when it has a date
    WaterKind water = WaterKind::Other;
    int lengthMm = 0; // 0 when not measured
    int released = -1; // fish that went back; -1 when not said
    int location = 0; // index into CatchLog::locationNames(); names that differ only in case are one
    int bait = 0; // index into CatchLog::baitNames()
};

// What a table of bests shows of one catch besides its figures.
struct CatchNames {
    QString catchId;
    QString location;
    QString bait;
};

// The whole log as the statistics count it: the catalogue's catches in record order, each worked
// out into facts with one meaning for each distinct text.
class CatchLog
{
public:
    // The log's catalogue, brought up to date first; a read that fails gives an empty log, as every
    // read here does.
    static CatchLog read();
    // The facts of the catches a catalogue lists.
    static CatchLog of(const CatchCatalogue &catalogue);

    const std::vector<CatchFact> &facts() const { return m_facts; }
    // The species as stored, each once; an empty name stays empty.
    const QStringList &speciesNames() const { return m_species.names; }
    // The locations and baits as first stored, each once whatever its case; an empty one stays empty.
    const QStringList &locationNames() const { return m_locations.names; }
    const QStringList &baitNames() const { return m_baits.names; }
    // The details of these catches (indices into facts()), in their order, read from the database
    // when asked: a table of bests names a few catches of many. Empty details for a catch gone since.
    std::vector<CatchNames> details(const std::vector<int> &indices) const;
    // A catch's weight as it was typed in kilograms, in grams, while its record holds these ounces;
    // read with the log.
    std::optional<qint64> typedGrams(const QString &catchId, int ounces) const;

    // The years that have catches, latest first.
    QList<int> years() const;
    QDate firstDate() const;
    QDate lastDate() const;

private:
    // Names met in a stretch of the log, and their indices among the log's names.
    struct Names {
        QStringList names;
        QHash<QString, int> indices; // by the key a name is matched by
        // The index of a name, added when it is new.
        int indexOf(const QString &name, bool anyCase);
    };

    std::vector<CatchFact> m_facts;
    Names m_species;
    Names m_locations;
    Names m_baits;
    QHash<QString, qint64> m_typedGrams; // by catch ID, the few typed in kilograms
    int m_firstDay = 0;
    int m_lastDay = 0;
};

// The compass points from north clockwise, the order of a compass rose.
const QStringList &compassPoints();
