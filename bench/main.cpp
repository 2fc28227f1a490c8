// creelix-bench: times the catch window, the Find window and the catch records report, each against
// floors taken in the same run. See README.md.

#include "AnswerYes.h"
#include "BackupBench.h"
#include "BenchData.h"
#include "CatchBench.h"
#include "CatchSession.h"
#include "ExchangeBench.h"
#include "FindSession.h"
#include "ReportBench.h"
#include "ReportBenchSession.h"
#include "SelfProcess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// These names are what --part carries between the starting process and the part's own, so
// runPartProcess, main and runMeasured must agree on the spelling.
const QString catchPart = QStringLiteral("catch");
const QString reportPart = QStringLiteral("report");
const QString exchangePart = QStringLiteral("exchange");
const QString backupPart = QStringLiteral("backup");

// main holds the counts at zero or more and runs at one or more; rows is taken as parsed, 0 when
// it is not given.
struct Options {
    int catches = 0;
    int photos = 0;
    int reportCatches = 0;
    int runs = 1;
    QString screenshot;
    QString folder;
    int rows = 0;
};

// Fills a folder that the caller owns, so the catches last as long as the caller's QTemporaryDir.
// The time is taken in milliseconds and printed in seconds: 2500 shows as 2.5 s.
bool makeFolder(const QTemporaryDir &folder, int catches, int photos = 0)
{
    QElapsedTimer timer;
    timer.start();
    // The validity test comes first, so the path of a temporary folder that could not be created
    // is not filled.
    if (!folder.isValid() || !makeProgramFolder(folder.path(), catches, photos)) {
        std::fprintf(stderr, "cannot make a program folder with %d catches\n", catches);
        return false;
    }
    std::fprintf(stderr, "# %d catches generated in %.1f s\n", catches, double(timer.elapsed()) / 1000.0);
    return true;
}

// Session parts work in the folder given by --folder and return before a temporary one is made.
// The other parts each generate their own, which QTemporaryDir removes again on return, after the
// figures are printed.
bool runMeasured(const QString &part, const Options &options)
{
    if (part == QLatin1String(catchSessionPart))
        return runCatchSession(options.folder, options.rows, options.screenshot);
    if (part == QLatin1String(findSessionPart))
        return runFindSession(options.folder, options.rows);
    if (part == QLatin1String(reportSessionPart))
        return runReportSession(options.folder, options.rows);
    if (part == exchangePart) {
        const QTemporaryDir folder;
        Figures figures;
        const bool done = makeFolder(folder, options.catches)
            && runExchangeBench(folder.path(), options.catches, options.runs, figures);
        if (done)
            printFigures(figures);
        return done;
    }
    // A name not matched by now ends up in the catch bench below, so main's list of accepted names
    // must stay in step with these tests.
    const bool report = part == reportPart;
    const QTemporaryDir folder;
    // The report has its own number of catches: with the defaults its folder gets 1000 and the
    // catch and backup folders 100000. Photos go into the catch folder alone.
    if (!makeFolder(folder, report ? options.reportCatches : options.catches, part == catchPart ? options.photos : 0))
        return false;
    Figures figures;
    const bool done = report ? runReportBench(folder.path(), options.runs, figures)
        : part == backupPart ? runBackupBench(folder.path(), options.runs, figures)
                             : runCatchBench(folder.path(), options.catches, options.runs, options.screenshot, figures);
    if (done)
        printFigures(figures);
    else if (report)
        std::fprintf(stderr, "the catch records report could not be written\n");
    return done;
}

// The AnswerYes object has to exist before the part starts and until its verdict is read. A part
// that measured everything still exits with 1 when something unexpected was shown.
int runPart(const QString &part, const Options &options)
{
    const AnswerYes yes;
    return runMeasured(part, options) && !AnswerYes::unexpectedShown() ? 0 : 1;
}

