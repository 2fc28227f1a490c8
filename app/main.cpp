/*
 * Starts the program: sets up the application, its language and message boxes, then fills the
 * ShellHooks table and hands over to Main() and the event loop. The hooks are how code that knows
 * only ShellHooks reaches the windows, reports, import, export and backups named here.
 */
#include "AccessibleNames.h"
#include "BackupActions.h"
#include "CatchExport.h"
#include "ReadableColours.h"
#include "RealMessageBoxes.h"
#include "ReportActions.h"
#include "ShellHooks.h"
#include "frmAddOwner.h"
#include "frmCatch.h"
#include "frmEditOwner.h"
#include "frmFind.h"
#include "frmAttachPhotos.h"
#include "frmImport.h"
#include "frmMain.h"
#include "frmOwnSpecies.h"
#include "frmSpots.h"
#include "frmStats.h"
#include "frmUnitsAndLanguage.h"
#include "LanguageChoice.h"
#include "modMain.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt builds the application's standard folders from this name, so it is set before anything
    // below can ask for one.
    QApplication::setApplicationName(QStringLiteral("Creelix"));
    // The desktop entry the package installs, so a desktop shows its name and icon for the windows.
    QApplication::setDesktopFileName(QStringLiteral("creelix"));
    // Before any window is made, so every window speaks it.
    startInChosenLanguage(QLocale::system().uiLanguages());
    installAccessibleNames();
    // Only the address is installed, so the object lives in main() and lasts through the event
    // loop.
    RealMessageBoxes boxes;
    installMessageBoxService(&boxes);
    installReadableMarks();

    ShellHooks &hooks = shellHooks();
    // The windows come back without a parent, so the caller has to give them an owner or delete
    // them.
    hooks.makeCatchWindow = [] { return new frmCatch; };
    hooks.makeEditOwnerWindow = [] { return new frmEditOwner; };
    hooks.showFirstUseProfile = [] {
        frmAddOwner window;
        window.exec();
    };
    hooks.runReport = [](ReportKind kind, ChildWindowHost &host) { runReportAction(kind, host); };
    hooks.makeFindWindow = [] { return new frmFind; };
    hooks.makeStatsWindow = [] { return new frmStats; };
    hooks.makeOwnSpeciesWindow = [] { return new frmOwnSpecies; };
    hooks.makeSpotsWindow = [] { return new frmSpots; };
    hooks.chooseUnitsAndLanguage = [](QWidget &owner) {
        frmUnitsAndLanguage window(&owner);
        window.exec();
    };
    hooks.openCatchRecord = [](const QString &catchId) {
        if (frmMain *main = mainWindow()) {
            // The cast gives null both for no window and for one of another type, and the record
            // is then not shown.
            if (auto *window = qobject_cast<frmCatch *>(main->openCatchWindow()))
                window->showCatchRecord(catchId);
        }
    };
    hooks.previewCatches = [](const QStringList &catchIds) {
        if (frmMain *main = mainWindow())
            previewCatchRecords(catchIds, *main);
    };
    hooks.exportCatches = [](QWidget &owner) { exportCatches(owner); };
    hooks.exportFoundCatches = [](QWidget &owner, const QStringList &catchIds) { exportCatches(owner, catchIds); };
    hooks.importCatches = importCatches;
    hooks.attachPhotosFromFolder = attachPhotosFromFolder;
    // The hook passes an owner window, which backUpNow() doesn't take.
    hooks.backUpNow = [](QWidget &) { backUpNow(); };
    hooks.restoreFromBackup = restoreFromBackup;
    hooks.chooseSecondBackupFolder = chooseSecondBackupFolder;
    hooks.afterStart = remindOfSecondBackupFolder;
    startAutomaticBackups();

    // By now every hook above is set, so whatever Main() opens can use them. If it returns false
    // the event loop is never entered and the exit code is 1.
    if (!Main())
        return 1;
    return QApplication::exec();
}
