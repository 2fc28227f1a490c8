#include "UnsoundLog.h"

#include "AppInfo.h"
#include "Backup.h"
#include "BackupFolder.h"
#include "MessageBoxes.h"
#include "Pointer.h"

#include <QDir>

bool offerBackupForUnsoundLog(const QString &database, const QString &problem)
{
    const QString refused = QLatin1String("The catch database\r\n") + QDir::toNativeSeparators(database)
        + QLatin1String("\r\ncannot be used: ") + problem + QLatin1String(".\r\n\r\n");
    const BackupPlace place = logBackupPlace();
    BusyPointer busy;
    const std::optional<BackupSummary> newest = newestReadableBackup(place.folder);
    busy.end();
    if (!newest) {
        showCritical(
            refused + QLatin1String("The file has been left as it is. Creelix will now close."), AppInfo::title);
        return false;
    }
    const QString offer = QStringLiteral("The newest backup, %1, holds %2 catches.\r\n\r\n"
                                         "Restore it now? The file as it is will be kept in the backups folder.")
                              .arg(QDir::toNativeSeparators(newest->backup.path))
                              .arg(newest->catches);
    if (askYesNo(refused + offer, AppInfo::title) != MessageAnswer::Yes) {
        showCritical(QStringLiteral("The file has been left as it is. Creelix will now close."), AppInfo::title);
        return false;
    }
    BusyPointer restoring;
    const RestoreOutcome outcome = restoreBackup(place, newest->backup.path, QDateTime::currentDateTime());
    restoring.end();
    if (!outcome.problem.isEmpty()) {
        showCritical(QStringLiteral("The Catch Log was NOT Restored! \r\n\r\n%1\r\n\r\nCreelix will now close.")
                         .arg(outcome.problem),
            AppInfo::title);
        return false;
    }
    return true;
}
