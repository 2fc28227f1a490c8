#pragma once

#include "ReportLayout.h"

#include <QWidget>

// One page of a report on screen, drawn by the same painting path as the printer and PDF; only the
// page shown is laid out.
class ReportPageView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPageView)

public:
    explicit ReportPageView(const ReportDocument &document, QWidget *parent = nullptr);

    void setPage(int page);
    int page() const { return m_page; }
    // 100 shows the page at its printed size.
    void setZoomPercent(int percent);
    int zoomPercent() const { return m_zoomPercent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal scale() const;
    // Lays the page out, and gives its text to assistive technology.
    void setPlaced(int page);

    const ReportDocument &m_document;
    int m_page = 0;
    ReportPage m_placed; // the page shown, laid out when it is chosen
    int m_zoomPercent = 100;
};
