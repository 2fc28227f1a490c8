/*
 * Shows a catch's photos as a list of thumbnails and collects what the user changes until the
 * catch is stored. A row is either a stored photo, known by its database id, or a new one, whose
 * data waits in m_waiting under a key. The file dialog, drops and pastes all end in append, which
 * adds the rows and announces the time and place found. Removed stored photos are remembered by
 * id, and write turns the rows and these ids into one change to be made with the catch. Loading a
 * catch starts by clearing all of this.
 */
#include "PhotoStrip.h"

#include "PhotoReading.h"

#include "PhotoViewer.h"
#include "Pointer.h"
#include "StartFolder.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include "Fishbait.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

namespace {

// A row carries either a stored id or a waiting key. An id that was never set reads as 0, which is
// how the methods below recognise a new photo.
constexpr int storedIdRole = Qt::UserRole;
constexpr int waitingKeyRole = Qt::UserRole + 1;
constexpr int fileNameRole = Qt::UserRole + 2;

// More files than this are read with progress and a way to stop.
constexpr int filesReadQuietly = 3;

QString photoToolTip(const PhotoFacts &facts)
{
    return facts.taken.isValid() ? facts.fileName + QLatin1Char('\n') + UserFormats::dateTimeText(facts.taken)
                                 : facts.fileName;
}

QStringList localFiles(const QMimeData &data)
{
    QStringList paths;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// Decides whether a drag is accepted before anything is read, so it must look for the same two
// things as addFrom: local files or an image.
bool bringsPhotos(const QMimeData &data)
{
    return !localFiles(data).isEmpty() || data.hasImage();
}

} // namespace

PhotoStrip::PhotoStrip(const QString &word, const QString &panel, QWidget *parent)
    : QGroupBox(tr("Photos: %1").arg(panel), parent)
{
    setObjectName(QStringLiteral("fraPhotos") + word);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPhotos") + word);
    m_list->setAccessibleName(tr("Photos, %1").arg(panel));
    m_list->setToolTip(tr("Drop or paste photos here; drag one to move it"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(false);
    m_list->setIconSize(QSize(thumbnailLongSide, thumbnailLongSide) / 2);
    // Counts in the scroll bar's width, so a thumbnail still fits beside it when the list scrolls.
    m_list->setMinimumWidth(m_list->iconSize().width() + 2 * m_list->frameWidth() + 12
        + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_list->setSpacing(2);
    // The row takes the height the panels leave it, never more: the window must fit a small screen.
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_list->setMinimumHeight(m_list->iconSize().height() + 2 * m_list->frameWidth() + 8);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->installEventFilter(this);
    // Key presses reach the list itself, but an item view gets its drag and drop events through
    // its viewport, so both need the filter.
    m_list->viewport()->installEventFilter(this);
    takeDropsOn(this);

    m_cmdAdd = makeButton(QStringLiteral("cmdAddPhotos") + word, tr("Add Photos..."), tr("Add Photos, %1").arg(panel));
    m_cmdRemove = makeButton(QStringLiteral("cmdRemovePhoto") + word, tr("Remove"), tr("Remove Photo, %1").arg(panel));
    m_cmdView = makeButton(QStringLiteral("cmdViewPhoto") + word, tr("View"), tr("View Photo, %1").arg(panel));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 1, 2);
    layout->addWidget(m_cmdAdd, 1, 0, 1, 2);
    layout->addWidget(m_cmdRemove, 2, 0);
    layout->addWidget(m_cmdView, 2, 1);
    layout->setRowStretch(0, 1);

    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Add Photos"), startFolderFor(FileKind::Photo),
            tr("Pictures (*.jpg *.jpeg *.png *.heic *.heif);;All files (*)"));
        // A cancelled dialog gives an empty list, which has no first path to remember.
        if (paths.isEmpty())
            return;
        rememberFolderOf(FileKind::Photo, paths.first());
        addFiles(paths);
    });
    connect(m_cmdRemove, &QPushButton::clicked, this, &PhotoStrip::removeSelected);
    connect(m_cmdView, &QPushButton::clicked, this, &PhotoStrip::viewSelected);
    connect(m_list, &QListWidget::itemActivated, this, &PhotoStrip::viewSelected);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &PhotoStrip::updateButtons);
    updateButtons();
}

