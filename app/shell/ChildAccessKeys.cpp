/*
 * Watches the application's events for ambiguous shortcuts and, when the active child window has a
 * button with that access key, clicks the button and stops the event there; anything else passes
 * on as usual.
 */
#include "ChildAccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcutEvent>

ChildAccessKeys::ChildAccessKeys(QMdiArea *workArea)
    : QObject(workArea)
    , m_workArea(workArea)
{
    // Shortcut events go straight to the widgets that own them; only the application sees them all.
    qApp->installEventFilter(this);
}

bool ChildAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Shortcut || !static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return QObject::eventFilter(watched, event);
    const QMdiSubWindow *active = m_workArea->activeSubWindow();
    auto *receiver = qobject_cast<QWidget *>(watched);
    // Events for another top-level window, such as a dialog, are left to it.
    if (active == nullptr || active->widget() == nullptr || receiver == nullptr
        || receiver->window() != m_workArea->window())
        return QObject::eventFilter(watched, event);
    const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
    for (QAbstractButton *button : active->widget()->findChildren<QAbstractButton *>()) {
        // The mnemonic of "&Update" is Alt+U. A hidden or greyed button does not count.
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == key) {
            button->animateClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
