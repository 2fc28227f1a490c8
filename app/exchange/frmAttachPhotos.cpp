/*
 * Plans a folder's photos onto catches, lists the outcome and stores the photos on request.
 * chooseFolder hands the folder to showPlanFor, which fills m_places; showPlan draws the table,
 * the summary and the button's state from that list alone. attach passes the same list to
 * storePlacedPhotos, which updates it in place, and then draws it again, so the rows show what
 * became of each photo. Counts taken before and after that call tell whether everything planned
 * was attached.
 */
#include "frmAttachPhotos.h"

#include "ModalDialogs.h"
#include "Pointer.h"
#include "ShellHooks.h"
#include "StartFolder.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include "PhotoReading.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

qsizetype countOf(const QList<PhotoPlace> &places, Placement placement)
{
    return std::count_if(
        places.cbegin(), places.cend(), [&](const PhotoPlace &place) { return place.placement == placement; });
}

// Why a photo goes where it goes, or nowhere, as the engine's placementNote says it for the command
// line, here in the user's language.
QString noteOf(const PhotoPlace &place)
{
    // A placed photo needs no reason and gets an empty note; the catch column already says where
    // it goes.
    switch (place.placement) {
    case Placement::Placed:
        break;
    case Placement::AlreadyAttached:
        return frmAttachPhotos::tr("already attached to %1").arg(place.catchId);
    case Placement::NotAPicture:
        return shownPhotoProblem(place.problem);
    case Placement::NoDateTaken:
        return frmAttachPhotos::tr("no date taken");
    case Placement::NoCatchThatDay:
        // The facts are read without a test, so this placement may only be given to a photo whose
        // date was found.
        return frmAttachPhotos::tr("no catch on %1").arg(place.photo.facts->taken.date().toString(Qt::ISODate));
    case Placement::NotStored:
        return frmAttachPhotos::tr("not stored: %1").arg(shownPhotoProblem(place.problem));
    }
    return {};
}

} // namespace

