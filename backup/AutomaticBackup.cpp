#include "AutomaticBackup.h"

#include "BackupFolder.h"
#include "SecondFolder.h"

#include "ErrorLog.h"

AutomaticBackup::AutomaticBackup(Clock clock, SecondFolder secondFolder)
    : m_clock(std::move(clock))
    , m_secondFolder(std::move(secondFolder))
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
    const QString second = m_secondFolder ? m_secondFolder() : QString();
    m_running = std::async(std::launch::async, [place, now, second]() -> std::optional<BackupOutcome> {
        std::optional<BackupOutcome> made;
        if (!hasBackupMadeOn(place.folder, now.date())) {
            // A backup the user asked for is under way: that one serves, and this one is logged as skipped.
            made = makeBackup(place, now, WhenBusy::Skip);
        }
        // Once a run, so a disk left at home is said once in the error log, not at every save.
        if (!second.isEmpty()) {
            const SecondFolderOutcome copy = backUpToSecondFolder(place.database, second, now);
            if (copy.folderMissing)
                AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("Backup"), 0, copy.backup.problem });
        }
        return made;
    });
}

std::optional<BackupOutcome> AutomaticBackup::finish()
{
    if (!m_running.valid())
        return std::nullopt;
    return m_running.get();
}
