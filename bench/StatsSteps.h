#pragma once

#include <functional>

class frmStats;
class QWidget;

// The Statistics and Personal Bests window as a user who looks at every tab has it.

// Runs the step until the tab in view has drawn, then brings up every other tab until it has drawn.
void drawEveryTab(frmStats &window, const std::function<void()> &step);

// What the tab in view draws on: the viewport of its chart or table, or the sentence said in a
// chart's place.
QWidget *statsTabInView(frmStats &window);

// Whether the window counts what it must; tells standard error when not.
bool statsCount(const char *when, int counted, bool right, const char *expected);
