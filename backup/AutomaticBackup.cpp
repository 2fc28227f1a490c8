#include "AutomaticBackup.h"

#include "BackupFolder.h"
#include "SecondFolder.h"

#include "ErrorLog.h"

#include <QtConcurrentRun>

AutomaticBackup::AutomaticBackup(Clock clock, SecondFolder secondFolder)
    : m_clock(std::move(clock))
    , m_secondFolder(std::move(secondFolder))
{
}

AutomaticBackup::~AutomaticBackup()
{
    m_running.waitForFinished();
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
    m_running = QtConcurrent::run([place, now, second]() -> std::optional<BackupOutcome> {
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
    if (!m_running.isValid())
        return std::nullopt;
    const std::optional<BackupOutcome> outcome = m_running.result();
    // Taken once: the next call finds nothing under way, as after a run that started none.
    m_running = {};
    return outcome;
}
