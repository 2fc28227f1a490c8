/*
 * Lays the statistics out on pages and paints them, all in twips. The constructor measures the
 * columns of the bests table and then, if there are catches, layOut sorts the charts and runs of
 * table lines into blocks, each with its box on a page. paintPage later draws the header, footer
 * and blocks of one page without moving anything. The heights used in painting therefore have to
 * agree with those used in the layout.
 */
#include "StatsPrintout.h"

#include "Paper.h"

#include "AppInfo.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QtMath>

#include <numeric>

#include <array>
#include <memory>

namespace {

// The reports' page width, in twips; the header and footer bands are the reports' own (PageBands).
constexpr int reportWidth = 10620;
using PageBands::footerHeight;
using PageBands::headerHeight;
using PageBands::ruleLeft;
using PageBands::ruleLength;
constexpr int gap = 144;
// Two charts to a page on Letter and A4 alike.
constexpr int chartHeight = 6120;
// Must hold the title and the message paintChart draws for an empty chart, which reach 780 twips
// down.
constexpr int emptyChartHeight = 1000;
constexpr int tableHeadingHeight = 435;
constexpr int lineHeight = 270;
// Added to each column's width when it is measured and taken off again when its text is drawn, so
// neighbouring texts do not touch.
constexpr int columnAir = 60;
// The columns a long text may be shortened in when the table cannot hold every text whole.
constexpr std::array<bool, 7> shortenable = { false, true, false, false, false, true, true };
// A chart is laid out in half points, its fonts sized in them, and drawn 10 twips to the half point.
// Laid out in points, the charts' text margins of a few units took more room than a letter and cut
// the labels short.
constexpr qreal twipsPerUnit = 10;

const QString family = QStringLiteral("Arial");

// Only the size is carried over: a box 6120 twips high gives 612 units. Its place on the page is
// applied when the scene is rendered.
QRectF inChartUnits(const QRect &twips)
{
    return { 0, 0, twips.width() / twipsPerUnit, twips.height() / twipsPerUnit };
}

// Pixel sizes count in the chart's own half points, whatever the resolution of the device; a size
// in points would depend on it.
ChartFonts printFonts()
{
    QFont title(family);
    title.setPixelSize(22); // 11 points
    title.setBold(true);
    QFont labels(family);
    labels.setPixelSize(16);
    return { title, labels };
}

// Text too wide for its box is cut with an ellipsis, so it cannot run into the next column.
void drawText(QPainter &painter, const QRect &box, const QString &text, const QFont &font, int flags = Qt::AlignLeft)
{
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, flags | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace

namespace {

// Gives each column the width of its widest text, heading included, and then makes the widths add
// up to ruleLength.
std::array<int, 7> fittedColumnWidths(const std::vector<BestsLine> &lines)
{
    // Measured a little wide: text on paper comes out wider than the screen's measure of it.
    const QFontMetricsF heading(paperFont(family, 8.25, true));
    const QFontMetricsF body(paperFont(family, 8.25));
    std::array<int, 7> widths {};
    const QStringList headings = bestsColumns();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        qreal widest = heading.horizontalAdvance(headings.value(qsizetype(column)));
        for (const BestsLine &line : lines)
            widest = std::max(widest, body.horizontalAdvance(line.cells.value(qsizetype(column))));
        widths[column] = qCeil(widest * 1.08) + columnAir;
    }
    // Room left over goes to the place and the bait; too little is taken from the longest texts
    // that may be shortened, never from a weight, a count or a date.
    int over = std::accumulate(widths.cbegin(), widths.cend(), 0) - ruleLength;
    // Half of the spare room goes to each column, with the odd twip to the last. With over at -301
    // they gain 150 and 151.
    if (over < 0) {
        widths[5] -= over / 2;
        widths[6] += -over - (-over / 2);
        return widths;
    }
    while (over > 0) {
        // Column 0 may not be shortened and serves only as a start; the first column that may be
        // shortened replaces it whatever its width.
        std::size_t longest = 0;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            if (shortenable[column] && (!shortenable[longest] || widths[column] > widths[longest]))
                longest = column;
        }
        // Cutting a tenth at a time lets the long columns shrink together. With 500 over and
        // columns of 3000 and 2800, the first loses 300 and then the second, now the longest,
        // loses 200. The cut is at least 1, so the loop moves on, and at most what is over.
        const int cut = std::min(over, std::max(1, widths[longest] / 10));
        widths[longest] -= cut;
        over -= cut;
    }
    return widths;
}

} // namespace

