/*
 * Builds the catch window and runs adding, changing and deleting catches in the log. Choosing a
 * row in the list loads that catch into the update panel and its additions, and keeps its ID in
 * the hidden label m_lblID, which Update and Delete act on. Saving and updating follow one path:
 * trim and validate, collect the panel's arguments, hand them with the additions' writes to
 * objFishbait, then clear the panel and announce the changed ID so the lists follow. Keys and
 * focus changes of both panels' fields arrive through eventFilter and are passed to the panel that
 * owns the field.
 */
#include "frmCatch.h"

#include "CatchId.h"

#include "CatchListColumns.h"
#include "CatchListModel.h"
#include "CatchPanel.h"
#include "CatchDetailsBox.h"
#include "PanelAdditions.h"
#include "PhotoStrip.h"

#include "FixedBorder.h"
#include "Pictures.h"
#include "Pointer.h"
#include "ShellHooks.h"
#include "Twips.h"
#include "UnitChoice.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include "Fishbait.h"
#include "MetricMeasures.h"
#include "OwnSpecies.h"
#include "Recordset.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const char *const errorTitle = QT_TRANSLATE_NOOP("frmCatch", " ERROR");

// Gives a control that belongs to a numbered group its object name: indexed("imgBox", 1) yields
// "imgBox(1)".
QString indexed(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace

// The order of construction matters. The font comes first because the buttons and the list's row
// height are derived from it, both panels come before the list and the buttons that use them, and
// Form_Load runs last because it fills everything made here.
frmCatch::frmCatch(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCatch"));
    setFont(layoutFont(QStringLiteral("Verdana"), 8.25));

    m_add = new CatchPanel(CatchPanelKind::Add, tr("[ Add New Catch ]"), this);
    m_add->setObjectName(QStringLiteral("fraAddCatch"));
    m_edit = new CatchPanel(CatchPanelKind::Update, tr("[ Update Catch ]"), this);
    m_edit->setObjectName(QStringLiteral("fraEditcatch"));

    // The list is created as a child of m_edit, so the update panel has to exist by now.
    m_lvCatch = makeCatchList();
    m_edit->setTopWidget(m_lvCatch);
    // Never shown: it holds the ID of the catch loaded in the update panel. Empty text means that
    // none is loaded, and Update and Delete refuse to run then.
    m_lblID = new QLabel(m_edit);
    m_lblID->setObjectName(QStringLiteral("lblID"));
    m_lblID->hide();

    const QColor pale(255, 255, 192);
    const QColor green(0, 255, 0);
    QPushButton *cmdClearAdd = makeButton(QStringLiteral("cmdClearAdd"), tr("Clear"), pale);
    cmdClearAdd->setAccessibleName(tr("Clear, Add New Catch"));
    QPushButton *cmdSaveAdd = makeButton(QStringLiteral("cmdSaveAdd"), tr("&Save"), green);
    // makeButton parents each button to the form; adding it to this layout moves it into the
    // panel's button area.
    auto *addButtons = new QVBoxLayout(m_add->buttonArea());
    addButtons->setContentsMargins(0, 0, 0, 0);
    addButtons->setSpacing(3);
    addButtons->addWidget(cmdClearAdd);
    addButtons->addWidget(cmdSaveAdd);

    QPushButton *cmdClearEdit = makeButton(QStringLiteral("cmdClearEdit"), tr("Clear"), pale);
    cmdClearEdit->setAccessibleName(tr("Clear, Update Catch"));
    QPushButton *cmdDeleteEdit = makeButton(QStringLiteral("cmdDeleteEdit"), tr("&Delete"), QColor(255, 0, 0));
    QPushButton *cmdUpdate = makeButton(QStringLiteral("cmdUpdate"), tr("&Update"), green);
    auto *editButtons = new QGridLayout(m_edit->buttonArea());
    editButtons->setContentsMargins(0, 0, 0, 0);
    editButtons->setSpacing(3);
    editButtons->addWidget(cmdClearEdit, 0, 0);
    editButtons->addWidget(cmdDeleteEdit, 0, 1);
    editButtons->addWidget(cmdUpdate, 1, 0, 1, 2);

    QPushButton *cmdExit = makeButton(QStringLiteral("cmdExit"), tr("Close This Form"), QColor(255, 224, 192));
    cmdExit->setFont(layoutFont(QStringLiteral("Verdana"), 9.75, true));
    // Made without a parent, because the grid takes it over when it is added below.
    auto *underAdd = new QHBoxLayout;
    underAdd->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_imgBox.at(std::size_t(i)) = new ImageBox(this);
        m_imgBox.at(std::size_t(i))->setObjectName(indexed("imgBox", i));
    }
    underAdd->addWidget(m_imgBox[0], 0, Qt::AlignBottom);
    underAdd->addStretch(1);
    underAdd->addWidget(cmdExit, 0, Qt::AlignVCenter);
    underAdd->addStretch(1);
    underAdd->addWidget(m_imgBox[1], 0, Qt::AlignBottom);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(m_add, 0, 0);
    grid->addLayout(underAdd, 1, 0);
    grid->addWidget(m_edit, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 1 takes the spare height, so the add panel keeps to the top while the update panel spans
    // both rows beside it.
    grid->setRowStretch(1, 1);

    // The additions go in a column of their own right of everything else, so no control moves and
    // the window still fits a small screen: the add panel's on top, the update panel's below.
    m_addAdditions = new PanelAdditions(this);
    m_addAdditions->setObjectName(QStringLiteral("fraAddAdditions"));
    // Each details box and photo strip is also registered with its PanelAdditions. The save,
    // update and clear handlers reach them only through that container, so one that is merely
    // constructed would be neither validated nor stored with the catch.
    m_addDetails = new CatchDetailsBox(m_add, QStringLiteral("Add"), tr("Add New Catch"), m_addAdditions);
    m_addAdditions->add(m_addDetails);
    m_addPhotos = new PhotoStrip(QStringLiteral("Add"), tr("Add New Catch"), m_addAdditions);
    m_addAdditions->add(m_addPhotos);
    m_editAdditions = new PanelAdditions(this);
    m_editAdditions->setObjectName(QStringLiteral("fraEditAdditions"));
    m_editDetails = new CatchDetailsBox(m_edit, QStringLiteral("Edit"), tr("Update Catch"), m_editAdditions);
    m_editAdditions->add(m_editDetails);
    m_editPhotos = new PhotoStrip(QStringLiteral("Edit"), tr("Update Catch"), m_editAdditions);
    m_editAdditions->add(m_editPhotos);
    // Each strip reports a photo's position to the details box of its own side, so a photo added
    // to an update cannot offer its place to the new catch.
    connect(m_addPhotos, &PhotoStrip::photoPlaceFound, m_addDetails, &CatchDetailsBox::offerPosition);
    connect(m_editPhotos, &PhotoStrip::photoPlaceFound, m_editDetails, &CatchDetailsBox::offerPosition);
    auto *additions = new QVBoxLayout;
    additions->addWidget(m_addAdditions, 1);
    additions->addWidget(m_editAdditions, 1);
    grid->addLayout(additions, 0, 2, 2, 1);
    // Connected for the add strip alone: a catch in the update panel already has its stored
    // moment, which photos added to it should not question.
    connect(m_addPhotos, &PhotoStrip::firstPhotosTaken, this, &frmCatch::offerPhotoMoment);
    m_addPhotos->takeDropsOn(m_add);

    // Tab goes through the add panel, its buttons and "Close This Form", then the list and the
    // update panel.
    setTabOrder(m_add->rtBox(), cmdClearAdd);
    setTabOrder(cmdClearAdd, cmdSaveAdd);
    setTabOrder(cmdSaveAdd, cmdExit);
    setTabOrder(cmdExit, m_lvCatch);
    setTabOrder(m_lvCatch, m_edit->optWater()[0]);
    setTabOrder(m_edit->rtBox(), cmdClearEdit);
    setTabOrder(cmdClearEdit, cmdDeleteEdit);
    setTabOrder(cmdDeleteEdit, cmdUpdate);
    // The inner call runs first: the add panel's additions follow cmdUpdate, and what that call
    // returns is the point from which the update panel's additions go on.
    m_editAdditions->chainTabOrder(m_addAdditions->chainTabOrder(cmdUpdate));

    connect(cmdClearAdd, &QPushButton::clicked, this, &frmCatch::cmdClearAdd_Click);
    connect(cmdSaveAdd, &QPushButton::clicked, this, &frmCatch::cmdSaveAdd_Click);
    connect(cmdClearEdit, &QPushButton::clicked, this, &frmCatch::cmdClearEdit_Click);
    connect(cmdDeleteEdit, &QPushButton::clicked, this, &frmCatch::cmdDeleteEdit_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmCatch::cmdUpdate_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCatch::cmdExit_Click);
    connect(m_lvCatch, &QTableView::clicked, this, &frmCatch::lvCatch_Click);
    connect(m_lvCatch->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmCatch::lvCatch_ColumnClick);
    // Another log altogether (a restore, an import): the update panel may hold a catch it lacks.
    connect(&CatchChanges::instance(), &CatchChanges::ownSpeciesChanged, this, &frmCatch::offerOwnSpecies);
    // The update panel and m_lblID are emptied before the list is filled again, so Update and
    // Delete cannot use an ID from the former log. The add panel's entry is kept, since it belongs
    // to no stored catch yet.
    connect(&CatchChanges::instance(), &CatchChanges::wholeLogChanged, this, [this] {
        offerOwnSpecies();
        m_edit->clear();
        m_editAdditions->clear();
        m_lblID->clear();
        refillCatchList();
    });
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, [this] {
        m_add->useUnits(chosenUnits());
        m_edit->useUnits(chosenUnits());
    });
    // The connection above covers later changes only; these calls set the units the window opens
    // with, before the size hints are taken below.
    m_add->useUnits(chosenUnits());
    m_edit->useUnits(chosenUnits());
    // Sends the fields' events to eventFilter, where the Enter chain and the focus cues start.
    m_add->installInputFilter(this);
    m_edit->installInputFilter(this);

    // Twins side by side, and a fixed single border: the window keeps the size its fields need.
    const int panelWidth = std::max(m_add->sizeHint().width(), m_edit->minimumSizeHint().width());
    // Both panels get the larger of the two widths: with a hint of 400 for the add panel and a
    // minimum of 430 for the update panel, each becomes 430 wide.
    m_add->setFixedWidth(panelWidth);
    m_edit->setFixedWidth(panelWidth);
    // The pictures fill the square left under the add panel.
    const int side = std::clamp(m_edit->sizeHint().height() - m_add->sizeHint().height() - grid->spacing(), 64, 200);
    // With an update panel 700 high, an add panel 560 high and a spacing of 6, 134 is left and the
    // boxes are 134 square. The clamp holds the side between 64 and 200 when the panels' heights
    // are nearly equal or far apart.
    for (ImageBox *box : m_imgBox)
        box->setFixedSize(side, side);
    // Has to follow the fixed sizes of the panels and picture boxes, since the window's hint is
    // computed from them.
    setFixedSize(sizeHint());
    keepFixedBorder(this);
    Form_Load();
}

