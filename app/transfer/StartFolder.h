#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

// Where a file window first opens: the user's documents, else the home folder. A folder that does
// not exist would leave the window in the current folder, the program's own.
inline QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}
