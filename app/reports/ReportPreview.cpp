/*
 * Shows a laid-out report one page at a time, with buttons, keys and a zoom list, and prints it or
 * saves it as PDF. Buttons and keys meet in showPage, which keeps the page in range, passes it to
 * the page view and refreshes the controls. The view holds the page and the zoom; the preview asks
 * it for them and keeps no copy. Saving and printing run under a progress dialog, and a failure is
 * reported unless the user cancelled.
 */
#include "ReportPreview.h"

#include "StartFolder.h"
#include "WindowPlacement.h"

#include "ReportPageView.h"
#include "ReportPainter.h"

#include "PageProgressDialog.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int zoomSteps[] = { 50, 75, 100, 125, 150, 200 };
const int initialZoom = 100;
// A short printout is done before its progress would show.
const int progressDelayMs = 500;

// The button has an icon and no text, so the tip is also its accessible name; without it a screen
// reader would have nothing to say.
QToolButton *pageButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ReportPreview::ReportPreview(ReportDefinition definition, ReportData data, ReportContext context,
    const QString &windowTitle, const QIcon &icon, QWidget *parent)
    : QWidget(parent)
    , m_document(std::move(definition), std::move(data), std::move(context))
    , m_choosePrinter(runPrintDialog)
    , m_chooseFile(askPdfFile)
    , m_progressDelay(progressDelayMs)
{
    setObjectName(m_document.name());
    // Closing the preview deletes it, so it has to be made with new, and a pointer kept beyond the
    // close needs a guard such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowTitle);
    setWindowIcon(icon);

    m_first = pageButton(this, QStringLiteral("cmdFirst"), QStyle::SP_MediaSkipBackward, tr("First Page"));
    m_previous = pageButton(this, QStringLiteral("cmdPrevious"), QStyle::SP_ArrowLeft, tr("Previous Page"));
    m_next = pageButton(this, QStringLiteral("cmdNext"), QStyle::SP_ArrowRight, tr("Next Page"));
    m_last = pageButton(this, QStringLiteral("cmdLast"), QStyle::SP_MediaSkipForward, tr("Last Page"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    // As wide as the widest page numbers make it.
    const QString widest = QStringLiteral("00000");
    // Measures the translated text with both numbers filled in, "Page 00000 of 00000" in English,
    // so the buttons beside the label stay put while the numbers grow.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(pageText().arg(widest, widest)));
    m_pageLabel->setAlignment(Qt::AlignCenter);

    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    m_zoom->setToolTip(tr("Zoom"));
    m_zoom->setAccessibleName(tr("Zoom"));
    for (int step : zoomSteps)
        //: A zoom of the page, in per cent
        m_zoom->addItem(tr("%1%").arg(step), step);

    m_print = new QPushButton(tr("&Print..."), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_savePdf = new QPushButton(tr("Save as P&DF..."), this);
    m_savePdf->setObjectName(QStringLiteral("cmdSavePdf"));

    m_view = new ReportPageView(m_document);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPage"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(m_view);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(12);
    bar->addWidget(m_zoom);
    bar->addStretch();
    bar->addWidget(m_print);
    bar->addWidget(m_savePdf);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { showPage(m_document.pageCount() - 1); });
    // Connected after the list is filled: the first addItem already moves the index from -1 to 0
    // and would otherwise set the zoom to 50.
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_view->setZoomPercent(m_zoom->itemData(index).toInt()); });
    connect(m_print, &QPushButton::clicked, this, &ReportPreview::cmdPrint_Click);
    connect(m_savePdf, &QPushButton::clicked, this, &ReportPreview::cmdSavePdf_Click);

    // The keys work only while the focus is inside this preview. With a window-wide context, two
    // previews in one main window would claim the same keys, and Qt would treat them as ambiguous.
    const auto addShortcut = [this](const QKeySequence &keys, auto step) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, step);
    };
    addShortcut(QKeySequence(Qt::Key_PageDown), [this] { showPage(currentPage() + 1); });
    addShortcut(QKeySequence(Qt::Key_PageUp), [this] { showPage(currentPage() - 1); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { showPage(0); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { showPage(m_document.pageCount() - 1); });

    // Opened, the preview's focus is on its page, not left in the window that asked for it: the
    // work area gives the focus to a new window's first focus widget, and on the first page the
    // first of the buttons is greyed and would not take it.
    setFocusProxy(m_view);
    m_view->setFocus(Qt::OtherFocusReason);
    setZoomPercent(initialZoom);
    updatePageControls();
    WindowPlacement::keep(*this, QStringLiteral("reportPreview"));
}

QString ReportPreview::pageText()
{
    //: %1 is the page shown, %2 the number of pages
    return tr("Page %1 of %2");
}

int ReportPreview::currentPage() const
{
    return m_view->page();
}

// Takes a number out of range too: in a report of 5 pages, 7 becomes 4 and -1 becomes 0, so the
// buttons and keys can add or subtract one without a check of their own.
void ReportPreview::showPage(int page)
{
    page = qBound(0, page, m_document.pageCount() - 1);
    // Asked for the page already shown, as by Page Down on the last one, the scroll position
    // stays; a new page starts at its top left corner.
    if (page != m_view->page()) {
        m_view->setPage(page);
        m_scroll->ensureVisible(0, 0);
    }
    updatePageControls();
}

int ReportPreview::zoomPercent() const
{
    return m_view->zoomPercent();
}

// Moving the list to another step sets the view through the list's signal. The direct call on the
// view covers the rest: a percentage not in the list, such as 110, where findData gives -1 and the
// list keeps its entry, or a step already selected, which sends no signal.
void ReportPreview::setZoomPercent(int percent)
{
    const int index = m_zoom->findData(percent);
    if (index >= 0)
        m_zoom->setCurrentIndex(index);
    m_view->setZoomPercent(percent);
}

// Pages count from 0 inside and from 1 on the label: page 0 of 5 reads "Page 1 of 5", with the two
// backward buttons greyed. A report of one page has all four greyed.
void ReportPreview::updatePageControls()
{
    const int page = currentPage();
    const int last = m_document.pageCount() - 1;
    m_pageLabel->setText(pageText().arg(page + 1).arg(last + 1));
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page < last);
    m_last->setEnabled(page < last);
}

