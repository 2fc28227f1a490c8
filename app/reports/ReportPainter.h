#pragma once

class QIODevice;
class QPainter;
class QPrinter;
class QString;
struct ReportDocument;

// Draws one page on a painter already scaled to twips, its origin at the paper's corner: the one
// painting path of the preview, the printer and PDF.
void paintReportPage(QPainter &painter, const ReportDocument &document, int page);

// Writes every page as PDF to an open device; false when painting could not start.
bool writeReportPdf(const ReportDocument &document, QIODevice &device, const QString &title);

// Writes the file in one step, so a failed save leaves no half-written file; the reason when it fails.
bool saveReportPdf(const ReportDocument &document, const QString &fileName, const QString &title, QString *error);

// Prints the pages in the printer's range (all pages when it names none) on a document laid out for
// the printer's paper; false when the printer could not start or reported an error.
bool printReport(const ReportDocument &document, QPrinter &printer);
