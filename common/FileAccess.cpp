/*
 * Tells regular files from folders, pipes and devices, and reads a file whole into memory within a
 * size limit. kindAt looks at the path before anything is opened; readWholeFile examines the
 * opened file itself, before and after reading, so that a regular file seen to change meanwhile is
 * refused rather than handed over half done.
 */
#include "FileAccess.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace {

bool sameState(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// What is at a path: a regular file (or nothing yet), or something else.
enum class Kind { File, Folder, Pipe, Device };

Kind kindAt(const QString &path)
{
    struct stat status {
    };
    // stat follows links, so a link counts as what it points to. A path that cannot be looked at
    // counts as a file too, which leaves the real error to the later open.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return Kind::File;
    if (S_ISDIR(status.st_mode))
        return Kind::Folder;
    if (S_ISFIFO(status.st_mode))
        return Kind::Pipe;
    return Kind::Device;
}

} // namespace

// Empty means the kind of thing at the path is no obstacle, not that writing will succeed.
QString notWritableFileProblem(const QString &path)
{
    switch (kindAt(path)) {
    case Kind::File:
        break;
    case Kind::Folder:
        return QCoreApplication::translate("FileAccess", "%1 is a folder, not a file").arg(path);
    case Kind::Pipe:
        return QCoreApplication::translate("FileAccess", "%1 is a pipe, not a file").arg(path);
    case Kind::Device:
        return QCoreApplication::translate("FileAccess", "%1 is a device, not a file").arg(path);
    }
    return {};
}

// The reading problems stay in English: a photo's goes into the line creelix-cli writes on standard
// output for it, which scripts read.
bool readWholeRegularFile(const QString &path, qint64 largest, QByteArray *bytes, QString *problem)
{
    // Asked before opening, because opening a pipe for reading waits until someone opens it for
    // writing.
    const Kind kind = kindAt(path);
    if (kind != Kind::File) {
        *problem = kind == Kind::Folder ? QStringLiteral("it is a folder, not a file")
            : kind == Kind::Pipe        ? QStringLiteral("it is a pipe, not a file")
                                        : QStringLiteral("it is a device, not a file");
        return false;
    }
    return readWholeFile(path, largest, bytes, problem);
}

bool readWholeFile(const QString &path, qint64 largest, QByteArray *bytes, QString *problem)
{
    // The shift divides by 1048576 and drops the rest: a limit of 5242880 reads as 5 MB.
    const auto tooLarge = [&] {
        *problem = QStringLiteral("the file is larger than %1 MB").arg(largest >> 20);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    struct stat before {
    };
    if (::fstat(file.handle(), &before) != 0) {
        *problem = QStringLiteral("the file cannot be looked at");
        return false;
    }
    if (S_ISDIR(before.st_mode)) {
        *problem = QStringLiteral("it is a folder, not a file");
        return false;
    }
    if (before.st_size > largest)
        return tooLarge();
    bytes->clear();
    constexpr qint64 block = 1 << 20;
    for (;;) {
        const QByteArray read = file.read(block);
        if (file.error() != QFileDevice::NoError) {
            *problem = file.errorString();
            return false;
        }
        if (read.isEmpty())
            break;
        // The size taken at the start is not enough: a file can grow while it is read, so the
        // limit is held at each block.
        if (bytes->size() + read.size() > largest) {
            bytes->clear();
            return tooLarge();
        }
        bytes->append(read);
    }
    struct stat after {
    };
    // Pipes and devices skip this, as their reported size does not tell how much there is to read.
    if (S_ISREG(before.st_mode)
        && (::fstat(file.handle(), &after) != 0 || !sameState(before, after) || bytes->size() != before.st_size)) {
        bytes->clear();
        *problem = QStringLiteral("the file changed while it was read; try again once it is finished");
        return false;
    }
    return true;
}
