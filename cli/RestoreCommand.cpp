/*
 * Puts a backup file in place of the catch database and reports how that went. restoreBackup does
 * the work; its outcome is read in a fixed order, a refused backup first, then any other problem,
 * and only when neither is set are the success lines printed.
 */
#include "RestoreCommand.h"

#include "Backup.h"
#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

int runRestoreCommand(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("restore"), QLatin1String(restoreSynopsis));
    if (!command.parse(arguments, 1))
        return exitFailed;
    // Made absolute so that the messages name the file in full, whatever folder the command was
    // run from.
    const QString backup = QFileInfo(command.positional(0)).absoluteFilePath();
    const RestoreOutcome outcome
        = restoreBackup(backupPlaceFor(command.database()), backup, QDateTime::currentDateTime());
    if (outcome.backupRefused) {
        sayError(QCoreApplication::translate("CommandLine", "The backup was NOT restored: %1: %2")
                     .arg(backup, outcome.problem));
        return exitFailed;
    }
    if (!outcome.problem.isEmpty()) {
        sayError(QCoreApplication::translate("CommandLine", "The backup was NOT restored: %1").arg(outcome.problem));
        return exitFailed;
    }
    sayOut(QStringLiteral("Restored %1 (%2 catches) into %3").arg(backup).arg(outcome.catches).arg(command.database()));
    sayOut(QStringLiteral("The catch log as it was is kept in %1%2")
               .arg(outcome.keptAs, outcome.keptDamaged ? QStringLiteral(" (it was damaged)") : QString()));
    return exitDone;
}
