#pragma once

#include "BackupNames.h"

#include <QDate>
#include <QList>

inline constexpr int backupsKeptLast = 10;
inline constexpr int monthsKeptNewestOf = 12;

// The backups the keeping rule lets go, out of those given: all but the newest ten, and the newest
// of each of the twelve months up to today's (today's month and the eleven before it).
QList<BackupName> backupsToLetGo(QList<BackupName> backups, const QDate &today);
