/*
 * Offers the lost catches of one backup and adds the ticked ones to the log. bringBackFrom reads
 * them first and opens the window only when the reading succeeded and found some. The window keeps
 * them in m_lost and shows one row for each in the same order, so a row's number is also its index
 * in m_lost. A changed tick leads to showTicked, which counts again and enables or disables the
 * button; the button stores the ticked catches and announces the change to the rest of the
 * program.
 */
#include "frmBringBack.h"

#include "Pointer.h"
#include "ShellHooks.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"
#include "UserFormats.h"

#include "StoredDate.h"
#include "Weight.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// tblMain's columns, as positions in a lost catch's values.
enum Stored { CatchIdValue = 1, LocationValue = 3, SpeciesValue = 5, PoundsValue = 6, OuncesValue = 7, DateValue = 8 };
// In the order of the header labels. The tick box sits in CatchIdColumn, and InLogColumn has to
// stay last because the sizing loop stops just before it.
enum Column { CatchIdColumn, DateColumn, SpeciesColumn, WeightColumn, LocationColumn, InLogColumn };

// Text that cannot be read as a date is shown as it is stored, so the user still sees what the
// backup holds.
QString dayText(const QVariant &stored)
{
    const std::optional<StoredMoment> moment = readStoredMoment(stored.toString());
    return moment ? UserFormats::shortDate(moment->date()) : stored.toString();
}

} // namespace

