#include "StatsBench.h"

#include "PaintWatch.h"
#include "SessionSteps.h"

#include "frmStats.h"

#include "ProgramFolder.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTabWidget>

#include <cstdio>
#include <functional>

namespace {

// What a tab draws on: the viewport of its chart or table, or the sentence said in a chart's place.
QWidget *drawnPart(QWidget *tab)
{
    QWidget *shown = tab;
    if (auto *stack = qobject_cast<QStackedWidget *>(tab))
        shown = stack->currentWidget();
    if (auto *scrolled = qobject_cast<QAbstractScrollArea *>(shown))
        return scrolled->viewport();
    return shown;
}

// Runs the step until the tab in view has drawn, then brings up every other tab until it has drawn:
// what a user waits for who looks at them all.
void drawEveryTab(frmStats &window, const std::function<void()> &step)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabStats"));
    const int first = tabs->currentIndex();
    {
        PaintWatch inView(drawnPart(tabs->currentWidget()));
        step();
        inView.waitForPaint();
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tab == first)
            continue;
        PaintWatch painted(drawnPart(tabs->widget(tab)));
        tabs->setCurrentIndex(tab);
        painted.waitForPaint();
    }
}

bool counts(const char *when, int counted, bool right, const char *expected)
{
    if (!right)
        std::fprintf(stderr, "the statistics count %d catches %s, expected %s\n", counted, when, expected);
    return right;
}

} // namespace

bool runStatsBench(const QString &folder, int catches, int runs, Figures &figures)
{
    setProgramFolderOverride(folder);
    loadFontsAndStyle();
    std::vector<double> open, period;
    bool done = true;
    for (int run = 0; done && run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmStats window;
        drawEveryTab(window, [&window] { window.show(); });
        open.push_back(elapsedMs(timer));
        const int all = window.figures().total.catches;
        done = counts("over all time", all, all == catches, "every catch");

        // The latest year, the first after "All time", seen from the table of bests, the tab the
        // open ended on: its lines change with the period, so it draws again.
        auto *periods = window.findChild<QComboBox *>(QStringLiteral("cboPeriod"));
        timer.restart();
        drawEveryTab(window, [periods] { periods->setCurrentIndex(1); });
        period.push_back(elapsedMs(timer));
        const int ofYear = window.figures().total.catches;
        done = done && counts("in the latest year", ofYear, ofYear > 0 && ofYear < catches, "some, not all");
    }
    clearProgramFolderOverride();
    figures.insert(figures.end(), { { "stats_ms", open, "ms" }, { "stats_period_ms", period, "ms" } });
    return done;
}
