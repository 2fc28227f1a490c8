#pragma once

#include <QString>
#include <QWidget>

// Finds a window's control by its fixed name; a missing one ends the test program at once, naming it,
// rather than failing later on a null pointer.
template <typename T> T *control(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (found == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return found;
}
