/*
 * Paints a centred picture behind the child windows and arranges those windows on request. The
 * cascade and both tilings take their windows from openWindows(), while arrangeIcons places the
 * minimised ones that list leaves out. Each arrangement measures the viewport when it is called
 * and keeps no layout, so a later resize moves nothing by itself. The picture is kept only as a
 * name: setting it asks for a repaint, and painting loads it at the size then needed.
 */
#include "MdiWorkArea.h"

#include "Pictures.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEvent>

namespace {

const int cascadeStep = 28;
const int iconWidth = 160;

} // namespace

MdiWorkArea::MdiWorkArea(QWidget *parent)
    : QMdiArea(parent)
{
    setBackground(palette().color(QPalette::ToolTipBase));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MdiWorkArea::setBackgroundPicture(const QString &baseName)
{
    m_picture = baseName;
    viewport()->update();
}

void MdiWorkArea::paintEvent(QPaintEvent *event)
{
    // The scroll area delivers its paint events for the viewport, so the painter has to be opened
    // on that widget and not on this one.
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::ToolTipBase));
    if (m_picture.isEmpty())
        return;
    // The picture's own proportions (portrait), two thirds of the area's height.
    const int height = viewport()->height() * 2 / 3;
    // Multiplying before dividing keeps the integer result exact: a viewport 720 high gives a
    // height of 480 and a width of 480 * 330 / 480 = 330.
    const QSize size(height * 330 / 480, height);
    const QPixmap picture = loadPicture(m_picture, size);
    const QPoint topLeft((viewport()->width() - size.width()) / 2, (viewport()->height() - size.height()) / 2);
    painter.drawPixmap(topLeft, picture);
}

QList<QMdiSubWindow *> MdiWorkArea::openWindows() const
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    return windows;
}

void MdiWorkArea::cascade()
{
    const QList<QMdiSubWindow *> windows = openWindows();
    const QSize area = viewport()->size();
    int offset = 0;
    for (QMdiSubWindow *window : windows) {
        // Restored before its size is read, or the wrap test below would work with the maximised
        // size.
        if (window->isMaximized())
            window->showNormal();
        QSize size = window->size();
        // Back to the corner when the window would cross the right or bottom edge. In an area of
        // 800 x 600, windows of 400 x 300 step down to 280; at 308 the bottom would be at 608, so
        // that one starts again at 0.
        if (offset + size.width() > area.width() || offset + size.height() > area.height())
            offset = 0;
        window->move(offset, offset);
        window->raise();
        offset += cascadeStep;
    }
    if (!windows.isEmpty())
        setActiveSubWindow(windows.last());
}

void MdiWorkArea::tileHorizontally()
{
    const QList<QMdiSubWindow *> windows = openWindows();
    if (windows.isEmpty())
        return;
    const QSize area = viewport()->size();
    // The empty list has returned above, so this never divides by zero. The remainder stays free
    // at the bottom: 500 over 3 windows gives 166 each and 2 pixels left.
    const int height = area.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows.at(i)->showNormal();
        windows.at(i)->setGeometry(0, i * height, area.width(), height);
    }
}

void MdiWorkArea::tileVertically()
{
    const QList<QMdiSubWindow *> windows = openWindows();
    if (windows.isEmpty())
        return;
    const QSize area = viewport()->size();
    const int width = area.width() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows.at(i)->showNormal();
        windows.at(i)->setGeometry(i * width, 0, width, area.height());
    }
}

void MdiWorkArea::arrangeIcons()
{
    const QSize area = viewport()->size();
    int x = 0;
    int row = 0;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        // In a width of 500 the icons stand at 0, 160 and 320, and the fourth starts a new row.
        // The test on x lets an area narrower than one icon still take one per row.
        if (x + iconWidth > area.width() && x > 0) {
            x = 0;
            ++row;
        }
        const int height = window->height();
        // Rows grow upwards from the bottom edge: with icons 30 high in an area of 600, row 0 is
        // at 570 and row 1 at 540.
        window->move(x, area.height() - (row + 1) * height);
        x += iconWidth;
    }
}
