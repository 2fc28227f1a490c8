/*
 * Sends one key to the search box, picks out the pause timer the window started in answer, and
 * runs the event loop until the filtered result is settled. The phase goes from Pausing to
 * Filtering when the timer's event passes the event filter, where the clock starts, and to
 * Filtered when a posted marker event comes back behind the filtering's own events. Model signals
 * between those two points decide whether a paint must be awaited as well.
 */
#include "SearchKeystrokeTimer.h"

#include "AnswerYes.h"
#include "Figures.h"
#include "PaintWatch.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

// Posted behind whatever the filtering queued, at the same low priority as a widget's update request.
const QEvent::Type queueWorked = QEvent::User;

} // namespace

SearchKeystrokeTimer::SearchKeystrokeTimer(
    QWidget &window, QLineEdit &box, const QAbstractItemModel &found, PaintWatch &painted)
    : m_window(window)
    , m_box(box)
    , m_painted(painted)
{
    const auto changed = [this] {
        if (m_phase == Phase::Filtering)
            m_listChanged = true;
    };
    connect(&found, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&found, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(&found, &QAbstractItemModel::layoutChanged, this, changed);
    connect(&found, &QAbstractItemModel::modelReset, this, changed);
    connect(&found, &QAbstractItemModel::dataChanged, this, changed);
}

double SearchKeystrokeTimer::type(QChar character)
{
    // Set before the key goes out: still at Filtered from the last keystroke, resultShown could
    // end the wait on the old result.
    m_phase = Phase::Pausing;
    // A letter's key code is its capital's code point.
    const int key = character.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    // sendEvent delivers at once, so the pause timer is already running when startedPause looks
    // for it.
    QCoreApplication::sendEvent(&m_box, &press);
    QCoreApplication::sendEvent(&m_box, &release);
    QTimer *pause = startedPause();
    if (pause == nullptr) {
        std::fprintf(stderr, "typing in the search box started no pause timer\n");
        return -1;
    }
    watchPause(pause);
    while (!resultShown() && !AnswerYes::unexpectedShown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return elapsedMs(m_clock);
}

QTimer *SearchKeystrokeTimer::startedPause() const
{
    QTimer *started = nullptr;
    for (QTimer *timer : m_window.findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        if (!timer->isActive() || !timer->isSingleShot())
            continue;
        if (started != nullptr)
            return nullptr; // more than one: which is the pause cannot be told
        started = timer;
    }
    return started;
}

void SearchKeystrokeTimer::watchPause(QTimer *pause)
{
    // The window may use one timer for every keystroke; connecting it again would post a second
    // marker per timeout.
    if (pause == m_pause)
        return;
    m_pause = pause;
    pause->installEventFilter(this);
    // Connected after the window's own handler, so this runs once the filter has been applied.
    connect(pause, &QTimer::timeout, this,
        [this] { QCoreApplication::postEvent(this, new QEvent(queueWorked), Qt::LowEventPriority); });
}

bool SearchKeystrokeTimer::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the event before the timer emits timeout, so the clock starts ahead of the
    // window's handler. Returning false lets the timeout go on.
    if (watched == m_pause && event->type() == QEvent::Timer && m_phase == Phase::Pausing) {
        m_phase = Phase::Filtering;
        m_listChanged = false;
        m_painted.reset();
        m_clock.start();
    }
    return false;
}

void SearchKeystrokeTimer::customEvent(QEvent *event)
{
    if (event->type() == queueWorked && m_phase == Phase::Filtering)
        m_phase = Phase::Filtered;
}

bool SearchKeystrokeTimer::resultShown() const
{
    return m_phase == Phase::Filtered && (!m_listChanged || m_painted.painted());
}
