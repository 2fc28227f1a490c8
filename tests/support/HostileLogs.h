#pragma once

#include <QList>
#include <QString>

// Files with a catch log's header (its application id and schema version) that are still no
// catch log: each is made from a sound log by one change, and must be refused with its reason.
struct HostileLog {
    QString name;
    QString change; // SQL run on a sound log, with triggers and views allowed
    QString problem; // the start of the reason the program gives
};
QList<HostileLog> hostileLogs();

// A sound log with one catch at `path`, changed as `log` says.
void makeHostileLog(const QString &path, const HostileLog &log);
