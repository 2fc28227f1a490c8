/*
 * Turns the log's catch facts into the figures the statistics show, for one choice of period and
 * water type. workOutFigures walks the facts once, drops those the choice does not take and adds
 * the rest to tallies by month, species, hour, weather, temperature and so on. For the bests it
 * keeps only indices into the facts while it walks, with -1 for none yet. After the walk those
 * indices are gathered into one list, looked up together and dealt out again in the same order.
 * The helper classes each hold one kind of running total and hand over their finished rows at the
 * end.
 */
#include "StatsFigures.h"

#include "CatchLog.h"
#include "StatsChoice.h"

#include "CatchVocabularies.h"

#include "Measures.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace {

// Gives the lower edge of the band a temperature falls in. With a width of 5, 7 gives 5, -5 stays
// at -5 and -6 gives -10.
int bandOf(int temperature, int width)
{
    // Rounded down also below zero: -1 lies in the band from -5.
    const int quotient = temperature / width;
    // Integer division rounds towards zero, so a negative value that is no exact multiple needs
    // one band less. Exact multiples must not be shifted, as they are already the lower edge of
    // their band.
    const bool belowBand = temperature % width != 0 && temperature < 0;
    return (quotient - (belowBand ? 1 : 0)) * width;
}

// A stored temperature in whole degrees Celsius, its image rounded half away from zero.
int wholeCelsius(int fahrenheit)
{
    // Dividing as a double keeps the tenths for lround to act on; an integer division would cut
    // them off first.
    return int(std::lround(double(metricImage(Measure::Temperature, fahrenheit)) / 10.0));
}

// Fills the gaps between the coldest and warmest band, so bands at 50 and 60 with a width of 5
// give 50, 55 and 60. The map is not const because looking up a missing band inserts an empty
// tally. Its keys must be multiples of the width, as bandOf makes them, or the steps would miss
// them.
std::vector<TemperatureBand> everyBand(std::map<int, Tally> &bands, int width)
{
    std::vector<TemperatureBand> every;
    if (!bands.empty()) {
        for (int from = bands.begin()->first; from <= bands.rbegin()->first; from += width)
            every.push_back({ from, bands[from] });
    }
    return every;
}

// The days a choice takes, both ends included; all time takes every catch, dated or not.
struct DaySpan {
    bool everyCatch = true;
    qint64 first = 0; // Julian day numbers
    qint64 last = 0;

    // Day 0 marks a catch without a date, which a year or a range never takes.
    bool holds(int day) const { return everyCatch || (day != 0 && day >= first && day <= last); }
};

DaySpan daysOf(const StatsChoice &choice)
{
    switch (choice.period) {
    case StatsChoice::Period::AllTime:
        return {};
    case StatsChoice::Period::Year:
        return { false, QDate(choice.year, 1, 1).toJulianDay(), QDate(choice.year, 12, 31).toJulianDay() };
    case StatsChoice::Period::Range:
        // A span that ends before it starts holds no day, so a range with a missing end counts
        // nothing instead of everything.
        if (!choice.from.isValid() || !choice.to.isValid())
            return { false, 1, 0 };
        return { false, choice.from.toJulianDay(), choice.to.toJulianDay() };
    }
    return {};
}

// Returns a reference into the month passed in, so that the caller adds straight to that month's
// tally.
Tally &ofWater(MonthFigure &month, WaterKind water)
{
    switch (water) {
    case WaterKind::Fresh:
        return month.fresh;
    case WaterKind::Salt:
        return month.salt;
    case WaterKind::Other:
        break;
    }
    return month.other;
}

// Catches of neither water type count only when both waters are chosen.
bool takesWater(StatsChoice::Water choice, WaterKind water)
{
    switch (choice) {
    case StatsChoice::Water::Both:
        return true;
    case StatsChoice::Water::Fresh:
        return water == WaterKind::Fresh;
    case StatsChoice::Water::Salt:
        return water == WaterKind::Salt;
    }
    return false;
}

// Running totals of one stretch of days or months, and the biggest catch in each.
class Calendar
{
public:
    // A last key below the first gives an empty calendar: 0 and -1, used for a log without dates,
    // make a size of 0.
    Calendar(int first, int last)
        : m_first(first)
        , m_tallies(std::size_t(std::max(0, last - first + 1)))
        , m_biggest(m_tallies.size(), -1)
    {
    }