QSize ReportPreview::sizeHint() const
{
    // The whole width of the page at the initial zoom, and most of its height.
    const QSize page = m_view->sizeHint();
    return { page.width() + 40, qMin(page.height(), 620) + 60 };
}

bool ReportPreview::saveAsPdf(const QString &fileName)
{
    PageProgressDialog progress(
        this, tr("Saving the report as a PDF file..."), m_document.pageCount(), m_progressDelay);
    QString reason;
    if (saveReportPdf(m_document, fileName, windowTitle(), &reason, progress.progress()))
        return true;
    // A cancelled save also comes back false, but the user knows about it, so there is no message.
    if (progress.cancelled())
        return false;
    showCritical(
        tr("The report was NOT saved as a PDF file! \n\n%1\n%2").arg(QDir::toNativeSeparators(fileName), reason),
        AppInfo::title);
    return false;
}

bool ReportPreview::print(QPrinter &printer)
{
    // The form is taller than any sheet is wide, whatever the dialog offered.
    printer.setPageOrientation(QPageLayout::Portrait);
    // A second document for the printer's paper; the one in the preview stays as it is. Other
    // paper can mean another number of pages, so the progress counts this document's.
    const ReportDocument onPrinterPaper = m_document.onPaper(printer.pageLayout().pageSize());
    PageProgressDialog progress(this, tr("Printing the report..."), onPrinterPaper.pageCount(), m_progressDelay);
    if (printReport(onPrinterPaper, printer, progress.progress()))
        return true;
    if (progress.cancelled())
        return false;
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                             : QDir::toNativeSeparators(printer.outputFileName());
    showCritical(tr("The report was NOT printed! \n\n%1").arg(where), AppInfo::title);
    return false;
}

void ReportPreview::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (choosePrinter(printer, m_document.pageSize(), windowTitle(), m_document.pageCount(), m_choosePrinter, this))
        print(printer);
}

void ReportPreview::cmdSavePdf_Click()
{
    const QString suggested = suggestedFileFor(FileKind::Pdf, m_document.name() + QStringLiteral(".pdf"));
    const QString fileName = chooseFileName(m_chooseFile, this, suggested, QStringLiteral("pdf"));
    rememberFolderOf(FileKind::Pdf, fileName);
    // A cancelled choice is an empty name and saves nothing.
    if (!fileName.isEmpty())
        saveAsPdf(fileName);
}
