#pragma once

#include "FishLength.h"
#include "GeoPosition.h"
#include "Measures.h"
#include "TextFolding.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CatchCatalogue;
class CatchListModel;
class TextColumn;
// Declared only: a catch holds a pointer to its details.
struct ShownDetails;

// One stored catch as the filters see it: its numbers, worked out once. Its texts stay in the
// catalogue, where a filter looks at each distinct text once (CatchMatcher).
struct SearchableCatch {
    QDate caughtDate;
    int weightOunces = 0;
    qint64 weightGrams = 0; // as the list shows it in kilograms: as typed, else the stored weight's image
    int quantity = 0;
    bool severalFish = false; // a "Multiple Fish" record: its release is a count
    bool hasPhotos = false;
    std::shared_ptr<const ShownDetails> details; // its length, release and position; null for none
};

// A spot and a distance from it: the catches caught within that distance.
struct NearSpot {
    GeoPosition spot;
    double km = 0;

    friend bool operator==(const NearSpot &, const NearSpot &) = default;
};

// What the user asks for; an empty or unset part asks for nothing.
struct FindFilter {
    QString words;
    QString waterType;
    QString catchType;
    QSet<QString> species;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<int> minimumOunces;
    std::optional<qint64> minimumGrams; // a weight typed in kilograms or grams
    QString location;
    QString weather;
    QString wind;
    bool withPhotos = false; // only the catches with a photo
    bool releasedOnly = false; // only the catches with a fish released
    std::optional<int> minimumLengthMm;
    std::optional<NearSpot> near; // measured from a catch's own position, else from its spot's

    bool isEmpty() const;
    bool operator==(const FindFilter &) const = default;
};

// A catch's details; empty ones when it has none.
const ShownDetails &detailsOf(const SearchableCatch &found);

// Whether a catch is of several fish: its release is then a count, not yes or no.
bool ofSeveralFish(const SearchableCatch &found);

// The fish of a catch that went back: for one fish 1 when it was released, else 0; for several,
// the count stored, 0 when none is.
int releasedFish(const SearchableCatch &found);

// The search words folded, each of which must be found somewhere in a catch.
QStringList searchWords(const QString &words);

// A filter made ready against a catalogue: for each text it asks about, which of the column's
// distinct texts pass; for each search word, which folded texts hold it.
class CatchMatcher
{
public:
    // `words` are searchWords(filter.words).
    CatchMatcher(CatchCatalogue &catalogue, const FindFilter &filter, const QStringList &words);
    // Whether a record's catch is one the filter asks for.
    bool matches(const SearchableCatch &found, int record) const;

private:
    struct Passing {
        int column = 0;
        std::vector<bool> codes;
    };
    struct Word {
        QByteArray folded;
        std::vector<Passing> holding; // the columns whose texts repeat: the codes that hold it
    };
    bool holds(const Word &word, int record) const;

    const CatchCatalogue &m_catalogue;
    const FindFilter &m_filter;
    std::vector<Passing> m_texts;
    std::vector<Word> m_words;
    // The searched columns whose texts are each a record's own (notes, catch IDs), folded.
    std::vector<std::pair<int, const TextColumn *>> m_ownFolded;
};

// One shown row of a list as the filters see it.
SearchableCatch searchableCatch(CatchListModel &list, int row);

// The columns a search looks in.
const std::vector<int> &searchedColumns();

// Figures of a set of catches.
struct FoundSummary {
    int catches = 0;
    int total = 0;
    qint64 fish = 0;
    qint64 totalOunces = 0;
    int heaviestOunces = 0;
    qint64 totalGrams = 0; // the weights as metric units show them, summed
    qint64 heaviestGrams = 0;
    qint64 released = 0;
    int longestMm = 0;
    UnitSystem weightUnit = UnitSystem::Imperial;
    LengthUnit lengthUnit = LengthUnit::Inches;
};

// "N of M catches, F fish, total weight P lb O oz, heaviest P lb O oz" (in kilograms when the weight
// is metric), then ", R released" and ", longest L" when there are any.
QString summaryText(const FoundSummary &summary);
