/*
 * Lists the backups of the log, and puts the chosen one back as the log or hands it to
 * bringBackFrom. fillList loads m_backups and adds the rows in the same order, so a row's number
 * is its index in m_backups; chosenBackup and showChoice rely on that. A catch count below 0 marks
 * a backup that cannot be read: chosenBackup gives null for it, which disables both buttons and
 * makes a double click do nothing. The window closes as accepted only after a restore that
 * succeeded.
 */
#include "frmRestore.h"
#include "frmBringBack.h"

#include "Backup.h"
#include "BackupRoom.h"

#include "Pictures.h"
#include "Pointer.h"
#include "ShellHooks.h"
#include "WindowPlacement.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "UserFormats.h"

#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// In the order of the header labels. Profile has to stay last: it is stretched to the remaining
// width, and the sizing loop in fillList stops before it.
enum Column { Made, Size, Catches, Profile };

QString madeText(const BackupSummary &backup)
{
    // With its time even at midnight: two backups of one day must not read alike. A name tells the
    // minute, no more; a copy of the user's own goes by its name too.
    const QDateTime &made = backup.backup.name.made;
    const QString when = UserFormats::shortDate(made.date()) + QLatin1Char(' ') + UserFormats::shortTime(made);
    // A backup whose dated flag is not set gets its file name in brackets after the time.
    return backup.backup.dated ? when : when + QStringLiteral(" (%1)").arg(QFileInfo(backup.backup.path).fileName());
}

// The catches in the log as it is now, read without writing to it.
QString logText()
{
    SqliteFile log;
    // openReadOnly gives back an error text, so empty means it worked. The steps run in order and
    // stop at the first failure, which gives -1; an empty log gives 0 and is still reported as a
    // count.
    const qint64 catches = log.openReadOnly(databasePath()).isEmpty() && log.run("BEGIN") ? log.catchCount() : -1;
    if (catches < 0)
        return QCoreApplication::translate("frmRestore", "The catch log cannot be read just now.");
    if (catches == 1)
        return QCoreApplication::translate("frmRestore", "The catch log holds 1 catch now.");
    //: Never shown for 1 catch: the text before is.
    return QCoreApplication::translate("frmRestore", "The catch log holds %n catches now.", nullptr, int(catches));
}

} // namespace

frmRestore::frmRestore(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(tr("Restore From Backup"));
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    // Without the picture the window keeps the icon it would have had anyway.
    if (!icon.isNull())
        setWindowIcon(icon);

    m_lblFolder = new QLabel(this);
    m_lblFolder->setObjectName(QStringLiteral("lblFolder"));
    m_lblFolder->setWordWrap(true);
    m_lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_lvBackups = new QTreeWidget(this);
    m_lvBackups->setObjectName(QStringLiteral("lvBackups"));
    m_lvBackups->setAccessibleName(tr("Backups"));
    m_lvBackups->setRootIsDecorated(false);
    m_lvBackups->setUniformRowHeights(true);
    m_lvBackups->setAlternatingRowColors(true);
    //: Column headings of the list of backups: when each was made, its size, its catches, its profile's name.
    m_lvBackups->setHeaderLabels({ tr("Made"), tr("Size"), tr("Catches"), tr("Profile") });
    // The last column also carries the reason when a backup cannot be read, so it gets whatever
    // width is left.
    m_lvBackups->header()->setStretchLastSection(true);

    // Why the chosen backup cannot be read, whole: the list's column cuts it short.
    m_lblProblem = new QLabel(this);
    m_lblProblem->setObjectName(QStringLiteral("lblProblem"));
    m_lblProblem->setWordWrap(true);
    m_lblProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblProblem->hide();

    m_lblLog = new QLabel(this);
    m_lblLog->setObjectName(QStringLiteral("lblLog"));

    auto *buttons = new QDialogButtonBox(this);
    m_cmdRestore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    m_cmdBringBack = buttons->addButton(tr("Bring &Back Catches..."), QDialogButtonBox::ActionRole);
    m_cmdBringBack->setObjectName(QStringLiteral("cmdBringBack"));
    connect(m_cmdBringBack, &QPushButton::clicked, this, &frmRestore::cmdBringBack_Click);
    QPushButton *cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // accept() is not connected to the button directly: cmdRestore_Click calls it itself once the
    // log is restored, so a refusal or a "No" leaves the window open.
    connect(m_cmdRestore, &QPushButton::clicked, this, &frmRestore::cmdRestore_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click still arrives while the Restore button is disabled, so cmdRestore_Click has
    // to check the choice again for itself.
    connect(m_lvBackups, &QTreeWidget::itemDoubleClicked, this, &frmRestore::cmdRestore_Click);
    connect(m_lvBackups, &QTreeWidget::currentItemChanged, this, &frmRestore::showChoice);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblFolder);
    layout->addWidget(m_lvBackups, 1);
    layout->addWidget(m_lblProblem);
    layout->addWidget(m_lblLog);
    layout->addWidget(buttons);

    // Comes after the widgets and connections, because it fills the labels and sets the buttons
    // through showChoice.
    fillList();
    resize(std::max(sizeHint().width(), 560), 360);
    WindowPlacement::keep(*this, QStringLiteral("restore"));
}

