/*
 * Times the catch records report from query to finished PDF and sets it against a floor, the same
 * pages drawn with bare QPainter calls. An untimed round comes first and gives the page count;
 * bareReport then lifts the texts and lines off the laid-out pages, and the timed runs take report
 * and floor in turn. After the shared data source and the folder are given back, the preview is
 * measured in fresh processes, which get that page count. Figures are added only once all of this
 * has succeeded, so a failure leaves the caller's table unchanged.
 */
#include "ReportBench.h"

#include "ReportBenchSession.h"
#include "SelfProcess.h"

#include "ReportDefinitions.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "dataReport.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <vector>

namespace {

// The phases start at -1, so a return halfway marks those not reached as not taken. A query of 40
// and a layout of 10 with the write still at -1 total -1, not 49.
struct ReportTimes {
    double query = -1;
    double layout = -1;
    double write = -1;
    int pages = 0;
    double total() const { return query < 0 || layout < 0 || write < 0 ? -1 : query + layout + write; }
};

ReportContext benchContext()
{
    ReportContext context;
    context.title = QStringLiteral("Ann Lee");
    context.dateText = QStringLiteral("6/2/2007");
    return context;
}

// The whole road of the report command after its check: run the command, plan the pages, write the
// PDF (each page laid out as it is written).
ReportTimes reportPdf(const QString &pdf)
{
    ReportTimes times;
    QElapsedTimer timer;
    timer.start();
    dataReport &source = dataReport::instance();
    // The source is shared between rounds and its recordset may still be open from the last one;
    // it is closed so that the command runs again for this round.
    source.rscmdCatch().Close();
    if (!source.cmdCatch())
        return times;
    times.query = elapsedMs(timer);
    timer.restart();
    const ReportDocument document = layOutReport(rptCatchRecords(), *source.rscmdCatch().data(), benchContext());
    times.layout = elapsedMs(timer);
    timer.restart();
    QString error;
    if (!saveReportPdf(document, pdf, QStringLiteral("bench"), &error))
        return times;
    times.write = elapsedMs(timer);
    // Asked for after the clock was read, so counting pages belongs to no phase.
    times.pages = document.pageCount();
    return times;
}

// What the floor draws: each text with its font, box and alignment, each line, page by page.
struct BareText {
    // Here font is an index into BareReport::fonts, and flags goes to drawText as it is.
    QRectF box;
    int flags = 0;
    int font = 0;
    QString text;
};
struct BarePage {
    std::vector<BareText> texts;
    std::vector<QLine> lines;
};
struct BareReport {
    QPageSize pageSize;
    std::vector<QFont> fonts;
    std::vector<BarePage> pages;
};

// Taken from the report's own pages before any clock runs, so the floor draws exactly what the
// report draws. A wrapped line of the notes gets the part of the box below its top.
BareReport bareReport()
{
    dataReport &source = dataReport::instance();
    source.rscmdCatch().Close();
    const ReportDefinition definition = rptCatchRecords();
    BareReport bare;
    // A failed query gives a report without pages, which the caller turns down when it compares
    // the page counts.
    if (!source.cmdCatch())
        return bare;
    const ReportDocument document = layOutReport(definition, *source.rscmdCatch().data(), benchContext());
    // Alignments are looked up by item name when the texts are copied; if a name comes twice in
    // the definition, the later one counts.
    QHash<QString, Qt::Alignment> alignments;
    for (const ReportSection &section : definition.sections) {
        for (const ReportItem &item : section.items)
            alignments.insert(item.name, item.alignment);
    }
    bare.pageSize = document.pageSize();
    ReportPage page;
    for (int index = 0; index < document.pageCount(); ++index) {
        // The one page object is filled again for each index, so its lines and texts are copied
        // out before the next turn.
        document.placePage(index, page);
        BarePage &drawn = bare.pages.emplace_back();
        for (const PlacedLine &line : page.lines)
            drawn.lines.push_back(line.line);
        for (const PlacedText &text : page.texts) {
            // Fonts keep the document's own numbers, so the vector grows to the highest one seen.
            // If font 3 comes first, four entries are made, and 0 to 2 hold default fonts until a
            // text uses them.
            bare.fonts.resize(std::max(bare.fonts.size(), std::size_t(text.font) + 1));
            bare.fonts.at(std::size_t(text.font)) = document.font(text.font);
            // The origin is taken as the baseline, and the ascent above it is the top of the text.
            // The box keeps its bottom edge: with a baseline at 1000, an ascent of 200 and a box
            // from 700 to 1300, the new one starts at 800 and is 500 high.
            const qreal top = text.origin.y() - QFontMetricsF(document.font(text.font)).ascent();
            const QRectF box(text.box.left(), top, text.box.width(), text.box.top() + text.box.height() - top);
            // Single line and no clipping keep QPainter from breaking or cutting a text that the
            // report has already fitted.
            const int flags = int(alignments.value(text.item)) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
            drawn.texts.push_back({ box, flags, text.font, text.text });
        }
    }
    source.rscmdCatch().Close();
    return bare;
}

// The floor: the same pages drawn with plain QPainter calls straight onto a QPdfWriter.
double barePdfMs(const QString &pdf, const BareReport &bare)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setPageLayout(QPageLayout(bare.pageSize, QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!painter.isActive())
        return -1;
    // Makes one unit 1/1440 inch, the scale of the report's coordinates: at 1200 dots to the inch,
    // a length of 1440 covers 1200 dots. The pen below is 15 of these units wide, about a
    // hundredth of an inch.
    painter.scale(writer.resolution() / 1440.0, writer.resolution() / 1440.0);
    painter.setPen(QPen(Qt::black, 15, Qt::SolidLine, Qt::FlatCap));
    for (std::size_t page = 0; page < bare.pages.size(); ++page) {
        // The writer already stands on its first page, so a call for page 0 too would put a blank
        // page in front.
        if (page > 0)
            writer.newPage();
        const BarePage &drawn = bare.pages.at(page);
        painter.drawLines(drawn.lines.data(), int(drawn.lines.size()));
        // Reset for each page, so its first text sets the font; after that the font is set only
        // when it changes.
        int font = -1;
        for (const BareText &text : drawn.texts) {
            if (text.font != font) {
                font = text.font;
                painter.setFont(bare.fonts.at(std::size_t(font)));
            }
            painter.drawText(text.box, text.flags, text.text);
        }
    }
    // Ending the painter completes the PDF, so it comes before the clock is read.
    painter.end();
    return elapsedMs(timer);
}

} // namespace

