#pragma once

#include <QString>

class QWidget;

// The kinds of file whose folder is remembered apart.
enum class FileKind { Csv, Pdf, Png, Backup, Text, Photo };

// Where a file window for this kind of file starts: the folder last used for it, else the user's
// documents, else the home folder; never the current folder, which is the program's own.
QString startFolderFor(FileKind kind);
// `name` in that folder.
QString suggestedFileFor(FileKind kind, const QString &name);
// The folder of a file the user chose is where the next one of its kind starts.
void rememberFolderOf(FileKind kind, const QString &fileName);

// The save window under that rule; empty when the user cancels.
QString saveFileDialog(QWidget *owner, const QString &caption, FileKind kind, const QString &name,
    const QString &filters, QString *chosenFilter = nullptr);
