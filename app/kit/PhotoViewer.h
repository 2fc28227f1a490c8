#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>

// One photo large, in a window of its own titled with the photo's file name: the picture scaled to
// fit whatever size the window is given, never stretched out of shape. Escape closes it.
class PhotoViewer final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhotoViewer)

public:
    // `jpeg` is a stored picture; one that cannot be read says so in place of the photo.
    PhotoViewer(const QByteArray &jpeg, const QString &fileName, QWidget *owner = nullptr);

    const QImage &picture() const { return m_picture; }
    QSize sizeHint() const override;

    // Reads the photo's picture from the log and shows it, modeless, in front of `owner`'s window;
    // the viewer goes when it is closed.
    static PhotoViewer *showStored(qint64 photoId, const QString &fileName, QWidget *owner);
    // The same for a picture at hand (a photo not yet stored).
    static PhotoViewer *showPicture(const QByteArray &jpeg, const QString &fileName, QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QImage m_picture;
    QPointer<QWidget> m_owner;
};
