/*
 * Lets the user add and remove species names kept through the shared objFishbait's database. Each
 * action checks its input and builds a short-lived OwnSpecies; on success it reloads the list and
 * then announces the change through CatchChanges, on failure it shows the problem and leaves the
 * list as it was. The list is also reloaded when wholeLogChanged is signalled, so its rows are a
 * copy and not the record itself.
 */
#include "frmOwnSpecies.h"

#include "ShellHooks.h"
#include "WindowPlacement.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "CatchVocabularies.h"
#include "MessageBoxes.h"

#include "Fishbait.h"
#include "OwnSpecies.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// As long as the longest of the program's own names leaves room for.
constexpr int longestName = 40;

// Null when objFishbait is empty, so callers test the pointer before use. Built anew for each
// action, because another window that loads replaces objFishbait, and an object kept longer would
// belong to the one before.
std::unique_ptr<OwnSpecies> ownSpecies()
{
    return objFishbait ? std::make_unique<OwnSpecies>(objFishbait->conDataBase()) : nullptr;
}

} // namespace

frmOwnSpecies::frmOwnSpecies(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOwnSpecies"));
    setWindowTitle(tr("Species of Your Own"));
    objFishbait = std::make_unique<Fishbait>();
    auto *intro = new QLabel(tr("Species you add here are offered after the program's own."), this);
    intro->setWordWrap(true);
    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("lstOwnSpecies"));
    m_names->setAccessibleName(tr("Species of your own"));
    auto *caption = new QLabel(tr("&New species:"), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtSpecies"));
    m_name->setMaxLength(longestName);
    caption->setBuddy(m_name);
    m_cmdAdd = new QPushButton(tr("&Add"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdRemove = new QPushButton(tr("&Remove"), this);
    m_cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    auto *cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(intro, 0, 0, 1, 3);
    layout->addWidget(m_names, 1, 0, 1, 3);
    layout->addWidget(caption, 2, 0);
    layout->addWidget(m_name, 2, 1);
    layout->addWidget(m_cmdAdd, 2, 2);
    layout->addWidget(m_cmdRemove, 3, 2);
    layout->addWidget(cmdClose, 4, 2);

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmOwnSpecies::addTypedName);
    connect(m_name, &QLineEdit::returnPressed, this, &frmOwnSpecies::addTypedName);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmOwnSpecies::removeSelected);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(this); });
    connect(m_names, &QListWidget::itemSelectionChanged, this,
        [this] { m_cmdRemove->setEnabled(!m_names->selectedItems().isEmpty()); });
    connect(&CatchChanges::instance(), &CatchChanges::wholeLogChanged, this, &frmOwnSpecies::reload);
    reload();
    resize(320, 380);
    // The size set above holds only until a stored place is given back on the first show.
    WindowPlacement::keep(*this, QStringLiteral("ownSpecies"));
}

void frmOwnSpecies::reload()
{
    m_names->clear();
    const std::unique_ptr<OwnSpecies> species = ownSpecies();
    const std::optional<QStringList> names = species ? species->names() : std::nullopt;
    if (names)
        m_names->addItems(*names);
    // The first load changes no selection, so no signal would come to turn the button off.
    m_cmdRemove->setEnabled(false);
}

void frmOwnSpecies::addTypedName()
{
    // Inner runs of blanks are folded too: "  lake   trout " becomes "lake trout", so spacing
    // alone can't make a second entry.
    const QString name = m_name->text().simplified();
    if (name.isEmpty()) {
        showExclamation(tr("Type the name of the species to add."), AppInfo::title);
        m_name->setFocus();
        return;
    }
    // Both checks ignore case, as MatchFixedString does by default: with "zander" in the list,
    // "Zander" is refused. The second check looks at the rows shown, not at the database.
    if (CatchVocabularies::species().contains(name, Qt::CaseInsensitive)
        || !m_names->findItems(name, Qt::MatchFixedString).isEmpty()) {
        showExclamation(tr("%1 is in the species list already.").arg(name), AppInfo::title);
        m_name->setFocus();
        return;
    }
    QString problem;
    const std::unique_ptr<OwnSpecies> species = ownSpecies();
    if (!species || !species->add(name, &problem)) {
        showCritical(tr("The species was not added: %1").arg(problem), AppInfo::title);
        return;
    }
    // Emptied only after success, so a name that could not be added stays in the field to be
    // corrected or tried again.
    m_name->clear();
    reload();
    CatchChanges::instance().announceOwnSpecies();
}

void frmOwnSpecies::removeSelected()
{
    const QList<QListWidgetItem *> selected = m_names->selectedItems();
    if (selected.isEmpty())
        return;
    // The text is copied out before the question is asked; reload() deletes the items, so nothing
    // after this may lean on the item pointer.
    const QString name = selected.first()->text();
    if (askYesNo(tr("Take %1 out of the species list? Catches of it keep the name.").arg(name), AppInfo::title)
        != MessageAnswer::Yes)
        return;
    QString problem;
    const std::unique_ptr<OwnSpecies> species = ownSpecies();
    if (!species || !species->remove(name, &problem)) {
        showCritical(tr("The species was not removed: %1").arg(problem), AppInfo::title);
        return;
    }
    reload();
    CatchChanges::instance().announceOwnSpecies();
}
