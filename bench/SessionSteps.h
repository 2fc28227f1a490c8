#pragma once

#include "PaintWatch.h"

#include <QByteArray>

#include <memory>

class frmCatch;

// What every session process does alike: it prints its figures for the part that started it, and
// drives the catch window.

// In the program the main window has drawn text before any list window opens; a small label in the
// windows' fonts does the same here without touching what a first open allocates.
void loadFontsAndStyle();

// A line of /proc/self/status in megabytes; -1 when the kernel does not tell.
double statusMegabytes(const QByteArray &key);

// One figure as a `name value unit` line on standard output, for the part to gather.
void reportFigure(const char *name, double value, const char *unit);

// Whether a list holds the rows expected; tells standard error when not.
bool listsRows(const char *list, int listed, int expected, const char *when);

// A catch window shown and timed until its list has painted once.
struct OpenedCatchWindow {
    std::unique_ptr<frmCatch> window;
    std::unique_ptr<PaintWatch> painted;
    double ms = -1;
};
OpenedCatchWindow openCatchWindow();

// The add panel filled with a catch that passes every check.
void fillValidAddPanel(frmCatch &window);
