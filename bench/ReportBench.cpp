#include "ReportBench.h"

#include "ReportDefinitions.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "dataReport.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

struct ReportTimes {
    double query = -1;
    double layout = -1;
    double write = -1;
    int pages = 0;
    double total() const { return query < 0 || layout < 0 || write < 0 ? -1 : query + layout + write; }
};

// The whole road of the report command after its check: run the command, lay out, write the PDF.
ReportTimes reportPdf(const QString &pdf)
{
    ReportTimes times;
    QElapsedTimer timer;
    timer.start();
    dataReport &source = dataReport::instance();
    source.rscmdCatch().Close();
    if (!source.cmdCatch())
        return times;
    times.query = elapsedMs(timer);
    timer.restart();
    ReportContext context;
    context.title = QStringLiteral("Ann Lee");
    context.dateText = QStringLiteral("6/2/2007");
    const ReportDocument document = layOutReport(rptCatchRecords(), *source.rscmdCatch().data(), context);
    times.layout = elapsedMs(timer);
    timer.restart();
    QString error;
    if (!saveReportPdf(document, pdf, QStringLiteral("bench"), &error))
        return times;
    times.write = elapsedMs(timer);
    times.pages = document.pageCount();
    return times;
}

// The floor: as many pages holding the report's fixed labels and lines, placed by hand and drawn
// straight onto a QPdfWriter.
double barePdfMs(const QString &pdf, int pages)
{
    const ReportDefinition definition = rptCatchRecords();
    struct Label {
        QPointF at;
        QString text;
        QFont font;
    };
    std::vector<Label> labels;
    std::vector<QLineF> lines;
    const int left = definition.margins.left;
    const QSizeF paper = localePageSize().size(QPageSize::Inch) * 1440.0;
    int top = definition.margins.top;
    for (const ReportSection &section : definition.sections) {
        if (section.role == SectionRole::PageFooter)
            top = int(paper.height()) - definition.margins.bottom - section.height;
        for (const ReportItem &item : section.items) {
            if (item.kind == ItemKind::Label && !item.text.startsWith(QLatin1Char('%')) && !item.text.isEmpty()) {
                const QFont font = reportFont(item.font);
                labels.push_back(
                    {QPointF(left + item.left, top + item.top + QFontMetricsF(font).ascent()), item.text, font});
            } else if (item.kind == ItemKind::HorizontalLine) {
                lines.emplace_back(left + item.left, top + item.top, left + item.left + item.width, top + item.top);
            } else if (item.kind == ItemKind::VerticalLine) {
                lines.emplace_back(left + item.left, top + item.top, left + item.left, top + item.top + item.height);
            }
        }
        if (section.role != SectionRole::PageFooter)
            top += section.height;
    }

    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setPageLayout(QPageLayout(localePageSize(), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!painter.isActive())
        return -1;
    painter.scale(writer.resolution() / 1440.0, writer.resolution() / 1440.0);
    painter.setPen(QPen(Qt::black, 15));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawLines(lines.data(), int(lines.size()));
        for (const Label &label : labels) {
            painter.setFont(label.font);
            painter.drawText(label.at, label.text);
        }
    }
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
    bool written = first.total() >= 0 && barePdfMs(bareFile, first.pages) >= 0;
    std::vector<double> pages, report, query, layout, write, bare;
    for (int run = 0; written && run < runs; ++run) {
        const ReportTimes times = reportPdf(reportFile);
        const double floor = barePdfMs(bareFile, times.pages);
        written = times.total() >= 0 && floor >= 0;
        pages.push_back(times.pages);
        report.push_back(times.total());
        query.push_back(times.query);
        layout.push_back(times.layout);
        write.push_back(times.write);
        bare.push_back(floor);
    }
    dataReport::release();
    clearProgramFolderOverride();
    QDir::setCurrent(before);
    if (!written)
        return false;

    figures.insert(figures.end(), {
                                      {"report_pages", pages, "pages", 0},
                                      {"report_query_ms", query, "ms"},
                                      {"report_layout_ms", layout, "ms"},
                                      {"report_write_ms", write, "ms"},
                                      {"report_pdf_ms", report, "ms"},
                                      {"bare_pdf_ms", bare, "ms"},
                                      {"report_pdf_ratio", ratios(report, bare), "x", 2},
                                  });
    return true;
}
