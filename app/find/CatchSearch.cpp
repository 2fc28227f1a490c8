/*
 * Decides which catches a search keeps, and words the summary of those found. A matcher is built
 * once for a filter: it tests each distinct text of the columns asked about and keeps the verdicts
 * by text code. For each row, searchableCatch gathers the numbers, and matches looks up the row's
 * codes and compares those numbers. The struct and the record index given to matches must belong
 * to the same catch.
 */
#include "CatchSearch.h"

#include "CatchListModel.h"

#include "CatchDetails.h"
#include "TextFolding.h"
#include "Weight.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {

// The codes of a column whose texts pass a test, each distinct text tried once.
std::vector<bool> passingCodes(const TextColumn &texts, const std::function<bool(quint32)> &passes)
{
    // Indexed by text code, so a row's test later is one lookup, however many rows share the text.
    std::vector<bool> codes(texts.codeCount());
    for (quint32 code = 0; code < texts.codeCount(); ++code)
        codes[code] = passes(code);
    return codes;
}

// The folded column has one entry for each code of the original column, so `code` serves as a row
// number here and the folded column's own code leads to the bytes. The match is a substring of
// UTF-8 bytes, not a whole word.
bool holdsWord(const TextColumn &folded, quint32 code, const QByteArray &word)
{
    return folded.bytesOf(folded.code(code)).contains(word);
}

} // namespace

const std::vector<int> &searchedColumns()
{
    static const std::vector<int> columns = {
        CatchListModel::Location,
        CatchListModel::Species,
        CatchListModel::TimeOfDay,
        CatchListModel::Rod,
        CatchListModel::Reel,
        CatchListModel::Bait,
        CatchListModel::Boat,
        CatchListModel::Weather,
        CatchListModel::Wind,
        CatchListModel::Notes,
        CatchListModel::ID,
    };
    return columns;
}

bool FindFilter::isEmpty() const
{
    // An optional part counts once it is set, even to 0. Words of nothing but spaces ask for
    // nothing, as searchWords makes no word of them.
    return words.trimmed().isEmpty() && waterType.isEmpty() && catchType.isEmpty() && species.isEmpty() && !from && !to
        && !minimumOunces && !minimumGrams && location.isEmpty() && weather.isEmpty() && wind.isEmpty() && !withPhotos
        && !releasedOnly && !minimumLengthMm && !near;
}

const ShownDetails &detailsOf(const SearchableCatch &found)
{
    // One shared empty object, so a reference can be returned for a catch without details.
    // Otherwise the reference lasts only as long as something holds the details.
    static const ShownDetails none;
    return found.details != nullptr ? *found.details : none;
}

bool ofSeveralFish(const SearchableCatch &found)
{
    return found.severalFish;
}

int releasedFish(const SearchableCatch &found)
{
    // A stored count of 3 stays 3 for several fish but becomes 1 for a single fish. No stored
    // count gives 0.
    const int released = detailsOf(found).details.released.value_or(0);
    return ofSeveralFish(found) ? released : std::min(released, 1);
}

