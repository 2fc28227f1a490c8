#pragma once

#include <QMdiArea>

// The main window's work area: the tooltip background colour with the boat picture in its middle,
// and the program's own window arrangements (Qt's shrink empty windows and skip minimised ones).
class MdiWorkArea : public QMdiArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MdiWorkArea)

public:
    explicit MdiWorkArea(QWidget *parent = nullptr);

    void setBackgroundPicture(const QString &baseName);
    QString backgroundPicture() const { return m_picture; }

    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QMdiSubWindow *> openWindows() const;
    QString m_picture;
};
