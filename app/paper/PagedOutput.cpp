/*
 * Puts numbered pages on paper, as a PDF or as a print job. The PDF writer and the printing
 * function both open a painter on their device and hand it to one shared loop, which scales it to
 * twips, starts new sheets and reports progress. They differ in how they clean up after a failure
 * or a stop. Before printing, choosePrinter leaves the chosen range in the printer, where
 * printPages reads it; a range of 0 to 0 stands for the whole document.
 */
#include "PagedOutput.h"

#include "Paper.h"

#include "AppInfo.h"
#include "FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Stopped is kept apart from Failed because printPages aborts the job and removes the partial file
// after a stop.
enum class Painting { Done, Failed, Stopped };

// Both bounds count from 0 and are included, and the painter must already be active on the device.
// With no pages, last is -1, nothing is painted and the result is Done.
Painting paintRange(const PrintedPages &pages, QPagedPaintDevice &device, QPainter &painter, int first, int last,
    const PageProgress &progress)
{
    scaleToTwips(painter, device.logicalDpiX(), device.logicalDpiY());
    for (int page = first; page <= last; ++page) {
        // An active painter already stands on a first sheet, so asking for one before the first
        // page would leave a blank sheet.
        if (page != first && !device.newPage())
            return Painting::Failed;
        // Undoes whatever pen, font or transform a page sets, so that the next one starts from the
        // twip scale again.
        painter.save();
        pages.paint(painter, page);
        painter.restore();
        // Counts within the range: for pages 3 to 5 it reports 1, 2 and 3 of 3.
        if (progress && !progress(page - first + 1, last - first + 1))
            return Painting::Stopped;
    }
    return Painting::Done;
}

} // namespace

bool writePagesPdf(const PrintedPages &pages, QIODevice &device, const QString &title, const PageProgress &progress)
{
    QPdfWriter writer(&device);
    // Set before painting begins, so that it holds for the first page; zero margins put the origin
    // at the paper's corner.
    writer.setPageLayout(QPageLayout(pages.pageSize, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title);
    writer.setCreator(AppInfo::title + QLatin1Char(' ') + AppInfo::version());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const Painting painted = paintRange(pages, writer, painter, 0, pages.pageCount - 1, progress);
    // end() stands first so that it runs whatever the loop returned.
    return painter.end() && painted == Painting::Done;
}

bool savePagesPdf(const PrintedPages &pages, const QString &fileName, const QString &title, QString *error,
    const PageProgress &progress)
{
    *error = notWritableFileProblem(fileName);
    if (!error->isEmpty())
        return false;
    // Written beside the file and put in its place only when whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A stop by the progress sets no error on the file, so it gets the general text.
    if (!writePagesPdf(pages, file, title, progress)) {
        *error = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QCoreApplication::translate("PagedOutput", "The PDF could not be written.");
        file.cancelWriting();
        return false;
    }
    // Replacing the target can still fail after the pages were written.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool printPages(const PrintedPages &pages, QPrinter &printer, const PageProgress &progress)
{
    // The pages are measured from the paper's corner, margins included.
    printer.setFullPage(true);
    int first = 0;
    int last = pages.pageCount - 1;
    // The printer counts from 1, the loop from 0. Of 300 pages, 290 to 400 becomes 289 to 299; a
    // missing end means the last page.
    if (printer.fromPage() > 0) {
        first = qBound(0, printer.fromPage() - 1, last);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() - 1 : last, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const Painting painted = paintRange(pages, printer, painter, first, last, progress);
    if (painted == Painting::Stopped) {
        // Where the engine can drop the job it does; a file holding part of the pages is removed.
        printer.abort();
        // The painter lets go of the output before the file is removed, since some systems refuse
        // to delete an open file.
        painter.end();
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return false;
    }
    // A spooler that refuses the job says so only through the printer's state.
    return painter.end() && painted == Painting::Done && printer.printerState() != QPrinter::Error;
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The caller offers every page as the range to choose from.
    dialog.setMinMax(1, qMax(1, printer.toPage()));
    return dialog.exec() == QDialog::Accepted;
}

QString askPdfFile(QWidget *parent, const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("PagedOutput", "Save as PDF"),
        suggestedName, QCoreApplication::translate("PagedOutput", "PDF files (*.pdf)"));
}

bool choosePrinter(QPrinter &printer, const QPageSize &pageSize, const QString &documentName, int pageCount,
    const PrinterChoice &choose, QWidget *parent)
{
    printer.setPageSize(pageSize);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(documentName);
    // Gives runPrintDialog its upper limit; when the user keeps all pages, the range is cleared
    // again below.
    printer.setFromTo(1, pageCount);
    printer.setPrintRange(QPrinter::AllPages);
    if (!choose(printer, parent))
        return false;
    if (printer.printRange() == QPrinter::AllPages)
        printer.setFromTo(0, 0);
    return true;
}

QString chooseFileName(const FileChoice &choose, QWidget *parent, const QString &suggestedName, const QString &suffix)
{
    QString fileName = choose(parent, suggestedName);
    // "trips" becomes "trips.pdf"; a name that has some other suffix keeps it.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + suffix;
    return fileName;
}
