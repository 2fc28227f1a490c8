#pragma once

#include "CatchDetails.h"

#include <QString>
#include <QStringList>

class Fishbait;
class QLocale;
class Recordset;

// How a CSV file is written: RFC 4180's comma, or what a spreadsheet of the user's locale opens
// by a double click (a byte-order mark, and ";" where the decimal mark is a comma).
// The spreadsheet's also keeps a text cell from being run as a formula (a leading apostrophe),
// so only plain CSV reads back byte for byte.
struct CsvDialect {
    char delimiter = ',';
    bool byteOrderMark = false;
    bool neutralizeFormulas = false;
};
CsvDialect spreadsheetDialect(const QLocale &locale);

// Writes catches as CSV (UTF-8): a header of the column names, then one line per catch named in
// `catchIds`, in that order, every value as stored. Text is always quoted and an empty unquoted
// field is a missing value, so the file reads back to the same stored values. False, with the
// reason, when the file could not be written; a file that could not be finished is not left behind.
bool writeCatchesCsv(const QString &fileName, const Recordset &catches, const QStringList &catchIds, QString *reason,
    const CsvDialect &dialect = {});

// Every stored catch with its details, in record number order (DetailsOfCatches::catchesInOrder);
// Latitude and Longitude left empty unless the positions are included. `exported` is how many.
bool exportCatchLog(Fishbait &fishbait, const QString &fileName, const CsvDialect &dialect, Positions positions,
    int *exported, QString *reason);
