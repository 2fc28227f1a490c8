#pragma once

#include "Measures.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QChart;
struct StatsFigures;

enum class StatsChart { Months, Species, Hours, DayParts, Weather, Wind, WaterTemp, Moon };

inline constexpr std::array<StatsChart, 8> statsCharts = {
    StatsChart::Months,
    StatsChart::Species,
    StatsChart::Hours,
    StatsChart::DayParts,
    StatsChart::Weather,
    StatsChart::Wind,
    StatsChart::WaterTemp,
    StatsChart::Moon,
};

// The fonts a chart is drawn with: the window's on screen; on paper, pixel sizes in the units the
// chart is laid out in before it is drawn onto a painter scaled to twips.
struct ChartFonts {
    QFont title;
    QFont labels;
};

QString chartTabName(StatsChart chart);
// The chart's name for object and file names, in no language: "Months", "PartofDay".
QString chartKey(StatsChart chart);
QString chartTitle(StatsChart chart);

// Said in place of a chart whose catches give nothing to draw.
QString chartEmptyText(StatsChart chart);
bool chartHasFigures(StatsChart chart, const StatsFigures &figures);

// A new chart of the figures, titled, its axes labelled, with the exact figure in a tool tip under
// the pointer; null when it has nothing to draw. Temperatures are in the units' temperature unit.
QChart *makeChart(
    StatsChart chart, const StatsFigures &figures, const ChartFonts &fonts, const MeasureUnits &units = imperialUnits);

// A chart's figures for those who cannot see it: the first column names each bar (a month in full,
// a species), the others give what the bars measure, one column to a measure. Empty when the chart
// has nothing to draw.
struct ChartTable {
    QStringList columns;
    std::vector<QStringList> rows;
};
ChartTable chartTable(StatsChart chart, const StatsFigures &figures, const MeasureUnits &units = imperialUnits);

// The same figures line by line, as "January 2024: Freshwater 2, Saltwater 2".
QString chartTableText(const ChartTable &table);
