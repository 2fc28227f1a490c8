#pragma once

#include <QElapsedTimer>
#include <QObject>

class PaintWatch;
class QAbstractItemModel;
class QLineEdit;
class QTimer;
class QWidget;

// Types into a window's search box one key at a time and times what each keystroke costs once the
// window's typing pause is over: from the firing of the pause timer the keystroke started until the
// list shows the new result. The pause itself, the window waiting for the typist to stop, is left
// out. A character that leaves the listed rows as they were asks for no paint; its step ends once
// every event the filtering queued has been handled.
class SearchKeystrokeTimer final : public QObject
{
public:
    SearchKeystrokeTimer(QWidget &window, QLineEdit &box, const QAbstractItemModel &found, PaintWatch &painted);

    // -1, with a line on standard error, when the keystroke started no pause timer in the window.
    double type(QChar character);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    enum class Phase { Pausing, Filtering, Filtered };

    QTimer *startedPause() const;
    void watchPause(QTimer *pause);
    bool resultShown() const;

    QWidget &m_window;
    QLineEdit &m_box;
    PaintWatch &m_painted;
    QTimer *m_pause = nullptr;
    Phase m_phase = Phase::Filtered;
    bool m_listChanged = false;
    QElapsedTimer m_clock;
};
