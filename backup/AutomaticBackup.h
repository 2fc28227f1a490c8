#pragma once

#include "Backup.h"

#include <QDateTime>
#include <QFuture>

#include <functional>
#include <optional>

// The day's automatic backup of the log: after the first committed write of a program run, unless
// the backups folder already holds one made that day, a backup is made on a worker thread with
// connections of its own, so the save that set it off never waits for it. Then the second backups
// folder, when one is chosen, gets the day's backup too.
class AutomaticBackup
{
public:
    using Clock = std::function<QDateTime()>;
    // The second backups folder as chosen now; empty for none.
    using SecondFolder = std::function<QString()>;

    explicit AutomaticBackup(
        Clock clock = [] { return QDateTime::currentDateTime(); }, SecondFolder secondFolder = {});
    ~AutomaticBackup();
    AutomaticBackup(const AutomaticBackup &) = delete;
    AutomaticBackup &operator=(const AutomaticBackup &) = delete;

    // After a committed write, on the thread that owns the program folder; returns at once.
    void noteWrite();
    // Waits for the backup under way: what it made, or nothing when none was started or the day
    // already had one. A failure has been logged.
    std::optional<BackupOutcome> finish();

private:
    Clock m_clock;
    SecondFolder m_secondFolder;
    bool m_noted = false;
    QFuture<std::optional<BackupOutcome>> m_running;
};
