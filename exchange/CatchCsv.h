#pragma once

#include <QString>
#include <QStringList>

class Recordset;

// Writes catches as CSV (RFC 4180, UTF-8): a header of the column names, then one line per catch
// named in `catchIds`, in that order, every value as stored. False, with the reason, when the file
// could not be written; a file that could not be finished is not left behind.
bool writeCatchesCsv(const QString &fileName, const Recordset &catches, const QStringList &catchIds,
                     QString *reason);
