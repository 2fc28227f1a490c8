#include "CatchLog.h"

#include "CatchVocabularies.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

#include "ProgramFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>
#include <unordered_map>

namespace {

// The columns the statistics count, as stored: SQLite working out more of them per row (a date's
// Julian day, say) cost more than the one pass below does.
const QString readStatement = QStringLiteral(
    "SELECT ID, CASE WaterType WHEN 'Freshwater' THEN 0 WHEN 'Saltwater' THEN 1 ELSE 2 END, Species, Pounds,"
    " Ounces, CaughtDate, TimeOfDay, Weather, Wind, WaterTemp, Qty, CatchType = 'Multiple Fish' FROM tblMain"
    " WHERE ID BETWEEN ? AND ? ORDER BY ID");
enum Column {
    Id,
    WaterType,
    Species,
    Pounds,
    Ounces,
    CaughtDate,
    TimeOfDayText,
    Weather,
    Wind,
    WaterTemp,
    Quantity,
    Multiple
};

const QString detailsStatement
    = QStringLiteral("SELECT ID, CatchID, Location, Bait FROM tblMain WHERE ID IN (SELECT value FROM json_each(?))");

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

int digitsAt(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The day of a stored "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"; invalid for anything else.
QDate storedDay(const QString &text)
{
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-' || (text.size() > 10 && text.at(10) != u' '))
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    return year > 0 && month > 0 && day > 0 ? QDate(year, month, day) : QDate();
}

// One stretch of the log as its own connection read it, the species named as that stretch met them.
struct Stretch {
    bool read = false;
    std::vector<CatchFact> facts;
    QStringList speciesNames;
    int firstDay = 0;
    int lastDay = 0;
};

Stretch readStretch(const QString &database, qint64 firstId, qint64 lastId)
{
    Stretch stretch;
    DatabaseConnection connection;
    connection.setDatabasePath(database);
    if (!connection.open())
        return stretch;
    connection.beginTransaction();
    const std::unique_ptr<Recordset> rows = connection.query(readStatement, { firstId, lastId });
    connection.commitTransaction();
    connection.close();
    if (rows == nullptr)
        return stretch;

    const QStringList &weatherList = CatchVocabularies::weather();
    TextMeanings<int> species;
    TextMeanings<int> weather;
    TextMeanings<int> wind;
    TextMeanings<TimeOfDay> timesOfDay;
    std::unordered_map<int, MoonPhase> moonOnDay;
    stretch.facts.resize(std::size_t(rows->rowCount()));
    for (int row = 0; row < rows->rowCount(); ++row) {
        CatchFact &fact = stretch.facts[std::size_t(row)];
        fact.id = rows->integer(row, Id);
        fact.water = WaterKind(rows->integer(row, WaterType));
        fact.species = species.meaningOf(rows->text(row, Species), [&stretch](const QString &name) {
            stretch.speciesNames << name;
            return int(stretch.speciesNames.size()) - 1;
        });
        fact.ounces = int(rows->integer(row, Pounds) * 16 + rows->integer(row, Ounces));
        if (const QDate date = storedDay(rows->text(row, CaughtDate)); date.isValid()) {
            fact.day = int(date.toJulianDay());
            fact.month = date.year() * 12 + date.month() - 1;
            auto moon = moonOnDay.find(fact.day);
            if (moon == moonOnDay.end())
                moon = moonOnDay.emplace(fact.day, moonPhaseOn(date)).first;
            fact.moon = moon->second;
            stretch.firstDay = stretch.firstDay == 0 ? fact.day : std::min(stretch.firstDay, fact.day);
            stretch.lastDay = std::max(stretch.lastDay, fact.day);
        }
        fact.timeOfDay = timesOfDay.meaningOf(rows->text(row, TimeOfDayText), readTimeOfDay);
        fact.weather = weather.meaningOf(
            rows->text(row, Weather), [&weatherList](const QString &text) { return int(weatherList.indexOf(text)); });
        fact.wind = wind.meaningOf(
            rows->text(row, Wind), [](const QString &text) { return int(compassPoints().indexOf(text)); });
        fact.waterTemp = int(rows->integer(row, WaterTemp));
        fact.hasWaterTemp = fact.waterTemp != 0;
        fact.fish = std::max(1, int(rows->integer(row, Quantity)));
        fact.singleFish = fact.fish == 1 && rows->integer(row, Multiple) == 0;
    }
    stretch.read = true;
    return stretch;
}

// The largest record number; none when the log is empty or cannot be read.
std::optional<qint64> lastRecordNumber(const QString &database)
{
    DatabaseConnection connection;
    connection.setDatabasePath(database);
    if (!connection.open())
        return std::nullopt;
    const std::unique_ptr<Recordset> rows = connection.query(QStringLiteral("SELECT MAX(ID) FROM tblMain"));
    connection.close();
    if (rows == nullptr || rows->rowCount() != 1 || rows->isNull(0, 0))
        return std::nullopt;
    return rows->integer(0, 0);
}

} // namespace

CatchLog CatchLog::read()
{
    CatchLog log;
    const QString database = databasePath();
    const std::optional<qint64> last = lastRecordNumber(database);
    if (!last)
        return log;
    // The two halves of the log are read side by side, each on a connection of its own: the read
    // is most of the time the window takes to open.
    const qint64 middle = *last / 2;
    Stretch later;
    std::thread laterHalf([&later, &database, middle, last] { later = readStretch(database, middle + 1, *last); });
    Stretch earlier = readStretch(database, std::numeric_limits<qint64>::min(), middle);
    laterHalf.join();
    if (!earlier.read || !later.read)
        return log;

    log.m_facts = std::move(earlier.facts);
    log.m_speciesNames = std::move(earlier.speciesNames);
    std::vector<int> speciesIndex;
    for (const QString &name : later.speciesNames) {
        qsizetype index = log.m_speciesNames.indexOf(name);
        if (index < 0) {
            index = log.m_speciesNames.size();
            log.m_speciesNames << name;
        }
        speciesIndex.push_back(int(index));
    }
    for (CatchFact &fact : later.facts)
        fact.species = speciesIndex[std::size_t(fact.species)];
    log.m_facts.insert(log.m_facts.end(), later.facts.cbegin(), later.facts.cend());
    log.m_firstDay = earlier.firstDay == 0 || later.firstDay == 0 ? std::max(earlier.firstDay, later.firstDay)
                                                                  : std::min(earlier.firstDay, later.firstDay);
    log.m_lastDay = std::max(earlier.lastDay, later.lastDay);
    return log;
}

std::vector<CatchDetails> CatchLog::details(const std::vector<int> &indices) const
{
    std::vector<CatchDetails> details(indices.size());
    if (indices.empty())
        return details;
    // The record numbers travel as one bound JSON array: no statement is built from them.
    QJsonArray ids;
    for (int index : indices)
        ids.append(m_facts[std::size_t(index)].id);
    DatabaseConnection connection;
    connection.setDatabasePath(databasePath());
    if (!connection.open())
        return details;
    connection.beginTransaction();
    const std::unique_ptr<Recordset> rows
        = connection.query(detailsStatement, { QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)) });
    connection.commitTransaction();
    connection.close();
    if (rows == nullptr)
        return details;
    std::unordered_map<qint64, CatchDetails> byId;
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