frmAttachPhotos::frmAttachPhotos(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAttachPhotos"));
    setWindowTitle(tr("Attach Photos from Folder"));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    m_folder->setReadOnly(true);
    m_folder->setAccessibleName(tr("Folder"));
    auto *cmdBrowse = new QPushButton(tr("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_plan = new QTableWidget(0, 4, this);
    m_plan->setObjectName(QStringLiteral("tblPlan"));
    m_plan->setAccessibleName(tr("Where each photo goes"));
    m_plan->setHorizontalHeaderLabels({ tr("Photo"), tr("Catch"), tr("Taken"), tr("Note") });
    m_plan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_plan->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_plan->verticalHeader()->hide();
    m_plan->horizontalHeader()->setStretchLastSection(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    auto *buttons = new QDialogButtonBox(this);
    m_cmdAttach = buttons->addButton(tr("&Attach"), QDialogButtonBox::AcceptRole);
    m_cmdAttach->setObjectName(QStringLiteral("cmdAttach"));
    m_cmdAttach->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Folder:"), this), 0, 0);
    layout->addWidget(m_folder, 0, 1);
    layout->addWidget(cmdBrowse, 0, 2);
    layout->addWidget(m_plan, 1, 0, 1, 3);
    layout->addWidget(m_summary, 2, 0, 1, 3);
    layout->addWidget(buttons, 3, 0, 1, 3);
    resize(720, 480);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmAttachPhotos::chooseFolder);
    // The button box's accepted signal is left unconnected, so the window stays open after
    // attaching and the marked list can be read. Only Cancel is tied to closing it.
    connect(m_cmdAttach, &QPushButton::clicked, this, &frmAttachPhotos::attach);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmAttachPhotos::chooseFolder()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, tr("Folder of Photos"), startFolderFor(FileKind::Photo));
    if (folder.isEmpty())
        return;
    // rememberFolderOf is given a file's name elsewhere, so the folder is passed as if it were a
    // file inside it. For C:/Photos the name is C:/Photos/. and its folder part is C:/Photos
    // rather than C:/.
    rememberFolderOf(FileKind::Photo, folder + QLatin1String("/."));
    showPlanFor(folder);
}

void frmAttachPhotos::showPlanFor(const QString &folder)
{
    m_folder->setText(folder);
    BusyPointer busy;
    Fishbait fishbait;
    QString problem;
    std::optional<QList<PhotoPlace>> places = planFolder(folder, fishbait, &problem);
    // The waiting pointer has to end before the message box below, which waits for the user.
    busy.end();
    // A folder that could not be read leaves an empty list, so the plan of the folder before it
    // cannot be attached by mistake.
    m_places = places.value_or(QList<PhotoPlace>());
    showPlan();
    if (!places)
        showExclamation(tr("The folder could not be read: %1").arg(problem), AppInfo::title);
}

void frmAttachPhotos::showPlan()
{
    m_plan->setRowCount(int(m_places.size()));
    for (int row = 0; row < m_places.size(); ++row) {
        const PhotoPlace &place = m_places.at(row);
        // The facts may be missing, or present without a valid date; both leave the Taken cell
        // empty.
        const bool dated = place.photo.facts && place.photo.facts->taken.isValid();
        const QStringList cells
            = { place.photo.fileName, place.placement == Placement::Placed ? place.catchId : QString(),
                  dated ? UserFormats::dateTimeText(place.photo.facts->taken) : QString(), noteOf(place) };
        for (int column = 0; column < cells.size(); ++column)
            m_plan->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_plan->resizeColumnsToContents();
    const qsizetype placed = countOf(m_places, Placement::Placed);
    // The third figure is what remains: of 10 photos with 6 placed and 1 attached already, 3 are
    // not placed.
    m_summary->setText(tr("%1 photos to attach, %2 attached already, %3 not placed")
                           .arg(placed)
                           .arg(countOf(m_places, Placement::AlreadyAttached))
                           .arg(m_places.size() - placed - countOf(m_places, Placement::AlreadyAttached)));
    m_cmdAttach->setEnabled(placed > 0);
}

void frmAttachPhotos::attach()
{
    // Counted before storing, because storePlacedPhotos changes the placements in m_places.
    const qsizetype planned = countOf(m_places, Placement::Placed);
    QProgressDialog progress(tr("Attaching photos..."), tr("Cancel"), 0, int(planned), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int read = 0;
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    QString problem;
    // The callback moves the bar on by one at each call and returns false once the user has
    // cancelled.
    const bool stored = storePlacedPhotos(photos, &m_places, &problem, [&] {
        progress.setValue(++read);
        return !progress.wasCanceled();
    });
    // Takes the progress window away before a message box can open over it.
    progress.reset();
    const qsizetype attached = countOf(m_places, Placement::Placed);
    if (attached > 0)
        CatchChanges::instance().announceWholeLog();
    showPlan();
    // showPlan has just enabled the button again if photos still count as placed. It must go off
    // after that call, or a second click would store the same photos once more.
    m_cmdAttach->setEnabled(false);
    // With 12 planned and 10 still placed afterwards, the message reads 10 of 12, even when no
    // problem was reported.
    if (stored && attached == planned)
        showInformation(tr("%1 photos attached.").arg(attached), AppInfo::title);
    else
        showExclamation(problem.isEmpty()
                ? tr("%1 of %2 photos attached. The others are marked in the list.").arg(attached).arg(planned)
                : tr("%1 of %2 photos attached. The others are marked in the list.\r\n\r\n%3")
                      .arg(attached)
                      .arg(planned)
                      .arg(shownPhotoProblem(problem)),
            AppInfo::title);
}

void attachPhotosFromFolder(QWidget &owner)
{
    frmAttachPhotos window(&owner);
    execGivingActivationBack(window);
}
