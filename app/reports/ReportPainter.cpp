#include "ReportPainter.h"

#include "ReportLayout.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace {

// One screen pixel at 15 twips to the pixel; a fine rule on paper.
const qreal lineWidth = 15;

// Each page is laid out into the same storage just before it is painted: memory stays that of one
// page however many are written.
PrintedPages printedPages(const ReportDocument &document)
{
    auto placed = std::make_shared<ReportPage>();
    return { document.pageSize(), document.pageCount(), [&document, placed](QPainter &painter, int page) {
                document.placePage(page, *placed);
                paintReportPage(painter, *placed);
            } };
}

} // namespace

void paintReportPage(QPainter &painter, const ReportPage &page)
{
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
    std::vector<QLine> lines;
    lines.reserve(page.lines.size());
    for (const PlacedLine &line : page.lines)
        lines.push_back(line.line);
    painter.drawLines(lines.data(), int(lines.size()));

    for (const PlacedPicture &picture : page.pictures) {
        if (!picture.image.isNull())
            painter.drawImage(picture.box, picture.image);
    }

    // Glyphs shaped by the layout, so every device draws exactly the measured text.
    for (const PlacedText &text : page.texts) {
        const QPointF lineTop(text.origin.x(), text.origin.y() - text.shaped.ascent);
        for (const QGlyphRun &run : text.shaped.runs)
            painter.drawGlyphRun(lineTop, run);
    }
}

bool saveReportPdf(const ReportDocument &document, const QString &fileName, const QString &title, QString *error,
    const PageProgress &progress)
{
    return savePagesPdf(printedPages(document), fileName, title, error, progress);
}

bool printReport(const ReportDocument &document, QPrinter &printer, const PageProgress &progress)
{
    return printPages(printedPages(document), printer, progress);
}