QPushButton *PhotoStrip::makeButton(const QString &name, const QString &caption, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    // In a dialog, an auto-default button could be pressed by Enter typed in another field.
    button->setAutoDefault(false);
    return button;
}

// Also lifts the locked state that showCatch leaves behind when the photos could not be read. The
// key counter is not reset, and needs no reset, as keys only have to differ from each other.
void PhotoStrip::clear()
{
    m_list->clear();
    m_waiting.clear();
    m_removed.clear();
    m_readable = true;
    setEnabled(true);
    updateButtons();
}

void PhotoStrip::showCatch(const QString &catchId)
{
    // Comes first so that the previous catch's removed ids and waiting photos cannot be written
    // with this one.
    clear();
    // Having no database object is treated like a failed read, not like a catch without photos.
    const std::optional<QList<PhotoThumbnail>> stored
        = objFishbait ? CatchPhotos(objFishbait->conDataBase()).thumbnailsOfCatch(catchId) : std::nullopt;
    if (!stored) {
        // Shown as none, an update would not know what it keeps: the photos stay as stored.
        m_readable = false;
        setEnabled(false);
        return;
    }
    for (const PhotoThumbnail &photo : *stored)
        appendItem(photo.jpeg, photo.fileName, photo.fileName)->setData(storedIdRole, photo.photoId);
    updateButtons();
}

CatchAddition PhotoStrip::write(const CatchArguments & /*catchArgs*/) const
{
    // After a failed read the list is empty, and writing it would count as a catch without photos;
    // this write changes nothing and returns true.
    if (!m_readable)
        return [](DatabaseConnection &, qint64) { return true; };
    // The rows' order becomes the photos' order. A stored photo 7 followed by a new one gives { 7,
    // {} } and then { 0, the waiting photo }.
    QList<PhotoSlot> places;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        const qint64 storedId = item->data(storedIdRole).toLongLong();
        places.append(storedId != 0 ? PhotoSlot { storedId, {} }
                                    : PhotoSlot { 0, m_waiting.value(item->data(waitingKeyRole).toInt()) });
    }
    return CatchPhotos::photosChanged(places, m_removed);
}

