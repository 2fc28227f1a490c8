#include "CatchBench.h"

#include "CatchListModel.h"
#include "frmCatch.h"

#include "ProgramFolder.h"

#include "Fishbait.h"
#include "Recordset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Counts paints of a widget, so a step can be timed until its result is on screen.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    void reset() { m_painted = false; }
    void waitForPaint()
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

// The floor: another program reading every row of the same file.
double sqliteShellReadMs(const QString &database)
{
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), {database, QStringLiteral("SELECT * FROM tblMain")});
    if (!shell.waitForFinished(120000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    return elapsedMs(timer);
}

void fillValidAddPanel(frmCatch &window)
{
    window.findChild<QRadioButton *>(QStringLiteral("optWaterAdd(0)"))->setChecked(true);
    window.findChild<QRadioButton *>(QStringLiteral("optCatchAdd(0)"))->setChecked(true);
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(0)"))->setText(QStringLiteral("Mill Pond"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(1)"))->setText(QStringLiteral("3"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(3)"))->setText(QStringLiteral("Morning"));
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(0)"))->setCurrentIndex(7);
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(1)"))->setCurrentIndex(3);
}

struct CatchTimes {
    std::vector<double> shell, load, open, save, species, pounds, date, notes;
};

} // namespace

void runCatchBench(const QString &folder, int catches, int runs, const QString &screenshot, Figures &figures)
{
    setProgramFolderOverride(folder);
    const QString database = programFile(QStringLiteral("bait/fish.tfn"));
    sqliteShellReadMs(database); // the file into the page cache, as for every figure after it

    CatchTimes times;
    double rss = -1;
    for (int run = 0; run < runs; ++run) {
        times.shell.push_back(sqliteShellReadMs(database));

        // The library's share of opening the window: reading every catch into a detached row set.
        QElapsedTimer timer;
        timer.start();
        {
            Fishbait fishbait;
            const std::unique_ptr<Recordset> rows = fishbait.LoadCatch();
            times.load.push_back(elapsedMs(timer));
        }

        timer.restart();
        auto window = std::make_unique<frmCatch>();
        auto *list = window->findChild<QTableView *>(QStringLiteral("lvCatch"));
        PaintWatch painted(list->viewport());
        window->show();
        painted.waitForPaint();
        times.open.push_back(elapsedMs(timer));
        if (run == 0)
            rss = rssMegabytes();

        fillValidAddPanel(*window);
        painted.reset();
        timer.restart();
        window->cmdSaveAdd_Click();
        painted.waitForPaint();
        times.save.push_back(elapsedMs(timer));

        // Date (nearly every value distinct) and Notes (every value distinct) are the costliest keys.
        for (auto [column, sorts] : {std::pair{int(CatchListModel::Species), &times.species},
                                     std::pair{int(CatchListModel::Pounds), &times.pounds},
                                     std::pair{int(CatchListModel::Date), &times.date},
                                     std::pair{int(CatchListModel::Notes), &times.notes}}) {
            painted.reset();
            timer.restart();
            window->lvCatch_ColumnClick(column);
            painted.waitForPaint();
            sorts->push_back(elapsedMs(timer));
        }

        if (run == 0 && !screenshot.isEmpty()) {
            // As a user sees it: a catch loaded for correction, a new one half entered.
            list->selectRow(0);
            window->lvCatch_Click();
            fillValidAddPanel(*window);
            window->grab().save(screenshot);
        }
        // Each run's save adds one catch for good.
        if (window->catchList()->rowCount() != catches + run + 1)
            std::fprintf(stderr, "list holds %d rows, expected %d\n", window->catchList()->rowCount(),
                         catches + run + 1);
    }

    const double floor = median(times.shell);
    figures.insert(figures.end(),
                   {
                       {"sqlite3_cli_read_ms", floor, "ms"},
                       {"fishbait_loadcatch_ms", median(times.load), "ms"},
                       {"open_window_ms", median(times.open), "ms"},
                       {"save_refresh_ms", median(times.save), "ms"},
                       {"sort_ms_species", median(times.species), "ms"},
                       {"sort_ms_pounds", median(times.pounds), "ms"},
                       {"sort_ms_date", median(times.date), "ms"},
                       {"sort_ms_notes", median(times.notes), "ms"},
                       {"rss_mb", rss, "MB"},
                       {"open_window_ratio", ratio(median(times.open), floor), "x", 2},
                       {"save_refresh_ratio", ratio(median(times.save), floor), "x", 2},
                   });
    clearProgramFolderOverride();
}
