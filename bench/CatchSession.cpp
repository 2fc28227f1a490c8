#include "CatchSession.h"

#include "SessionSteps.h"

#include "CatchListModel.h"
#include "frmCatch.h"

#include "ProgramFolder.h"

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
    reportFigure("peak_rss_mb", statusMegabytes("VmHWM:"), "MB");

    if (!screenshot.isEmpty())
        saveScreenshot(window, screenshot);
    first = {};
    const OpenedCatchWindow again = openCatchWindow();
    reportFigure("open_window_again_ms", again.ms, "ms");
    return catchWindowLists(*again.window, expectedRows + 1, "after opening again");
}
