/*
 * Times a step until its result is drawn, by noting paint events in an event filter and working
 * the event loop until they come.
 */
#include "PaintWatch.h"

#include "AnswerYes.h"
#include "Figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget *widget)
{
    widget->installEventFilter(this);
}

void PaintWatch::waitForPaint() const
{
    while (!m_painted && !AnswerYes::unexpectedShown())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool PaintWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_painted = true;
    // False lets the event go on to the widget, which still has to draw itself.
    return false;
}

double timeUntilPainted(std::initializer_list<PaintWatch *> watches, const std::function<void()> &step)
{
    // Cleared before the step, or an earlier paint would end the wait at once.
    for (PaintWatch *watch : watches)
        watch->reset();
    QElapsedTimer timer;
    timer.start();
    step();
    for (const PaintWatch *watch : watches)
        watch->waitForPaint();
    return elapsedMs(timer);
}
