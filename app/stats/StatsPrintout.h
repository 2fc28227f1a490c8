#pragma once

#include "BestsTable.h"
#include "StatsCharts.h"
#include "StatsFigures.h"

#include "PagedOutput.h"

#include <QPageSize>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

// What the printed pages say besides the figures.
struct StatsPrintContext {
    QString name; // the user's full name, at the top of every page
    QString choice; // the period and water type, as describeChoice gives it
    QString dateText; // today, in the user's short date format
    QPageSize pageSize;
    MeasureUnits units = imperialUnits; // the weights and temperatures are printed in
};

// A chart, or lines of the table of bests under its column headings, at its place on the paper.
struct StatsBlock {
    enum class Kind { Chart, Bests };
    Kind kind = Kind::Chart;
    StatsChart chart = StatsChart::Months;
    int firstLine = 0; // the table's lines this block prints
    int lineCount = 0;
    QRect box; // twips from the paper's corner
};

struct StatsPage {
    std::vector<StatsBlock> blocks;
};

// The statistics on paper: every chart whole on a page, then the table of bests, its headings again
// on each page it runs onto; the page header and footer of the reports, with the page number. No
// catches, no pages.
class StatsPrintout
{
public:
    StatsPrintout(StatsFigures figures, StatsPrintContext context);

    int pageCount() const { return int(m_pages.size()); }
    const std::vector<StatsPage> &pages() const { return m_pages; }
    QSizeF paper() const { return m_paper; }
    const StatsPrintContext &context() const { return m_context; }
    // The table of bests' columns, twips: each as wide as its longest text where the rule's length
    // allows, the room left to the place and the bait.
    const std::array<int, 7> &bestsColumnWidths() const { return m_columnWidths; }

    // The pages for the printer or a PDF file; they draw from this printout, which must outlive them.
    PrintedPages printedPages() const;
    void paintPage(QPainter &painter, int page) const;

private:
    void layOut();
    void paintHeaderAndFooter(QPainter &painter, int page) const;
    void paintChart(QPainter &painter, const StatsBlock &block) const;
    void paintBests(QPainter &painter, const StatsBlock &block) const;

    StatsFigures m_figures;
    std::vector<BestsLine> m_lines;
    StatsPrintContext m_context;
    QSizeF m_paper; // twips
    std::vector<StatsPage> m_pages;
    std::array<int, 7> m_columnWidths {};
};
