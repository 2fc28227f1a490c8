/*
 * Shows the log's locations with their positions and lets the user set, clear or map the position
 * of the selected one. The table's selection steers the rest: each change of it runs
 * showSelected(), which fills the position field and enables or disables the controls. Saving and
 * clearing both go through Spots::place on the shared objFishbait's database, then reload the
 * table and announce the change through CatchChanges. The table is also reloaded when
 * wholeLogChanged is signalled, and reload() tries to keep the same location selected.
 */
#include "frmSpots.h"

#include "MapLink.h"
#include "ShellHooks.h"
#include "WindowPlacement.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include "Fishbait.h"
#include "Spots.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Null when objFishbait is empty. Made for one action at a time, since another window that loads
// replaces that global.
std::unique_ptr<Spots> spotsOfLog()
{
    return objFishbait ? std::make_unique<Spots>(objFishbait->conDataBase()) : nullptr;
}

} // namespace

frmSpots::frmSpots(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSpots"));
    setWindowTitle(tr("Spots"));
    objFishbait = std::make_unique<Fishbait>();
    auto *intro = new QLabel(
        tr("A location's position is shared by every catch logged there; a catch's own position wins."), this);
    intro->setWordWrap(true);
    m_spots = new QTableWidget(0, 2, this);
    m_spots->setObjectName(QStringLiteral("lstSpots"));
    m_spots->setAccessibleName(tr("Locations and their positions"));
    m_spots->setHorizontalHeaderLabels({ tr("Location"), tr("Position") });
    m_spots->horizontalHeader()->setStretchLastSection(true);
    m_spots->verticalHeader()->hide();
    m_spots->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_spots->setSelectionMode(QAbstractItemView::SingleSelection);
    m_spots->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *caption = new QLabel(tr("&Position:"), this);
    m_position = new QLineEdit(this);
    m_position->setObjectName(QStringLiteral("txtPosition"));
    m_position->setMaxLength(300);
    m_position->setToolTip(tr("Latitude and longitude, e.g. 41.5012, -81.6944, or a map link"));
    caption->setBuddy(m_position);
    m_cmdSave = new QPushButton(tr("&Save Position"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSavePosition"));
    m_cmdClear = new QPushButton(tr("&Clear Position"), this);
    m_cmdClear->setObjectName(QStringLiteral("cmdClearPosition"));
    m_cmdMap = new QPushButton(tr("Show on &Map"), this);
    m_cmdMap->setObjectName(QStringLiteral("cmdShowOnMap"));
    auto *cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(intro, 0, 0, 1, 4);
    layout->addWidget(m_spots, 1, 0, 1, 4);
    layout->addWidget(caption, 2, 0);
    layout->addWidget(m_position, 2, 1, 1, 3);
    layout->addWidget(m_cmdSave, 3, 1);
    layout->addWidget(m_cmdClear, 3, 2);
    layout->addWidget(m_cmdMap, 3, 3);
    layout->addWidget(cmdClose, 4, 3);
    layout->setColumnStretch(1, 1);

    connect(m_spots, &QTableWidget::itemSelectionChanged, this, &frmSpots::showSelected);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmSpots::saveTypedPosition);
    connect(m_position, &QLineEdit::returnPressed, this, &frmSpots::saveTypedPosition);
    connect(m_cmdClear, &QPushButton::clicked, this, &frmSpots::clearPosition);
    connect(m_cmdMap, &QPushButton::clicked, this, &frmSpots::showOnMap);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(this); });
    connect(&CatchChanges::instance(), &CatchChanges::wholeLogChanged, this, &frmSpots::reload);
    reload();
    resize(520, 420);
    // Must follow reload(), which fits the first column to its text: alsoKeep() gives the stored
    // widths back at once, and a fit after it would undo them.
    WindowPlacement::keep(*this, QStringLiteral("spots"))
        ->alsoKeep(*m_spots->horizontalHeader(), QStringLiteral("columns"));
}