    // The key must lie within the stretch given to the constructor, since it is turned into a
    // position without a check.
    void add(int key, int index, const std::vector<CatchFact> &facts)
    {
        const std::size_t at = std::size_t(key - m_first);
        m_tallies[at].add(facts[std::size_t(index)].fish);
        int &biggest = m_biggest[at];
        // Only a strictly larger catch replaces the one held, so of equal catches the one added
        // first stays.
        if (biggest < 0 || facts[std::size_t(index)].fish > facts[std::size_t(biggest)].fish)
            biggest = index;
    }

    int first() const { return m_first; }
    int size() const { return int(m_tallies.size()); }
    const Tally &tally(int key) const { return m_tallies[std::size_t(key - m_first)]; }
    // This is -1 for a key nothing was added to. A key from best() has had at least one catch
    // added, so its index can be used directly.
    int biggest(int key) const { return m_biggest[std::size_t(key - m_first)]; }

    // The key with the most fish, the earliest on a tie; none when nothing was added.
    std::optional<int> best() const
    {
        std::optional<int> best;
        for (int key = m_first; key < m_first + size(); ++key) {
            if (tally(key).fish > 0 && (!best || tally(key).fish > tally(*best).fish))
                best = key;
        }
        return best;
    }

private:
    int m_first;
    // Must stay declared before m_biggest, whose size is taken from it during construction.
    std::vector<Tally> m_tallies;
    std::vector<int> m_biggest;
};

// The catches the bests name, their details read in one go.
std::vector<BestCatch> bestCatches(const CatchLog &log, const std::vector<int> &indices)
{
    // The details are matched to the indices by position, and the result keeps that order too;
    // workOutFigures relies on it to tell the bests apart. An index may occur more than once, as
    // one catch can hold several bests.
    const std::vector<CatchNames> details = log.details(indices);
    std::vector<BestCatch> caught;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const CatchFact &fact = log.facts()[std::size_t(indices[i])];
        caught.push_back({ details[i].catchId, log.speciesNames().at(fact.species), fact.ounces,
            log.typedGrams(details[i].catchId, fact.ounces), fact.fish,
            fact.day != 0 ? QDate::fromJulianDay(fact.day) : QDate(), details[i].location, details[i].bait,
            fact.lengthMm });
    }
    return caught;
}

// The position of a tally is the species' number in the list of names.
std::vector<SpeciesFigure> topSpecies(const QStringList &names, const std::vector<Tally> &tallies)
{
    std::vector<SpeciesFigure> species;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        // Tests the records and not the fish, so a species whose quantities add up to 0 is still
        // listed.
        if (tallies[i].catches > 0)
            species.push_back({ names.at(qsizetype(i)), tallies[i] });
    }
    const auto before = [](const SpeciesFigure &a, const SpeciesFigure &b) {
        if (a.tally.fish != b.tally.fish)
            return a.tally.fish > b.tally.fish;
        if (a.tally.catches != b.tally.catches)
            return a.tally.catches > b.tally.catches;
        return a.name < b.name;
    };
    // The count is capped by what there is: 20 species caught leave 15, but 6 leave 6, and
    // partial_sort is never given a middle beyond the end.
    const std::size_t kept = std::min(species.size(), std::size_t(topSpeciesCount));
    std::partial_sort(species.begin(), species.begin() + std::ptrdiff_t(kept), species.end(), before);
    species.resize(kept);
    return species;
}

// The fish of each species and year, and how many went back.
class ReleaseTally
{
public:
    void add(const CatchFact &fact)
    {
        // Month keys count year * 12 plus the month from 0, so March 2024 is 24290 and dividing by
        // 12 gives 2024 back.
        Counts &counts = m_counts[{ fact.species, fact.day != 0 ? fact.month / 12 : 0 }];
        counts.fish += fact.fish;
        // A negative number means the catch does not say. Its fish still count towards the total,
        // but it must not lower the sum of those released.
        counts.released += std::max(0, fact.released);
        m_anySaid = m_anySaid || fact.released >= 0;
    }

