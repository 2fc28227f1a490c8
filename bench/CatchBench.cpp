/*
 * Takes the timings of the catch and find sessions over several runs and sets them against plain
 * reads of the same file by the sqlite3 shell and the C API. In each run those reads and the
 * catalogue's come first, then the two sessions run as processes of their own, whose output lines
 * become figures. The sessions add to the log, so the steps after them must expect more rows, and
 * a wrong count fails the bench.
 */
#include "CatchBench.h"

#include "CatchSession.h"
#include "FindSession.h"
#include "SelfProcess.h"
#include "SqliteFloors.h"

#include "ProgramFolder.h"

#include "CatchCatalogue.h"
#include "Fishbait.h"
#include "Recordset.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Runs one session part on the folder; its figures join those of the sessions before it.
bool runSession(const char *part, const QString &folder, int expectedRows, const QString &screenshot, Figures &figures)
{
    QStringList arguments { QStringLiteral("--part"), QLatin1String(part), QStringLiteral("--folder"), folder,
        QStringLiteral("--rows"), QString::number(expectedRows) };
    if (!screenshot.isEmpty())
        arguments << QStringLiteral("--screenshot") << screenshot;
    QByteArray output;
    if (!runSelf(arguments, &output)) {
        std::fprintf(stderr, "a %s did not run to its end\n", part);
        return false;
    }
    addSessionLines(output, figures);
    return true;
}

// The catalogue's share of opening the window: the log read whole into a catalogue of its own, as
// the log's is read on a first open.
double catalogueReadMs(int expectedRows)
{
    QElapsedTimer timer;
    timer.start();
    CatchCatalogue catalogue;
    const bool read = catalogue.readLog();
    const double ms = elapsedMs(timer);
    // A short read would give too good a time, so only a full one counts; -1 cannot be a real time
    // and marks the failure.
    if (!read || int(catalogue.listed().size()) != expectedRows) {
        std::fprintf(stderr, "wrong row count: the catalogue read %d rows, expected %d\n",
            int(catalogue.listed().size()), expectedRows);
        return -1;
    }
    return ms;
}

} // namespace

bool runCatchBench(const QString &folder, int catches, int runs, const QString &screenshot, Figures &figures)
{
    // The override stays set until after the loop, which is why a failed run clears `done` instead
    // of returning: the line that lifts the override is then still reached.
    setProgramFolderOverride(folder);
    const QString database = databasePath();
    sqliteShellReadMs(database); // the file into the page cache, as for every figure after it

    std::vector<double> shell, cells, load;
    Figures sessions;
    bool done = true;
    // Each session saves one catch for good, two a run.
    for (int run = 0; done && run < runs; ++run) {
        // With 1000 catches the first run expects 1000 rows and its find session 1002; the second
        // run then starts at 1002.
        const int expectedRows = catches + 2 * run;
        shell.push_back(sqliteShellReadMs(database));
        const CellWalk walk = stepEveryCell(database);
        if (walk.rows != expectedRows) {
            std::fprintf(
                stderr, "wrong row count: the C API floor read %lld rows, expected %d\n", walk.rows, expectedRows);
            done = false;
        }
        cells.push_back(walk.ms);
        load.push_back(catalogueReadMs(expectedRows));
        // After a failure the && keeps the sessions from starting. Only the first run passes the
        // screenshot on.
        done = done && load.back() >= 0
            && runSession(catchSessionPart, folder, expectedRows, run == 0 ? screenshot : QString(), sessions)
            && runSession(findSessionPart, folder, expectedRows + 2, QString(), sessions);
    }
    clearProgramFolderOverride();
    if (!done)
        return false;

    const std::vector<double> &open = samplesOf(sessions, openWindowFirstName);
    const std::vector<double> &save = samplesOf(sessions, saveRefreshName);
    const std::vector<double> &find = samplesOf(sessions, findOpenName);
    // Reached only when every run was good, so a failed bench adds no figures.
    figures.insert(figures.end(),
        {
            { "sqlite3_shell_read_ms", shell, "ms" },
            { "c_api_step_read_ms", cells, "ms" },
            { "catalogue_read_ms", load, "ms" },
        });
    figures.insert(figures.end(), sessions.begin(), sessions.end());
    figures.insert(figures.end(),
        {
            { "open_first_vs_shell", ratios(open, shell), "x", 2 },
            { "open_first_vs_c_api", ratios(open, cells), "x", 2 },
            { "save_refresh_vs_shell", ratios(save, shell), "x", 2 },
            { "save_refresh_vs_c_api", ratios(save, cells), "x", 2 },
            { "find_open_ratio", ratios(find, shell), "x", 2 },
        });
    return true;
}
