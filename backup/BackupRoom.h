#pragma once

#include <QString>

#include <functional>
#include <optional>

// Whether a backup has room before it starts: a backup that runs out of room on the way is refused
// by SQLite only after it has filled the disk.

// The bytes free for a new file in the folder, or in the nearest folder above it while it is not
// made yet; none when the system cannot say. Tests give the free space of their own; an empty
// reader gives back the system's.
using FreeSpaceReader = std::function<std::optional<qint64>(const QString &folder)>;
void setFreeSpaceReader(FreeSpaceReader reader);

// What a backup of a log of `logBytes` needs: its copy, and a margin for the copy's journal and
// what the folder's file system keeps for itself.
qint64 roomNeededFor(qint64 logBytes);

// Why a backup of the database into the folder would not fit, in words for the user; empty when it
// fits, or when the free space cannot be known (the copy then finds out for itself).
QString roomProblem(const QString &database, const QString &folder);

// A backup's size as the user reads it: "12.4 MB".
QString backupSizeText(qint64 bytes);