    std::vector<ReleaseFigure> figures(const QStringList &speciesNames) const
    {
        std::vector<ReleaseFigure> figures;
        // Without this, a log that says nothing of releases would show rows of zeros, as if every
        // fish had been kept.
        if (!m_anySaid)
            return figures;
        for (const auto &[key, counts] : m_counts)
            figures.push_back({ speciesNames.at(key.first), key.second, counts.fish, counts.released });
        QCollator byName;
        std::stable_sort(figures.begin(), figures.end(), [&](const ReleaseFigure &a, const ReleaseFigure &b) {
            const int names = byName.compare(a.species, b.species);
            return names != 0 ? names < 0 : a.year < b.year;
        });
        return figures;
    }

private:
    struct Counts {
        int fish = 0;
        int released = 0;
    };
    // Keyed by species number and year, with year 0 for undated catches.
    std::map<std::pair<int, int>, Counts> m_counts;
    bool m_anySaid = false;
};

// Each location's catches, the fish of each bait there and of each calendar month.
class SpotTally
{
public:
    // Months are gathered over all years, so May 2023 and May 2024 share position 4. Undated
    // catches still count for the spot and its bait.
    void add(const CatchFact &fact)
    {
        Spot &spot = m_spots[fact.location];
        spot.tally.add(fact.fish);
        spot.baitFish[fact.bait] += fact.fish;
        if (fact.day != 0)
            spot.monthFish[std::size_t(fact.month % 12)] += fact.fish;
    }

    std::vector<SpotFigure> figures(const CatchLog &log) const
    {
        std::vector<SpotFigure> figures;
        QCollator byName;
        for (const auto &[location, spot] : m_spots) {
            const QString &name = log.locationNames().at(location);
            // Catches without a location share one entry under a blank name, which is no spot to
            // list.
            if (name.trimmed().isEmpty())
                continue;
            SpotFigure figure { name, spot.tally, QString(), 0 };
            int baitFish = 0;
            for (const auto &[bait, fish] : spot.baitFish) {
                const QString &baitName = log.baitNames().at(bait);
                // A blank bait cannot be the best one, though its fish remain in the spot's own
                // tally.
                if (baitName.trimmed().isEmpty())
                    continue;
                if (fish > baitFish || (fish == baitFish && byName.compare(baitName, figure.bestBait) < 0)) {
                    figure.bestBait = baitName;
                    baitFish = fish;
                }
            }
            // max_element returns the first of equal values, which gives the earlier month on a
            // tie. With no dated fish the maximum is 0 and the month stays 0.
            const auto bestMonth = std::max_element(spot.monthFish.cbegin(), spot.monthFish.cend());
            if (*bestMonth > 0)
                figure.bestMonth = int(bestMonth - spot.monthFish.cbegin()) + 1;
            figures.push_back(figure);
        }
        std::sort(figures.begin(), figures.end(), [&](const SpotFigure &a, const SpotFigure &b) {
            return a.tally.fish != b.tally.fish ? a.tally.fish > b.tally.fish
                                                : byName.compare(a.location, b.location) < 0;
        });
        return figures;
    }

private:
    struct Spot {
        Tally tally;
        std::map<int, int> baitFish;
        std::array<int, 12> monthFish {};
    };
    std::map<int, Spot> m_spots;
};

} // namespace

