/*
 * Remembers in the user settings the folder last used for each kind of file. saveFileDialog makes
 * the whole round: it suggests a path in the remembered folder, asks the user, and remembers the
 * folder of the answer.
 */
#include "StartFolder.h"

#include "UserSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The keys name entries in users' settings files; renaming one loses the folder remembered under
// it.
QString settingsKey(FileKind kind)
{
    switch (kind) {
    case FileKind::Csv:
        return QStringLiteral("folders/csv");
    case FileKind::Pdf:
        return QStringLiteral("folders/pdf");
    case FileKind::Png:
        return QStringLiteral("folders/png");
    case FileKind::Text:
        return QStringLiteral("folders/text");
    case FileKind::Photo:
        return QStringLiteral("folders/photos");
    case FileKind::Backup:
        break;
    }
    return QStringLiteral("folders/backups");
}

} // namespace

QString startFolderFor(FileKind kind)
{
    const QString last = UserSettings::value(settingsKey(kind)).toString();
    // A relative path would depend on the current folder, and a remembered folder may since have
    // been deleted or be on a drive no longer attached; either falls through to the documents.
    if (!last.isEmpty() && QDir::isAbsolutePath(last) && QDir(last).exists())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString suggestedFileFor(FileKind kind, const QString &name)
{
    return QDir(startFolderFor(kind)).filePath(name);
}

void rememberFolderOf(FileKind kind, const QString &fileName)
{
    // A cancelled dialog gives an empty name, which leaves the remembered folder as it was.
    if (!fileName.isEmpty())
        UserSettings::setValue(settingsKey(kind), QFileInfo(fileName).absolutePath());
}

QString saveFileDialog(QWidget *owner, const QString &caption, FileKind kind, const QString &name,
    const QString &filters, QString *chosenFilter)
{
    const QString fileName
        = QFileDialog::getSaveFileName(owner, caption, suggestedFileFor(kind, name), filters, chosenFilter);
    rememberFolderOf(kind, fileName);
    return fileName;
}
