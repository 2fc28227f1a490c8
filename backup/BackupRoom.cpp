/*
 * Weighs the bytes free for a folder, told by the installed reader or else by the system, against
 * the log's size plus a margin, and words any shortfall for the user.
 */
#include "BackupRoom.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

const qint64 smallestMargin = 1024 * 1024;

FreeSpaceReader &reader()
{
    static FreeSpaceReader installed;
    return installed;
}

std::optional<qint64> systemFreeSpace(const QString &folder)
{
    QFileInfo existing(folder);
    // Climbs until a folder exists, as QStorageInfo is not valid for a path that does not; the
    // root ends the climb.
    while (!existing.exists() && !existing.isRoot() && existing.absoluteFilePath() != existing.absolutePath())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo storage(existing.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<qint64> freeSpaceFor(const QString &folder)
{
    return reader() ? reader()(folder) : systemFreeSpace(folder);
}

} // namespace

void setFreeSpaceReader(FreeSpaceReader installed)
{
    reader() = std::move(installed);
}

qint64 roomNeededFor(qint64 logBytes)
{
    // A 5 MB log needs 6 MB, since its tenth is below the smallest margin; a 50 MB log needs 55
    // MB.
    return logBytes + std::max(smallestMargin, logBytes / 10);
}

QString roomProblem(const QString &database, const QString &folder)
{
    const std::optional<qint64> free = freeSpaceFor(folder);
    const qint64 needed = roomNeededFor(QFileInfo(database).size());
    if (!free || *free >= needed)
        return {};
    return QStringLiteral("there is not enough free space in %1: the backup needs %2, and %3 is free")
        .arg(QDir::toNativeSeparators(folder), backupSizeText(needed), backupSizeText(*free));
}

QString backupSizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
