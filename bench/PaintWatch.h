#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;

// Notes the paints of a widget, so a step can be timed until its result is on screen.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *widget);
    void reset() { m_painted = false; }
    bool painted() const { return m_painted; }
    // Works the event loop until the widget has painted, or a box the bench did not expect is shown.
    void waitForPaint() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_painted = false;
};

// Milliseconds from the start of `step` until every watched widget has painted since.
double timeUntilPainted(std::initializer_list<PaintWatch *> watches, const std::function<void()> &step);