frmCatch::~frmCatch() = default;

// Builds the list and its model. The handler for a changed catalogue uses m_lvCatch, which the
// constructor sets only when this method returns, so nothing in here may make the catalogue report
// a change.
QTableView *frmCatch::makeCatchList()
{
    m_catchList = new CatchListModel(CatchCatalogue::ofLog(), this);
    // Back in the order the file holds the catches after every change: the list is no longer sorted.
    connect(&m_catchList->catalogue(), &CatchCatalogue::changed, this,
        [this] { m_lvCatch->horizontalHeader()->setSortIndicator(-1, m_sortOrder); });
    auto *list = new QTableView(m_edit);
    list->setObjectName(QStringLiteral("lvCatch"));
    list->setModel(m_catchList);
    list->setToolTip(tr(" Click on a record to select "));
    list->setAccessibleName(tr("Catches"));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->setCornerButtonEnabled(false);

    const QFontMetrics metrics(font());
    QHeaderView *rows = list->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 6);

    QHeaderView *header = list->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    // Section -1 stands for no column, so no arrow is shown until a header is clicked. The view's
    // own sorting is not switched on; lvCatch_ColumnClick sorts the model.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    fitCatchListColumns(*header, metrics);
    // Wide enough for the panel, not for its columns: the list scrolls sideways.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Room for the header, six rows, the frame and the sideways scroll bar: with a header of 24,
    // rows of 20, a frame of 1 and a bar of 14 that is 24 + 120 + 2 + 14 = 160. Further rows are
    // reached by scrolling.
    list->setFixedHeight(header->sizeHint().height() + rows->defaultSectionSize() * 6 + 2 * list->frameWidth()
        + list->horizontalScrollBar()->sizeHint().height());
    return list;
}

