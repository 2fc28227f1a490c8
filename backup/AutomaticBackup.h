#pragma once

#include "Backup.h"

#include <QDateTime>

#include <functional>
#include <future>
#include <optional>

// The day's automatic backup of the log: after the first committed write of a program run, unless
// the backups folder already holds one made that day, a backup is made on a worker thread with
// connections of its own, so the save that set it off never waits for it.
class AutomaticBackup
{
public:
    using Clock = std::function<QDateTime()>;

    explicit AutomaticBackup(Clock clock = [] { return QDateTime::currentDateTime(); });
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
    bool m_noted = false;
    std::future<std::optional<BackupOutcome>> m_running;
};
