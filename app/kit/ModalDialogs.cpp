/*
 * Notes the owning window, runs the dialog, then activates that window again.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int execGivingActivationBack(QDialog &dialog)
{
    // Taken before exec, while the earlier window is still the active one; the QPointer turns null
    // if it is deleted meanwhile.
    const QPointer<QWidget> owner
        = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : QApplication::activeWindow();
    const int answer = dialog.exec();
    dialog.hide();
    if (owner != nullptr && owner->isVisible())
        owner->activateWindow();
    return answer;
}
