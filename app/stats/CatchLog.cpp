/*
 * Boils the catalogue down to one small record of mostly numbers for each listed catch, so that
 * counting needs no text. CatchLog::of does this in a single pass, turning texts into enums, list
 * positions or indices into the log's own name lists, and gathering the first and last day on the
 * way. The names for a few chosen catches are read later from the database by details, so a catch
 * may have gone in between.
 */
#include "CatchLog.h"

#include "CatchListModel.h"

#include "CatchVocabularies.h"

#include "Fishbait.h"
#include "MetricMeasures.h"
#include "Recordset.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// A meaning worked out once for each distinct text of a catalogue's column.
template <typename Meaning> class CodeMeanings
{
public:
    // Only a reference to the column is kept, so the catalogue must outlive this object.
    explicit CodeMeanings(const TextColumn &texts)
        : m_texts(texts)
    {
    }
    // Calls read just the first time a text's code turns up and answers from the table after that,
    // so read must depend on the text alone. The result is returned by value, which also lets the
    // bool version work, as std::vector<bool> has no real references to give.
    template <typename Read> Meaning meaningOf(std::size_t record, Read read)
    {
        const quint32 code = m_texts.code(record);
        // The tables get their full size on first use, one place for each code in the column.
        if (code >= m_known.size()) {
            m_known.resize(m_texts.codeCount(), false);
            m_meanings.resize(m_texts.codeCount());
        }
        if (!m_known[code]) {
            m_meanings[code] = read(m_texts.textOf(code));
            m_known[code] = true;
        }
        return m_meanings[code];
    }

private:
    const TextColumn &m_texts;
    std::vector<bool> m_known;
    std::vector<Meaning> m_meanings;
};

WaterKind waterKind(const QString &waterType)
{
    // The match is exact, case included; an empty or unfamiliar text counts as Other.
    if (waterType == QLatin1String("Freshwater"))
        return WaterKind::Fresh;
    return waterType == QLatin1String("Saltwater") ? WaterKind::Salt : WaterKind::Other;
}

} // namespace

CatchLog CatchLog::read()
{
    const std::shared_ptr<CatchCatalogue> catalogue = CatchCatalogue::ofLog();
    // The catalogue is brought up to date before the facts are taken, because they are copies and
    // later changes to it do not reach this log.
    catalogue->follow();
    return of(*catalogue);
}

CatchLog CatchLog::of(const CatchCatalogue &catalogue)
{
    using Column = CatchListModel::Column;
    CatchLog log;
    const QStringList &weatherList = CatchVocabularies::weather();
    // Makes a reader that adds to one of the log's name lists as a side effect. Species are
    // matched exactly, locations and baits without regard to case.
    const auto named = [](Names &names, bool anyCase) {
        return [&names, anyCase](const QString &name) { return names.indexOf(name, anyCase); };
    };
    CodeMeanings<WaterKind> water(catalogue.texts(Column::WaterType));
    CodeMeanings<int> species(catalogue.texts(Column::Species));
    CodeMeanings<int> locations(catalogue.texts(Column::Location));
    CodeMeanings<int> baits(catalogue.texts(Column::Bait));
    CodeMeanings<int> weather(catalogue.texts(Column::Weather));
    CodeMeanings<int> wind(catalogue.texts(Column::Wind));
    CodeMeanings<TimeOfDay> timesOfDay(catalogue.texts(Column::TimeOfDay));
    CodeMeanings<bool> severalFish(catalogue.texts(Column::CatchType));
    std::unordered_map<int, MoonPhase> moonOnDay;
    const bool anyDetails = catalogue.anyDetails();
    const bool anyTyped = catalogue.anyTypedMeasures();

    // Facts are filled in listing order, so the fact at position i belongs to the i-th listed
    // catch.
    log.m_facts.resize(catalogue.listed().size());
    std::size_t index = 0;
    for (const int listed : catalogue.listed()) {
        const auto record = std::size_t(listed);
        CatchFact &fact = log.m_facts[index++];
        fact.id = catalogue.rowId(listed);
        fact.water = water.meaningOf(record, waterKind);
        // Names are numbered as they are first met: the first listed catch gets species 0, and a
        // species that no listed catch uses gets no number.
        fact.species = species.meaningOf(record, named(log.m_species, false));
        fact.location = locations.meaningOf(record, named(log.m_locations, true));
        fact.bait = baits.meaningOf(record, named(log.m_baits, true));
        // When the catalogue has no details the lookup is skipped and the defaults stand: length 0
        // and released -1, the same values a missing entry gives.
        if (anyDetails) {
            const CatchDetails own = catalogue.shownDetails(listed).details;
            fact.lengthMm = own.lengthMm.value_or(0);
            fact.released = own.released.value_or(-1);
        }
        // The bests show a weight typed in kilograms as typed.
        if (anyTyped) {
            if (const std::optional<qint64> grams = catalogue.typedMeasures(listed).weightGrams)
                log.m_typedGrams.insert(catalogue.catchId(listed), *grams);
        }
        // 2 pounds 5 ounces become 2 * 16 + 5 = 37; a missing part counts as 0.
        fact.ounces = int(catalogue.number(listed, Column::Pounds).value_or(0) * 16
            + catalogue.number(listed, Column::Ounces).value_or(0));
        const QDate date = catalogue.caughtDay(listed);
        if (date.isValid()) {
            fact.day = int(date.toJulianDay());
            fact.month = monthKey(date);
            // The phase is worked out once for each day, however many catches share it.
            auto moon = moonOnDay.find(fact.day);
            if (moon == moonOnDay.end())
                moon = moonOnDay.emplace(fact.day, moonPhaseOn(date)).first;
            fact.moon = moon->second;
            // Day 0 means nothing found yet, so it must not enter the minimum, or the first day
            // would stay 0. Undated catches never get here.
            log.m_firstDay = log.m_firstDay == 0 ? fact.day : std::min(log.m_firstDay, fact.day);
            log.m_lastDay = std::max(log.m_lastDay, fact.day);
        }
        fact.timeOfDay = timesOfDay.meaningOf(record, readTimeOfDay);
        // A text that is not in the list gives -1, the mark for not given; the wind below works
        // the same way.
        fact.weather
            = weather.meaningOf(record, [&weatherList](const QString &text) { return int(weatherList.indexOf(text)); });
        fact.wind = wind.meaningOf(record, [](const QString &text) { return int(compassPoints().indexOf(text)); });
        fact.waterTemp = int(catalogue.number(listed, Column::WaterTemp).value_or(0));
        fact.hasWaterTemp = fact.waterTemp != 0;
        fact.fish = std::max(1, int(catalogue.number(listed, Column::Qty).value_or(0)));
        // Both the quantity and the catch type have a say: a quantity of 3 is never a single fish,
        // and a "Multiple Fish" record with no quantity counts as 1 fish but is not single either.
        fact.singleFish = fact.fish == 1 && !severalFish.meaningOf(record, [](const QString &text) {
            return text == QLatin1String("Multiple Fish");
        });
    }
    return log;
}

