#pragma once

#include "PanelAddition.h"

#include "CatchPhotos.h"
#include "GeoPosition.h"

#include <QDateTime>
#include <QGroupBox>
#include <QMap>

class QImage;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;

// The photos of the catch a panel holds, as a column of thumbnails: added from files (the file
// window, a drop, a paste) or a pasted picture, removed, moved, seen large. Photos added here wait
// until the catch is stored; they are stored with it, in its transaction.
class PhotoStrip : public QGroupBox, public PanelAddition
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhotoStrip)

public:
    // `word` names the controls after their panel ("Add" or "Edit"); `panel` is the panel's caption
    // that sets the strip's controls apart from their twins for assistive technology.
    PhotoStrip(const QString &word, const QString &panel, QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void clear() override;
    void showCatch(const QString &catchId) override;
    bool validate(const CatchArguments &) override { return true; }
    CatchAddition write(const CatchArguments &catchArgs) const override;

    // Pictures read and put at the end of the row; the ones that cannot be read are named with
    // their reasons in one message.
    void addFiles(const QStringList &paths);
    void addImage(const QImage &image);
    // What a drop or a paste brings: files, else a picture; false when it brings neither.
    bool addFrom(const QMimeData &data);
    // Photos dropped on `widget` (the panel beside the row, say) join the row too.
    void takeDropsOn(QWidget *widget);
    void removeSelected();
    // The selected photo one place up (-1) or down (1).
    void moveSelected(int step);
    void viewSelected();

    int photoCount() const;
    QListWidget *list() const { return m_list; }

signals:
    // Photos came into an empty row: the earliest moment one of them was taken, if any was dated.
    void firstPhotosTaken(const QDateTime &taken);
    // Photos came in, the first of them with a position where it was taken.
    void photoPlaceFound(const GeoPosition &position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &accessibleName);
    void append(const QList<NewPhoto> &photos);
    QListWidgetItem *appendItem(const QByteArray &thumbnail, const QString &fileName, const QString &toolTip);
    void updateButtons();

    QListWidget *m_list = nullptr;
    QPushButton *m_cmdAdd = nullptr;
    QPushButton *m_cmdRemove = nullptr;
    QPushButton *m_cmdView = nullptr;
    // Photos added here and not yet stored, by the key their item carries.
    QMap<int, NewPhoto> m_waiting;
    int m_nextKey = 1;
    // Stored photos taken out of the row, removed when the catch is stored.
    QList<qint64> m_removed;
    // False when the catch's stored photos could not be read: an update then leaves them as stored.
    bool m_readable = true;
};