// Needs m_add to exist, because the button's height is taken from that panel's row height, and the
// form's font to be set, because the bold one is derived from it.
QPushButton *frmCatch::makeButton(const QString &name, const QString &caption, const QColor &back)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    QFont bold = font();
    bold.setBold(true);
    button->setFont(bold);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, back);
    // Bright backs of their own: their text stays dark whatever palette the desktop gives.
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoDefault(false);
    button->setFixedHeight(m_add->rowHeight() + 2);
    return button;
}

void frmCatch::Form_Load()
{
    BusyPointer busy;
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    if (!icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(AppInfo::title + QLatin1String(" - ") + QString::number(AppInfo::versionMajor) + QLatin1Char('.')
        + QString::number(AppInfo::versionMinor));
    for (ImageBox *box : m_imgBox)
        box->setPicture(QStringLiteral("boat"));
    // Has to come before offerOwnSpecies and LoadCatchList below: both skip the database while
    // objFishbait is null, which would leave the species and the list unfilled.
    objFishbait = std::make_unique<Fishbait>();
    busy.end();

    m_add->clear();
    m_edit->clear();
    m_addAdditions->clear();
    m_editAdditions->clear();
    m_lblID->clear();
    offerOwnSpecies();
    LoadCatchList();
}

void frmCatch::offerOwnSpecies()
{
    // Without a database, or when the names cannot be read, the list is empty. The panels are
    // still given it, so names offered earlier do not linger.
    const QStringList names
        = objFishbait ? OwnSpecies(objFishbait->conDataBase()).names().value_or(QStringList()) : QStringList();
    m_add->offerOwnSpecies(names);
    m_edit->offerOwnSpecies(names);
}

void frmCatch::LoadCatchList()
{
    const BusyPointer busy;
    // The list is a view over the log's catalogue, which this process reads once: it is read again
    // only when another program wrote to the log since.
    if (objFishbait)
        m_catchList->catalogue().follow();
}

void frmCatch::refillCatchList()
{
    m_lvCatch->horizontalHeader()->setSortIndicator(-1, m_sortOrder);
    LoadCatchList();
}

void frmCatch::refillAfterAChange(const QString &catchId)
{
    // The log's catalogue reads the changed catch alone, so a save costs the same in a log of any
    // size, and every open list follows it; another program's writes meanwhile make it read the log
    // whole.
    const BusyPointer busy;
    // The ID is passed as a value of its own because the callers have already cleared the panel,
    // and with it m_lblID, by the time they get here.
    CatchChanges::instance().announce(catchId);
}

// Looks for the ID row by row, so it works in whatever order the list is sorted. When no row has
// the ID, selection, panel and focus stay as they were.
void frmCatch::showCatchRecord(const QString &catchId)
{
    for (int row = 0; row < m_catchList->rowCount(); ++row) {
        if (m_catchList->cellText(row, CatchListModel::ID) != catchId)
            continue;
        const QModelIndex index = m_catchList->index(row, 0);
        // The whole row has to be selected, because lvCatch_Click asks for selected rows, and a
        // single selected cell does not count as one.
        m_lvCatch->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_lvCatch->scrollTo(index);
        // Selecting a row in code does not emit clicked, so the record is loaded by calling the
        // handler directly.
        lvCatch_Click();
        // Asked from another window: the user goes on in the update panel.
        m_edit->txt()[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// --- Adding ---------------------------------------------------------------------------------

bool frmCatch::ValidateAdd()
{
    return m_add->validate();
}

// Asks the database for the value behind the next ID and lets catchIdAfter form the ID from it,
// with `number` passed along for that call to use. The result is empty when there is no database,
// no recordset or no row, and the caller then stores nothing.
QString frmCatch::GetCatchID(qint64 &number)
{
    rsData = objFishbait ? objFishbait->GetNewCatchID() : nullptr;
    QString catchId;
    if (rsData && !rsData->Eof())
        catchId = catchIdAfter(rsData->Fields(QStringLiteral("NewCatchID")), number);
    // Only after the field has been read, since the value comes out of the recordset being
    // released.
    ReleaseRecordset();
    return catchId;
}

void frmCatch::cmdSaveAdd_Click()
{
    // Trimmed before validation, so that what is checked is also what is stored.
    TrimTextBoxes(*this);
    // The additions are checked only once the panel itself has passed. They get arguments with an
    // empty ID, because the new catch has none until GetCatchID runs.
    if (!ValidateAdd() || !m_addAdditions->validate(m_add->arguments(QString())))
        return;
    BusyPointer busy;
    // Has to run before the arguments are collected for storing, or the rule's effect on the panel
    // would not reach the log.
    m_add->applySingleFishRule();
    qint64 number = 0;
    const QString catchId = GetCatchID(number);
    bool saved = false;
    // Without a usable number there is no ID that could not clash: nothing is stored.
    if (!catchId.isEmpty()) {
        const CatchArguments args = m_add->arguments(catchId);
        // objFishbait needs no null check here: GetCatchID returns an ID only when it is set. The
        // additions' writes and the metric values go into the same call, so they are stored along
        // with the catch and not in a second step that could fail alone.
        saved = objFishbait->AddCatch(args.strText, args.datDate, args.intTemp, args.intWeight, args.intQty,
            args.intDepth, m_addAdditions->writes(args) << MetricMeasuresOfCatches::written(m_add->metricValues()));
    }
    if (!saved) {
        // The entry stays in the panel so the user can try again.
        busy.end();
        showCritical(tr("Catch Record was NOT Saved! "), tr(errorTitle));
        return;
    }
    cmdClearAdd_Click();
    refillAfterAChange(catchId);
    // The busy pointer ends before the question, so the user does not answer it under a wait
    // cursor.
    busy.end();
    if (askYesNo(tr("New Catch Record Saved! \r\n\r\nDo you want to add another Catch record? "),
            tr("Record Saved Successfully"))
        != MessageAnswer::Yes)
        closeWindow(this);
}

void frmCatch::cmdClearAdd_Click()
{
    m_add->clear();
    m_addAdditions->clear();
}

// Offers the date and time of a photo as the moment of the new catch, and changes the panel only
// on Yes.
void frmCatch::offerPhotoMoment(const QDateTime &taken)
{
    const QDate day = taken.date();
    // An entry already begun is never overwritten, and a day the date box cannot hold is not
    // offered. A photo without a date gives an invalid day, which sorts before every valid one, so
    // the minimum check turns it away too.
    if (!m_add->isBlank() || day < m_add->datBox()->minimumDate() || day > m_add->datBox()->maximumDate())
        return;
    if (askYesNo(tr("Use the moment this photo was taken, %1 %2, for this catch?")
                     .arg(UserFormats::shortDate(day), UserFormats::shortTime(taken)),
            AppInfo::title)
        == MessageAnswer::Yes)
        m_add->showTakenMoment(taken);
}

// --- The list, update and delete --------------------------------------------------------------

void frmCatch::lvCatch_Click()
{
    const QModelIndexList selected = m_lvCatch->selectionModel()->selectedRows();
    // A click can leave nothing selected, for instance when Ctrl is held on the selected row; the
    // loaded record then stays in the panel.
    if (selected.isEmpty())
        return;
    const BusyPointer busy;
    const int row = selected.first().row();
    // Set first, because the metric values and the additions below are looked up by this ID.
    m_lblID->setText(m_catchList->cellText(row, CatchListModel::ID));
    QStringList cells;
    for (int column = 0; column < CatchListModel::columns; ++column)
        cells << m_catchList->cellText(row, column);
    // The stored date, not one read back from the shown text.
    m_edit->showRecord(cells, m_catchList->caughtDate(row));
    // Metric values that cannot be read are shown as an empty set, so those of the catch loaded
    // before do not stay in the panel.
    if (objFishbait)
        m_edit->showMetricValues(
            MetricMeasuresOfCatches(objFishbait->conDataBase()).ofCatch(m_lblID->text()).value_or(MetricValues {}));
    m_editAdditions->showCatch(m_lblID->text());
}

void frmCatch::lvCatch_ColumnClick(int column)
{
    const BusyPointer busy;
    // One order is shared by all columns and flips with each click, even on another column: after
    // an ascending sort by column 1, a click on column 4 sorts descending.
    m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_catchList->sort(column, m_sortOrder);
    // The header turns its own arrow on a click, so the arrow is set again here to agree with the
    // order really used.
    m_lvCatch->horizontalHeader()->setSortIndicator(column, m_sortOrder);
}

bool frmCatch::ValidateUpdate()
{
    return m_edit->validate();
}

void frmCatch::cmdUpdate_Click()
{
    TrimTextBoxes(*this);
    if (m_lblID->text().isEmpty()) {
        showExclamation(tr("Select a record to update! "), AppInfo::title);
        return;
    }
    if (!ValidateUpdate() || !m_editAdditions->validate(m_edit->arguments(m_lblID->text())))
        return;
    BusyPointer busy;
    m_edit->applySingleFishRule();
    const CatchArguments args = m_edit->arguments(m_lblID->text());
    // A missing database counts as a failed update and takes the same way out, with the entry
    // kept.
    const bool updated = objFishbait
        && objFishbait->UpdateCatch(args.strText, args.datDate, args.intTemp, args.intWeight, args.intQty,
            args.intDepth, m_editAdditions->writes(args) << MetricMeasuresOfCatches::written(m_edit->metricValues()));
    if (!updated) {
        // The correction and the record it belongs to stay loaded, so the user can try again.
        busy.end();
        showCritical(tr("Catch Record was NOT Updated! "), tr(errorTitle));
        return;
    }
    // Copied before cmdClearEdit_Click empties the label; read afterwards, the ID to announce
    // would be empty.
    const QString catchId = m_lblID->text();
    cmdClearEdit_Click();
    refillAfterAChange(catchId);
    busy.end();
    if (askYesNo(tr("Catch Record Updated! \r\n\r\nDo you want to edit another Catch record? "),
            tr("Record Updated Successfully"))
        == MessageAnswer::Yes)
        m_lvCatch->setFocus();
    else
        closeWindow(this);
}

void frmCatch::cmdDeleteEdit_Click()
{
    TrimTextBoxes(*this);
    if (m_lblID->text().isEmpty()) {
        showExclamation(tr("Select a record to delete! "), AppInfo::title);
        return;
    }
    BusyPointer busy;
    const bool deleted = objFishbait && objFishbait->DeleteCatch(m_lblID->text());
    busy.end();
    // Unlike a failed update, a failed delete unloads the record, so it has to be selected again
    // before another attempt.
    if (!deleted) {
        showExclamation(tr("Catch Record was NOT Deleted! "), AppInfo::title);
        cmdClearEdit_Click();
        return;
    }
    // Taken before the label is cleared, as in cmdUpdate_Click.
    const QString catchId = m_lblID->text();
    cmdClearEdit_Click();
    refillAfterAChange(catchId);
    if (askYesNo(tr("Catch Record Deleted! \r\n\r\nDo you want to delete another Catch record? "),
            tr("Record Removed Successfully"))
        != MessageAnswer::Yes)
        closeWindow(this);
}

// Serves the Clear button and the end of an update or a delete. Panel, additions and m_lblID have
// to be emptied together: an ID left behind would let Update write an empty panel's values to that
// catch.
void frmCatch::cmdClearEdit_Click()
{
    m_edit->clear();
    m_editAdditions->clear();
    m_lblID->clear();
    m_lvCatch->setFocus();
}

void frmCatch::cmdExit_Click()
{
    ScreenPointer::normal();
    if (askYesNo(tr("Are you sure you want to close this form? "), AppInfo::title) == MessageAnswer::Yes)
        closeWindow(this);
}

// --- Enter chain and focus cues ---------------------------------------------------------------

void frmCatch::txtAdd_KeyPress(int index, int &keyAscii)
{
    // keyAscii is a reference all the way from eventFilter: a panel that sets it to 0 swallows the
    // key.
    m_add->textBoxKeyPress(index, keyAscii);
}
void frmCatch::txtEdit_KeyPress(int index, int &keyAscii)
{
    m_edit->textBoxKeyPress(index, keyAscii);
}
void frmCatch::cboBoxAdd_KeyPress(int index, int &keyAscii)
{
    m_add->pickListKeyPress(index, keyAscii);
}
void frmCatch::cboBoxEdit_KeyPress(int index, int &keyAscii)
{
    m_edit->pickListKeyPress(index, keyAscii);
}
void frmCatch::optWaterAdd_GotFocus(int index)
{
    m_add->showFocusCue(CatchPanel::Pair::Water, index, true);
}
void frmCatch::optWaterAdd_LostFocus(int index)
{
    m_add->showFocusCue(CatchPanel::Pair::Water, index, false);
}
void frmCatch::optCatchAdd_GotFocus(int index)
{
    m_add->showFocusCue(CatchPanel::Pair::Catch, index, true);
}
void frmCatch::optCatchAdd_LostFocus(int index)
{
    m_add->showFocusCue(CatchPanel::Pair::Catch, index, false);
}
void frmCatch::optWaterEdit_GotFocus(int index)
{
    m_edit->showFocusCue(CatchPanel::Pair::Water, index, true);
}
void frmCatch::optWaterEdit_LostFocus(int index)
{
    m_edit->showFocusCue(CatchPanel::Pair::Water, index, false);
}
void frmCatch::optCatchEdit_GotFocus(int index)
{
    m_edit->showFocusCue(CatchPanel::Pair::Catch, index, true);
}
void frmCatch::optCatchEdit_LostFocus(int index)
{
    m_edit->showFocusCue(CatchPanel::Pair::Catch, index, false);
}

// Finds the field the key was meant for. An index below 0 means the widget is not in that group,
// so the first group that knows it handles the key. False means that no text box or pick list of
// either panel matched and keyAscii is unchanged.
bool frmCatch::dispatchKeyPress(const QObject *watched, int &keyAscii)
{
    if (const int index = m_add->textBoxIndex(watched); index >= 0)
        txtAdd_KeyPress(index, keyAscii);
    else if (const int index = m_edit->textBoxIndex(watched); index >= 0)
        txtEdit_KeyPress(index, keyAscii);
    else if (const int index = m_add->pickListIndex(watched); index >= 0)
        cboBoxAdd_KeyPress(index, keyAscii);
    else if (const int index = m_edit->pickListIndex(watched); index >= 0)
        cboBoxEdit_KeyPress(index, keyAscii);
    else
        return false;
    return true;
}

// Only the option buttons have a focus cue; for other watched widgets no index matches and nothing
// happens.
void frmCatch::dispatchFocus(const QObject *watched, bool gained)
{
    using Pair = CatchPanel::Pair;
    if (const int index = m_add->optionIndex(Pair::Water, watched); index >= 0)
        gained ? optWaterAdd_GotFocus(index) : optWaterAdd_LostFocus(index);
    else if (const int index = m_add->optionIndex(Pair::Catch, watched); index >= 0)
        gained ? optCatchAdd_GotFocus(index) : optCatchAdd_LostFocus(index);
    else if (const int index = m_edit->optionIndex(Pair::Water, watched); index >= 0)
        gained ? optWaterEdit_GotFocus(index) : optWaterEdit_LostFocus(index);
    else if (const int index = m_edit->optionIndex(Pair::Catch, watched); index >= 0)
        gained ? optCatchEdit_GotFocus(index) : optCatchEdit_LostFocus(index);
}

bool frmCatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        int keyAscii = 0;
        // Both Enter keys become 13, and other keys become the first UTF-16 unit of their text, so
        // "A" gives 65. Keys without text, such as the arrows or Shift, stay at 0 and are never
        // dispatched.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            keyAscii = '\r';
        else if (!key->text().isEmpty())
            keyAscii = key->text().at(0).unicode();
        // The order of the tests matters: the first looks at the key as it came, the last at what
        // the handler left. Only a 0 has an effect, since the event is not rewritten: a handler
        // that turned 97 into 65 would still leave the field with "a".
        if (keyAscii != 0 && dispatchKeyPress(watched, keyAscii) && keyAscii == 0)
            return true; // swallowed
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A message box or another window taking the focus for a while is no move between the
        // fields: the option keeps its cue until the focus really leaves it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A gain is passed on whatever its reason, so a field coming back from a message box is
        // told again without a loss in between. Showing a cue therefore has to bear being
        // repeated.
        if (event->type() == QEvent::FocusIn)
            dispatchFocus(watched, true);
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            dispatchFocus(watched, false);
        break;
    }
    default:
        break;
    }
    // Focus events are only observed: they go on to their widget, as does each key that was not
    // swallowed.
    return QWidget::eventFilter(watched, event);
}
