#pragma once

#include <QString>

class QWidget;

// The two file types the save dialog offers: RFC 4180 CSV, or what a spreadsheet of the user's
// locale opens by a double click.
enum class ExportType { Csv, CsvForSpreadsheets };

// Every stored catch to the file, then a box saying how many and where, or why not.
bool exportCatchesTo(const QString &fileName, ExportType type);

// Asks in front of `owner` for the file and its kind (plain CSV, or CSV for the user's
// spreadsheets), then exports.
void exportCatches(QWidget &owner);
