#include "CatchSearch.h"

#include "CatchListModel.h"

#include "CatchDetails.h"
#include "TextFolding.h"
#include "Weight.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {

const std::array<int, 11> searchedColumns = {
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

} // namespace

bool FindFilter::isEmpty() const
{
    return words.trimmed().isEmpty() && waterType.isEmpty() && catchType.isEmpty() && species.isEmpty() && !from && !to
        && !minimumOunces && !minimumGrams && location.isEmpty() && weather.isEmpty() && wind.isEmpty() && !withPhotos
        && !releasedOnly && !minimumLengthMm && !near;
}

const ShownDetails &detailsOf(const SearchableCatch &found)
{
    static const ShownDetails none;
    return found.details != nullptr ? *found.details : none;
}

bool ofSeveralFish(const SearchableCatch &found)
{
    return found.catchType == QLatin1String("Multiple Fish");
}

int releasedFish(const SearchableCatch &found)
{
    const int released = detailsOf(found).details.released.value_or(0);
    return ofSeveralFish(found) ? released : std::min(released, 1);
}

QStringList searchWords(const QString &words)
{
    return foldForSearch(words).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool matches(const SearchableCatch &found, const FindFilter &filter, const QStringList &words)
{
    if (!filter.waterType.isEmpty() && found.waterType != filter.waterType)
        return false;
    if (!filter.catchType.isEmpty() && found.catchType != filter.catchType)
        return false;
    if (!filter.species.isEmpty() && !filter.species.contains(found.species))
        return false;
    if (filter.from && !(found.caughtDate.isValid() && found.caughtDate >= *filter.from))
        return false;
    if (filter.to && !(found.caughtDate.isValid() && found.caughtDate <= *filter.to))
        return false;
    if (filter.minimumOunces && found.weightOunces < *filter.minimumOunces)
        return false;
    if (filter.minimumGrams && found.weightGrams < *filter.minimumGrams)
        return false;
    if (!filter.location.isEmpty() && found.location != filter.location)
        return false;
    if (!filter.weather.isEmpty() && found.weather != filter.weather)
        return false;
    if (!filter.wind.isEmpty() && found.wind != filter.wind)
        return false;
    if (filter.withPhotos && !found.hasPhotos)
        return false;
    if (filter.releasedOnly && releasedFish(found) < 1)
        return false;
    if (filter.minimumLengthMm && detailsOf(found).details.lengthMm.value_or(0) < *filter.minimumLengthMm)
        return false;
    if (filter.near) {
        const std::optional<GeoPosition> where = detailsOf(found).where();
        if (!where || distanceKm(*where, filter.near->spot) > filter.near->km)
            return false;
    }
    for (const QString &word : words) {
        if (!found.text.contains(word))
            return false;
    }
    return true;
}

SearchableCatch searchableCatch(const CatchListModel &list, int row)
{
    SearchableCatch found;
    found.waterType = list.cellText(row, CatchListModel::WaterType);
    found.catchType = list.cellText(row, CatchListModel::CatchType);
    found.species = list.cellText(row, CatchListModel::Species);
    found.caughtDate = list.caughtDay(row);
    found.weightOunces = totalOunces(
        list.cellText(row, CatchListModel::Pounds).toInt(), list.cellText(row, CatchListModel::Ounces).toInt());
    found.weightGrams = list.metricValue(list.recordAt(row), CatchListModel::Pounds).value_or(0);
    found.quantity = list.cellText(row, CatchListModel::Qty).toInt();
    found.location = list.cellText(row, CatchListModel::Location);
    found.weather = list.cellText(row, CatchListModel::Weather);
    found.wind = list.cellText(row, CatchListModel::Wind);
    return found;
}

QString searchText(const CatchListModel &list, int record)
{
    QString text;
    for (const int column : searchedColumns) {
        // Folded a field at a time: one accented name must not send the whole catch the slow way.
        text += foldForSearch(list.recordText(record, column));
        // A word never runs from one column into the next.
        text += QLatin1Char('\n');
    }
    return text;
}

QString summaryText(const FoundSummary &summary)
{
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
    return QCoreApplication::translate("CatchSearch", "%1 of %2 catches, %3 fish, total weight %4, heaviest %5")
        .arg(summary.catches)
        .arg(summary.total)
        .arg(summary.fish)
        .arg(total, heaviest);
}
