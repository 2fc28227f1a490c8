/*
 * Leads the user from a refused database to its newest readable backup through a chain of message
 * boxes. Finding no backup, declining the offer and a failed restore each end in a critical
 * message and false; only a restore that reports no problem gives true, without a further message.
 */
#include "UnsoundLog.h"

#include "AppInfo.h"
#include "Backup.h"
#include "BackupFolder.h"
#include "MessageBoxes.h"
#include "Pointer.h"

#include <QCoreApplication>
#include <QDir>

bool offerBackupForUnsoundLog(const QString &database, const QString &problem)
{
    const QString refused = QCoreApplication::translate("StartUp", "The catch database\r\n%1\r\ncannot be used: %2.")
                                .arg(QDir::toNativeSeparators(database), problem)
        + QLatin1String("\r\n\r\n");
    const QString leftAsItIs
        = QCoreApplication::translate("StartUp", "The file has been left as it is. Creelix will now close.");
    const BackupPlace place = logBackupPlace();
    // The busy pointer covers just the search and is ended before a message box opens, so the user
    // does not answer under it. The restore below does the same.
    BusyPointer busy;
    const std::optional<BackupSummary> newest = newestReadableBackup(place.folder);
    busy.end();
    if (!newest) {
        showCritical(refused + leftAsItIs, AppInfo::title);
        return false;
    }
    const QString offer = QCoreApplication::translate("StartUp",
        "The newest backup, %1, holds %2 catches.\r\n\r\n"
        "Restore it now? The file as it is will be kept in the backups folder.")
                              .arg(QDir::toNativeSeparators(newest->backup.path))
                              .arg(newest->catches);
    // Whatever answer comes back other than Yes counts as a refusal, and nothing is restored.
    if (askYesNo(refused + offer, AppInfo::title) != MessageAnswer::Yes) {
        showCritical(leftAsItIs, AppInfo::title);
        return false;
    }
    BusyPointer restoring;
    const RestoreOutcome outcome = restoreBackup(place, newest->backup.path, QDateTime::currentDateTime());
    restoring.end();
    // An empty problem text is the sign of success; otherwise the text goes into the message.
    if (!outcome.problem.isEmpty()) {
        showCritical(QCoreApplication::translate(
                         "StartUp", "The Catch Log was NOT Restored! \r\n\r\n%1\r\n\r\nCreelix will now close.")
                         .arg(outcome.problem),
            AppInfo::title);
        return false;
    }
    return true;
}
