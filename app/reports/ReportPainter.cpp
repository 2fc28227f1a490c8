#include "ReportPainter.h"

#include "ReportLayout.h"

#include "PagedOutput.h"

#include <QPainter>

#include <vector>

namespace {

// One screen pixel at 15 twips to the pixel; a fine rule on paper.
const qreal lineWidth = 15;

PrintedPages printedPages(const ReportDocument &document)
{
    return { document.pageSize, document.pageCount(),
        [&document](QPainter &painter, int page) { paintReportPage(painter, document, page); } };
}

} // namespace

void paintReportPage(QPainter &painter, const ReportDocument &document, int page)
{
    if (page < 0 || page >= document.pageCount())
        return;
    const ReportPage &placed = document.pages.at(std::size_t(page));

    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
    std::vector<QLine> lines;
    lines.reserve(placed.lines.size());
    for (const PlacedLine &line : placed.lines)
        lines.push_back(line.line);
    painter.drawLines(lines.data(), int(lines.size()));

    // Glyphs shaped by the layout, so every device draws exactly the measured text.
    for (const PlacedText &text : placed.texts) {
        const ShapedText &shaped = document.shapes.at(std::size_t(text.shape));
        const QPointF lineTop(text.origin.x(), text.origin.y() - shaped.ascent);
        for (const QGlyphRun &run : shaped.runs)
            painter.drawGlyphRun(lineTop, run);
    }
}

bool writeReportPdf(const ReportDocument &document, QIODevice &device, const QString &title)
{
    return writePagesPdf(printedPages(document), device, title);
}

bool saveReportPdf(const ReportDocument &document, const QString &fileName, const QString &title, QString *error)
{
    return savePagesPdf(printedPages(document), fileName, title, error);
}

bool printReport(const ReportDocument &document, QPrinter &printer)
{
    return printPages(printedPages(document), printer);
}