// Runs when the window is built and again after a failed restore, since the log is backed up first
// and the folder may then hold one more backup. It replaces m_backups, so pointers from
// chosenBackup do not outlive it.
void frmRestore::fillList()
{
    const BusyPointer busy;
    const BackupPlace place = logBackupPlace();
    m_backups = summarizeBackups(place.folder);
    m_lvBackups->clear();
    for (const BackupSummary &backup : m_backups) {
        auto *item = new QTreeWidgetItem(m_lvBackups);
        item->setText(Made, madeText(backup));
        item->setText(Size, backupSizeText(backup.size));
        item->setText(Catches, backup.catches < 0 ? tr("cannot be read") : QString::number(backup.catches));
        // This column does double duty: the profile's name, or the reason why there is none to
        // show.
        item->setText(Profile, backup.catches < 0 ? backup.problem : backup.profileName);
        item->setTextAlignment(Size, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(Catches, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(Made, QDir::toNativeSeparators(backup.backup.path));
        if (backup.catches < 0) {
            item->setToolTip(Catches, backup.problem);
            item->setToolTip(Profile, backup.problem);
        }
    }
    for (int column = Made; column < Profile; ++column)
        m_lvBackups->resizeColumnToContents(column);
    const QString folder = QDir::toNativeSeparators(place.folder);
    m_lblFolder->setText(
        m_backups.isEmpty() ? tr("No backups yet in %1").arg(folder) : tr("Backups in %1, newest first:").arg(folder));
    m_lblLog->setText(logText());
    // Picks the first backup that can be read. With counts of -1, 12 and 40 that is row 1, the
    // newest one that can be restored.
    const auto readable = std::find_if(
        m_backups.cbegin(), m_backups.cend(), [](const BackupSummary &each) { return each.catches >= 0; });
    // When none can be read, no row is made current and both buttons stay disabled.
    m_lvBackups->setCurrentItem(
        readable == m_backups.cend() ? nullptr : m_lvBackups->topLevelItem(int(readable - m_backups.cbegin())));
    // Called by hand as well, because currentItemChanged is not sent when there was no current row
    // and there still is none, as with an empty folder.
    showChoice();
}

// Gives null both for no choice and for a backup that cannot be read. The pointer leads into
// m_backups and is valid only until the list is filled again.
const BackupSummary *frmRestore::chosenBackup() const
{
    const int row = m_lvBackups->indexOfTopLevelItem(m_lvBackups->currentItem());
    // With no current item the row is -1, so this has to be tested before at() is called.
    if (row < 0 || m_backups.at(row).catches < 0)
        return nullptr;
    return &m_backups.at(row);
}

void frmRestore::showChoice()
{
    // One that cannot be read may be chosen to see why, but is never offered: nothing would come of
    // it but a refusal.
    const bool chosen = chosenBackup() != nullptr;
    m_cmdRestore->setEnabled(chosen);
    m_cmdBringBack->setEnabled(chosen);
    // Looked up again because a null from chosenBackup does not tell the two cases apart: only a
    // chosen but unreadable backup has a problem to show.
    const int row = m_lvBackups->indexOfTopLevelItem(m_lvBackups->currentItem());
    const bool unreadable = row >= 0 && m_backups.at(row).catches < 0;
    m_lblProblem->setText(
        unreadable ? tr("This backup cannot be read: %1.").arg(m_backups.at(row).problem) : QString());
    m_lblProblem->setVisible(unreadable);
}

void frmRestore::cmdBringBack_Click()
{
    if (const BackupSummary *chosen = chosenBackup()) {
        bringBackFrom(*this, chosen->backup.path, madeText(*chosen));
        // Catches may have been added to the log meanwhile, so its count is read anew.
        m_lblLog->setText(logText());
    }
}

void frmRestore::cmdRestore_Click()
{
    if (chosenBackup() == nullptr)
        return;
    // A copy, not the pointer: it is still needed after the message boxes and the restore, and
    // fillList would replace the list it came from.
    const BackupSummary chosen = *chosenBackup();
    if (askYesNo(tr("Replace the catch log with the backup made %1? \r\n\r\n"
                    "The catch log as it is now is backed up first. ")
                     .arg(madeText(chosen)),
            AppInfo::title)
        != MessageAnswer::Yes)
        return;

    BusyPointer busy;
    const RestoreOutcome outcome = restoreBackup(logBackupPlace(), chosen.backup.path, QDateTime::currentDateTime());
    busy.end();
    const QString file = QDir::toNativeSeparators(chosen.backup.path);
    // The backup itself was turned down. The list is left as it is, and the user can choose
    // another one.
    if (outcome.backupRefused) {
        showCritical(
            tr("This Backup cannot be Restored! \r\n\r\n%1\r\n%2 ").arg(file, outcome.problem), AppInfo::title);
        return;
    }
    // The restore failed for another reason, so the folder is read again before the user goes on.
    if (!outcome.problem.isEmpty()) {
        showCritical(tr("The Catch Log was NOT Restored! \r\n\r\n%1 ").arg(outcome.problem), AppInfo::title);
        fillList();
        return;
    }

    // The restored log brings its own profile name. It is set before the announcement, so whatever
    // refreshes on that finds the new name.
    strFullName = outcome.profileName;
    CatchChanges::instance().announceWholeLog();
    // Both texts take the same three values in the same order; only the sentence about the kept
    // log differs.
    const QString restored = outcome.keptDamaged
        ? tr("Catch Log Restored! \r\n\r\n%1 Catch records from the backup made %2.\r\n"
             "The damaged catch log is kept in\r\n%3 ")
        : tr("Catch Log Restored! \r\n\r\n%1 Catch records from the backup made %2.\r\n"
             "The catch log as it was is kept in\r\n%3 ");
    showInformation(
        restored.arg(QString::number(outcome.catches), madeText(chosen), QDir::toNativeSeparators(outcome.keptAs)),
        AppInfo::title);
    accept();
}
