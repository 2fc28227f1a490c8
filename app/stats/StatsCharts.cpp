/*
 * Turns the tallies of a StatsFigures into Qt charts, and the same numbers into a table and lines
 * of text. Each chart is first described as a plain Bars, which barChart or windRose draws and
 * chartTable reads, so the picture and the table cannot drift apart. makeChart and chartTable both
 * ask chartHasFigures before building anything, because a builder such as monthsBars reads the
 * first month without checking that there is one. The categories, values and tips of a Bars are
 * matched by index alone, so whatever reorders or extends one has to do the same to the others.
 */
#include "StatsCharts.h"

#include "CatchLog.h"
#include "StatsFigures.h"

#include "CatchVocabularies.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPolarChart>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Colours shared across charts: the fresh and salt pair also colours catches and fish where the
// two stand side by side, and the wind rose's fill and edge, so a change here shows well beyond
// the months chart.
const QColor freshColour(0x4a, 0x90, 0xc2);
const QColor saltColour(0x1f, 0x4e, 0x79);
const QColor otherColour(0x9a, 0xa9, 0xb8);

// A month's bars are named one by one up to this many; beyond, each year is named under its months.
constexpr int namedMonths = 15;

// Adds up records, not fish, over any container of Tally; an empty one gives 0.
int sumOfCatches(const auto &tallies)
{
    return std::accumulate(
        tallies.cbegin(), tallies.cend(), 0, [](int sum, const Tally &tally) { return sum + tally.catches; });
}

// The sentences that count catches are whole in the singular and in the plural, so each reads
// right in every language.

QString tip(const QString &label, const Tally &tally)
{
    // The label and the numbers go into one call of arg, which fills them in a single pass: a
    // label that itself holds "%2" is left as it is.
    if (tally.catches == 1)
        return QCoreApplication::translate("StatsCharts", "%1: 1 catch, %2 fish")
            .arg(label, QString::number(tally.fish));
    return QCoreApplication::translate("StatsCharts", "%1: %2 catches, %3 fish")
        .arg(label, QString::number(tally.catches), QString::number(tally.fish));
}

// A bar's fish and the catches they came in.
QString fishTip(const QString &label, const Tally &tally)
{
    // The choice of sentence hangs on the catches, as one catch may hold several fish: "3 fish in
    // 1 catch".
    if (tally.catches == 1)
        return QCoreApplication::translate("StatsCharts", "%1: %2 fish in 1 catch")
            .arg(label, QString::number(tally.fish));
    return QCoreApplication::translate("StatsCharts", "%1: %2 fish in %3 catches")
        .arg(label, QString::number(tally.fish), QString::number(tally.catches));
}

// What a chart's catches may lack.
enum class Lacking { Date, ClockTime, Direction, WaterTemperature };

