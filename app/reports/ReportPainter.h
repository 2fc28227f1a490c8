#pragma once

#include "PagedOutput.h"

class QPainter;
class QPrinter;
class QString;
class ReportDocument;
struct ReportPage;

// Draws one laid-out page on a painter already scaled to twips, its origin at the paper's corner:
// the one painting path of the preview, the printer and PDF.
void paintReportPage(QPainter &painter, const ReportPage &page);

// Writes the file in one step, so a failed or stopped save leaves no half-written file; the reason
// when it fails. Each page is laid out as it is written.
bool saveReportPdf(const ReportDocument &document, const QString &fileName, const QString &title, QString *error,
    const PageProgress &progress = {});

// Prints the pages in the printer's range (all pages when it names none) on a document laid out for
// the printer's paper; false when the printer could not start, reported an error, or the progress
// stopped it.
bool printReport(const ReportDocument &document, QPrinter &printer, const PageProgress &progress = {});
