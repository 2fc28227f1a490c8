#include "BackupCommands.h"

#include "frmRestore.h"

#include "AutomaticBackup.h"
#include "Backup.h"

#include "Fishbait.h"

#include "modGlobal.h"
#include "Pointer.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"

#include <QDir>

void backUpNow()
{
    ScreenPointer::busy();
    const BackupOutcome outcome = makeBackup(logBackupPlace(), QDateTime::currentDateTime());
    ScreenPointer::normal();
    if (!outcome.problem.isEmpty()) {
        showCritical(QStringLiteral("The Backup was NOT Made! \r\n\r\n%1 ").arg(outcome.problem), AppInfo::title);
        return;
    }
    showInformation(QStringLiteral("Backup Made! \r\n\r\n%1 Catch records were copied to\r\n%2 ")
                        .arg(outcome.catches)
                        .arg(QDir::toNativeSeparators(outcome.file)),
        AppInfo::title);
}

void restoreFromBackup(QWidget &owner)
{
    frmRestore window(&owner);
    execGivingActivationBack(window);
}

void startAutomaticBackups()
{
    static AutomaticBackup automatic;
    setAfterCommittedWrite([] { automatic.noteWrite(); });
    // ShutDown ends the process at once: a backup under way (well under a second for a large log)
    // is let finish, so the day's backup is not lost to a quick exit after a save.
    addShutDownStep([] { automatic.finish(); });
}
