#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

// Pictures ship in images/ under the program folder, by base name ("earth", "boat", "anatomy").
// A missing picture gives a null pixmap or icon: the caller keeps its empty box or default icon.
QPixmap loadPicture(const QString &baseName, const QSize &size);
QIcon loadIcon(const QString &baseName);

// An image box that stretches its picture to its own size, redrawn sharp at every size.
class ImageBox : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageBox)

public:
    explicit ImageBox(QWidget *parent = nullptr);
    void setPicture(const QString &baseName);
    QString pictureName() const { return m_baseName; }
    bool hasPicture() const { return !m_baseName.isEmpty(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QString m_baseName;
};
