/*
 * Lays out three statistics that are already worked out, the longest fish, the fish released and
 * the spots, as tables of finished text. Each function sets the title and column headings, then
 * adds one row for each figure in the order given. The list of catch IDs runs parallel to the
 * rows, so each row must add exactly one entry, an empty one where the row stands for no single
 * catch.
 */
#include "DetailTables.h"

#include "StatsFigures.h"

#include "UserFormats.h"

#include <QCoreApplication>
#include <QLocale>

FigureTable longestFishTable(const StatsFigures &figures, LengthUnit unit)
{
    FigureTable table { QCoreApplication::translate("DetailTables", "Longest fish"),
        { QCoreApplication::translate("DetailTables", "Species"), QCoreApplication::translate("DetailTables", "Length"),
            QCoreApplication::translate("DetailTables", "Date", "a column: the day of the catch"),
            QCoreApplication::translate("DetailTables", "Location"),
            QCoreApplication::translate("DetailTables", "Bait") },
        {}, {} };
    for (const BestCatch &caught : figures.bests.longest) {
        // Only the species goes through translation; location and bait appear as stored.
        table.rows.push_back({ QCoreApplication::translate("CatchVocabularies", caught.species.toUtf8().constData()),
            lengthText(caught.lengthMm, unit), UserFormats::shortDate(caught.date), caught.location, caught.bait });
        table.catchIds << caught.catchId;
    }
    return table;
}

FigureTable releasesTable(const StatsFigures &figures)
{
    FigureTable table { QCoreApplication::translate("DetailTables", "Fish released"),
        { QCoreApplication::translate("DetailTables", "Species"), QCoreApplication::translate("DetailTables", "Year"),
            QCoreApplication::translate("DetailTables", "Fish"),
            QCoreApplication::translate("DetailTables", "Released", "a column: the fish that went back"),
            QCoreApplication::translate("DetailTables", "Rate") },
        {}, {} };
    const QLocale locale = QLocale::system();
    for (const ReleaseFigure &figure : figures.releases) {
        // Multiplying by 100.0 first keeps the division in floating point: 7 released of 12 fish
        // is 58.33, shown as 58%. A figure with no fish gets a rate of 0 instead of a division by
        // zero.
        const double rate = figure.fish > 0 ? 100.0 * figure.released / figure.fish : 0.0;
        // Year 0 stands for catches without a date. The year skips the locale's number format,
        // which could group its digits as in 2,024; the fish counts do use it.
        table.rows.push_back({ QCoreApplication::translate("CatchVocabularies", figure.species.toUtf8().constData()),
            figure.year != 0 ? QString::number(figure.year) : QCoreApplication::translate("DetailTables", "No date"),
            locale.toString(figure.fish), locale.toString(figure.released),
            QCoreApplication::translate("DetailTables", "%1%", "a rate in percent")
                .arg(locale.toString(rate, 'f', 0)) });
        table.catchIds << QString();
    }
    return table;
}

FigureTable spotsTable(const StatsFigures &figures)
{
    FigureTable table { QCoreApplication::translate("DetailTables", "Spots"),
        { QCoreApplication::translate("DetailTables", "Location"),
            QCoreApplication::translate("DetailTables", "Catches"), QCoreApplication::translate("DetailTables", "Fish"),
            QCoreApplication::translate("DetailTables", "Best bait"),
            QCoreApplication::translate("DetailTables", "Best month") },
        {}, {} };
    const QLocale locale = QLocale::system();
    for (const SpotFigure &spot : figures.spots) {
        // Month 0 means the spot has no best month and leaves the cell empty, so the locale is
        // asked for a name only when there is a month.
        table.rows.push_back({ spot.location, locale.toString(spot.tally.catches), locale.toString(spot.tally.fish),
            spot.bestBait, spot.bestMonth != 0 ? locale.standaloneMonthName(spot.bestMonth) : QString() });
        table.catchIds << QString();
    }
    return table;
}
