/*
 * Plays a user who opens the catch records report, jumps to its last page and saves it as PDF, and
 * prints the time of each step and the memory used. PreviewHost takes the main window's place:
 * runReportAction hands it the preview, and the session then works through the window and the
 * paint watch the host keeps. A page count other than the expected one ends the session before the
 * later steps.
 */
#include "ReportBenchSession.h"

#include "Figures.h"
#include "PaintWatch.h"
#include "SessionSteps.h"

#include "ReportActions.h"
#include "ReportPreview.h"

#include "modGlobal.h"

#include "Fishbait.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

namespace {

// The main window's work area, as far as a report needs one: the preview shown on its own, its page
// watched from before it first paints.
class PreviewHost final : public ChildWindowHost
{
public:
    void showChildWindow(QWidget *window) override
    {
        // A window of another kind leaves preview null, which the session reports as a report that
        // did not open.
        preview.reset(qobject_cast<ReportPreview *>(window));
        if (preview == nullptr)
            return;
        // The unique_ptr owns the window, so closing it must not delete it as well.
        preview->setAttribute(Qt::WA_DeleteOnClose, false);
        pagePainted = std::make_unique<PaintWatch>(preview->findChild<QWidget *>(QStringLiteral("pagView")));
        preview->show();
    }
    void cascade() override { }

    std::unique_ptr<ReportPreview> preview;
    // Declared after preview, so it is destroyed first, while the page it watches still exists.
    std::unique_ptr<PaintWatch> pagePainted;
};

} // namespace

bool runReportSession(const QString &folder, int expectedPages)
{
    // The session is the whole life of its process, so the folder is never handed back.
    setProgramFolderOverride(folder);
    QDir::setCurrent(folder);
    loadFontsAndStyle();
    // The report action is given only a kind and a host, so the globals are filled before it runs.
    objFishbait = std::make_unique<Fishbait>();
    strFullName = QStringLiteral("Ann Lee");

    PreviewHost host;
    QElapsedTimer timer;
    timer.start();
    runReportAction(ReportKind::CatchRecords, host);
    if (host.preview == nullptr) {
        std::fprintf(stderr, "the catch records report did not open\n");
        return false;
    }
    host.pagePainted->waitForPaint();
    reportFigure("report_first_page_ms", elapsedMs(timer), "ms");
    reportFigure("report_rss_after_open_mb", statusMegabytes("VmRSS:"), "MB");
    ReportPreview &preview = *host.preview;
    if (preview.document().pageCount() != expectedPages) {
        std::fprintf(
            stderr, "the preview counts %d pages, expected %d\n", preview.document().pageCount(), expectedPages);
        return false;
    }

    auto *last = preview.findChild<QToolButton *>(QStringLiteral("cmdLast"));
    reportFigure("report_last_page_ms", timeUntilPainted({ host.pagePainted.get() }, [&] { last->click(); }), "ms");

    timer.restart();
    const bool saved = preview.saveAsPdf(QDir(folder).filePath(QStringLiteral("saved.pdf")));
    reportFigure("report_save_pdf_ms", elapsedMs(timer), "ms");
    // VmHWM is the peak over the whole life of the process, so it is read last to take in the save
    // too.
    reportFigure("report_peak_rss_mb", statusMegabytes("VmHWM:"), "MB");
    if (!saved)
        std::fprintf(stderr, "the preview did not save the report as PDF\n");
    return saved;
}
