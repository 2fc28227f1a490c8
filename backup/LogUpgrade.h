#pragma once

#include "Backup.h"

#include <QDateTime>
#include <QString>

struct UpgradeOutcome {
    int from = 0; // the schema version the log had
    QString backup; // the backup made before the upgrade; empty when none was needed or made
    QString problem; // in English words, as error.log keeps them; empty when the log is of this version
};

// Brings a sound log of an older schema version up to this program's: a backup of it as it is
// first, then the steps of the ladder. Nothing is changed when the backup cannot be made; a step
// that fails leaves the log as it was before that step, and the problem names the backup. A log
// already of this version is left alone, with no backup made. A failure is also logged.
UpgradeOutcome upgradeLog(const BackupPlace &place, const QDateTime &now);
