/*
 * Times a full export and a full import of a catch log, run after run, and sets the export against
 * the sqlite3 shell's own CSV output. Each run takes the shell's time first, then exports the log
 * of the given folder, then feeds that very file to an import into a new folder without catches,
 * so the import measures nothing unless the export before it succeeded. The figures are added
 * after the last run, so a failed run leaves the caller's table as it was.
 */
#include "ExchangeBench.h"

#include "BenchData.h"

#include "CatchCsv.h"
#include "CatchImport.h"
#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "ProgramFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The sqlite3 shell writing the catches and their details as CSV with its header, in record order,
// to a file: what any program that exports this file must at least spend. -1 when the shell cannot run.
double sqliteShellCsvMs(const QString &database, const QString &file)
{
    QProcess shell;
    shell.setStandardOutputFile(file);
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"),
        { QStringLiteral("-batch"), QStringLiteral("-init"), QStringLiteral("/dev/null"), QStringLiteral("-csv"),
            QStringLiteral("-header"), database,
            QStringLiteral("SELECT m.*, d.LengthMm, d.Released, d.Latitude, d.Longitude FROM tblMain m LEFT JOIN "
                           "tblCatchDetails d ON d.MainID = m.ID ORDER BY m.ID;") });
    // Waits ten minutes at most. A shell that cannot start, crashes, overruns or ends with a code
    // other than zero gives -1.
    if (!shell.waitForFinished(600000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    return elapsedMs(timer);
}

// Read, checked and stored as Import Catches does, into the empty log of `folder`.
bool importInto(const QString &folder, const QString &file, int *added)
{
    CsvTable table;
    QString problem;
    if (!readCsvFile(file, &table, &problem))
        return false;
    ImportSettings settings;
    // The date order below is judged from the columns guessed here, so the guess has to come
    // first.
    settings.columns = guessColumns(table.header, table.columnCount);
    bool needsAnswer = false;
    settings.dateOrder = dateOrderOfFile(table, settings.columns, &needsAnswer);
    settings.today = QDate::currentDate();
    Fishbait fishbait;
    // The program folder override still names the full log, so this connection is pointed at the
    // empty folder's database by its path.
    fishbait.conDataBase()->setDatabasePath(folder + QStringLiteral("/bait/fish.tfn"));
    StoredLog log;
    if (!readStoredLog(fishbait, &log))
        return false;
    const ImportPlan plan = planImport(table, settings, log);
    *added = plan.toAdd;
    // *added is already set from the plan when the storing starts, so the count alone does not
    // show that the catches were stored; the returned value does.
    return storeImport(fishbait, table, settings, plan, &problem);
}

} // namespace

bool runExchangeBench(const QString &folder, int catches, int runs, Figures &figures)
{
    setProgramFolderOverride(folder);
    const QString database = databasePath();
    std::vector<double> exportMs, floorMs, importMs;
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("log.csv"));
        // A failed shell does not stop the bench: its -1 turns the floor and ratio lines into -1,
        // while the export and import are still timed.
        floorMs.push_back(sqliteShellCsvMs(database, out.filePath(QStringLiteral("shell.csv"))));

        QElapsedTimer timer;
        timer.start();
        Fishbait fishbait;
        int exported = 0;
        QString reason;
        if (!exportCatchLog(fishbait, file, {}, Positions::Included, &exported, &reason) || exported != catches) {
            std::fprintf(stderr, "the export wrote %d catches of %d: %s\n", exported, catches, qPrintable(reason));
            return false;
        }
        exportMs.push_back(elapsedMs(timer));

        // The export's time is already taken and the clock restarts below, so making this folder
        // counts in neither figure.
        const QTemporaryDir empty;
        if (!makeProgramFolder(empty.path(), 0))
            return false;
        int added = 0;
        timer.restart();
        if (!importInto(empty.path(), file, &added) || added != catches) {
            std::fprintf(stderr, "the import stored %d catches of %d\n", added, catches);
            return false;
        }
        importMs.push_back(elapsedMs(timer));
    }
    figures.push_back({ "export_ms", exportMs, "ms" });
    figures.push_back({ "sqlite3_csv_export_ms", floorMs, "ms" });
    // Divided run by run: an export of 300 ms over a shell time of 100 ms in the same run gives
    // 3.00.
    figures.push_back({ "export_ratio", ratios(exportMs, floorMs), "x", 2 });
    figures.push_back({ "import_ms", importMs, "ms" });
    return true;
}
