/*
 * Carries out the backup commands and the start-up reminder, and tells the user how they went. The
 * copying and restoring are done by makeBackup, frmRestore and AutomaticBackup; the code here
 * picks the folder, shows the busy pointer and words the outcome, where an empty problem text
 * means success. Two user settings tie the second-folder functions together: the folder, empty
 * when none is chosen, and the last day a backup was known to be in it.
 */
#include "BackupActions.h"

#include "frmRestore.h"

#include "AutomaticBackup.h"
#include "Backup.h"
#include "BackupRoom.h"
#include "SecondFolder.h"

#include "Fishbait.h"

#include "modGlobal.h"
#include "Pointer.h"
#include "StartFolder.h"
#include "UserSettings.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void backUpNow()
{
    BusyPointer busy;
    const BackupOutcome outcome = makeBackup(logBackupPlace(), QDateTime::currentDateTime());
    // Ended by hand, before either message opens, so that the user does not answer a box under the
    // busy pointer.
    busy.end();
    if (!outcome.problem.isEmpty()) {
        showCritical(
            QCoreApplication::translate("BackupActions", "The Backup was NOT Made! \r\n\r\n%1 ").arg(outcome.problem),
            AppInfo::title);
        return;
    }
    // One arg() call fills all three places in a single pass, so a file path that itself holds a
    // percent sign and a digit is not filled in again.
    showInformation(QCoreApplication::translate("BackupActions",
                        "Backup Made! \r\n\r\n%1 Catch records were copied to\r\n%2 \r\n\r\nThe backup takes %3. ")
                        .arg(QString::number(outcome.catches), QDir::toNativeSeparators(outcome.file),
                            backupSizeText(outcome.size)),
        AppInfo::title);
}

void restoreFromBackup(QWidget &owner)
{
    frmRestore window(&owner);
    execGivingActivationBack(window);
}

namespace {

const QString secondFolderKey = QStringLiteral("backup/secondFolder");
// The day the second folder last got a backup, as seen when it was last there.
const QString secondWrittenKey = QStringLiteral("backup/secondFolderWritten");

// Read from the settings at each call. startAutomaticBackups hands over this function instead of a
// folder, so a choice made later in the same run can still be seen.
QString secondFolder()
{
    return UserSettings::value(secondFolderKey).toString();
}

} // namespace

void chooseSecondBackupFolder(QWidget &owner)
{
    const QString chosen = secondFolder();
    const QString folder = QFileDialog::getExistingDirectory(&owner,
        QCoreApplication::translate("BackupActions", "Second Backup Folder"),
        chosen.isEmpty() ? startFolderFor(FileKind::Backup) : chosen);
    // Empty means the dialog was cancelled. Without a folder in use there is nothing to stop, so
    // it ends silently.
    if (folder.isEmpty()) {
        if (!chosen.isEmpty()
            && askYesNo(QCoreApplication::translate(
                            "BackupActions", "Backups are also written to\r\n%1\r\n\r\nStop writing them there? ")
                            .arg(QDir::toNativeSeparators(chosen)),
                   AppInfo::title)
                == MessageAnswer::Yes)
            UserSettings::setValue(secondFolderKey, QString());
        return;
    }
    // Canonical paths resolve links and "..", so the same folder reached by another spelling is
    // refused too.
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(logBackupPlace().folder).canonicalFilePath()) {
        showExclamation(QCoreApplication::translate("BackupActions",
                            "That is the backups folder beside the catch log. Choose a folder on another "
                            "disk. "),
            AppInfo::title);
        return;
    }
    // Stored before the first backup is tried, so the folder stays chosen even when that backup
    // fails.
    UserSettings::setValue(secondFolderKey, folder);
    BusyPointer busy;
    const BackupOutcome outcome = makeBackup({ databasePath(), folder }, QDateTime::currentDateTime());
    busy.end();
    if (!outcome.problem.isEmpty()) {
        showCritical(
            QCoreApplication::translate("BackupActions", "The Backup was NOT Made! \r\n\r\n%1 ").arg(outcome.problem),
            AppInfo::title);
        return;
    }
    // Only a backup that succeeded moves this day forward; the reminder counts from it while the
    // folder is away.
    UserSettings::setValue(secondWrittenKey, QDate::currentDate());
    showInformation(QCoreApplication::translate("BackupActions",
                        "Backup Made! \r\n\r\n%1 Catch records were copied to\r\n%2\r\n\r\nThe day's "
                        "backup will be written there too whenever the folder is there. ")
                        .arg(outcome.catches)
                        .arg(QDir::toNativeSeparators(outcome.file)),
        AppInfo::title);
}

void remindOfSecondBackupFolder()
{
    const QString folder = secondFolder();
    if (folder.isEmpty())
        return;
    const QDate today = QDate::currentDate();
    // The folder itself is asked first, and a valid day is stored for later. With its disk
    // unplugged the stored day is used, and with none stored, today, so that counting starts from
    // now.
    QDate written = newestBackupDay(folder);
    if (written.isValid())
        UserSettings::setValue(secondWrittenKey, written);
    else
        written = UserSettings::value(secondWrittenKey, today).toDate();
    const int overdue = secondFolderOverdueDays(written, today);
    if (overdue == 0)
        return;
    showExclamation(QCoreApplication::translate("BackupActions",
                        "The second backup folder\r\n%1\r\nhas had no backup for %2 days.\r\n\r\n"
                        "Plug in its disk, or choose another folder with File > Second Backup Folder... ")
                        .arg(QDir::toNativeSeparators(folder))
                        .arg(overdue),
        AppInfo::title);
}

void startAutomaticBackups()
{
    // Static because both hooks below use it long after this function has returned.
    static AutomaticBackup automatic([] { return QDateTime::currentDateTime(); }, secondFolder);
    setAfterCommittedWrite([] { automatic.noteWrite(); });
    // ShutDown ends the process at once: a backup under way (well under a second for a large log)
    // is let finish, so the day's backup is not lost to a quick exit after a save.
    addShutDownStep([] { automatic.finish(); });
}
