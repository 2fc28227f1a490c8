/*
 * Decodes a JPEG once, in the constructor, and paints it scaled to the window at each repaint.
 * showStored reads the bytes by photo id and passes them to showPicture, which makes the modeless
 * window, sizes it and brings it to the front. A null image marks bytes that could not be decoded;
 * the description, the size hint and the painting each test for it.
 */
#include "PhotoViewer.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QString unreadableText()
{
    return QCoreApplication::translate("PhotoViewer", "This picture cannot be shown: it is damaged.");
}

} // namespace

PhotoViewer::PhotoViewer(const QByteArray &jpeg, const QString &fileName, QWidget *owner)
    : QDialog(owner)
    , m_picture(QImage::fromData(jpeg, "JPEG"))
    , m_owner(owner)
{
    setObjectName(QStringLiteral("PhotoViewer"));
    setWindowTitle(fileName);
    setAccessibleName(fileName);
    setAccessibleDescription(m_picture.isNull() ? unreadableText() : tr("Photo"));
    setMinimumSize(160, 120);
}

QSize PhotoViewer::sizeHint() const
{
    // As large as the photo, within most of the screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableSize() * 0.85 : QSize(1024, 768);
    if (m_picture.isNull())
        return { 400, 200 };
    const QSize size = m_picture.size();
    // A photo that fits keeps its own size and is not enlarged. With room for 1600 x 1000, a photo
    // of 4000 x 3000 comes out at 1333 x 1000.
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

void PhotoViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, unreadableText());
        return;
    }
    // Unlike the size hint, this also enlarges. Where the window's proportions differ from the
    // photo's, the black fill shows as bars.
    QRect fitted(QPoint(), m_picture.size().scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitted, m_picture);
}

void PhotoViewer::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Without a window manager nothing else gives the activation back.
    if (m_owner != nullptr)
        m_owner->window()->activateWindow();
}

PhotoViewer *PhotoViewer::showStored(qint64 photoId, const QString &fileName, QWidget *owner)
{
    Fishbait fishbait;
    return showPicture(CatchPhotos(fishbait.conDataBase()).picture(photoId), fileName, owner);
}

PhotoViewer *PhotoViewer::showPicture(const QByteArray &jpeg, const QString &fileName, QWidget *owner)
{
    auto *viewer = new PhotoViewer(jpeg, fileName, owner);
    // Closing deletes the viewer, so a caller that keeps the returned pointer must guard it.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // The photo's own size within most of the screen, not a dialog's usual two thirds of it.
    viewer->resize(viewer->sizeHint());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}