// Cancelling ends the reading but keeps the photos read so far. Files that fail are gathered and
// named in one message at the end, so one bad file does not hold up the others.
void PhotoStrip::addFiles(const QStringList &paths)
{
    QList<NewPhoto> read;
    QStringList refused;
    QProgressDialog progress(tr("Reading photos..."), tr("Cancel"), 0, int(paths.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    // From four files on, the progress window may appear at once; up to three, it stays away
    // unless the reading is expected to take over a minute.
    progress.setMinimumDuration(paths.size() > filesReadQuietly ? 0 : 60'000);
    BusyPointer busy;
    for (qsizetype at = 0; at < paths.size() && !progress.wasCanceled(); ++at) {
        // For a modal progress dialog, setting the value also processes events, which is what lets
        // a click on Cancel be noticed between files.
        progress.setValue(int(at));
        QString problem;
        if (std::optional<NewPhoto> photo = readPhotoFile(paths.at(at), &problem))
            read.append(*photo);
        else
            refused.append(QFileInfo(paths.at(at)).fileName() + QLatin1String(": ") + problem);
    }
    progress.setValue(int(paths.size()));
    // The busy pointer ends here so that it does not last into the message box below.
    busy.end();
    append(read);
    if (!refused.isEmpty())
        showExclamation(
            tr("These files were not added:") + QLatin1String("\r\n\r\n") + refused.join(QLatin1String("\r\n")),
            AppInfo::title);
}

void PhotoStrip::addImage(const QImage &image)
{
    QString problem;
    if (std::optional<NewPhoto> photo = photoFromImage(image, tr("Pasted picture.jpg"), &problem))
        append({ *photo });
    else
        showExclamation(tr("The picture was not added: %1").arg(problem), AppInfo::title);
}

// Files win over an image when the data offers both. True means there was something to add, even
// if it was then refused with a message.
bool PhotoStrip::addFrom(const QMimeData &data)
{
    if (const QStringList paths = localFiles(data); !paths.isEmpty())
        addFiles(paths);
    else if (data.hasImage())
        addImage(qvariant_cast<QImage>(data.imageData()));
    else
        return false;
    return true;
}

void PhotoStrip::takeDropsOn(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

void PhotoStrip::append(const QList<NewPhoto> &photos)
{
    if (photos.isEmpty())
        return;
    // Taken before the loop adds rows, because only photos put into an empty strip may suggest the
    // catch's time.
    const bool wasEmpty = m_list->count() == 0;
    QDateTime earliest;
    std::optional<GeoPosition> place;
    for (const NewPhoto &photo : photos) {
        // The first photo with both coordinates gives the place; one with only a latitude or only
        // a longitude is passed over.
        if (!place && photo.facts.latitude && photo.facts.longitude)
            place = GeoPosition { *photo.facts.latitude, *photo.facts.longitude };
        const int key = m_nextKey++;
        m_waiting.insert(key, photo);
        appendItem(photo.thumbnail, photo.facts.fileName, photoToolTip(photo.facts))->setData(waitingKeyRole, key);
        // Photos taken at 14:10 and 9:30 on one day and one without a time give 9:30.
        if (photo.facts.taken.isValid() && (!earliest.isValid() || photo.facts.taken < earliest))
            earliest = photo.facts.taken;
    }
    m_list->setCurrentRow(m_list->count() - 1);
    updateButtons();
    if (wasEmpty && earliest.isValid())
        emit firstPhotosTaken(earliest);
    // Unlike the time, a place is announced for every batch that has one, also when the strip
    // already held photos.
    if (place)
        emit photoPlaceFound(*place);
}

QListWidgetItem *PhotoStrip::appendItem(const QByteArray &thumbnail, const QString &fileName, const QString &toolTip)
{
    // Constructing the item with the list appends it as the last row and makes the list its owner.
    auto *item = new QListWidgetItem(m_list);
    item->setData(fileNameRole, fileName);
    item->setIcon(QPixmap::fromImage(QImage::fromData(thumbnail, "JPEG")));
    item->setToolTip(toolTip);
    // Without the drop flag, a dragged photo can land only between rows, not on another photo and
    // replace it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    return item;
}

void PhotoStrip::removeSelected()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    std::unique_ptr<QListWidgetItem> item(m_list->takeItem(row));
    // A stored photo stays in the database until the catch is written, so its id is noted; a new
    // one is simply forgotten.
    if (const qint64 storedId = item->data(storedIdRole).toLongLong(); storedId != 0)
        m_removed.append(storedId);
    else
        m_waiting.remove(item->data(waitingKeyRole).toInt());
    updateButtons();
}

void PhotoStrip::moveSelected(int step)
{
    const int row = m_list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    // The row is taken out before it is put back, and `to` counts in the shortened list: moving B
    // down in A, B, C leaves A, C and inserts at 2, giving A, C, B.
    m_list->insertItem(to, m_list->takeItem(row));
    m_list->setCurrentRow(to);
}

void PhotoStrip::viewSelected()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (item == nullptr)
        return;
    const QString fileName = item->data(fileNameRole).toString();
    // For a stored photo the strip holds only the thumbnail, so the viewer gets its id; a waiting
    // photo's picture is still in memory.
    if (const qint64 storedId = item->data(storedIdRole).toLongLong(); storedId != 0)
        PhotoViewer::showStored(storedId, fileName, this);
    else
        PhotoViewer::showPicture(m_waiting.value(item->data(waitingKeyRole).toInt()).picture, fileName, this);
}

int PhotoStrip::photoCount() const
{
    return m_list->count();
}

void PhotoStrip::updateButtons()
{
    const bool chosen = m_list->currentItem() != nullptr;
    m_cmdRemove->setEnabled(chosen);
    m_cmdView->setEnabled(chosen);
}

// Serves the list, its viewport, the strip and whatever else was given to takeDropsOn. Returning
// true keeps the event from the watched widget; the rest goes on to the base class.
bool PhotoStrip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves both
        // cases.
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->source() == m_list)
            break; // a photo moved within the row
        if (bringsPhotos(*drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // A drop that began in the list is left to the list's own internal move; adding it here
        // would treat the moved row as a new photo.
        if (drop->source() != m_list && addFrom(*drop->mimeData())) {
            drop->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        if (watched != m_list)
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            if (const QMimeData *data = QApplication::clipboard()->mimeData(); data != nullptr)
                addFrom(*data);
            // Paste is consumed even when the clipboard holds no photo.
            return true;
        }
        if (key->matches(QKeySequence::Delete)) {
            removeSelected();
            return true;
        }
        // Ctrl must be the only modifier; plain arrow keys still move the selection as usual.
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}
