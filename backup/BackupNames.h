#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A backup's file name says when it was made, to the minute: fish-2026-12-16-0930.tfn, then
// fish-2026-12-16-0930-2.tfn and on when one minute holds more than one. Only names of this shape
// are backups; any other file in the folder is left alone.
struct BackupName {
    QDateTime made;
    int sequence = 1;

    // Older first: by the minute, then by the sequence within it.
    auto operator<=>(const BackupName &other) const
    {
        if (made != other.made)
            return made < other.made ? std::strong_ordering::less : std::strong_ordering::greater;
        return sequence <=> other.sequence;
    }
    bool operator==(const BackupName &other) const = default;
};

QString backupFileName(const BackupName &name);
std::optional<BackupName> parseBackupFileName(const QString &fileName);

// The copy of a damaged log kept before a restore replaced it: never offered, never let go.
QString damagedLogFileName(const BackupName &name);
