/*
 * Turns the personal bests, already worked out, into rows of display text. The rows for a day and
 * a month are put together in bestsLines and leave the cells that do not apply empty, while rows
 * for a single catch go through catchLine. Cells meet their columns by position alone, so a change
 * to the order in bestsColumns has to be made in all three row layouts as well.
 */
#include "BestsTable.h"

#include "StatsFigures.h"

#include "UserFormats.h"
#include "Weight.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// "13 (2 catches)": the fish, then the catches they came in.
QString fishOfCatches(const Tally &tally)
{
    if (tally.catches == 1)
        return QCoreApplication::translate("BestsTable", "%1 (1 catch)").arg(tally.fish);
    return QCoreApplication::translate("BestsTable", "%1 (%2 catches)").arg(tally.fish).arg(tally.catches);
}

QString shownWeight(const BestCatch &caught, UnitSystem weight)
{
    // A catch without a weight gets an empty cell instead of a zero.
    if (caught.ounces <= 0)
        return {};
    // Typed grams win over converted ounces because whole ounces cannot give every metric weight
    // back: 1000 g is about 35.27 ounces. The imperial text below uses the ounces alone.
    if (weight == UnitSystem::Metric)
        return metricText(
            Measure::Weight, caught.typedGrams.value_or(metricImage(Measure::Weight, qint64(caught.ounces))));
    return weightText(qint64(caught.ounces));
}

BestsLine catchLine(const QString &best, const BestCatch &caught, const QString &fish, UnitSystem weight)
{
    // The species is looked up for translation; location and bait are shown as they are stored.
    return { { best, QCoreApplication::translate("CatchVocabularies", caught.species.toUtf8().constData()),
                 shownWeight(caught, weight), fish, UserFormats::shortDate(caught.date), caught.location, caught.bait },
        caught.catchId };
}

} // namespace

QStringList bestsColumns()
{
    return { QCoreApplication::translate("BestsTable", "Best", "a column: what the catch is best at"),
        QCoreApplication::translate("BestsTable", "Species"), QCoreApplication::translate("BestsTable", "Weight"),
        QCoreApplication::translate("BestsTable", "Fish"),
        QCoreApplication::translate("BestsTable", "Date", "a column: the day of the catch"),
        QCoreApplication::translate("BestsTable", "Location"), QCoreApplication::translate("BestsTable", "Bait") };
}

std::vector<BestsLine> bestsLines(const PersonalBests &bests, const MeasureUnits &units)
{
    std::vector<BestsLine> lines;
    if (const std::optional<BestDay> &day = bests.mostFishInADay) {
        // A day is not one catch, so the row carries the ID of that day's biggest catch; the month
        // row does the same.
        lines.push_back({ { QCoreApplication::translate("BestsTable", "Most fish in one day"), QString(), QString(),
                              fishOfCatches(day->tally), UserFormats::shortDate(day->date), QString(), QString() },
            day->biggest.catchId });
    }
    if (const std::optional<BestMonth> &month = bests.bestMonth) {
        // The month and year go into the date column. The standalone form matters in languages
        // that inflect a month's name inside a full date.
        const QString name
            = QLocale::system().standaloneMonthName(month->month) + QLatin1Char(' ') + QString::number(month->year);
        lines.push_back({ { QCoreApplication::translate("BestsTable", "Best month"), QString(), QString(),
                              fishOfCatches(month->tally), name, QString(), QString() },
            month->biggest.catchId });
    }
    if (const std::optional<BestCatch> &multi = bests.biggestMultiFishCatch)
        lines.push_back(catchLine(QCoreApplication::translate("BestsTable", "Biggest multi-fish catch"), *multi,
            QString::number(multi->fish), units.weight));
    // Both loops keep the order of the lists they are given, and an empty list adds no row, so
    // with no bests at all the result is empty.
    for (const BestCatch &heaviest : bests.heaviest)
        lines.push_back(catchLine(QCoreApplication::translate("BestsTable", "Heaviest fish"), heaviest,
            QString::number(heaviest.fish), units.weight));
    for (const BestCatch &bag : bests.biggestBags)
        lines.push_back(catchLine(
            QCoreApplication::translate("BestsTable", "Biggest bag"), bag, QString::number(bag.fish), units.weight));
    return lines;
}