// Expects a count of one or more; withLeftOut has already returned when nothing is left out.
QString lackingText(int catches, Lacking lacking)
{
    const QString count = QString::number(catches);
    switch (lacking) {
    case Lacking::Date:
        return catches == 1 ? QCoreApplication::translate("StatsCharts", "1 catch without a date")
                            : QCoreApplication::translate("StatsCharts", "%1 catches without a date").arg(count);
    case Lacking::ClockTime:
        return catches == 1 ? QCoreApplication::translate("StatsCharts", "1 catch without a clock time")
                            : QCoreApplication::translate("StatsCharts", "%1 catches without a clock time").arg(count);
    case Lacking::Direction:
        return catches == 1 ? QCoreApplication::translate("StatsCharts", "1 catch without a direction")
                            : QCoreApplication::translate("StatsCharts", "%1 catches without a direction").arg(count);
    case Lacking::WaterTemperature:
        if (catches == 1)
            //: under the chart of water temperatures: without a water temperature
            return QCoreApplication::translate("StatsCharts", "1 catch without one");
        //: under the chart of water temperatures: without a water temperature
        return QCoreApplication::translate("StatsCharts", "%1 catches without one").arg(count);
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // when a new enumerator has no case.
    return {};
}

// "Hour of the day (3 catches without a clock time)": what a chart leaves out, said under it.
QString withLeftOut(const QString &title, int catches, Lacking lacking)
{
    if (catches == 0)
        return title;
    return QCoreApplication::translate("StatsCharts", "%1 (%2)", "a chart's axis title, then the catches it leaves out")
        .arg(title, lackingText(catches, lacking));
}

// One colour of bars and its name in the legend and table. The value at index i belongs to
// category i of the Bars that holds the set, so there must be at least one value for each
// category: barChart and chartTable read them with at().
struct BarSet {
    QString name;
    QList<qreal> values;
    QColor colour;
};

enum class BarShape { Columns, StackedColumns, Rows };

// What a chart shows, free of any Qt chart object. The lists run in parallel by category, in
// reading order; any reversal needed for drawing is done by barChart on its own copy.
struct Bars {
    QStringList categories;
    QStringList rowNames; // the categories in full, where the axis shortens them
    bool upright = false; // category labels read from the bottom up, for long ones side by side
    std::vector<BarSet> sets;
    QStringList tips; // one for each category
    QString categoryTitle;
    QString valueTitle;
    // When set, years named under their months: each year's label and the index of its last month.
    std::vector<std::pair<QString, int>> yearSpans;
};

// Dresses a chart the caller has made and returns the same pointer, so that it serves both a
// QChart and a QPolarChart.
QChart *titledChart(QChart *chart, StatsChart which, const ChartFonts &fonts)
{
    chart->setTitle(chartTitle(which));
    chart->setTitleFont(fonts.title);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(fonts.labels);
    return chart;
}

void labelAxis(QAbstractAxis *axis, const QString &title, const ChartFonts &fonts)
{
    axis->setTitleText(title);
    axis->setTitleFont(fonts.labels);
    axis->setLabelsFont(fonts.labels);
}

// Whole numbers only, in steps of 1, 2 or 5 times a power of ten.
QValueAxis *countAxis(qreal largest, const QString &title, const ChartFonts &fonts)
{
    // Climbs 1, 2, 5, 10, 20 and so on until at most eight steps reach the largest value. For 37:
    // 37 steps of 1 are too many, as are 18.5 of 2, while 7.4 of 5 will do, and the axis then ends
    // at 40.
    qreal step = 1;
    while (largest / step > 8) {
        // Splits the step into its leading digit and its power of ten: 20 gives power 10 and digit
        // 2, so the next step is 5 * 10 = 50.
        const qreal power = std::pow(10.0, std::floor(std::log10(step)));
        const qreal digit = step / power;
        step = (digit < 2 ? 2 : digit < 5 ? 5 : 10) * power;
    }
    auto *axis = new QValueAxis;
    // Rounded up to a whole step so that the top tick closes the axis. The max keeps the range
    // from being empty when the largest value is 0: it then runs from 0 to 1.
    axis->setRange(0, std::max(step, std::ceil(largest / step) * step));
    // Dynamic ticks stand at the anchor plus multiples of the interval; the default type would
    // spread a fixed number of ticks over the range, and could put them between whole numbers.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    labelAxis(axis, title, fonts);
    return axis;
}

// The tips are copied into the handler, since the Bars they come from is gone by the time the
// mouse moves over the chart. The series is also the context of the connection, which therefore
// ends with it.
void showTips(QAbstractBarSeries *series, const QStringList &tips)
{
    // The index is that of the category as drawn, whichever set the bar belongs to, so bars side
    // by side or stacked share one tip, and the tips must be in drawing order.
    QObject::connect(series, &QAbstractBarSeries::hovered, series, [tips](bool status, int index, QBarSet *) {
        if (status && index >= 0 && index < tips.size())
            QToolTip::showText(QCursor::pos(), tips.at(index));
        else
            QToolTip::hideText();
    });
}

// Gives one label for each bar, or, when yearSpans is filled, one for each year; in the second
// case the categories serve only for their number, and upright is not looked at.
QAbstractAxis *categoryAxis(const Bars &bars, const ChartFonts &fonts)
{
    if (bars.yearSpans.empty()) {
        auto *axis = new QBarCategoryAxis;
        axis->append(bars.categories);
        labelAxis(axis, bars.categoryTitle, fonts);
        if (bars.upright)
            axis->setLabelsAngle(-90);
        return axis;
    }
    // Bar i is centred on i and its slot reaches half a unit to each side, hence the -0.5. Sixteen
    // months from November 2022 to February 2024 have years ending at indexes 1, 13 and 15, so
    // 2022 spans -0.5 to 1.5, 2023 runs on to 13.5 and 2024 to 15.5.
    auto *axis = new QCategoryAxis;
    axis->setStartValue(-0.5);
    axis->setRange(-0.5, bars.categories.size() - 0.5);
    // Only the end of each span is given, as a category begins where the one before it ended; the
    // spans must therefore come in rising order.
    for (const auto &[label, lastIndex] : bars.yearSpans)
        axis->append(label, lastIndex + 0.5);
    labelAxis(axis, bars.categoryTitle, fonts);
    return axis;
}

// Takes the bars by value because it may reverse them in place. The new chart has no parent, so it
// belongs to whoever receives it.
QChart *barChart(StatsChart which, Bars bars, BarShape shape, const ChartFonts &fonts)
{
    QChart *chart = titledChart(new QChart, which, fonts);
    QAbstractBarSeries *series = nullptr;
    switch (shape) {
    case BarShape::Columns:
        series = new QBarSeries;
        break;
    case BarShape::StackedColumns:
        series = new QStackedBarSeries;
        break;
    case BarShape::Rows:
        series = new QHorizontalBarSeries;
        break;
    }
    if (shape == BarShape::Rows) {
        // Rows are drawn from the bottom up; the first stands at the top.
        std::reverse(bars.categories.begin(), bars.categories.end());
        // The tips turn round with the bars, as the hover index counts from the bottom row.
        // Neither rowNames nor yearSpans is turned: the first is not read here, and the second is
        // filled only for the months, which are columns.
        std::reverse(bars.tips.begin(), bars.tips.end());
        for (BarSet &set : bars.sets)
            std::reverse(set.values.begin(), set.values.end());
    }
    // Finds the height the count axis must reach. With 4 freshwater and 3 saltwater catches in a
    // category, stacked columns need 7, the sum, while bars side by side need 4, the tallest.
    qreal largest = 0;
    for (qsizetype i = 0; i < bars.categories.size(); ++i) {
        qreal stack = 0;
        for (const BarSet &set : bars.sets) {
            stack = shape == BarShape::StackedColumns ? stack + set.values.at(i) : std::max(stack, set.values.at(i));
        }
        largest = std::max(largest, stack);
    }
    for (const BarSet &values : bars.sets) {
        auto *set = new QBarSet(values.name);
        set->append(values.values);
        set->setColor(values.colour);
        set->setBorderColor(values.colour);
        series->append(set);
    }
    // The series and both axes must be in the chart before attachAxis can tie them together;
    // adding them also makes the chart their owner.
    chart->addSeries(series);
    QAbstractAxis *categories = categoryAxis(bars, fonts);
    QValueAxis *counts = countAxis(largest, bars.valueTitle, fonts);
    // For rows the two axes trade sides: categories run up the left and counts along the bottom.
    chart->addAxis(categories, shape == BarShape::Rows ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(counts, shape == BarShape::Rows ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(counts);
    // A legend is worth its room only when there are colours to tell apart; months that all fall
    // under one water type have none.
    chart->legend()->setVisible(bars.sets.size() > 1);
    showTips(series, bars.tips);
    return chart;
}

// Uses the standalone form of the name, since in some languages a month is spelled differently
// when it follows a day.
QString monthName(const MonthFigure &month, const QLocale &locale)
{
    return locale.standaloneMonthName(month.month) + QLatin1Char(' ') + QString::number(month.year);
}

// Needs at least one month, which chartHasFigures makes sure of. Each month adds a value to all
// three water types, zero included, so the sets stay level with the categories.
Bars monthsBars(const StatsFigures &figures)
{
    const QLocale locale = QLocale::system();
    Bars bars;
    // Comparing the ends is enough as long as the months are in order of time.
    const bool oneYear = figures.months.front().year == figures.months.back().year;
    BarSet fresh { QCoreApplication::translate("CatchVocabularies", "Freshwater"), {}, freshColour };
    BarSet salt { QCoreApplication::translate("CatchVocabularies", "Saltwater"), {}, saltColour };
    BarSet other { QCoreApplication::translate("StatsCharts", "Water type not given"), {}, otherColour };
    for (int i = 0; i < int(figures.months.size()); ++i) {
        const MonthFigure &month = figures.months[std::size_t(i)];
        const QString shortName = locale.standaloneMonthName(month.month, QLocale::ShortFormat);
        // Within one year the labels stay short and the year goes into the axis title; otherwise
        // each label carries its own year.
        bars.categories << (oneYear ? shortName : shortName + QLatin1Char(' ') + QString::number(month.year));
        bars.rowNames << monthName(month, locale);
        fresh.values << month.fresh.catches;
        salt.values << month.salt.catches;
        other.values << month.other.catches;
        const Tally all { month.fresh.catches + month.salt.catches + month.other.catches,
            month.fresh.fish + month.salt.fish + month.other.fish };
        // The split is told only when both waters occur, which also means two catches or more, so
        // the plural sentence fits. Catches without a water type count in the total alone: 2
        // fresh, 1 salt and 1 other read as 4 catches (2 freshwater, 1 saltwater).
        if (month.fresh.catches > 0 && month.salt.catches > 0) {
            bars.tips << QCoreApplication::translate(
                "StatsCharts", "%1: %2 catches, %3 fish (%4 freshwater, %5 saltwater)")
                             .arg(monthName(month, locale), QString::number(all.catches), QString::number(all.fish),
                                 QString::number(month.fresh.catches), QString::number(month.salt.catches));
        } else {
            bars.tips << tip(monthName(month, locale), all);
        }
        // A span closes at each December, and at the last month for a year that ends early. Up to
        // namedMonths the list stays empty, which is what makes categoryAxis name the months one
        // by one.
        if (int(figures.months.size()) > namedMonths && (month.month == 12 || i + 1 == int(figures.months.size())))
            bars.yearSpans.emplace_back(QString::number(month.year), i);
    }
    // A water type with no catches in any month is dropped, so it takes no place in the legend and
    // no column in the table.
    for (BarSet *set : { &fresh, &salt, &other }) {
        if (std::any_of(set->values.cbegin(), set->values.cend(), [](qreal value) { return value > 0; }))
            bars.sets.push_back(*set);
    }
    bars.upright = !oneYear;
    bars.categoryTitle = withLeftOut(oneYear
            ? QCoreApplication::translate("StatsCharts", "Month of %1").arg(figures.months.front().year)
            : QCoreApplication::translate("StatsCharts", "Month"),
        figures.undated.catches, Lacking::Date);
    bars.valueTitle = QCoreApplication::translate("StatsCharts", "Catches (records)");
    return bars;
}

Bars speciesBars(const StatsFigures &figures)
{
    Bars bars;
    BarSet fish { QCoreApplication::translate("StatsCharts", "Fish (quantity summed)"), {}, saltColour };
    BarSet catches { QCoreApplication::translate("StatsCharts", "Catches (records)"), {}, freshColour };
    for (const SpeciesFigure &species : figures.topSpecies) {
        // The stored name is itself the key for translation; translate hands back its source text
        // when it finds no translation, so a name outside the vocabulary appears as it was
        // written.
        const QString name = species.name.isEmpty()
            ? QCoreApplication::translate("StatsCharts", "Not given")
            : QCoreApplication::translate("CatchVocabularies", species.name.toUtf8().constData());
        bars.categories << name;
        fish.values << species.tally.fish;
        catches.values << species.tally.catches;
        bars.tips << fishTip(name, species.tally);
    }
    bars.sets = { fish, catches };
    bars.categoryTitle = QCoreApplication::translate("StatsCharts", "Species");
    //: the measure of a chart of fish and catches side by side
    bars.valueTitle = QCoreApplication::translate("StatsCharts", "Number");
    return bars;
}

// Catches counted by category, a tally each, and the catches no category holds.
template <typename Tallies>
Bars catchesBars(const QStringList &categories, const Tallies &tallies, const QString &categoryTitle)
{
    // Walks the tallies, not the names: there must be a name for each tally, and a name beyond the
    // last tally would be dropped silently.
    Bars bars;
    BarSet catches { QCoreApplication::translate("StatsCharts", "Catches (records)"), {}, freshColour };
    qsizetype i = 0;
    for (const Tally &tally : tallies) {
        bars.categories << categories.at(i);
        catches.values << tally.catches;
        bars.tips << tip(categories.at(i), tally);
        ++i;
    }
    bars.sets = { catches };
    bars.categoryTitle = categoryTitle;
    bars.valueTitle = QCoreApplication::translate("StatsCharts", "Catches (records)");
    return bars;
}

Bars hoursBars(const StatsFigures &figures)
{
    QStringList hours;
    for (int hour = 0; hour < 24; ++hour)
        hours << QString::number(hour);
    // Whatever no hour holds is counted as left out: of 10 catches with 7 in the hours, the title
    // speaks of 3 without a clock time.
    const int withoutClock = figures.total.catches - sumOfCatches(figures.hours);
    return catchesBars(hours, figures.hours,
        withLeftOut(QCoreApplication::translate("StatsCharts", "Hour of the day"), withoutClock, Lacking::ClockTime));
}

Bars dayPartsBars(const StatsFigures &figures)
{
    QStringList parts;
    // Copied into a vector so that the tally of catches without a time can follow the named parts.
    // Its label is added along with it, and the bar stands even at zero.
    std::vector<Tally> tallies(figures.dayParts.cbegin(), figures.dayParts.cend());
    // The index is cast to the enum, so the tallies have to be in the order of TimeOfDay::DayPart.
    for (int part = 0; part < int(figures.dayParts.size()); ++part)
        parts << dayPartName(TimeOfDay::DayPart(part));
    parts << QCoreApplication::translate("StatsCharts", "Not given");
    tallies.push_back(figures.timeNotGiven);
    const int withClock = sumOfCatches(figures.hours);
    // Catches with a clock time are announced in the title rather than drawn here, so that the
    // bars are not taken for all the catches.
    const QString title = withClock == 0 ? QCoreApplication::translate("StatsCharts", "Part of the day")
        : withClock == 1
        ? QCoreApplication::translate("StatsCharts", "Part of the day (1 catch with a clock time are by the hour)")
        : QCoreApplication::translate("StatsCharts", "Part of the day (%1 catches with a clock time are by the hour)")
              .arg(withClock);
    return catchesBars(parts, tallies, title);
}

// The tallies must follow the order of CatchVocabularies::weather(), as names and figures meet by
// index. Unlike the parts of the day, "Not given" gets a bar only when there are such catches.
Bars weatherBars(const StatsFigures &figures)
{
    QStringList names = CatchVocabularies::weather();
    std::vector<Tally> tallies = figures.weather;
    if (figures.weatherNotGiven.catches > 0) {
        names << QCoreApplication::translate("StatsCharts", "Not given");
        tallies.push_back(figures.weatherNotGiven);
    }
    return catchesBars(names, tallies, QCoreApplication::translate("StatsCharts", "Weather"));
}

// Sets no value title: the rose leaves its radius untitled, and the table heads its column with
// the name of the set.
Bars windBars(const StatsFigures &figures)
{
    Bars bars;
    BarSet catches { QCoreApplication::translate("StatsCharts", "Catches (records)"), {}, freshColour };
    for (int point = 0; point < 8; ++point) {
        const Tally &tally = figures.wind[std::size_t(point)];
        bars.categories << compassPoints().at(point);
        catches.values << tally.catches;
        bars.tips << tip(compassPoints().at(point), tally);
    }
    bars.sets = { catches };
    bars.categoryTitle = withLeftOut(
        QCoreApplication::translate("StatsCharts", "Wind direction"), figures.windNotGiven.catches, Lacking::Direction);
    return bars;
}

// The eight points of the bars, from north round to northwest.
QChart *windRose(const Bars &bars, const ChartFonts &fonts)
{
    //: the compass points of the wind rose
    static const char *const points[] = { QT_TRANSLATE_NOOP("StatsCharts", "N"), QT_TRANSLATE_NOOP("StatsCharts", "NE"),
        QT_TRANSLATE_NOOP("StatsCharts", "E"), QT_TRANSLATE_NOOP("StatsCharts", "SE"),
        QT_TRANSLATE_NOOP("StatsCharts", "S"), QT_TRANSLATE_NOOP("StatsCharts", "SW"),
        QT_TRANSLATE_NOOP("StatsCharts", "W"), QT_TRANSLATE_NOOP("StatsCharts", "NW") };
    // Counts on one set of eight values, as windBars makes it.
    const QList<qreal> &catches = bars.sets.front().values;
    // The cast holds because titledChart returns the very chart it was given.
    auto *chart = static_cast<QPolarChart *>(titledChart(new QPolarChart, StatsChart::Wind, fonts));
    // Parented to the chart to be deleted with it, since this line only shapes the area and is
    // never added as a series of its own.
    auto *outline = new QLineSeries(chart);
    qreal largest = 0;
    // Nine points for eight directions: the last repeats north at 360 degrees, so the shape
    // closes. Southwest, point 5, lies at 225.
    for (int point = 0; point <= 8; ++point) {
        outline->append(point * 45.0, catches.at(point % 8));
        largest = std::max(largest, catches.at(point % 8));
    }
    auto *rose = new QAreaSeries(outline);
    rose->setName(bars.sets.front().name);
    QColor fill = freshColour;
    fill.setAlpha(150);
    rose->setColor(fill);
    // The area's own border would also run along its base, from the centre out to north; the
    // outline is drawn on its own instead.
    rose->setPen(Qt::NoPen);
    chart->addSeries(rose);
    // A second line with a copy of the points, as the outline itself is in use as the area's upper
    // bound.
    auto *edge = new QLineSeries(chart);
    edge->append(outline->points());
    edge->setColor(saltColour);
    edge->setPointsVisible(true);
    chart->addSeries(edge);

    // The angular axis starts at the top; north closes the circle at 360, where 0 is.
    auto *directions = new QCategoryAxis;
    directions->setRange(0, 360);
    directions->setStartValue(0);
    // Puts each label at the end value of its category instead of the middle of its span: NE
    // stands at 45, where its figure is, not at 22.5.
    directions->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int point = 1; point <= 8; ++point)
        directions->append(QCoreApplication::translate("StatsCharts", points[point % 8]), point * 45.0);
    labelAxis(directions, bars.categoryTitle, fonts);
    chart->addAxis(directions, QPolarChart::PolarOrientationAngular);
    // The legend names the measure: a title along the radius would cross the rose.
    QValueAxis *counts = countAxis(largest, QString(), fonts);
    chart->addAxis(counts, QPolarChart::PolarOrientationRadial);
    rose->attachAxis(directions);
    rose->attachAxis(counts);
    edge->attachAxis(directions);
    edge->attachAxis(counts);
    // The edge belongs to the same figures as the area, so its marker is hidden and the legend
    // names the measure once. The markers exist only once the series is in the chart.
    for (QLegendMarker *marker : chart->legend()->markers(edge))
        marker->setVisible(false);

    // Hovering gives a point on the area, not a category, so the nearest direction is worked out
    // from its angle: 200 / 45 rounds to 4, south, and 350 / 45 rounds to 8, which the remainder
    // brings back to 0, north.
    QObject::connect(rose, &QAreaSeries::hovered, rose, [tips = bars.tips](const QPointF &where, bool state) {
        if (state)
            QToolTip::showText(QCursor::pos(), tips.at(qRound(where.x() / 45.0) % 8));
        else
            QToolTip::hideText();
    });
    return chart;
}

// Chooses between two lists of bands already tallied, one for each unit, and converts nothing; the
// width and the unit word must be chosen along with the list.
Bars waterTempBars(const StatsFigures &figures, UnitSystem temperature)
{
    const bool celsius = temperature == UnitSystem::Metric;
    const int width = celsius ? celsiusBandWidth : temperatureBandWidth;
    const QString unit = celsius ? metricUnitWord(Measure::Temperature) : imperialUnitWord(Measure::Temperature);
    Bars bars;
    BarSet fish { QCoreApplication::translate("StatsCharts", "Fish (quantity summed)"), {}, saltColour };
    for (const TemperatureBand &band : celsius ? figures.waterTempsCelsius : figures.waterTemps) {
        // A band is named by its first and last whole degree, the next one starting at from +
        // width: with a width of 5, the band from 50 reads 50-54.
        const QString name = QStringLiteral("%1-%2").arg(band.from).arg(band.from + width - 1);
        bars.categories << name;
        fish.values << band.tally.fish;
        bars.tips << fishTip(
            QCoreApplication::translate("StatsCharts", "%1 %2", "a band of temperatures, its unit: 50-54 °F")
                .arg(name, unit),
            band.tally);
    }
    bars.sets = { fish };
    bars.categoryTitle = withLeftOut(QCoreApplication::translate("StatsCharts", "Water temperature, %1").arg(unit),
        figures.waterTempNotGiven.catches, Lacking::WaterTemperature);
    bars.valueTitle = QCoreApplication::translate("StatsCharts", "Fish (quantity summed)");
    return bars;
}

// The tallies are in the order of MoonPhase, from the new moon on. A phase is worked out from the
// date, so the catches left out are the undated ones.
Bars moonBars(const StatsFigures &figures)
{
    QStringList phases;
    for (int phase = 0; phase < moonPhaseCount; ++phase)
        phases << moonPhaseName(MoonPhase(phase));
    return catchesBars(phases, figures.moon,
        withLeftOut(QCoreApplication::translate("StatsCharts", "Moon phase"), figures.undated.catches, Lacking::Date));
}

// The one place that pairs a chart with its builder, used for drawing and for the table alike.
// Callers check chartHasFigures first; the units matter only to the water temperatures.
Bars chartBars(StatsChart chart, const StatsFigures &figures, const MeasureUnits &units)
{
    switch (chart) {
    case StatsChart::Months:
        return monthsBars(figures);
    case StatsChart::Species:
        return speciesBars(figures);
    case StatsChart::Hours:
        return hoursBars(figures);
    case StatsChart::DayParts:
        return dayPartsBars(figures);
    case StatsChart::Weather:
        return weatherBars(figures);
    case StatsChart::Wind:
        return windBars(figures);
    case StatsChart::WaterTemp:
        return waterTempBars(figures, units.temperature);
    case StatsChart::Moon:
        return moonBars(figures);
    }
    return {};
}

// Wind is listed although makeChart sends it to windRose before asking for a shape; naming each
// chart keeps the switch complete.
BarShape shapeOf(StatsChart chart)
{
    switch (chart) {
    case StatsChart::Months:
        return BarShape::StackedColumns;
    case StatsChart::Species:
    case StatsChart::Weather:
    case StatsChart::Moon:
        return BarShape::Rows;
    case StatsChart::Hours:
    case StatsChart::DayParts:
    case StatsChart::Wind:
    case StatsChart::WaterTemp:
        break;
    }
    return BarShape::Columns;
}

} // namespace

QString chartTabName(StatsChart chart)
{
    switch (chart) {
    case StatsChart::Months:
        return QCoreApplication::translate("StatsCharts", "Months");
    case StatsChart::Species:
        return QCoreApplication::translate("StatsCharts", "Species");
    case StatsChart::Hours:
        return QCoreApplication::translate("StatsCharts", "Hours");
    case StatsChart::DayParts:
        return QCoreApplication::translate("StatsCharts", "Part of Day");
    case StatsChart::Weather:
        return QCoreApplication::translate("StatsCharts", "Weather");
    case StatsChart::Wind:
        return QCoreApplication::translate("StatsCharts", "Wind");
    case StatsChart::WaterTemp:
        return QCoreApplication::translate("StatsCharts", "Water Temp");
    case StatsChart::Moon:
        return QCoreApplication::translate("StatsCharts", "Moon");
    }
    return {};
}

// Not translated, unlike chartTabName, so a chart's key is the same in every language. It holds no
// spaces either.
QString chartKey(StatsChart chart)
{
    switch (chart) {
    case StatsChart::Months:
        return QStringLiteral("Months");
    case StatsChart::Species:
        return QStringLiteral("Species");
    case StatsChart::Hours:
        return QStringLiteral("Hours");
    case StatsChart::DayParts:
        return QStringLiteral("PartofDay");
    case StatsChart::Weather:
        return QStringLiteral("Weather");
    case StatsChart::Wind:
        return QStringLiteral("Wind");
    case StatsChart::WaterTemp:
        return QStringLiteral("WaterTemp");
    case StatsChart::Moon:
        return QStringLiteral("Moon");
    }
    return {};
}

QString chartTitle(StatsChart chart)
{
    switch (chart) {
    case StatsChart::Months:
        return QCoreApplication::translate("StatsCharts", "Catches per month");
    case StatsChart::Species:
        return QCoreApplication::translate("StatsCharts", "Top %1 species by number of fish").arg(topSpeciesCount);
    case StatsChart::Hours:
        return QCoreApplication::translate("StatsCharts", "Catches by the hour");
    case StatsChart::DayParts:
        return QCoreApplication::translate("StatsCharts", "Catches by part of the day");
    case StatsChart::Weather:
        return QCoreApplication::translate("StatsCharts", "Catches by weather");
    case StatsChart::Wind:
        return QCoreApplication::translate("StatsCharts", "Catches by wind direction");
    case StatsChart::WaterTemp:
        return QCoreApplication::translate("StatsCharts", "Fish by water temperature");
    case StatsChart::Moon:
        return QCoreApplication::translate("StatsCharts", "Catches by moon phase");
    }
    return {};
}

// Chosen by the kind of chart alone and meant to match the grouping in chartHasFigures: a chart
// whose test changes there needs its sentence looked at here. Months and Moon share one because
// both rest on the date.
QString chartEmptyText(StatsChart chart)
{
    switch (chart) {
    case StatsChart::Months:
    case StatsChart::Moon:
        return QCoreApplication::translate("StatsCharts", "None of these catches has a date.");
    case StatsChart::Hours:
        return QCoreApplication::translate("StatsCharts", "None of these catches gives a clock time.");
    case StatsChart::Wind:
        return QCoreApplication::translate("StatsCharts", "None of these catches gives a wind direction.");
    case StatsChart::WaterTemp:
        return QCoreApplication::translate("StatsCharts", "None of these catches gives a water temperature.");
    case StatsChart::Species:
    case StatsChart::DayParts:
    case StatsChart::Weather:
        break;
    }
    return QCoreApplication::translate("StatsCharts", "There are no catches to show.");
}

bool chartHasFigures(StatsChart chart, const StatsFigures &figures)
{
    switch (chart) {
    case StatsChart::Months:
        // The total exceeds the undated when at least one catch has a date. The list is tested as
        // well because monthsBars reads its first and last entries.
        return !figures.months.empty() && figures.total.catches > figures.undated.catches;
    case StatsChart::Moon:
        return figures.total.catches > figures.undated.catches;
    case StatsChart::Hours:
        return sumOfCatches(figures.hours) > 0;
    case StatsChart::Wind:
        return sumOfCatches(figures.wind) > 0;
    case StatsChart::WaterTemp:
        // Asks the same list whichever unit is shown, so the Celsius bands have to be empty
        // exactly when these are.
        return !figures.waterTemps.empty();
    case StatsChart::Species:
    case StatsChart::DayParts:
    case StatsChart::Weather:
        break;
    }
    return figures.total.catches > 0;
}

// Returns null when there is nothing to draw, so the caller must test for it; otherwise the caller
// receives a chart without a parent and owns it.
QChart *makeChart(StatsChart chart, const StatsFigures &figures, const ChartFonts &fonts, const MeasureUnits &units)
{
    if (!chartHasFigures(chart, figures))
        return nullptr;
    if (chart == StatsChart::Wind)
        return windRose(chartBars(chart, figures, units), fonts);
    return barChart(chart, chartBars(chart, figures, units), shapeOf(chart), fonts);
}

// Reads the Bars as built, so the rows keep reading order even for charts drawn from the bottom
// up. The first column is the category and each set adds one more; without figures the table comes
// back empty.
ChartTable chartTable(StatsChart chart, const StatsFigures &figures, const MeasureUnits &units)
{
    if (!chartHasFigures(chart, figures))
        return {};
    const Bars bars = chartBars(chart, figures, units);
    ChartTable table;
    table.columns << bars.categoryTitle;
    for (const BarSet &set : bars.sets)
        table.columns << set.name;
    const QLocale locale = QLocale::system();
    for (qsizetype i = 0; i < bars.categories.size(); ++i) {
        // Prefers the full names where there are any, as a row has room for "March 2023" where the
        // axis may say only "Mar".
        QStringList row { bars.rowNames.isEmpty() ? bars.categories.at(i) : bars.rowNames.at(i) };
        // The values are whole counts held as qreal for the chart; qRound makes them integers
        // again, so the locale writes them without decimals.
        for (const BarSet &set : bars.sets)
            row << locale.toString(qRound(set.values.at(i)));
        table.rows.push_back(row);
    }
    return table;
}

// Writes one line for each row, such as "March 2023: Freshwater 4, Saltwater 2". Each row must
// open with its category, as chartTable builds it, and have no more cells than there are column
// headings; an empty table gives an empty text.
QString chartTableText(const ChartTable &table)
{
    QStringList lines;
    for (const QStringList &row : table.rows) {
        QStringList values;
        // Starts at 1 because cell 0 is the category, which goes before the colon.
        for (qsizetype column = 1; column < row.size(); ++column)
            values << QCoreApplication::translate("StatsCharts", "%1 %2", "a chart's figure: its measure, its value")
                          .arg(table.columns.at(column), row.at(column));
        lines << QCoreApplication::translate("StatsCharts", "%1: %2", "a chart's row: its category, its figures")
                     .arg(row.first(), values.join(QLatin1String(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}