// Gives the typed grams only when they still convert to the ounces asked about; otherwise the
// caller gets nothing.
std::optional<qint64> CatchLog::typedGrams(const QString &catchId, int ounces) const
{
    const auto typed = m_typedGrams.constFind(catchId);
    // Read apart from the facts: the record may have changed between the two reads.
    if (typed == m_typedGrams.cend() || imperialImage(Measure::Weight, *typed) != ounces)
        return std::nullopt;
    return *typed;
}

int CatchLog::Names::indexOf(const QString &name, bool anyCase)
{
    const QString key = anyCase ? name.toCaseFolded() : name;
    auto found = indices.find(key);
    if (found == indices.end()) {
        // The index is the list's length before the name is appended, so the two steps must stay
        // in this order. With case ignored, "Mill Pond" followed by "mill pond" gives one entry,
        // spelled as it was first met.
        found = indices.insert(key, int(names.size()));
        names << name;
    }
    return found.value();
}

std::vector<CatchNames> CatchLog::details(const std::vector<int> &indices) const
{
    // The result has one entry for each index asked for, blank from the start, so a failed read
    // still returns the right length. The indices must be valid positions in facts().
    std::vector<CatchNames> details(indices.size());
    if (indices.empty())
        return details;
    QList<qint64> ids;
    for (int index : indices)
        ids << m_facts[std::size_t(index)].id;
    const std::unique_ptr<Recordset> rows = Fishbait().LoadCatchDetails(ids);
    if (rows == nullptr)
        return details;
    // Going through a map makes the order of the database rows irrelevant. Looking up a record
    // that was not returned creates a blank entry, which is what a vanished catch should show.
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
        // June 2024 has the key 2024 * 12 + 5 = 24293, and dividing by 12 gives 2024 back. Undated
        // catches are skipped, or their month 0 would be listed as year 0.
        if (fact.day != 0)
            years.insert(fact.month / 12);
    }
    QList<int> latestFirst(years.cbegin(), years.cend());
    std::sort(latestFirst.begin(), latestFirst.end(), std::greater<>());
    return latestFirst;
}

QDate CatchLog::firstDate() const
{
    // A log without a dated catch gives a null date, as lastDate does.
    return m_firstDay != 0 ? QDate::fromJulianDay(m_firstDay) : QDate();
}

QDate CatchLog::lastDate() const
{
    return m_lastDay != 0 ? QDate::fromJulianDay(m_lastDay) : QDate();
}

const QStringList &compassPoints()
{
    // These are matched against the stored wind text, so they stay untranslated, and their
    // positions are the values kept in CatchFact::wind.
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
