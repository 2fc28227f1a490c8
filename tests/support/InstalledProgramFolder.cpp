/*
 * Lays out a program folder as installed, points XDG_DATA_HOME and the program folder override at
 * temporary folders, and puts both back when destroyed.
 */
#include "InstalledProgramFolder.h"

#include "ProgramFolder.h"
#include "TestProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

InstalledProgramFolder::InstalledProgramFolder()
    : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
    , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    QFile marker(QDir(path()).filePath(installedMarkerName));
    // The order matters: QFile::copy does not create folders, so schema must exist before the
    // copy.
    if (!QDir(path()).mkpath(QStringLiteral("schema")) || !QFile::copy(TestProgramFolder::schemaPath(), schemaPath())
        || !marker.open(QIODevice::WriteOnly))
        qFatal("cannot lay out the installed program folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(userDataHome()));
    setProgramFolderOverride(path());
}

InstalledProgramFolder::~InstalledProgramFolder()
{
    clearProgramFolderOverride();
    // qgetenv gives an empty value both for an unset variable and for an empty one, so the flag
    // decides whether to restore or to remove it.
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

QStringList InstalledProgramFolder::listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries << QStringLiteral("%1 %2 %3")
                       .arg(entry.filePath())
                       .arg(entry.size())
                       .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so the entries are sorted to let two listings be compared
    // directly.
    entries.sort();
    return entries;
}