// Each part runs in a process of its own: in one process the report's PDF writing got three times
// faster after the catch window had grown and freed the heap, and memory figures would hold the
// other part.
bool runPartProcess(const QString &part)
{
    // mid(1) drops the program name and keeps the user's options, so "--runs 5" reaches the part
    // as "--runs 5 --part catch".
    if (runSelf(QCoreApplication::arguments().mid(1) << QStringLiteral("--part") << part))
        return true;
    std::fprintf(stderr, "the %s figures did not run to their end\n", qPrintable(part));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the catch and Find windows against reading their table with SQLite, and the "
                       "catch records report against a bare PDF."));
    parser.addHelpOption();
    const QCommandLineOption catchesOption(QStringLiteral("catches"),
        QStringLiteral("Catches for the catch and Find window figures."), QStringLiteral("N"),
        QStringLiteral("100000"));
    const QCommandLineOption photosOption(QStringLiteral("photos"),
        QStringLiteral("Photos on catches picked at random, for the catch and Find window figures."),
        QStringLiteral("P"), QStringLiteral("0"));
    const QCommandLineOption reportCatchesOption(QStringLiteral("report-catches"),
        QStringLiteral("Catches for the report figures."), QStringLiteral("M"), QStringLiteral("1000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
        QStringLiteral("Runs per figure (min, median and max shown)."), QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Also save a picture of the catch window."), QStringLiteral("file"));
    // What a part process is told by the process that starts it.
    QCommandLineOption partOption(QStringLiteral("part"), QStringLiteral("Run one part only."), QStringLiteral("part"));
    QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("A session's program folder."), QStringLiteral("folder"));
    QCommandLineOption rowsOption(
        QStringLiteral("rows"), QStringLiteral("The rows a session's list must hold."), QStringLiteral("rows"));
    // The flags are set before addOptions, because the parser keeps copies of the options.
    for (QCommandLineOption *hidden : { &partOption, &folderOption, &rowsOption })
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ catchesOption, photosOption, reportCatchesOption, runsOption, screenshotOption, partOption,
        folderOption, rowsOption });
    // process() ends the program itself for --help and for options it does not know.
    parser.process(app);

    Options options;
    // Text that is no number parses as 0, so "--catches abc" means no catches, and "--runs 0"
    // becomes one run.
    options.catches = std::max(0, parser.value(catchesOption).toInt());
    options.photos = std::max(0, parser.value(photosOption).toInt());
    options.reportCatches = std::max(0, parser.value(reportCatchesOption).toInt());
    options.runs = std::max(1, parser.value(runsOption).toInt());
    options.screenshot = parser.value(screenshotOption);
    options.folder = parser.value(folderOption);
    options.rows = parser.value(rowsOption).toInt();
    const QString part = parser.value(partOption);
    // A part process returns here, before the heading, which is therefore printed once by the
    // process that starts the parts.
    if (part == catchPart || part == QLatin1String(catchSessionPart) || part == QLatin1String(findSessionPart)
        || part == reportPart || part == QLatin1String(reportSessionPart) || part == exchangePart || part == backupPart)
        return runPart(part, options);
    if (!part.isEmpty()) {
        std::fprintf(
            stderr, "--part is catch, catch-session, find-session, report, report-session, exchange or backup\n");
        return 2;
    }

    std::printf("# catch and Find windows: %d catches, %d photos; report: %d catches; min, median and max of %d runs\n",
        options.catches, options.photos, options.reportCatches, options.runs);
    printFigureHeader();
    // Each result is kept before they are combined; calling the parts inside one && chain would
    // skip those after the first failure.
    const bool catchDone = runPartProcess(catchPart);
    const bool reportDone = runPartProcess(reportPart);
    const bool exchangeDone = runPartProcess(exchangePart);
    const bool backupDone = runPartProcess(backupPart);
    return catchDone && reportDone && exchangeDone && backupDone ? 0 : 1;
}
