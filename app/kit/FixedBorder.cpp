/*
 * An event filter, owned by the window it watches, takes the maximise button off the QMdiSubWindow
 * around that window when the parent changes, and pins the frame's size on each show.
 */
#include "FixedBorder.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace {

class FixedBorderKeeper final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(static_cast<QWidget *>(watched)->parentWidget());
        if (frame != nullptr && event->type() == QEvent::ParentChange)
            frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        // A minimised frame has shrunk, and that size must not become the fixed one.
        if (frame != nullptr && event->type() == QEvent::Show && !frame->isMinimized())
            frame->setFixedSize(frame->size());
        return false;
    }
};

} // namespace

void keepFixedBorder(QWidget *window)
{
    window->installEventFilter(new FixedBorderKeeper(window));
}
