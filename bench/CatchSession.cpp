#include "CatchSession.h"

#include "Figures.h"
#include "SessionSteps.h"
#include "StatsSteps.h"

#include "CatchListModel.h"
#include "FoundCatchesModel.h"
#include "frmCatch.h"
#include "frmFind.h"
#include "frmStats.h"

#include "ProgramFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTableView>

#include <string>

namespace {

bool catchWindowLists(const frmCatch &window, int expected, const char *when)
{
    return listsRows("catch window", window.catchList()->rowCount(), expected, when);
}

// sort_ms_ and the column's caption in snake case: "Time of Day" gives sort_ms_time_of_day.
std::string sortFigureName(const CatchListModel &list, int column)
{
    const QString caption = list.headerData(column, Qt::Horizontal).toString().toLower();
    return "sort_ms_" + caption.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('_')).toStdString();
}

void saveScreenshot(frmCatch &window, const QString &file)
{
    // As a user sees it: a generated catch loaded for correction (the last by Notes, the last sort,
    // not the saved one without notes), a new one half entered.
    window.findChild<QTableView *>(QStringLiteral("lvCatch"))->selectRow(window.catchList()->rowCount() - 1);
    window.lvCatch_Click();
    fillValidAddPanel(window);
    window.grab().save(file);
}

// Find Catches and Statistics opened beside the catch window, then one more catch saved there: what
// a user feels who keeps all three open.
bool withFindAndStats(frmCatch &window, PaintWatch &catchPainted, int expectedRows)
{
    QElapsedTimer opening;
    opening.start();
    frmFind find;
    PaintWatch findPainted(find.findChild<QTableView *>(QStringLiteral("lvFound"))->viewport());
    find.show();
    findPainted.waitForPaint();
    reportFigure("find_open_beside_catch_ms", elapsedMs(opening), "ms");
    if (!listsRows("Find window", find.found()->rowCount(), expectedRows, "opened beside the catch window"))
        return false;

    opening.restart();
    frmStats stats;
    drawEveryTab(stats, [&stats] { stats.show(); });
    reportFigure("stats_ms", elapsedMs(opening), "ms");
    const int all = stats.figures().total.catches;
    if (!statsCount("over all time", all, all == expectedRows, "every catch"))
        return false;
    // The latest year, the first after "All time", seen from the tab the open ended on.
    auto *periods = stats.findChild<QComboBox *>(QStringLiteral("cboPeriod"));
    opening.restart();
    drawEveryTab(stats, [periods] { periods->setCurrentIndex(1); });
    reportFigure("stats_period_ms", elapsedMs(opening), "ms");
    const int ofYear = stats.figures().total.catches;
    if (!statsCount("in the latest year", ofYear, ofYear > 0 && ofYear < expectedRows, "some, not all"))
        return false;

    // Back to all time, seen from the catches by month, which a new catch changes, so the save draws
    // it again. Only that tab is waited for: a tab whose sentence says the same in both periods
    // draws nothing anew.
    stats.findChild<QTabWidget *>(QStringLiteral("tabStats"))->setCurrentIndex(0);
    {
        PaintWatch allTime(statsTabInView(stats));
        periods->setCurrentIndex(0);
        allTime.waitForPaint();
    }
    QCoreApplication::processEvents();
    PaintWatch statsPainted(statsTabInView(stats));
    fillValidAddPanel(window);
    const double save
        = timeUntilPainted({ &catchPainted, &findPainted, &statsPainted }, [&] { window.cmdSaveAdd_Click(); });
    reportFigure("save_refresh_with_find_ms", save, "ms");
    reportFigure("peak_rss_mb", statusMegabytes("VmHWM:"), "MB");
    const int afterSave = stats.figures().total.catches;
    return catchWindowLists(window, expectedRows + 1, "after a save beside Find and Statistics")
        && listsRows("Find window", find.found()->rowCount(), expectedRows + 1, "after a save in the catch window")
        && statsCount("after a save", afterSave, afterSave == expectedRows + 1, "one more");
}

} // namespace

bool runCatchSession(const QString &folder, int expectedRows, const QString &screenshot)
{
    // The session is the whole life of its process, so the folder is never handed back.
    setProgramFolderOverride(folder);
    loadFontsAndStyle();

    OpenedCatchWindow first = openCatchWindow();
    reportFigure(openWindowFirstName, first.ms, "ms");
    reportFigure("rss_after_open_mb", statusMegabytes("VmRSS:"), "MB");
    frmCatch &window = *first.window;
    if (!catchWindowLists(window, expectedRows, "after the first open"))
        return false;

    fillValidAddPanel(window);
    reportFigure(saveRefreshName, timeUntilPainted({ first.painted.get() }, [&] { window.cmdSaveAdd_Click(); }), "ms");
    if (!catchWindowLists(window, expectedRows + 1, "after a save"))
        return false;

    // No column has been sorted in this session, so each click makes its column's keys, as a user's first would.
    for (int column = 0; column < CatchListModel::columns; ++column) {
        const double ms = timeUntilPainted({ first.painted.get() }, [&] { window.lvCatch_ColumnClick(column); });
        reportFigure(sortFigureName(*window.catchList(), column).c_str(), ms, "ms");
    }

    if (!screenshot.isEmpty())
        saveScreenshot(window, screenshot);
    first = {};
    const OpenedCatchWindow again = openCatchWindow();
    reportFigure("open_window_again_ms", again.ms, "ms");
    if (!catchWindowLists(*again.window, expectedRows + 1, "after opening again"))
        return false;
    return withFindAndStats(*again.window, *again.painted, expectedRows + 1);
}
