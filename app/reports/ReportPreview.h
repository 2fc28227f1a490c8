#pragma once

#include "ReportData.h"
#include "ReportLayout.h"

#include "PagedOutput.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;
class QPushButton;
class ReportPageView;

// A report's modeless preview: pages through the report, zooms, prints and saves it as PDF.
class ReportPreview : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPreview)

public:
    // Shows the report laid out on the context's paper, each page when it is shown. A print on the
    // other paper chosen in the print dialog is laid out for that paper.
    ReportPreview(ReportDefinition definition, ReportData data, ReportContext context, const QString &windowTitle,
        const QIcon &icon, QWidget *parent = nullptr);

    const ReportDocument &document() const { return m_document; }
    int currentPage() const; // from 0
    void showPage(int page);
    int zoomPercent() const;
    void setZoomPercent(int percent);

    // Writes the report to the file, showing its progress, which can cancel it (false then, and no
    // file); says so in a message box when it cannot.
    bool saveAsPdf(const QString &fileName);

    // Prints portrait on the printer's paper, laid out anew for it, showing its progress, which can
    // cancel it; says so in a message box when it cannot.
    bool print(QPrinter &printer);

    // The modal choices behind "Print..." and "Save as PDF..."; tests replace them so that nothing
    // blocks. The print chooser returns false when the user cancels; the file chooser an empty name.
    using PrintChooser = PrinterChoice;
    using FileChooser = FileChoice;
    void setPrintChooser(PrintChooser chooser) { m_choosePrinter = std::move(chooser); }
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // How long printing or saving works before its progress shows; tests show it at once.
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }

    QSize sizeHint() const override;

private:
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void updatePageControls();
    // "Page %1 of %2", the page shown and the number of pages.
    static QString pageText();

    ReportDocument m_document;
    ReportPageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    PrintChooser m_choosePrinter;
    FileChooser m_chooseFile;
    int m_progressDelay;
};
