#include "DetailTables.h"

#include "StatsFigures.h"

#include "UserFormats.h"

#include <QLocale>

FigureTable longestFishTable(const StatsFigures &figures, LengthUnit unit)
{
    FigureTable table { QObject::tr("Longest fish"),
        { QObject::tr("Species"), QObject::tr("Length"), QObject::tr("Date"), QObject::tr("Location"),
            QObject::tr("Bait") },
        {}, {} };
    for (const BestCatch &caught : figures.bests.longest) {
        table.rows.push_back({ caught.species, lengthText(caught.lengthMm, unit), UserFormats::shortDate(caught.date),
            caught.location, caught.bait });
        table.catchIds << caught.catchId;
    }
    return table;
}

FigureTable releasesTable(const StatsFigures &figures)
{
    FigureTable table { QObject::tr("Fish released"),
        { QObject::tr("Species"), QObject::tr("Year"), QObject::tr("Fish"), QObject::tr("Released"),
            QObject::tr("Rate") },
        {}, {} };
    const QLocale locale = QLocale::system();
    for (const ReleaseFigure &figure : figures.releases) {
        const double rate = figure.fish > 0 ? 100.0 * figure.released / figure.fish : 0.0;
        table.rows.push_back({ figure.species, figure.year != 0 ? QString::number(figure.year) : QObject::tr("No date"),
            locale.toString(figure.fish), locale.toString(figure.released),
            QObject::tr("%1%").arg(locale.toString(rate, 'f', 0)) });
        table.catchIds << QString();
    }
    return table;
}

FigureTable spotsTable(const StatsFigures &figures)
{
    FigureTable table { QObject::tr("Spots"),
        { QObject::tr("Location"), QObject::tr("Catches"), QObject::tr("Fish"), QObject::tr("Best bait"),
            QObject::tr("Best month") },
        {}, {} };
    const QLocale locale = QLocale::system();
    for (const SpotFigure &spot : figures.spots) {
        table.rows.push_back({ spot.location, locale.toString(spot.tally.catches), locale.toString(spot.tally.fish),
            spot.bestBait, spot.bestMonth != 0 ? locale.standaloneMonthName(spot.bestMonth) : QString() });
        table.catchIds << QString();
    }
    return table;
}
