#pragma once

#include <QString>

// A log that fails its check at start-up is never opened. The user is told what is wrong and is
// offered the newest sound backup in its place (the refused log is kept aside, as every restore
// keeps the log it replaces). True when the backup was restored and start-up may go on.
bool offerBackupForUnsoundLog(const QString &database, const QString &problem);
