#include "StatsSteps.h"

#include "PaintWatch.h"

#include "frmStats.h"

#include <QAbstractScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

#include <cstdio>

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

} // namespace

QWidget *statsTabInView(frmStats &window)
{
    return drawnPart(window.findChild<QTabWidget *>(QStringLiteral("tabStats"))->currentWidget());
}

void drawEveryTab(frmStats &window, const std::function<void()> &step)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabStats"));
    const int first = tabs->currentIndex();
    {
        step();
        // Watched after the step, whose paints are still to come: the step may show a sentence in a
        // chart's place, and a tab whose content it left as it was would not draw again. Asked once,
        // that paint joins any the step caused.
        QWidget *inView = statsTabInView(window);
        PaintWatch painted(inView);
        inView->update();
        painted.waitForPaint();
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tab == first)
            continue;
        PaintWatch painted(drawnPart(tabs->widget(tab)));
        tabs->setCurrentIndex(tab);
        painted.waitForPaint();
    }
}

bool statsCount(const char *when, int counted, bool right, const char *expected)
{
    if (!right)
        std::fprintf(stderr, "the statistics count %d catches %s, expected %s\n", counted, when, expected);
    return right;
}
