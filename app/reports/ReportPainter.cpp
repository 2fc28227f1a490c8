#include "ReportPainter.h"

#include "ReportLayout.h"

#include "AppInfo.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <vector>

namespace {

// One screen pixel at 15 twips to the pixel; a fine rule on paper.
const qreal lineWidth = 15;

bool paintPages(const ReportDocument &document, QPagedPaintDevice &device, QPainter &painter, int first, int last)
{
    scaleToTwips(painter, device.logicalDpiX(), device.logicalDpiY());
    for (int page = first; page <= last; ++page) {
        if (page != first && !device.newPage())
            return false;
        paintReportPage(painter, document, page);
    }
    return true;
}

} // namespace

void scaleToTwips(QPainter &painter, qreal dotsPerInchX, qreal dotsPerInchY)
{
    painter.scale(dotsPerInchX / 1440.0, dotsPerInchY / 1440.0);
}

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
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(document.pageSize, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(AppInfo::title + QLatin1Char(' ') + AppInfo::version());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const bool painted = paintPages(document, writer, painter, 0, document.pageCount() - 1);
    return painter.end() && painted;
}

bool saveReportPdf(const ReportDocument &document, const QString &fileName, const QString &title, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!writeReportPdf(document, file, title)) {
        *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QStringLiteral("The PDF could not be written.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool printReport(const ReportDocument &document, QPrinter &printer)
{
    // The layout measures from the paper's corner, margins included.
    printer.setFullPage(true);
    int first = 0;
    int last = document.pageCount() - 1;
    if (printer.fromPage() > 0) {
        first = qBound(0, printer.fromPage() - 1, last);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() - 1 : last, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool painted = paintPages(document, printer, painter, first, last);
    // A spooler that refuses the job says so only through the printer's state.
    return painter.end() && painted && printer.printerState() != QPrinter::Error;
}
