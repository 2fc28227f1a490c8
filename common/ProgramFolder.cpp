#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <dlfcn.h>

namespace {

// Both deliverables carry their own copy of this code; the one application object is where they meet.
const char *const overrideProperty = "creelix.programFolderOverride";

QString folderOfThisModule()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&folderOfThisModule), &info) != 0 && info.dli_fname != nullptr) {
        const QFileInfo module(QString::fromLocal8Bit(info.dli_fname));
        if (module.isAbsolute() && module.exists() && module.suffix() == QLatin1String("so"))
            return QFileInfo(module.canonicalFilePath()).absolutePath();
    }
    // Linked into the executable: its own folder.
    return QCoreApplication::applicationDirPath();
}

} // namespace

QString programFolder()
{
    if (auto *app = QCoreApplication::instance()) {
        const QVariant forced = app->property(overrideProperty);
        if (forced.isValid())
            return forced.toString();
    }
    return folderOfThisModule();
}

QString programFile(const QString &relativeName)
{
    return programFolder() + QLatin1Char('/') + relativeName;
}

bool isPortable()
{
    // Decided by what the folder holds, not by who may write to it: root running the installed
    // program still keeps its log apart, and a portable folder on read-only media keeps its own.
    const QString program = programFolder();
    return !program.isEmpty() && QFileInfo(program + QLatin1String("/bait")).isDir();
}

QString dataFolder()
{
    if (programFolder().isEmpty())
        return {};
    if (isPortable())
        return programFolder();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return userData.isEmpty() ? QString() : userData + QLatin1String("/creelix");
}

QString dataFile(const QString &relativeName)
{
    const QString folder = dataFolder();
    // Never a path from the root of the file system.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + relativeName;
}

QString databasePath()
{
    return dataFile(QStringLiteral("bait/fish.tfn"));
}

void setProgramFolderOverride(const QString &folder)
{
    if (auto *app = QCoreApplication::instance())
        app->setProperty(overrideProperty, folder.isEmpty() ? QString(QLatin1String("")) : folder);
}

void clearProgramFolderOverride()
{
    if (auto *app = QCoreApplication::instance())
        app->setProperty(overrideProperty, QVariant());
}
