#include "ReportPageView.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QPainter>

ReportPageView::ReportPageView(const ReportDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("pagView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
    m_document.placePage(m_page, m_placed);
}

void ReportPageView::setPage(int page)
{
    m_page = page;
    m_document.placePage(m_page, m_placed);
    update();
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
    scaleToTwips(painter, logicalDpiX() * scale(), logicalDpiY() * scale());
    paintReportPage(painter, m_placed);
}
