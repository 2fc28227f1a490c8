/*
 * Makes one backup of the database the command line names and turns the outcome into a line of
 * text and an exit status.
 */
#include "BackupCommand.h"

#include "Backup.h"
#include "BackupRoom.h"
#include "CommandLine.h"

#include <QCoreApplication>

int runBackupCommand(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("backup"), QLatin1String(backupSynopsis));
    if (!command.parse(arguments, 0))
        return exitFailed;
    const BackupOutcome outcome = makeBackup(backupPlaceFor(command.database()), QDateTime::currentDateTime());
    // An empty problem is the sign of success; file, catches and size are used only after this
    // test.
    if (!outcome.problem.isEmpty()) {
        sayError(QCoreApplication::translate("CommandLine", "The backup was NOT made: %1").arg(outcome.problem));
        return exitFailed;
    }
    sayOut(QStringLiteral("Backup made: %1 (%2 catches). The backup takes %3.")
               .arg(outcome.file)
               .arg(outcome.catches)
               .arg(backupSizeText(outcome.size)));
    return exitDone;
}
