/*
 * Finds a picture by base name and renders it at the size asked for. loadIcon collects several
 * square sizes through the same lookup. ImageBox keeps only the base name and loads the file again
 * at each resize, so it does not scale a pixmap that was scaled before.
 */
#include "Pictures.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString pictureFile(const QString &baseName)
{
    // The first suffix found wins, so an SVG hides a PNG or JPEG of the same base name.
    for (const char *suffix : { ".svg", ".png", ".jpg" }) {
        const QString candidate = programFile(QLatin1String("images/") + baseName + QLatin1String(suffix));
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace

QPixmap loadPicture(const QString &baseName, const QSize &size)
{
    const QString file = pictureFile(baseName);
    if (file.isEmpty() || size.isEmpty())
        return {};
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid())
            return {};
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }
    const QPixmap image(file);
    if (image.isNull())
        return {};
    // Proportions are not kept: a picture of 200 x 100 asked for at 32 x 32 is squeezed into the
    // square.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon loadIcon(const QString &baseName)
{
    QIcon icon;
    for (const int side : { 16, 24, 32, 48, 64, 256 }) {
        const QPixmap pixmap = loadPicture(baseName, QSize(side, side));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

ImageBox::ImageBox(QWidget *parent)
    : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void ImageBox::setPicture(const QString &baseName)
{
    // A name without a file is stored as empty, so hasPicture tells whether a file was found and
    // render clears the box.
    m_baseName = pictureFile(baseName).isEmpty() ? QString() : baseName;
    render();
}

void ImageBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
}

void ImageBox::render()
{
    if (m_baseName.isEmpty()) {
        clear();
        return;
    }
    setPixmap(loadPicture(m_baseName, contentsRect().size()));
}
