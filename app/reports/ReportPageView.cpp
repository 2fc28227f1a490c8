#include "ReportPageView.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

// The page's texts in reading order, a printed line to a line, for a screen reader.
QString readingText(const ReportPage &page)
{
    std::vector<const PlacedText *> texts;
    for (const PlacedText &text : page.texts) {
        if (!text.text.trimmed().isEmpty())
            texts.push_back(&text);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedText *a, const PlacedText *b) {
        return a->box.top() != b->box.top() ? a->box.top() < b->box.top() : a->box.left() < b->box.left();
    });
    QStringList lines;
    int lineTop = -1;
    for (const PlacedText *text : texts) {
        if (lines.isEmpty() || text->box.top() != lineTop) {
            lines << text->text.trimmed();
            lineTop = text->box.top();
        } else {
            lines.last() += QLatin1String("  ") + text->text.trimmed();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ReportPageView::ReportPageView(const ReportDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("pagView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
    setAccessibleName(tr("Report page"));
    // Focus on the page lets a screen reader read its text, and the arrows scroll it.
    setFocusPolicy(Qt::StrongFocus);
    setPlaced(m_page);
}

void ReportPageView::setPage(int page)
{
    setPlaced(page);
    update();
}

void ReportPageView::setPlaced(int page)
{
    m_page = page;
    m_document.placePage(m_page, m_placed);
    setAccessibleDescription(readingText(m_placed));
}

void ReportPageView::setZoomPercent(int percent)
{
    m_zoomPercent = percent;
    setFixedSize(sizeHint());
    update();
}

qreal ReportPageView::scale() const
{
    return m_zoomPercent / 100.0;
}

QSize ReportPageView::sizeHint() const
{
    const qreal twipsToPixels = scale() * logicalDpiX() / 1440.0;
    return (m_document.paper() * twipsToPixels).toSize();
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.save();
    scaleToTwips(painter, logicalDpiX() * scale(), logicalDpiY() * scale());
    paintReportPage(painter, m_placed);
    painter.restore();
    if (hasFocus()) {
        // The page has no frame of its own to show the focus; a rim in the highlight colour does.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
