/*
 * Works on QApplication's stack of override cursors. A guard pushes the hourglass only when it is
 * not already on top, and the guard that pushed it empties the stack.
 */
#include "Pointer.h"

#include <QApplication>
#include <QCursor>

namespace ScreenPointer {

void normal()
{
    // Overrides nest, so a single restore could uncover another one.
    while (QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}

bool isBusy()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

} // namespace ScreenPointer

BusyPointer::BusyPointer()
{
    if (ScreenPointer::isBusy())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_madeBusy = true;
}

BusyPointer::~BusyPointer()
{
    if (m_madeBusy)
        ScreenPointer::normal();
}

void BusyPointer::end()
{
    ScreenPointer::normal();
    m_madeBusy = false;
}
