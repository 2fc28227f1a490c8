/*
 * Reads the log's schema version, backs the log up and then climbs the schema ladder, each step
 * only when the one before it had no problem; upgradeLog wraps this so that every failure reaches
 * the error log from one place.
 */
#include "LogUpgrade.h"

#include "DatabaseCheck.h"
#include "SchemaLadder.h"

#include "ErrorLog.h"

#include <QDir>

namespace {

UpgradeOutcome upgradeUnlogged(const BackupPlace &place, const QDateTime &now)
{
    UpgradeOutcome outcome;
    outcome.from = storedSchemaVersion(place.database, &outcome.problem);
    // Failure shows in the problem text, so the version number is not used until that is known to
    // be empty.
    if (!outcome.problem.isEmpty()) {
        outcome.problem = QStringLiteral("its schema version cannot be read (%1)").arg(outcome.problem);
        return outcome;
    }
    if (outcome.from == creelixSchemaVersion)
        return outcome;
    const BackupOutcome backup = makeBackup(place, now);
    if (!backup.problem.isEmpty()) {
        outcome.problem
            = QStringLiteral("it could not be backed up first, so it was left as it is: %1").arg(backup.problem);
        return outcome;
    }
    // Set before the climb, so the caller still gets the backup's name when a step fails.
    outcome.backup = backup.file;
    const LadderOutcome climbed = climbSchemaLadder(place.database);
    if (!climbed.problem.isEmpty())
        outcome.problem = QStringLiteral("%1; it is left at schema version %2, and its backup from before is %3")
                              .arg(climbed.problem)
                              .arg(climbed.reached)
                              .arg(QDir::toNativeSeparators(backup.file));
    return outcome;
}

} // namespace

UpgradeOutcome upgradeLog(const BackupPlace &place, const QDateTime &now)
{
    const UpgradeOutcome outcome = upgradeUnlogged(place, now);
    if (!outcome.problem.isEmpty())
        AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("Upgrade ") + place.database, 0, outcome.problem });
    return outcome;
}
