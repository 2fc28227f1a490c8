#pragma once

#include <QPageSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;
class QPrinter;
class QWidget;

// Numbered pages on one paper, however they are drawn: the paint step gets a painter scaled to
// twips, its origin at the paper's corner, and a page from 0.
struct PrintedPages {
    QPageSize pageSize;
    int pageCount = 0;
    std::function<void(QPainter &painter, int page)> paint;
};

// Told after each page with the pages done and the pages to do; answers false to stop there.
using PageProgress = std::function<bool(int done, int total)>;

// Writes every page, portrait, as PDF to an open device; false when painting could not start or
// the progress stopped it.
bool writePagesPdf(
    const PrintedPages &pages, QIODevice &device, const QString &title, const PageProgress &progress = {});

// Writes the file in one step: a failed or stopped save leaves no half-written file, and an earlier
// file of that name as it was. The reason when it fails.
bool savePagesPdf(const PrintedPages &pages, const QString &fileName, const QString &title, QString *error,
    const PageProgress &progress = {});

// Prints the pages in the printer's range (all pages when it names none); false when the printer
// could not start, reported an error, or the progress stopped it. A stopped print to a file leaves
// no file.
bool printPages(const PrintedPages &pages, QPrinter &printer, const PageProgress &progress = {});

// The modal choices behind "Print..." and "Save as PDF..."; tests put their own in their place so
// that nothing blocks. The printer choice is false when the user cancels; the file choice is empty.
using PrinterChoice = std::function<bool(QPrinter &printer, QWidget *parent)>;
using FileChoice = std::function<QString(QWidget *parent, const QString &suggestedName)>;
bool runPrintDialog(QPrinter &printer, QWidget *parent);
QString askPdfFile(QWidget *parent, const QString &suggestedName);

// Sets the printer up for pages of that paper, portrait, every page offered, and asks. When the
// user keeps "all pages" the printer names no range.
bool choosePrinter(QPrinter &printer, const QPageSize &pageSize, const QString &documentName, int pageCount,
    const PrinterChoice &choose, QWidget *parent);

// The file asked for, with the suffix ("pdf") added when it has none; empty when the user cancels.
QString chooseFileName(const FileChoice &choose, QWidget *parent, const QString &suggestedName, const QString &suffix);