// Members are initialised in the order the class declares them, and that order matters: the lines
// need the figures and the context's units before the context is moved away, and the column widths
// need the lines. The page size in inches times 1440 gives twips, so Letter is 12240 by 15840.
StatsPrintout::StatsPrintout(StatsFigures figures, StatsPrintContext context)
    : m_figures(std::move(figures))
    , m_lines(bestsLines(m_figures.bests, context.units))
    , m_context(std::move(context))
    , m_paper(m_context.pageSize.size(QPageSize::Inch) * 1440.0)
    , m_columnWidths(fittedColumnWidths(m_lines))
{
    // Without catches no page is laid out.
    if (m_figures.total.catches > 0)
        layOut();
}

void StatsPrintout::layOut()
{
    const PageMargins margins;
    const int left = margins.left + ruleLeft;
    const int bodyTop = margins.top + headerHeight + gap;
    const int bodyBottom = int(m_paper.height()) - margins.bottom - footerHeight - gap;
    int y = bodyTop;
    const auto startPage = [&] {
        m_pages.emplace_back();
        y = bodyTop;
    };
    // Hands out the next box down the page and starts a new page first if it would not fit. The
    // gap after it is not counted in the test, so a box may end exactly at the foot of the body.
    const auto place = [&](int height) {
        if (m_pages.empty() || y + height > bodyBottom)
            startPage();
        const QRect box(left, y, ruleLength, height);
        y += height + gap;
        return box;
    };

    for (StatsChart chart : statsCharts) {
        // place may add a page, so it has to run before m_pages.back() is asked for.
        const QRect box = place(chartHasFigures(chart, m_figures) ? chartHeight : emptyChartHeight);
        m_pages.back().blocks.push_back({ StatsBlock::Kind::Chart, chart, 0, 0, box });
    }

    // The table runs on from page to page, under its headings on each; they never stand alone at
    // the foot of a page.
    const int headings = tableHeadingHeight + lineHeight;
    const int lines = int(m_lines.size());
    for (int line = 0; line < lines;) {
        // Asks for room for the headings and at least one line, so the count below does not come
        // out as 0 for lack of space.
        if (y + headings + lineHeight > bodyBottom)
            startPage();
        // With 1500 twips left, the headings take 705 and the rest holds 2 lines of 270. The box
        // then fits by construction, so place stays on this page.
        const int count = std::min((bodyBottom - y - headings) / lineHeight, lines - line);
        const QRect box = place(headings + count * lineHeight);
        // The chart named here is only a filler; paintPage goes by the kind and does not read it
        // for a table.
        m_pages.back().blocks.push_back({ StatsBlock::Kind::Bests, StatsChart::Months, line, count, box });
        line += count;
    }
}

// The function handed out refers to this object, which must outlive it and stay where it is.
PrintedPages StatsPrintout::printedPages() const
{
    return { m_context.pageSize, pageCount(), [this](QPainter &painter, int page) { paintPage(painter, page); } };
}

// Pages count from 0, and a number out of range draws nothing.
void StatsPrintout::paintPage(QPainter &painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintHeaderAndFooter(painter, page);
    for (const StatsBlock &block : m_pages[std::size_t(page)].blocks) {
        if (block.kind == StatsBlock::Kind::Chart)
            paintChart(painter, block);
        else
            paintBests(painter, block);
    }
}