bool runReportBench(const QString &folder, int runs, Figures &figures)
{
    // The program folder current, as start-up makes it.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    setProgramFolderOverride(folder);
    const QString reportFile = QDir(folder).filePath(QStringLiteral("report.pdf"));
    const QString bareFile = QDir(folder).filePath(QStringLiteral("bare.pdf"));

    // A first round, untimed, loads the fonts for both.
    const ReportTimes first = reportPdf(reportFile);
    const BareReport bare = bareReport();
    // Tested from left to right: the floor is drawn only when the report was written and both hold
    // the same number of pages.
    bool written = first.total() >= 0 && int(bare.pages.size()) == first.pages && barePdfMs(bareFile, bare) >= 0;
    std::vector<double> pages, report, query, layout, write, floor;
    for (int run = 0; written && run < runs; ++run) {
        const ReportTimes times = reportPdf(reportFile);
        floor.push_back(barePdfMs(bareFile, bare));
        // A failed run ends the loop; its samples are already in the vectors, but the return below
        // drops them all.
        written = times.total() >= 0 && floor.back() >= 0;
        pages.push_back(times.pages);
        report.push_back(times.total());
        query.push_back(times.query);
        layout.push_back(times.layout);
        write.push_back(times.write);
    }
    // Done before written is tested, so a failed bench also gives back the data source, the
    // override and the current directory.
    dataReport::release();
    clearProgramFolderOverride();
    QDir::setCurrent(before);
    if (!written)
        return false;

    // The preview and the save as a user meets them, each run in a fresh process.
    Figures sessions;
    for (int run = 0; run < runs; ++run) {
        QByteArray output;
        // Here --rows carries the number of pages, not of catches.
        if (!runSelf({ QStringLiteral("--part"), QLatin1String(reportSessionPart), QStringLiteral("--folder"), folder,
                         QStringLiteral("--rows"), QString::number(first.pages) },
                &output)) {
            std::fprintf(stderr, "a %s did not run to its end\n", reportSessionPart);
            return false;
        }
        // Lines of the same name from different runs become samples of one figure. They gather in
        // a separate list, so a later run that fails adds nothing to the caller's.
        addSessionLines(output, sessions);
    }

    figures.insert(figures.end(),
        {
            { "report_pages", pages, "pages", 0 },
            { "report_query_ms", query, "ms" },
            { "report_layout_ms", layout, "ms" },
            { "report_write_ms", write, "ms" },
            { "report_pdf_ms", report, "ms" },
            { "bare_pdf_ms", floor, "ms" },
            { "report_pdf_ratio", ratios(report, floor), "x", 2 },
        });
    figures.insert(figures.end(), sessions.begin(), sessions.end());
    return true;
}
