// creelix-bench: times the catch window and the catch records report, each against a floor taken
// in the same run. See README.md.

#include "BenchData.h"
#include "CatchBench.h"
#include "ReportBench.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const QString catchPart = QStringLiteral("catch");
const QString reportPart = QStringLiteral("report");

// Answers every question Yes, so a save runs to its end without a modal box; a critical box means
// the figure beside it is not worth reading.
class AnswerYes final : public MessageBoxService
{
public:
    MessageAnswer show(const MessageBoxRequest &request) override
    {
        if (request.icon == MessageIcon::Critical)
            std::fprintf(stderr, "unexpected box: %s\n", qPrintable(request.text));
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

struct Options {
    int catches = 0;
    int reportCatches = 0;
    int runs = 1;
    QString screenshot;
};

bool makeFolder(const QTemporaryDir &folder, int catches)
{
    QElapsedTimer timer;
    timer.start();
    if (!folder.isValid() || !makeProgramFolder(folder.path(), catches)) {
        std::fprintf(stderr, "cannot make a program folder with %d catches\n", catches);
        return false;
    }
    std::fprintf(stderr, "# %d catches generated in %.1f s\n", catches, elapsedMs(timer) / 1000.0);
    return true;
}

int runPart(const QString &part, const Options &options)
{
    const bool report = part == reportPart;
    const QTemporaryDir folder;
    if (!makeFolder(folder, report ? options.reportCatches : options.catches))
        return 1;
    AnswerYes yes;
    installMessageBoxService(&yes);
    Figures figures;
    bool done = true;
    if (report)
        done = runReportBench(folder.path(), options.runs, figures);
    else
        runCatchBench(folder.path(), options.catches, options.runs, options.screenshot, figures);
    installMessageBoxService(nullptr);
    printFigures(figures);
    if (!done)
        std::fprintf(stderr, "the catch records report could not be written\n");
    return done ? 0 : 1;
}

// Each part runs in a process of its own: in one process the report's PDF writing got three times
// faster after the catch window had grown and freed the heap, and rss_mb would hold the other part.
bool runPartProcess(const QString &part)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                QCoreApplication::arguments().mid(1) << QStringLiteral("--part") << part);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s figures did not run to their end\n", qPrintable(part));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the catch window against the sqlite3 shell and the catch records report "
                       "against a bare PDF."));
    parser.addHelpOption();
    const QCommandLineOption catchesOption(QStringLiteral("catches"),
                                           QStringLiteral("Catches for the catch window figures."),
                                           QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption reportCatchesOption(QStringLiteral("report-catches"),
                                                 QStringLiteral("Catches for the report figures."),
                                                 QStringLiteral("M"), QStringLiteral("1000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (median)."),
                                        QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Also save a picture of the catch window."),
                                              QStringLiteral("file"));
    QCommandLineOption partOption(QStringLiteral("part"), QStringLiteral("Run one part only: catch or report."),
                                  QStringLiteral("part"));
    partOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({catchesOption, reportCatchesOption, runsOption, screenshotOption, partOption});
    parser.process(app);

    Options options;
    options.catches = std::max(0, parser.value(catchesOption).toInt());
    options.reportCatches = std::max(0, parser.value(reportCatchesOption).toInt());
    options.runs = std::max(1, parser.value(runsOption).toInt());
    options.screenshot = parser.value(screenshotOption);
    const QString part = parser.value(partOption);
    if (part == catchPart || part == reportPart)
        return runPart(part, options);
    if (!part.isEmpty()) {
        std::fprintf(stderr, "--part is catch or report\n");
        return 2;
    }

    std::printf("# catch window: %d catches; report: %d catches; median of %d runs\n", options.catches,
                options.reportCatches, options.runs);
    std::fflush(stdout);
    const bool catchDone = runPartProcess(catchPart);
    const bool reportDone = runPartProcess(reportPart);
    return catchDone && reportDone ? 0 : 1;
}
