#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// A catch of a backup that the log has lost: gone from it, or held there under the same catch ID
// with other values.
struct LostCatch {
    QVariantList values; // tblMain's columns in their order, ID first
    bool changedInLog = false;
    QString backupFile; // where it was found, and its photos are
};

// The backup's lost catches in its record order, the backup read without writing to it; false with
// the problem when the backup or the log cannot be read.
bool findLostCatches(const QString &backupFile, QList<LostCatch> *lost, QString *problem);

// Adds the chosen ones back to the log, with their photos, in one transaction (see
// Fishbait::BringBackCatches).
bool bringBackCatches(const QList<LostCatch> &chosen, QStringList *catchIds, QString *problem);
