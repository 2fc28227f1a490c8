/*
 * Creates files and folders with owner-only rights, and separately narrows the rights of a log
 * already there, which the two creating functions leave as they find them.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rights are only taken, not added: 0644 with keep 0600 becomes 0600, while 0400 stays 0400. A
// missing path is skipped.
void takeOthersRights(const QString &path, mode_t keep)
{
    struct stat status {
    };
    const QByteArray name = QFile::encodeName(path);
    // Never through a link: a link in the log's folder must not open some other file's rights.
    if (::lstat(name.constData(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_uid != ::geteuid())
        return;
    if ((status.st_mode & 07777 & ~keep) != 0)
        ::chmod(name.constData(), status.st_mode & keep);
}

} // namespace

bool createPrivateFile(const QString &path)
{
    // The mode is given at creation, so there is no moment with wider rights.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
        return true;
    }
    return errno == EEXIST;
}

bool makePrivateFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    if (!QDir().mkpath(folder.absolutePath()))
        return false;
    // mkpath would give the last folder default rights, so mkdir makes it. If another process made
    // it first, the fresh QFileInfo sees that and the call still succeeds.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir();
}

void keepLogPrivate(const QString &dataFolder)
{
    if (dataFolder.isEmpty())
        return;
    const QDir data(dataFolder);
    for (const QString &folder : { QStringLiteral("bait"), QStringLiteral("bait/backups") })
        takeOthersRights(data.filePath(folder), 0700 | S_ISVTX);
    takeOthersRights(data.filePath(QStringLiteral("error.log")), 0600);
    // The pattern also takes names such as fish.tfn-journal, and the subfolders bring in the
    // backups.
    QDirIterator files(data.filePath(QStringLiteral("bait")), { QStringLiteral("*.tfn*") }, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (files.hasNext())
        takeOthersRights(files.next(), 0600);
}
