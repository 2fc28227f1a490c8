#include "CatchLog.h"

#include "StoredDate.h"

#include "CatchVocabularies.h"

#include "Fishbait.h"
#include "MetricMeasures.h"
#include "Recordset.h"

#include <QSet>
#include <QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// FNV-1a: Qt's seeded string hash cost several times as much in the one pass over every catch.
struct TextHash {
    std::size_t operator()(const QString &text) const noexcept
    {
        std::size_t hash = 14695981039346656037ULL;
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

// Each distinct text of a column is read into its meaning once.
template <typename Meaning> class TextMeanings
{
public:
    template <typename Read> const Meaning &meaningOf(const QString &text, Read read)
    {
        auto found = m_meanings.find(text);
        if (found == m_meanings.end())
            found = m_meanings.emplace(text, read(text)).first;
        return found->second;
    }

private:
    std::unordered_map<QString, Meaning, TextHash> m_meanings;
};

// Small enough that the last part's facts, made after the read, keep the window waiting little.
constexpr int rowsPerPart = 8192;

// One stretch of the log's rows turned into facts, the species named as that stretch met them.
struct Stretch {
    std::vector<CatchFact> facts;
    QStringList speciesNames;
    QStringList locationNames;
    QStringList baitNames;
    int firstDay = 0;
    int lastDay = 0;
};

Stretch factsOf(const Recordset &rows)
{
    namespace Column = StatsColumn;
    Stretch stretch;
    const QStringList &weatherList = CatchVocabularies::weather();
    TextMeanings<int> species;
    TextMeanings<int> locations;
    TextMeanings<int> baits;
    TextMeanings<int> weather;
    TextMeanings<int> wind;
    TextMeanings<TimeOfDay> timesOfDay;
    std::unordered_map<int, MoonPhase> moonOnDay;
    stretch.facts.resize(std::size_t(rows.rowCount()));
    for (int row = 0; row < rows.rowCount(); ++row) {
        CatchFact &fact = stretch.facts[std::size_t(row)];
        fact.id = rows.integer(row, Column::Id);
        fact.water = WaterKind(rows.integer(row, Column::Water));
        const auto named = [](QStringList &names) {
            return [&names](const QString &name) {
                names << name;
                return int(names.size()) - 1;
            };
        };
        fact.species = species.meaningOf(rows.text(row, Column::Species), named(stretch.speciesNames));
        fact.location = locations.meaningOf(rows.text(row, Column::Location), named(stretch.locationNames));
        fact.bait = baits.meaningOf(rows.text(row, Column::Bait), named(stretch.baitNames));
        fact.lengthMm = int(rows.integer(row, Column::LengthMm));
        fact.released = rows.isNull(row, Column::Released) ? -1 : int(rows.integer(row, Column::Released));
        fact.ounces = int(rows.integer(row, Column::Pounds) * 16 + rows.integer(row, Column::Ounces));
        if (const std::optional<StoredMoment> moment = readStoredMoment(rows.text(row, Column::CaughtDate))) {
            const QDate date = moment->date();
            fact.day = int(date.toJulianDay());
            fact.month = monthKey(date);
            auto moon = moonOnDay.find(fact.day);
            if (moon == moonOnDay.end())
                moon = moonOnDay.emplace(fact.day, moonPhaseOn(date)).first;
            fact.moon = moon->second;
            stretch.firstDay = stretch.firstDay == 0 ? fact.day : std::min(stretch.firstDay, fact.day);
            stretch.lastDay = std::max(stretch.lastDay, fact.day);
        }
        fact.timeOfDay = timesOfDay.meaningOf(rows.text(row, Column::TimeOfDay), readTimeOfDay);
        fact.weather = weather.meaningOf(rows.text(row, Column::Weather),
            [&weatherList](const QString &text) { return int(weatherList.indexOf(text)); });
        fact.wind = wind.meaningOf(
            rows.text(row, Column::Wind), [](const QString &text) { return int(compassPoints().indexOf(text)); });
        fact.waterTemp = int(rows.integer(row, Column::WaterTemp));
        fact.hasWaterTemp = fact.waterTemp != 0;
        fact.fish = std::max(1, int(rows.integer(row, Column::Quantity)));
        fact.singleFish = fact.fish == 1 && rows.integer(row, Column::MultipleFish) == 0;
    }
    return stretch;
}

} // namespace

CatchLog CatchLog::read()
{
    CatchLog log;
    // Each part of the rows is made facts on a worker while the next part is read: the read and
    // the facts are most of the time the window takes to open.
    std::vector<QFuture<Stretch>> parts;
    const bool read = Fishbait().LoadStatsColumns(rowsPerPart, [&parts](std::unique_ptr<Recordset> rows) {
        parts.push_back(
            QtConcurrent::run([rows = std::shared_ptr<const Recordset>(std::move(rows))] { return factsOf(*rows); }));
    });
    for (QFuture<Stretch> &part : parts)
        part.waitForFinished();
    if (!read)
        return log;

    for (QFuture<Stretch> &part : parts) {
        Stretch stretch = part.takeResult();
        const std::vector<int> speciesIndex = log.m_species.take(stretch.speciesNames, false);
        const std::vector<int> locationIndex = log.m_locations.take(stretch.locationNames, true);
        const std::vector<int> baitIndex = log.m_baits.take(stretch.baitNames, true);
        for (CatchFact &fact : stretch.facts) {
            fact.species = speciesIndex[std::size_t(fact.species)];
            fact.location = locationIndex[std::size_t(fact.location)];
            fact.bait = baitIndex[std::size_t(fact.bait)];
        }
        log.m_facts.insert(log.m_facts.end(), stretch.facts.cbegin(), stretch.facts.cend());
        if (stretch.firstDay != 0)
            log.m_firstDay = log.m_firstDay == 0 ? stretch.firstDay : std::min(log.m_firstDay, stretch.firstDay);
        log.m_lastDay = std::max(log.m_lastDay, stretch.lastDay);
    }
    // The bests show a weight typed in kilograms as typed.
    const QHash<QString, MetricValues> typed
        = MetricMeasuresOfCatches(Fishbait().conDataBase()).everyCatch().value_or(QHash<QString, MetricValues>());
    for (auto values = typed.cbegin(); values != typed.cend(); ++values) {
        if (values->weightGrams)
            log.m_typedGrams.insert(values.key(), *values->weightGrams);
    }
    return log;
}

std::optional<qint64> CatchLog::typedGrams(const QString &catchId, int ounces) const
{
    const auto typed = m_typedGrams.constFind(catchId);
    // Read apart from the facts: the record may have changed between the two reads.
    if (typed == m_typedGrams.cend() || imperialImage(Measure::Weight, *typed) != ounces)
        return std::nullopt;
    return *typed;
}

std::vector<int> CatchLog::Names::take(const QStringList &stretchNames, bool anyCase)
{
    std::vector<int> taken;
    taken.reserve(std::size_t(stretchNames.size()));
    for (const QString &name : stretchNames) {
        const QString key = anyCase ? name.toCaseFolded() : name;
        auto found = indices.find(key);
        if (found == indices.end()) {
            found = indices.insert(key, int(names.size()));
            names << name;
        }
        taken.push_back(found.value());
    }
    return taken;
}

std::vector<CatchNames> CatchLog::details(const std::vector<int> &indices) const
{
    std::vector<CatchNames> details(indices.size());
    if (indices.empty())
        return details;
    QList<qint64> ids;
    for (int index : indices)
        ids << m_facts[std::size_t(index)].id;
    const std::unique_ptr<Recordset> rows = Fishbait().LoadCatchDetails(ids);
    if (rows == nullptr)
        return details;
    std::unordered_map<qint64, CatchNames> byId;
    for (int row = 0; row < rows->rowCount(); ++row)
        byId[rows->integer(row, 0)] = { rows->text(row, 1), rows->text(row, 2), rows->text(row, 3) };
    for (std::size_t i = 0; i < indices.size(); ++i)
        details[i] = byId[m_facts[std::size_t(indices[i])].id];
    return details;
}

QList<int> CatchLog::years() const
{
    QSet<int> years;
    for (const CatchFact &fact : m_facts) {
        if (fact.day != 0)
            years.insert(fact.month / 12);
    }
    QList<int> latestFirst(years.cbegin(), years.cend());
    std::sort(latestFirst.begin(), latestFirst.end(), std::greater<>());
    return latestFirst;
}

QDate CatchLog::firstDate() const
{
    return m_firstDay != 0 ? QDate::fromJulianDay(m_firstDay) : QDate();
}

QDate CatchLog::lastDate() const
{
    return m_lastDay != 0 ? QDate::fromJulianDay(m_lastDay) : QDate();
}

const QStringList &compassPoints()
{
    static const QStringList points = {
        QStringLiteral("North"),
        QStringLiteral("Northeast"),
        QStringLiteral("East"),
        QStringLiteral("Southeast"),
        QStringLiteral("South"),
        QStringLiteral("Southwest"),
        QStringLiteral("West"),
        QStringLiteral("Northwest"),
    };
    return points;
}