QStringList searchWords(const QString &words)
{
    // Runs of spaces and blank ends make no empty words, which would be found in every text.
    return foldForSearch(words).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The filter and catalogue are kept by reference and must outlive the matcher. The tables are
// sized to the codes that exist now, so a matcher serves only while the catalogue's texts stay as
// they are.
CatchMatcher::CatchMatcher(CatchCatalogue &catalogue, const FindFilter &filter, const QStringList &words)
    : m_catalogue(catalogue)
    , m_filter(filter)
{
    const auto passingText = [&](int column, const std::function<bool(const QString &)> &passes) {
        const TextColumn &texts = catalogue.texts(column);
        m_texts.push_back({ column, passingCodes(texts, [&](quint32 code) { return passes(texts.textOf(code)); }) });
    };
    // An empty choice adds no table and so leaves the column unrestricted. Otherwise the whole
    // text must be equal, case included.
    const auto equalTo = [&](int column, const QString &wanted) {
        if (!wanted.isEmpty())
            passingText(column, [&](const QString &text) { return text == wanted; });
    };
    equalTo(CatchListModel::WaterType, filter.waterType);
    equalTo(CatchListModel::CatchType, filter.catchType);
    if (!filter.species.isEmpty())
        passingText(CatchListModel::Species, [&](const QString &text) { return filter.species.contains(text); });
    equalTo(CatchListModel::Location, filter.location);
    equalTo(CatchListModel::Weather, filter.weather);
    equalTo(CatchListModel::Wind, filter.wind);

    if (words.isEmpty())
        return;
    // A word is looked for in each folded text once where texts repeat; in a note, once per catch.
    for (const int column : searchedColumns()) {
        // A table by code saves nothing where each record has its own text, so only the folded
        // column is remembered and holds reads it row by row.
        if (column == CatchListModel::Notes || column == CatchListModel::ID) {
            m_ownFolded.emplace_back(column, &catalogue.foldedTexts(column));
        }
    }
    for (const QString &word : words) {
        Word searched { word.toUtf8(), {} };
        for (const int column : searchedColumns()) {
            if (column == CatchListModel::Notes || column == CatchListModel::ID)
                continue;
            const TextColumn &folded = catalogue.foldedTexts(column);
            // The codes counted are those of the original column, because holds looks them up with
            // a record's original code.
            searched.holding.push_back({ column, passingCodes(catalogue.texts(column), [&](quint32 code) {
                                            return holdsWord(folded, code, searched.folded);
                                        }) });
        }
        m_words.push_back(std::move(searched));
    }
}

bool CatchMatcher::holds(const Word &word, int record) const
{
    // One column holding the word is enough. The table lookups come first, so the notes and IDs
    // are scanned only when these fail.
    for (const Passing &passing : word.holding) {
        if (passing.codes[m_catalogue.texts(passing.column).code(std::size_t(record))])
            return true;
    }
    for (const auto &[column, folded] : m_ownFolded) {
        if (holdsWord(*folded, m_catalogue.texts(column).code(std::size_t(record)), word.folded))
            return true;
    }
    return false;
}

bool CatchMatcher::matches(const SearchableCatch &found, int record) const
{
    // Every part that is set must pass, and the first failure ends the test. The words come last,
    // since they may need a scan of the notes.
    for (const Passing &passing : m_texts) {
        if (!passing.codes[m_catalogue.texts(passing.column).code(std::size_t(record))])
            return false;
    }
    const FindFilter &filter = m_filter;
    // Both end dates are included. A catch without a valid date fails when either end is set; the
    // check matters for `to`, as an invalid date compares as earlier than any valid one.
    if (filter.from && !(found.caughtDate.isValid() && found.caughtDate >= *filter.from))
        return false;
    if (filter.to && !(found.caughtDate.isValid() && found.caughtDate <= *filter.to))
        return false;
    if (filter.minimumOunces && found.weightOunces < *filter.minimumOunces)
        return false;
    if (filter.minimumGrams && found.weightGrams < *filter.minimumGrams)
        return false;
    if (filter.withPhotos && !found.hasPhotos)
        return false;
    if (filter.releasedOnly && releasedFish(found) < 1)
        return false;
    // A catch with no stored length counts as 0 mm, so it fails any minimum above 0.
    if (filter.minimumLengthMm && detailsOf(found).details.lengthMm.value_or(0) < *filter.minimumLengthMm)
        return false;
    if (filter.near) {
        // A catch with no position to measure from is left out; one at exactly the given distance
        // is kept.
        const std::optional<GeoPosition> where = detailsOf(found).where();
        if (!where || distanceKm(*where, filter.near->spot) > filter.near->km)
            return false;
    }
    // Each word must be found, but not all in the same column: one may be in the species and
    // another in the notes.
    for (const Word &word : m_words) {
        if (!holds(word, record))
            return false;
    }
    return true;
}

// The row is a shown row and is turned into a record index before the catalogue is read. Photos
// and details are not filled in here; until the caller sets them, withPhotos and releasedOnly turn
// down every catch.
SearchableCatch searchableCatch(CatchListModel &list, int row)
{
    CatchCatalogue &catalogue = list.catalogue();
    const int record = list.recordAt(row);
    SearchableCatch found;
    found.caughtDate = catalogue.caughtDay(record);
    // Missing pounds or ounces count as 0, so a catch without a weight fails any minimum above 0.
    found.weightOunces = totalOunces(int(catalogue.number(record, CatchListModel::Pounds).value_or(0)),
        int(catalogue.number(record, CatchListModel::Ounces).value_or(0)));
    found.weightGrams = list.metricValue(record, CatchListModel::Pounds).value_or(0);
    found.quantity = int(catalogue.number(record, CatchListModel::Qty).value_or(0));
    found.severalFish = catalogue.texts(CatchListModel::CatchType)
                            .bytesOf(catalogue.texts(CatchListModel::CatchType).code(std::size_t(record)))
        == QByteArrayView("Multiple Fish");
    return found;
}

QString summaryText(const FoundSummary &summary)
{
    // The weight and length units are chosen separately, so kilograms may stand beside inches. The
    // metric total is its own sum, not the ounces converted.
    const bool metric = summary.weightUnit == UnitSystem::Metric;
    const QString total = metric ? metricText(Measure::Weight, summary.totalGrams) : weightText(summary.totalOunces);
    const QString heaviest
        = metric ? metricText(Measure::Weight, summary.heaviestGrams) : weightText(summary.heaviestOunces);
    const QString longest = lengthText(summary.longestMm, summary.lengthUnit);
    // Whole sentences, each with what it says.
    if (summary.released > 0 && summary.longestMm > 0)
        return QCoreApplication::translate(
            "CatchSearch", "%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released, longest %7")
            .arg(summary.catches)
            .arg(summary.total)
            .arg(summary.fish)
            .arg(total, heaviest)
            .arg(summary.released)
            .arg(longest);
    if (summary.released > 0)
        return QCoreApplication::translate(
            "CatchSearch", "%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released")
            .arg(summary.catches)
            .arg(summary.total)
            .arg(summary.fish)
            .arg(total, heaviest)
            .arg(summary.released);
    if (summary.longestMm > 0)
        return QCoreApplication::translate(
            "CatchSearch", "%1 of %2 catches, %3 fish, total weight %4, heaviest %5, longest %6")
            .arg(summary.catches)
            .arg(summary.total)
            .arg(summary.fish)
            .arg(total, heaviest, longest);
    // QString::arg fills the lowest-numbered marker left, so these calls must keep the order %1 to
    // %5 even where a translation moves the markers.
    return QCoreApplication::translate("CatchSearch", "%1 of %2 catches, %3 fish, total weight %4, heaviest %5")
        .arg(summary.catches)
        .arg(summary.total)
        .arg(summary.fish)
        .arg(total, heaviest);
}
