#include "AutomaticBackup.h"

#include "BackupFolder.h"

#include <algorithm>

namespace {

bool backupMadeOn(const QString &folder, const QDate &day)
{
    const QList<StoredBackup> backups = storedBackups(folder);
    return std::any_of(
        backups.begin(), backups.end(), [&](const StoredBackup &backup) { return backup.name.made.date() == day; });
}

} // namespace

AutomaticBackup::AutomaticBackup(Clock clock)
    : m_clock(std::move(clock))
{
}

AutomaticBackup::~AutomaticBackup()
{
    if (m_running.valid())
        m_running.wait();
}

void AutomaticBackup::noteWrite()
{
    if (m_noted)
        return;
    m_noted = true;
    // Read on this thread: the paths follow the program folder the application object holds.
    const BackupPlace place = logBackupPlace();
    const QDateTime now = m_clock();
    m_running = std::async(std::launch::async, [place, now]() -> std::optional<BackupOutcome> {
        if (backupMadeOn(place.folder, now.date()))
            return std::nullopt;
        // A backup the user asked for is under way: that one serves, and this one is logged as skipped.
        return makeBackup(place, now, WhenBusy::Skip);
    });
}

std::optional<BackupOutcome> AutomaticBackup::finish()
{
    if (!m_running.valid())
        return std::nullopt;
    return m_running.get();
}
