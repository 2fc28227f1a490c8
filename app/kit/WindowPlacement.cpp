/*
 * Gives a window back the place it had in the last run, and stores it again as the user moves,
 * sizes, hides or closes it. An event filter drives this: the first show queues restore(), and
 * from then on moves and resizes go through saveSoon() to the timer, while closing or hiding saves
 * straight away. m_restored divides the two halves: until restore() has run nothing is written, so
 * the default place of a window being set up can't overwrite the stored one.
 */
#include "WindowPlacement.h"

#include "UserSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

WindowPlacement::WindowPlacement(QWidget &window, const QString &key)
    : QObject(&window)
    , m_window(window)
    , m_key(key)
    , m_saving(new QTimer(this))
{
    // Saved once the user stops dragging, not on every step of a drag.
    m_saving->setSingleShot(true);
    m_saving->setInterval(400);
    connect(m_saving, &QTimer::timeout, this, &WindowPlacement::save);
    window.installEventFilter(this);
}

WindowPlacement *WindowPlacement::keep(QWidget &window, const QString &key)
{
    return new WindowPlacement(window, key);
}

void WindowPlacement::alsoKeep(QHeaderView &header, const QString &name)
{
    const QString key = m_key + QLatin1Char('/') + name;
    const QByteArray state = UserSettings::value(key).toByteArray();
    if (!state.isEmpty())
        header.restoreState(state);
    connect(&header, &QHeaderView::sectionResized, this, &WindowPlacement::saveSoon);
    connect(&header, &QHeaderView::sectionMoved, this, &WindowPlacement::saveSoon);
    // The header is held by reference, so it must live as long as this object can still save.
    m_savers.push_back([key, &header] { UserSettings::setValue(key, header.saveState()); });
}

QRect WindowPlacement::placedInside(const QRect &saved, const QRect &area)
{
    if (!saved.isValid() || !area.isValid())
        return {};
    // Size first, then position: the upper bounds below can't fall under the lower ones because
    // the size already fits. In an area 1920 wide starting at 0, a rectangle 400 wide saved at x
    // 1800 moves to 1520.
    const QSize size = saved.size().boundedTo(area.size());
    const int x = std::clamp(saved.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(saved.y(), area.top(), area.top() + area.height() - size.height());
    return { QPoint(x, y), size };
}

// Looked up on every call, as keep() may run in the window's constructor, before the window is put
// into a sub-window.
QWidget *WindowPlacement::frame() const
{
    auto *framed = qobject_cast<QMdiSubWindow *>(m_window.parentWidget());
    return framed != nullptr ? framed : &m_window;
}

QRect WindowPlacement::area() const
{
    const QWidget *placed = frame();
    // A sub-window's geometry is in its parent's coordinates, so the parent's own rectangle is the
    // area that matches it.
    if (!placed->isWindow() && placed->parentWidget() != nullptr)
        return placed->parentWidget()->rect();
    const QScreen *screen = placed->screen() != nullptr ? placed->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void WindowPlacement::restore()
{
    // Set even when nothing is stored yet, so a first run starts saving from here.
    m_restored = true;
    QWidget *placed = frame();
    if (placed != &m_window)
        placed->installEventFilter(this);
    const QRect saved = UserSettings::value(m_key + QStringLiteral("/geometry")).toRect();
    const QRect inside = placedInside(saved, area());
    if (!inside.isValid())
        return;
    // A top-level window's geometry leaves its frame out; the frame must fit too.
    const QMargins border = placed->isWindow() ? QMargins(placed->geometry().left() - placed->frameGeometry().left(),
                                placed->geometry().top() - placed->frameGeometry().top(),
                                placed->frameGeometry().right() - placed->geometry().right(),
                                placed->frameGeometry().bottom() - placed->geometry().bottom())
                                               : QMargins();
    // save() stores the outer frame of a top-level window, while setGeometry takes the inside:
    // with a title bar 30 high, a frame top of 100 becomes 130.
    placed->setGeometry(inside.marginsRemoved(border));
}

void WindowPlacement::save()
{
    m_saving->stop();
    if (!m_restored)
        return;
    const QWidget *placed = frame();
    const QRect rect = placed->isWindow() ? placed->frameGeometry() : placed->geometry();
    // A minimized or maximized window leaves the last normal rectangle in the settings; the
    // headers below are saved all the same.
    if (!placed->isMinimized() && !placed->isMaximized())
        UserSettings::setValue(m_key + QStringLiteral("/geometry"), rect);
    for (const auto &saveOne : m_savers)
        saveOne();
}

void WindowPlacement::saveSoon()
{
    // Starting a running timer begins its interval again, so a steady drag keeps putting the write
    // off.
    if (m_restored)
        m_saving->start();
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The work area places a new window as it shows it; the saved place comes after that.
        if (watched == &m_window && !m_restored)
            QTimer::singleShot(0, this, &WindowPlacement::restore);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == frame())
            saveSoon();
        break;
    case QEvent::Close:
    case QEvent::Hide:
        // A dialog's Close, Cancel and Esc hide it without a close event, and it is gone before a
        // pending save would run.
        if (watched == &m_window)
            save();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
