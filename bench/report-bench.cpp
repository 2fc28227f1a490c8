// The catch records report of many catches to PDF, against a floor taken in the same run: the same
// number of pages with the report's static labels and lines drawn straight onto a QPdfWriter.
//
//     report-bench [--catches 1000] [--runs 5]
//
// Prints `name value unit` lines; times are the median of the runs.

#include "ReportDefinitions.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "dataReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds the database from the program's schema file. Once a step fails, made stays false and the
// remaining SQL is skipped, while the clean-up at the end still runs.
bool makeDatabase(const QString &path, int catches)
{
    QFile schema(QStringLiteral(CREELIX_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    sqlite3 *db = nullptr;
    // One transaction spans all the inserts; without BEGIN, SQLite would commit each row by itself
    // and the set-up would take far longer.
    bool made = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *insert = nullptr;
    made = made
        && sqlite3_prepare_v2(db,
               "INSERT INTO tblMain (CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,"
               "CaughtDate,TimeOfDay,Rod,Reel,Bait,Boat,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,"
               "Notes) VALUES (?1,?2,'Mill Pond near the old dam','Single Fish','Largemouth Bass',"
               "3,12,?3,'Early morning','Medium action 6 ft','Baitcasting','Plastic worm',"
               "'Sea Witch','Partly Cloudy - Warm','South West',78,71,12,1,"
               "'Caught off the point by the fallen tree, slow retrieve along the bottom; "
               "released after a quick photograph.')",
               -1, &insert, nullptr)
            == SQLITE_OK;
    // Dates repeat after 3000 rows: row 1 gets 2007-01-02, row 3000 gets 2007-01-01 and row 3001
    // gets 2007-01-02 again. Odd rows are Freshwater, even ones Saltwater.
    for (int i = 1; made && i <= catches; ++i) {
        const QByteArray id = "C-" + QByteArray::number(i);
        const QByteArray date = QDate(2007, 1, 1).addDays(i % 3000).toString(Qt::ISODate).toLatin1();
        // Bindings outlive sqlite3_reset but id and date end with each pass, so SQLite is told to
        // copy them; the water type is a literal and needs no copy.
        sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, i % 2 == 0 ? "Saltwater" : "Freshwater", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
        made = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    // The statement must be finalized before sqlite3_close, which refuses to close a connection
    // with open statements. Finalizing a null statement does nothing, so a failed prepare may come
    // through here too. Without the COMMIT, closing rolls the rows back.
    sqlite3_finalize(insert);
    made = made && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// Milliseconds per phase, with -1 for a phase that was not finished; total() is then -1 as well,
// which is how the caller sees a failed report.
struct ReportTimes {
    qint64 query = -1;
    qint64 layout = -1;
    qint64 write = -1;
    qint64 total() const { return query < 0 || layout < 0 || write < 0 ? -1 : query + layout + write; }
};

// The whole road of the report command after its check: run the command, lay out, write the PDF.
ReportTimes reportPdf(const QString &pdf, int *pages)
{
    ReportTimes times;
    QElapsedTimer timer;
    timer.start();
    dataReport &source = dataReport::instance();
    // The instance is shared between rounds and nothing below closes its recordset, so what an
    // earlier round left is closed before the command runs again.
    source.rscmdCatch().Close();
    if (!source.cmdCatch())
        return times;
    // restart() returns the time so far and begins the next phase at once, so the phases add up
    // without gaps: 10, 30 and 60 ms make a total of 100.
    times.query = timer.restart();
    ReportContext context;
    context.title = QStringLiteral("Ann Lee");
    context.dateText = QStringLiteral("6/2/2007");
    const ReportDocument document = layOutReport(rptCatchRecords(), *source.rscmdCatch().data(), context);
    times.layout = timer.restart();
    QString error;
    // On failure write stays -1 and *pages keeps its earlier value.
    if (!saveReportPdf(document, pdf, QStringLiteral("bench"), &error))
        return times;
    times.write = timer.elapsed();
    *pages = document.pageCount();
    return times;
}

// The floor: the report's fixed labels and lines, placed by hand and drawn straight, page by page.
qint64 barePdf(const QString &pdf, int pages)
{
    const ReportDefinition definition = rptCatchRecords();
    struct Item {
        QPointF at;
        QString text;
        QFont font;
    };
    std::vector<Item> labels;
    std::vector<QLineF> lines;
    const int left = definition.margins.left;
    // Positions are in units of 1440 to the inch, so a page 11 inches high measures 15840.
    const QSizeF paper = localePageSize().size(QPageSize::Inch) * 1440.0;
    int top = definition.margins.top;
    for (const ReportSection &section : definition.sections) {
        // The page footer is placed up from the foot of the paper, the other sections one below
        // another from the top margin. With a height of 15840, a bottom margin of 720 and a footer
        // of 300, the footer starts at 14820.
        if (section.role == SectionRole::PageFooter)
            top = int(paper.height()) - definition.margins.bottom - section.height;
        for (const ReportItem &item : section.items) {
            // Labels whose text starts with % are left out, so the floor holds fixed text alone.
            if (item.kind == ItemKind::Label && !item.text.startsWith(QLatin1Char('%')) && !item.text.isEmpty()) {
                const QFont font = reportFont(item.font);
                // drawText takes the baseline at a point while item.top is the upper edge, so the
                // font's ascent is added.
                labels.push_back(
                    { QPointF(left + item.left, top + item.top + QFontMetricsF(font).ascent()), item.text, font });
            } else if (item.kind == ItemKind::HorizontalLine) {
                lines.emplace_back(left + item.left, top + item.top, left + item.left + item.width, top + item.top);
            } else if (item.kind == ItemKind::VerticalLine) {
                lines.emplace_back(left + item.left, top + item.top, left + item.left, top + item.top + item.height);
            }
        }
        if (section.role != SectionRole::PageFooter)
            top += section.height;
    }

    // Placing the items is finished by now: the time covers opening, drawing and closing the PDF,
    // not the layout.
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    // The page has no margins because the positions already include those of the definition.
    writer.setPageLayout(QPageLayout(localePageSize(), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    // Lets the drawing use the report's units: at 1200 dots per inch the factor is 0.833, and 1440
    // units become 1200 dots, one inch.
    painter.scale(writer.resolution() / 1440.0, writer.resolution() / 1440.0);
    painter.setPen(QPen(Qt::black, 15));
    for (int page = 0; page < pages; ++page) {
        // The writer begins with a page open, so three pages need two calls of newPage.
        if (page > 0)
            writer.newPage();
        painter.drawLines(lines.data(), int(lines.size()));
        for (const Item &label : labels) {
            painter.setFont(label.font);
            painter.drawText(label.at, label.text);
        }
    }
    // Ending the painter completes the PDF; left to the destructor, that work would fall after the
    // time is read.
    painter.end();
    return timer.elapsed();
}

// Takes a copy, so the caller's order survives the sort. The list must not be empty, which holds
// because runs is at least 1. An even count gives the upper middle value: 4, 6, 8, 10 gives 8.
qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int catches = 1000;
    int runs = 5;
    const QStringList arguments = QGuiApplication::arguments();
    // Arguments are read in pairs; an unknown pair is passed over, and a last option without a
    // value is ignored.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--catches"))
            catches = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--runs"))
            runs = qMax(1, arguments.at(i + 1).toInt());
    }

    QTemporaryDir folder;
    // SQLite creates a missing database file but not its folder.
    QDir(folder.path()).mkpath(QStringLiteral("bait"));
    if (!makeDatabase(folder.filePath(QStringLiteral("bait/fish.tfn")), catches)) {
        std::fprintf(stderr, "report-bench: could not make the database\n");
        return 1;
    }
    // The reports read bait/fish.tfn relative to the current folder, as the program does.
    QDir::setCurrent(folder.path());
    const QString reportFile = folder.filePath(QStringLiteral("report.pdf"));
    const QString bareFile = folder.filePath(QStringLiteral("bare.pdf"));

    int pages = 0;
    // A first round loads the fonts for both.
    if (reportPdf(reportFile, &pages).total() < 0 || barePdf(bareFile, pages) < 0) {
        std::fprintf(stderr, "report-bench: the report could not be written\n");
        return 1;
    }
    std::vector<qint64> report, query, layout, write, bare;
    for (int run = 0; run < runs; ++run) {
        // The report and its floor alternate, and the floor gets the page count of the report just
        // written, so both sides of the ratio are taken under like conditions.
        const ReportTimes times = reportPdf(reportFile, &pages);
        report.push_back(times.total());
        query.push_back(times.query);
        layout.push_back(times.layout);
        write.push_back(times.write);
        bare.push_back(barePdf(bareFile, pages));
    }
    const qint64 reportMs = median(report);
    // Times are whole milliseconds, so a very quick floor could read 0; the minimum of 1 keeps the
    // division below defined. A report of 240 ms over a floor of 80 gives 3.00.
    const qint64 bareMs = qMax<qint64>(1, median(bare));

    QTextStream out(stdout);
    out << "report_pages " << pages << " pages\n";
    out << "report_query_ms " << median(query) << " ms\n";
    out << "report_layout_ms " << median(layout) << " ms\n";
    out << "report_write_ms " << median(write) << " ms\n";
    out << "report_pdf_ms " << reportMs << " ms\n";
    out << "bare_pdf_ms " << bareMs << " ms\n";
    out << "report_pdf_ratio " << QString::number(double(reportMs) / double(bareMs), 'f', 2) << " x\n";
    // Released while the application object and the temporary folder still exist.
    dataReport::release();
    return 0;
}
