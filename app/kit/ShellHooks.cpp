/*
 * Holds the program's single set of hooks and its single change announcer, each made on first use,
 * and closes a window through its frame when it has one.
 */
#include "ShellHooks.h"

#include <QMdiSubWindow>
#include <QWidget>

ShellHooks &shellHooks()
{
    static ShellHooks hooks;
    return hooks;
}

CatchChanges &CatchChanges::instance()
{
    static CatchChanges changes;
    return changes;
}

void closeWindow(QWidget *form)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        frame->close();
    else
        form->close();
}