void StatsPrintout::paintHeaderAndFooter(QPainter &painter, int page) const
{
    const PageMargins margins;
    const int left = margins.left;
    const int top = margins.top;
    painter.setPen(QPen(Qt::black, 15));
    drawText(painter, QRect(left, top, reportWidth, 435),
        QCoreApplication::translate("StatsPrintout", "Statistics and Personal Bests"), paperFont(family, 14.25, true),
        Qt::AlignHCenter);
    drawText(painter, QRect(left + ruleLeft, top + 576, 5000, 435), m_context.name, paperFont(family, 12, true));
    const QFont small = paperFont(family, 8.25);
    drawText(painter, QRect(left + 5200, top + 530, 5024, 240), m_context.choice, small, Qt::AlignRight);
    drawText(painter, QRect(left + 5200, top + 760, 5024, 240), m_context.dateText, small, Qt::AlignRight);
    painter.drawLine(left + ruleLeft, top + PageBands::ruleTop, left + ruleLeft + ruleLength, top + PageBands::ruleTop);

    // The footer is measured up from the bottom edge of the paper, so it follows the page size,
    // while the header is placed from the top.
    const int footerTop = int(m_paper.height()) - margins.bottom - footerHeight;
    drawText(painter, QRect(left + ruleLeft, footerTop + 144, 2000, 240),
        QCoreApplication::translate("StatsPrintout", "Page %1 of %2").arg(page + 1).arg(pageCount()), small);
    drawText(painter, QRect(left + 4230, footerTop + 144, 2160, 240),
        AppInfo::title + QStringLiteral(" v") + AppInfo::version(), small, Qt::AlignHCenter);
    drawText(
        painter, QRect(left + 8208, footerTop + 144, 1872, 240), AppInfo::makerWebAddress(), small, Qt::AlignRight);
    painter.drawLine(left + ruleLeft, footerTop + 432, left + ruleLeft + 9930, footerTop + 432);
}

void StatsPrintout::paintChart(QPainter &painter, const StatsBlock &block) const
{
    // The chart is built afresh at each painting, with the same figures layOut used to choose the
    // height of its box.
    std::unique_ptr<QChart> made(makeChart(block.chart, m_figures, printFonts(), m_context.units));
    if (made == nullptr) {
        drawText(painter, QRect(block.box.topLeft(), QSize(block.box.width(), 435)), chartTitle(block.chart),
            paperFont(family, 11, true), Qt::AlignHCenter);
        drawText(painter, QRect(block.box.left(), block.box.top() + 480, block.box.width(), 300),
            chartEmptyText(block.chart), paperFont(family, 9), Qt::AlignHCenter);
        return;
    }
    QGraphicsScene scene;
    // The scene takes ownership of the chart and deletes it when this function ends, so the
    // unique_ptr has to let go of it first.
    QChart *chart = made.release();
    scene.addItem(chart);
    const QRectF units = inChartUnits(block.box);
    chart->setGeometry(units);
    // Scales the half points up to the box in twips. Source and target have the same proportions,
    // so the chart fills the box without a margin.
    scene.render(&painter, QRectF(block.box), units);
}

// Draws one run of table lines. The title and column headings come again on each page, and a run
// that does not start at the first line is marked as continued.
void StatsPrintout::paintBests(QPainter &painter, const StatsBlock &block) const
{
    const bool continued = block.firstLine > 0;
    drawText(painter, QRect(block.box.topLeft(), QSize(block.box.width(), tableHeadingHeight)),
        continued ? QCoreApplication::translate("StatsPrintout", "Personal bests (continued)")
                  : QCoreApplication::translate("StatsPrintout", "Personal bests"),
        paperFont(family, 11, true));
    const QFont heading = paperFont(family, 8.25, true);
    const QFont body = paperFont(family, 8.25);
    const QStringList columns = bestsColumns();
    // Shared with paintLine, which moves it down one line per call, so the order of the calls sets
    // the order of the rows. The rule under the headings is drawn at the y the heading line leaves
    // behind and takes no height of its own.
    int y = block.box.top() + tableHeadingHeight;
    const auto paintLine = [&](const QStringList &cells, const QFont &font) {
        int x = block.box.left();
        for (std::size_t column = 0; column < m_columnWidths.size(); ++column) {
            // A little air between the columns.
            drawText(painter, QRect(x, y, m_columnWidths[column] - columnAir, lineHeight),
                cells.value(qsizetype(column)), font);
            x += m_columnWidths[column];
        }
        y += lineHeight;
    };
    paintLine(columns, heading);
    painter.setPen(QPen(Qt::black, 15));
    painter.drawLine(block.box.left(), y, block.box.right(), y);
    for (int line = block.firstLine; line < block.firstLine + block.lineCount; ++line)
        paintLine(m_lines[std::size_t(line)].cells, body);
}
