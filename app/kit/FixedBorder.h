#pragma once

class QWidget;

// Gives a window of fixed size a fixed single border also inside the frame the main window's work
// area puts around it: no maximise button and no resizing. Minimising still works: the frame lifts
// its own limits while minimised, and they are set again each time the window shows.
void keepFixedBorder(QWidget *window);
