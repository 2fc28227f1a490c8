#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <dlfcn.h>

#include <optional>

namespace {

// Both deliverables carry their own copy of this code; the one application object is where they meet.
const char *const overrideProperty = "creelix.programFolderOverride";
const char *const errorLogProperty = "creelix.errorLogFolder";

// A folder one copy set on the application object, the other reads; nothing when none was set.
std::optional<QString> sharedFolder(const char *property)
{
    const QCoreApplication *app = QCoreApplication::instance();
    const QVariant value = app != nullptr ? app->property(property) : QVariant();
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// An empty folder stands for one that cannot be found; an invalid value takes the setting away.
void shareFolder(const char *property, const QVariant &folder)
{
    if (auto *app = QCoreApplication::instance())
        app->setProperty(property, folder);
}

QVariant folderOrNone(const QString &folder)
{
    return folder.isEmpty() ? QString(QLatin1String("")) : folder;
}

QString userDataFolder()
{
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return userData.isEmpty() ? QString() : userData + QLatin1String("/creelix");
}

QString folderOfThisModule()
{
    Dl_info info {};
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
    if (const std::optional<QString> forced = sharedFolder(overrideProperty))
        return *forced;
    return folderOfThisModule();
}

QString programFile(const QString &relativeName)
{
    return programFolder() + QLatin1Char('/') + relativeName;
}

bool isPortable()
{
    // Decided by what the package ships, not by who may write to the folder (root running the
    // installed program still keeps its log apart, a portable folder on read-only media keeps its
    // own), nor by whether bait/ is there: a portable folder that lost bait/ must say so.
    const QString program = programFolder();
    return !program.isEmpty() && !QFileInfo(program + QLatin1Char('/') + installedMarkerName).exists();
}

QString dataFolder()
{
    if (programFolder().isEmpty())
        return {};
    if (isPortable())
        return programFolder();
    return userDataFolder();
}

QString errorLogFolder()
{
    if (const std::optional<QString> chosen = sharedFolder(errorLogProperty))
        return *chosen;
    return dataFolder();
}

void useErrorLogOfDatabase(const QString &database)
{
    const QFileInfo file(database);
    QString folder;
    if (file.absoluteFilePath() == QFileInfo(databasePath()).absoluteFilePath())
        folder = dataFolder();
    else if (file.fileName() == QLatin1String("fish.tfn") && file.dir().dirName() == QLatin1String("bait"))
        folder = QFileInfo(file.absolutePath()).absolutePath();
    // A log standing alone (on a stick, in /) gets no error.log beside it; the user's own data
    // folder takes the entries, but only once it is there: made here it would look like a data
    // folder whose log has gone.
    else if (QFileInfo(userDataFolder()).isDir())
        folder = userDataFolder();
    shareFolder(errorLogProperty, folderOrNone(folder));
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
    shareFolder(overrideProperty, folderOrNone(folder));
}

void clearProgramFolderOverride()
{
    shareFolder(overrideProperty, QVariant());
}
