#include "BestsTable.h"

#include "StatsFigures.h"

#include "UserFormats.h"
#include "Weight.h"

#include <QLocale>

namespace {

QString catchesText(int catches)
{
    return catches == 1 ? QStringLiteral("1 catch") : QStringLiteral("%1 catches").arg(catches);
}

QString shownWeight(const BestCatch &caught, UnitSystem weight)
{
    if (caught.ounces <= 0)
        return {};
    if (weight == UnitSystem::Metric)
        return metricText(
            Measure::Weight, caught.typedGrams.value_or(metricImage(Measure::Weight, qint64(caught.ounces))));
    return weightText(qint64(caught.ounces));
}

BestsLine catchLine(const QString &best, const BestCatch &caught, const QString &fish, UnitSystem weight)
{
    return { { best, caught.species, shownWeight(caught, weight), fish, UserFormats::shortDate(caught.date),
                 caught.location, caught.bait },
        caught.catchId };
}

} // namespace

QStringList bestsColumns()
{
    return { QStringLiteral("Best"), QStringLiteral("Species"), QStringLiteral("Weight"), QStringLiteral("Fish"),
        QStringLiteral("Date"), QStringLiteral("Location"), QStringLiteral("Bait") };
}

std::vector<BestsLine> bestsLines(const PersonalBests &bests, const MeasureUnits &units)
{
    std::vector<BestsLine> lines;
    if (const std::optional<BestDay> &day = bests.mostFishInADay) {
        lines.push_back({ { QStringLiteral("Most fish in one day"), QString(), QString(),
                              QStringLiteral("%1 (%2)").arg(day->tally.fish).arg(catchesText(day->tally.catches)),
                              UserFormats::shortDate(day->date), QString(), QString() },
            day->biggest.catchId });
    }
    if (const std::optional<BestMonth> &month = bests.bestMonth) {
        const QString name
            = QLocale::system().standaloneMonthName(month->month) + QLatin1Char(' ') + QString::number(month->year);
        lines.push_back({ { QStringLiteral("Best month"), QString(), QString(),
                              QStringLiteral("%1 (%2)").arg(month->tally.fish).arg(catchesText(month->tally.catches)),
                              name, QString(), QString() },
            month->biggest.catchId });
    }
    if (const std::optional<BestCatch> &multi = bests.biggestMultiFishCatch)
        lines.push_back(
            catchLine(QStringLiteral("Biggest multi-fish catch"), *multi, QString::number(multi->fish), units.weight));
    for (const BestCatch &heaviest : bests.heaviest)
        lines.push_back(
            catchLine(QStringLiteral("Heaviest fish"), heaviest, QString::number(heaviest.fish), units.weight));
    for (const BestCatch &bag : bests.biggestBags)
        lines.push_back(catchLine(QStringLiteral("Biggest bag"), bag, QString::number(bag.fish), units.weight));
    return lines;
}