void frmSpots::reload()
{
    // Read before the rows go, as emptying the table takes the selection with it.
    const QString selected = selectedLocation();
    m_spots->setRowCount(0);
    const std::unique_ptr<Spots> spots = spotsOfLog();
    // Without a Spots object, or when locations() gives no value, the loop below runs over an
    // empty list and the table stays empty.
    const std::optional<QList<LocationSpot>> every = spots ? spots->locations() : std::nullopt;
    for (const LocationSpot &spot : every.value_or(QList<LocationSpot>())) {
        const int row = m_spots->rowCount();
        m_spots->insertRow(row);
        m_spots->setItem(row, 0, new QTableWidgetItem(spot.location));
        m_spots->setItem(row, 1, new QTableWidgetItem(spot.position ? positionText(*spot.position) : QString()));
        // Both cells are in place by now, which matters because selecting the row runs
        // showSelected() at once, and that reads column 1. Case is ignored, so "Mill pond" is
        // found again as "Mill Pond".
        if (spot.location.compare(selected, Qt::CaseInsensitive) == 0)
            m_spots->selectRow(row);
    }
    m_spots->resizeColumnToContents(0);
    // When no row gets selected there may be no signal, as on the first load, and the field and
    // buttons would stay enabled with nothing to act on.
    showSelected();
}

QString frmSpots::selectedLocation() const
{
    const QList<QTableWidgetItem *> selected = m_spots->selectedItems();
    // The first selected item may lie in either column, so its row is used to reach the name in
    // column 0.
    return selected.isEmpty() ? QString() : m_spots->item(selected.first()->row(), 0)->text();
}

// Brings the field and the controls in line with the selection. It reads the position from the
// table's own text, so a location without one gives an empty field but still enables the buttons.
void frmSpots::showSelected()
{
    const QList<QTableWidgetItem *> selected = m_spots->selectedItems();
    const bool chosen = !selected.isEmpty();
    m_position->setText(chosen ? m_spots->item(selected.first()->row(), 1)->text() : QString());
    for (QWidget *control : { static_cast<QWidget *>(m_position), static_cast<QWidget *>(m_cmdSave),
             static_cast<QWidget *>(m_cmdClear), static_cast<QWidget *>(m_cmdMap) })
        control->setEnabled(chosen);
}

void frmSpots::saveTypedPosition()
{
    const QString location = selectedLocation();
    if (location.isEmpty())
        return;
    const PositionReading typed = readPosition(m_position->text().trimmed());
    // Two cases are refused here: text with a reported problem, which is shown as it came, and
    // text that gives neither a problem nor a position, which gets the general message. Past this
    // point typed.position holds a value.
    if (!typed.problem.isEmpty() || !typed.position) {
        showExclamation(typed.problem.isEmpty() ? tr("Type a position to save.") : typed.problem, AppInfo::title);
        m_position->setFocus();
        return;
    }
    QString problem;
    const std::unique_ptr<Spots> spots = spotsOfLog();
    if (!spots || !spots->place(location, typed.position, &problem)) {
        showCritical(tr("The position was not saved: %1").arg(problem), AppInfo::title);
        return;
    }
    // Reloading keeps the location selected and replaces the typed text, which may have been a map
    // link, with the position as the table writes it.
    reload();
    CatchChanges::instance().announceSpots();
}

void frmSpots::clearPosition()
{
    const QString location = selectedLocation();
    if (location.isEmpty())
        return;
    QString problem;
    const std::unique_ptr<Spots> spots = spotsOfLog();
    // Passing no position is what takes the stored one away; the location itself stays in the call
    // as the key.
    if (!spots || !spots->place(location, std::nullopt, &problem)) {
        showCritical(tr("The position was not cleared: %1").arg(problem), AppInfo::title);
        return;
    }
    reload();
    CatchChanges::instance().announceSpots();
}

void frmSpots::showOnMap()
{
    // Reads the field and not the stored position, so a position typed but not yet saved can be
    // looked at on the map first. Nothing is written here.
    const PositionReading typed = readPosition(m_position->text().trimmed());
    if (!typed.problem.isEmpty() || !typed.position) {
        showExclamation(
            typed.problem.isEmpty() ? tr("This location has no position yet.") : typed.problem, AppInfo::title);
        return;
    }
    showPositionOnMap(*typed.position);
}
