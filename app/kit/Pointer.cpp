#include "Pointer.h"

#include <QApplication>
#include <QCursor>

namespace ScreenPointer {

void busy()
{
    if (!isBusy())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void normal()
{
    while (QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}

bool isBusy()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

} // namespace ScreenPointer
