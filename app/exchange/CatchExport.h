#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The two file types the save dialog offers: RFC 4180 CSV, or what a spreadsheet of the user's
// locale opens by a double click.
enum class ExportType { Csv, CsvForSpreadsheets };

// The catches to the file (every stored catch, or those named, in their order), then a box saying
// how many and where, or why not. When the log holds positions, asks first whether the file may
// carry them; without a Yes it does not.
bool exportCatchesTo(const QString &fileName, ExportType type, const std::optional<QStringList> &catchIds = {});

// Asks in front of `owner` for the file and its kind (plain CSV, or CSV for the user's
// spreadsheets), then exports every stored catch, or those named. With no catch to export it says
// so and asks nothing.
void exportCatches(QWidget &owner, const std::optional<QStringList> &catchIds = {});
