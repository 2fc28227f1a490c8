#pragma once

#include "ShellHooks.h"

#include <QString>
#include <QStringList>

#include <memory>

class ReportPreview;
struct ReportData;
struct ReportDefinition;
struct ReportDetails;
enum class ReportCommand;

// An item of the Reports menu: checks through objFishbait that there is anything to report and
// says so when there is not; otherwise runs the report's command in dataReport and shows a fresh
// preview of current data in the host, closing the earlier preview of the same kind, then cascades.
void runReportAction(ReportKind kind, ChildWindowHost &host);

// The catch records report of just these catches, in this order, in a preview of its own; catches
// no longer stored are left out.
void previewCatchRecords(const QStringList &catchIds, ChildWindowHost &host);

// "No Catch records were found! " and its siblings.
QString noRecordsMessage(ReportKind kind);

ReportDefinition reportDefinition(ReportKind kind);

// The dataReport command a report is made from.
ReportCommand reportCommand(ReportKind kind);

// Creates and initialises a report over the rows of its command: the title taken from strFullName
// now, the paper from the locale, the preview's title and icon. Null when it cannot be initialised
// (the icon is missing), in which case the report does not open.
// `titleSuffix` names the window apart from the report's own, where it shows chosen catches.
ReportPreview *createReport(ReportKind kind, const ReportData &data, const QString &titleSuffix = {});

// The preview of that kind that is open, or null.
ReportPreview *openReport(ReportKind kind);

// The catches' details for a report that prints them, read now. A log that holds any position asks
// once whether the report prints positions; it prints none unless the answer is Yes.
std::shared_ptr<const ReportDetails> readReportDetails();