// Every dated fact must lie between the log's first and last date, because the calendars are sized
// from those and are indexed unchecked.
StatsFigures workOutFigures(const CatchLog &log, const StatsChoice &choice)
{
    StatsFigures figures;
    const std::vector<CatchFact> &facts = log.facts();
    const DaySpan span = daysOf(choice);

    // The stretch the log's dates cover, and all of a chosen year, whose twelve months always show.
    int firstMonth = log.firstDate().isValid() ? monthKey(log.firstDate()) : 0;
    // With 0 and -1 the stretch is empty when the log has no dates.
    int lastMonth = log.lastDate().isValid() ? monthKey(log.lastDate()) : -1;
    if (choice.period == StatsChoice::Period::Year) {
        // The stretch is widened because the twelve months of the chosen year are read from
        // byMonth further down, whether or not the log reaches them. A log from May 2021 to March
        // 2023 with 2024 chosen runs from 24256 to 24299. An undated log gets the chosen year
        // alone.
        firstMonth = lastMonth < firstMonth ? choice.year * 12 : std::min(firstMonth, choice.year * 12);
        lastMonth = std::max(lastMonth, choice.year * 12 + 11);
    }
    Calendar days(log.firstDate().isValid() ? int(log.firstDate().toJulianDay()) : 0,
        log.lastDate().isValid() ? int(log.lastDate().toJulianDay()) : -1);
    Calendar months(firstMonth, lastMonth);
    std::vector<MonthFigure> byMonth(std::size_t(months.size()));
    std::vector<Tally> species(std::size_t(log.speciesNames().size()));
    // One index into the facts for each species, -1 until a catch qualifies.
    std::vector<int> heaviest(species.size(), -1);
    std::vector<int> biggestBag(species.size(), -1);
    std::vector<int> longest(species.size(), -1);
    ReleaseTally releases;
    SpotTally spots;
    figures.weather.resize(std::size_t(CatchVocabularies::weather().size()));
    std::map<int, Tally> bands;
    std::map<int, Tally> celsiusBands;
    int biggestMulti = -1;
    // Starts past the end and before the beginning, so the first dated catch sets both; with none,
    // the loop over the months does not run.
    int firstTaken = lastMonth + 1;
    int lastTaken = firstMonth - 1;

    for (int index = 0; index < int(facts.size()); ++index) {
        const CatchFact &fact = facts[std::size_t(index)];
        // Both tests come before any tally is touched, so all figures count the same catches.
        if (!span.holds(fact.day) || !takesWater(choice.water, fact.water))
            continue;
        figures.total.add(fact.fish);
        if (fact.day != 0) {
            days.add(fact.day, index, facts);
            months.add(fact.month, index, facts);
            MonthFigure &month = byMonth[std::size_t(fact.month - months.first())];
            ofWater(month, fact.water).add(fact.fish);
            firstTaken = std::min(firstTaken, fact.month);
            lastTaken = std::max(lastTaken, fact.month);
            figures.moon[std::size_t(fact.moon)].add(fact.fish);
        } else {
            figures.undated.add(fact.fish);
        }
        species[std::size_t(fact.species)].add(fact.fish);
        // The weight of a record with several fish is that of the whole catch, so it competes only
        // with other bags and never with single fish. A weight of 0 is passed over, and an equal
        // weight leaves the earlier catch in place.
        int &heaviestOfSpecies = (fact.singleFish ? heaviest : biggestBag)[std::size_t(fact.species)];
        if (fact.ounces > 0 && (heaviestOfSpecies < 0 || fact.ounces > facts[std::size_t(heaviestOfSpecies)].ounces))
            heaviestOfSpecies = index;
        if (fact.fish >= 2 && (biggestMulti < 0 || fact.fish > facts[std::size_t(biggestMulti)].fish))
            biggestMulti = index;
        int &longestOfSpecies = longest[std::size_t(fact.species)];
        // Length is compared for single fish only, and 0 means it was not measured.
        if (fact.singleFish && fact.lengthMm > 0
            && (longestOfSpecies < 0 || fact.lengthMm > facts[std::size_t(longestOfSpecies)].lengthMm))
            longestOfSpecies = index;
        releases.add(fact);
        spots.add(fact);
        switch (fact.timeOfDay.kind) {
        case TimeOfDay::Kind::Hour:
            figures.hours[std::size_t(fact.timeOfDay.hour)].add(fact.fish);
            break;
        case TimeOfDay::Kind::DayPart:
            figures.dayParts[std::size_t(fact.timeOfDay.part)].add(fact.fish);
            break;
        case TimeOfDay::Kind::NotGiven:
            figures.timeNotGiven.add(fact.fish);
            break;
        }
        (fact.weather >= 0 ? figures.weather[std::size_t(fact.weather)] : figures.weatherNotGiven).add(fact.fish);
        (fact.wind >= 0 ? figures.wind[std::size_t(fact.wind)] : figures.windNotGiven).add(fact.fish);
        (fact.hasWaterTemp ? bands[bandOf(fact.waterTemp, temperatureBandWidth)] : figures.waterTempNotGiven)
            .add(fact.fish);
        // Celsius bands are worked out from the stored temperature and not from the Fahrenheit
        // band. 67 °F is about 19.4 °C, rounds to 19 and falls in the band from 18, while its
        // Fahrenheit band starts at 65.
        if (fact.hasWaterTemp)
            celsiusBands[bandOf(wholeCelsius(fact.waterTemp), celsiusBandWidth)].add(fact.fish);
    }

    // A chosen year shows all twelve months even when some or all have no catches.
    if (choice.period == StatsChoice::Period::Year) {
        firstTaken = choice.year * 12;
        lastTaken = choice.year * 12 + 11;
    }
    // Months without catches between the first and last are kept with empty tallies, so the run
    // has no holes. Key 24290 becomes year 2024, month 3.
    for (int key = firstTaken; key <= lastTaken; ++key) {
        MonthFigure month = byMonth[std::size_t(key - months.first())];
        month.year = key / 12;
        month.month = key % 12 + 1;
        figures.months.push_back(month);
    }
    figures.topSpecies = topSpecies(log.speciesNames(), species);
    figures.releases = releases.figures(log.speciesNames());
    figures.spots = spots.figures(log);
    figures.waterTemps = everyBand(bands, temperatureBandWidth);
    figures.waterTempsCelsius = everyBand(celsiusBands, celsiusBandWidth);

    // The catches the bests name, in this order: the heaviest fish, the biggest bags and the longest
    // fish by species name, the best day's, the best month's and the biggest multi-fish catch.
    QCollator byName;
    // Drops the species without a best and sorts the remaining indices by name, at most one for
    // each species.
    const auto bySpeciesName = [&](const std::vector<int> &bests) {
        std::vector<int> named;
        std::copy_if(bests.cbegin(), bests.cend(), std::back_inserter(named), [](int index) { return index >= 0; });
        std::sort(named.begin(), named.end(), [&](int a, int b) {
            return byName.compare(log.speciesNames().at(facts[std::size_t(a)].species),
                       log.speciesNames().at(facts[std::size_t(b)].species))
                < 0;
        });
        return named;
    };
    std::vector<int> named = bySpeciesName(heaviest);
    // Taken before the bags are appended, since it marks where the heaviest fish end.
    const std::size_t heaviestCount = named.size();
    const std::vector<int> bags = bySpeciesName(biggestBag);
    named.insert(named.end(), bags.cbegin(), bags.cend());
    const std::vector<int> longestNamed = bySpeciesName(longest);
    named.insert(named.end(), longestNamed.cbegin(), longestNamed.cend());
    const std::optional<int> bestDay = days.best();
    const std::optional<int> bestMonth = months.best();
    if (bestDay)
        named.push_back(days.biggest(*bestDay));
    if (bestMonth)
        named.push_back(months.biggest(*bestMonth));
    if (biggestMulti >= 0)
        named.push_back(biggestMulti);
    const std::vector<BestCatch> caught = bestCatches(log, named);
    // The list is cut up by the counts alone. With 3 heaviest, 1 bag and 2 longest, these take
    // positions 0 to 2, 3, and 4 to 5, and the best day, best month and multi-fish catch follow at
    // 6, 7 and 8.
    auto next = caught.cbegin() + std::ptrdiff_t(heaviestCount);
    PersonalBests &bests = figures.bests;
    bests.heaviest.assign(caught.cbegin(), next);
    bests.biggestBags.assign(next, next + std::ptrdiff_t(bags.size()));
    next += std::ptrdiff_t(bags.size());
    bests.longest.assign(next, next + std::ptrdiff_t(longestNamed.size()));
    next += std::ptrdiff_t(longestNamed.size());
    // The conditions and their order must match those that filled the list above; each single best
    // moves on by one only when it was put in.
    if (bestDay)
        bests.mostFishInADay = BestDay { QDate::fromJulianDay(*bestDay), days.tally(*bestDay), *next++ };
    if (bestMonth)
        bests.bestMonth = BestMonth { *bestMonth / 12, *bestMonth % 12 + 1, months.tally(*bestMonth), *next++ };
    if (biggestMulti >= 0)
        bests.biggestMultiFishCatch = *next;
    return figures;
}