frmBringBack::frmBringBack(const QString &backupMade, QList<LostCatch> lost, QWidget *parent)
    : QDialog(parent)
    , m_lost(std::move(lost))
{
    setObjectName(QStringLiteral("frmBringBack"));
    setWindowTitle(tr("Bring Back Catches"));

    auto *explained
        = new QLabel(tr("Catches in the backup made %1 that the catch log lacks, or holds changed. Tick the ones to "
                        "bring back: each is added to the log, under its own catch ID when no catch holds it, else "
                        "under a new one. Nothing in the log is changed or removed.")
                         .arg(backupMade),
            this);
    explained->setWordWrap(true);

    m_lvCatches = new QTreeWidget(this);
    m_lvCatches->setObjectName(QStringLiteral("lvCatches"));
    m_lvCatches->setRootIsDecorated(false);
    m_lvCatches->setUniformRowHeights(true);
    m_lvCatches->setAlternatingRowColors(true);
    m_lvCatches->setHeaderLabels(
        { tr("Catch ID"), tr("Catch Date"), tr("Species"), tr("Weight"), tr("Location"), tr("In the Log") });
    // Rows are added in the order of m_lost and the list is not sortable. Sorting it would make
    // ticked() pick the wrong catches, since it goes from row number to list index.
    for (const LostCatch &each : std::as_const(m_lost)) {
        auto *item = new QTreeWidgetItem(m_lvCatches);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A box is drawn only once a check state has been set, so Unchecked is set explicitly;
        // nothing is brought back unless the user ticks it.
        item->setCheckState(CatchIdColumn, Qt::Unchecked);
        item->setText(CatchIdColumn, each.values.value(CatchIdValue).toString());
        item->setText(DateColumn, dayText(each.values.value(DateValue)));
        item->setText(SpeciesColumn, each.values.value(SpeciesValue).toString());
        // A value that is missing or no number counts as 0 here.
        item->setText(WeightColumn,
            weightText(Weight { each.values.value(PoundsValue).toInt(), each.values.value(OuncesValue).toInt() }));
        item->setText(LocationColumn, each.values.value(LocationValue).toString());
        //: The catch as the log holds it, under "In the Log": held changed, or not held at all.
        item->setText(InLogColumn, each.changedInLog ? tr("changed") : tr("missing"));
    }
    for (int column = CatchIdColumn; column < InLogColumn; ++column)
        m_lvCatches->resizeColumnToContents(column);
    // Connected only after the rows are filled: setting a text or a tick also sends itemChanged,
    // and showTicked uses the label and the button, which do not exist until further down.
    connect(m_lvCatches, &QTreeWidget::itemChanged, this, &frmBringBack::showTicked);

    m_lblTicked = new QLabel(this);
    m_lblTicked->setObjectName(QStringLiteral("lblTicked"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *tickAll = buttons->addButton(tr("Tick &All"), QDialogButtonBox::ActionRole);
    tickAll->setObjectName(QStringLiteral("cmdTickAll"));
    m_cmdBringBack = buttons->addButton(tr("&Bring Back"), QDialogButtonBox::AcceptRole);
    m_cmdBringBack->setObjectName(QStringLiteral("cmdBringBack"));
    QPushButton *cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(tickAll, &QPushButton::clicked, this, [this] {
        // Each row whose tick changes sends itemChanged, so the count and the button follow
        // without a call here.
        for (int row = 0; row < m_lvCatches->topLevelItemCount(); ++row)
            m_lvCatches->topLevelItem(row)->setCheckState(CatchIdColumn, Qt::Checked);
    });
    // The button goes to this method and not straight to accept(), so a failed store leaves the
    // window open with its ticks kept.
    connect(m_cmdBringBack, &QPushButton::clicked, this, &frmBringBack::cmdBringBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explained);
    layout->addWidget(m_lvCatches, 1);
    layout->addWidget(m_lblTicked);
    layout->addWidget(buttons);

    m_lvCatches->setCurrentItem(m_lvCatches->topLevelItem(0));
    m_lvCatches->setFocus();
    // No signal has come yet, so the first state is set by hand: with 12 catches, "0 of 12 ticked"
    // and a disabled button.
    showTicked();
    resize(std::max(sizeHint().width(), 640), 420);
}

// Builds the list anew from the tick boxes at each call, so no separate selection has to be kept
// in step.
QList<LostCatch> frmBringBack::ticked() const
{
    QList<LostCatch> chosen;
    for (int row = 0; row < m_lvCatches->topLevelItemCount(); ++row) {
        if (m_lvCatches->topLevelItem(row)->checkState(CatchIdColumn) == Qt::Checked)
            chosen << m_lost.at(row);
    }
    return chosen;
}

void frmBringBack::showTicked()
{
    const qsizetype count = ticked().size();
    m_lblTicked->setText(tr("%1 of %2 ticked").arg(count).arg(m_lost.size()));
    m_cmdBringBack->setEnabled(count > 0);
}

void frmBringBack::cmdBringBack_Click()
{
    const QList<LostCatch> chosen = ticked();
    if (chosen.isEmpty())
        return;
    BusyPointer busy;
    QStringList catchIds;
    QString problem;
    // On failure the window stays open. On success catchIds holds the IDs the catches now have in
    // the log, which can differ from those in the list.
    const bool stored = bringBackCatches(chosen, &catchIds, &problem);
    busy.end();
    if (!stored) {
        showCritical(
            tr("The Catches were NOT Brought Back! Nothing was stored.\r\n\r\n%1 ").arg(problem), AppInfo::title);
        return;
    }
    // Announced before the message opens, so that lists elsewhere need not wait for the user to
    // close it.
    CatchChanges::instance().announceWholeLog();
    showInformation(tr("Catches Brought Back! \r\n\r\n%1 Catch records were added to the catch log: %2 ")
                        .arg(QString::number(catchIds.size()), catchIds.join(QStringLiteral(", "))),
        AppInfo::title);
    accept();
}

// backupMade is text ready to be shown, not a date to be formatted; it goes into the messages and
// the window as it is.
void bringBackFrom(QWidget &owner, const QString &backupFile, const QString &backupMade)
{
    BusyPointer busy;
    QList<LostCatch> lost;
    QString problem;
    const bool read = findLostCatches(backupFile, &lost, &problem);
    busy.end();
    if (!read) {
        showCritical(QCoreApplication::translate("frmBringBack", "This Backup cannot be Read! \r\n\r\n%1\r\n%2 ")
                         .arg(QDir::toNativeSeparators(backupFile), problem),
            AppInfo::title);
        return;
    }
    // Finding nothing is a good result, not a failure, so it gets an information message and no
    // empty window.
    if (lost.isEmpty()) {
        showInformation(QCoreApplication::translate(
                            "frmBringBack", "The catch log holds every catch of the backup made %1, as it is there. ")
                            .arg(backupMade),
            AppInfo::title);
        return;
    }
    // The list is moved into the window, so lost must not be used after this line.
    frmBringBack window(backupMade, std::move(lost), &owner);
    execGivingActivationBack(window);
}
