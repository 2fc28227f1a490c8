#include "modMain.h"

#include "Pointer.h"
#include "RuntimeError.h"
#include "ShellHooks.h"
#include "LogUpgrade.h"
#include "UnsoundLog.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "ErrorLog.h"
#include "DatabaseCheck.h"
#include "Fishbait.h"
#include "MessageBoxes.h"
#include "NewDatabase.h"
#include "PrivateFiles.h"
#include "ProgramFolder.h"
#include "Recordset.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<frmMain> &mainWindowInstance()
{
    static std::unique_ptr<frmMain> window;
    return window;
}

} // namespace

namespace {

// The canonical form of a folder that may not exist yet (an installed copy's first start): its
// nearest existing folder made canonical, the rest as named.
QString canonicalFolder(const QString &path)
{
    QFileInfo folder(path);
    QString rest;
    while (!folder.exists() && !folder.isRoot()) {
        rest.prepend(QLatin1Char('/') + folder.fileName());
        folder.setFile(folder.absolutePath());
    }
    return folder.canonicalFilePath() + rest;
}

} // namespace

QString singleInstanceLockPath()
{
    // Keyed on the user's log: two portable copies may run side by side, and users of one installed
    // copy never block each other, even when they share a temporary folder for the lock.
    const QByteArray key = canonicalFolder(dataFolder()).toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QLatin1String("/creelix-") + hash + QLatin1String(".lock");
}

namespace {

// The trap for the second phase: 53 and 75 resume with the next step; anything else is logged,
// shown, and ends the start.
bool runTrapped(const std::vector<std::function<void()>> &steps)
{
    for (const auto &step : steps) {
        try {
            step();
        } catch (const RuntimeError &error) {
            if (error.number == 53 || error.number == 75) {
                ScreenPointer::normal();
                continue;
            }
            BusyPointer busy;
            AppendErrorLog({ ErrorLogEntry::StartUp, startUpLogLabel, error.number, error.description });
            busy.end();
            strProcedure = startUpLogLabel;
            showCritical(QCoreApplication::translate(
                             "StartUp", "ERROR #%1\r\n\r\n%2\r\nIn the: ModMain code module\r\nProcedure: %3")
                             .arg(QString::number(error.number), error.description, strProcedure),
                AppInfo::title);
            return false;
        }
    }
    return true;
}

} // namespace

frmMain *mainWindow()
{
    return mainWindowInstance().get();
}

bool claimSingleInstance()
{
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    auto candidate = std::make_unique<QLockFile>(singleInstanceLockPath());
    // A lock left by a killed run names a process that is gone; QLockFile takes it over.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return true;
    }
    // Only a live copy holding the lock is a reason to refuse; a lock that cannot be made or read
    // (no writable runtime folder, a full disk, something else in its place) must not keep the
    // user out of the log for good. A lock of a copy that is gone was taken over above.
    if (candidate->error() != QLockFile::LockFailedError)
        return true;
    qint64 holder = 0;
    QString host;
    QString application;
    return !candidate->getLockInfo(&holder, &host, &application);
}

bool Main()
{
    BusyPointer busy;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();

    if (!claimSingleInstance()) {
        busy.end();
        showExclamation(
            QCoreApplication::translate("StartUp", "%1 is already running on this computer! ").arg(AppInfo::title),
            AppInfo::title);
        return false;
    }
    // Registering the data library has nothing to do on this platform.

    return runTrapped({
        [] {
            const QString notMade = makeDataFolderOnFirstStart();
            if (!notMade.isEmpty()) {
                ScreenPointer::normal();
                showCritical(QCoreApplication::translate("StartUp",
                                 "Your catch log could not be made in\r\n%1\r\n%2.\r\n\r\nCreelix will now close.")
                                 .arg(dataFolder(), notMade),
                    AppInfo::title);
                ShutDown();
            }
            if (!DatabaseExists()) {
                ScreenPointer::normal();
                showCritical(QCoreApplication::translate("StartUp",
                                 "Database Not Found.\r\n\r\n"
                                 "The database must reside in the folder where it was originally installed."),
                    QCoreApplication::translate("StartUp", " ERROR - DATABASE NOT FOUND"));
                ShutDown();
            }
            // A file that is there but is not a sound catch database is refused before anything
            // can write to it.
            const QString database = databasePath();
            const QString problem = databaseFileProblem(database);
            if (!problem.isEmpty()) {
                ScreenPointer::normal();
                if (!offerBackupForUnsoundLog(database, problem))
                    ShutDown();
            }
            // A log of an older version is brought up to this one before anything reads it.
            const UpgradeOutcome upgrade = upgradeLog(logBackupPlace(), QDateTime::currentDateTime());
            if (!upgrade.problem.isEmpty()) {
                ScreenPointer::normal();
                showCritical(QCoreApplication::translate("StartUp",
                                 "The catch database\r\n%1\r\ncould not be brought up to this "
                                 "version of Creelix: %2.\r\n\r\nCreelix will now close.")
                                 .arg(QDir::toNativeSeparators(database), upgrade.problem),
                    AppInfo::title);
                ShutDown();
            }
            keepLogPrivate(dataFolder());
        },
        [] {
            mainWindowInstance() = std::make_unique<frmMain>();
            mainWindowInstance()->Form_Load();
        },
        [] { LoadOwnerName(); },
        [] {
            auto splash = std::make_unique<frmSplash>();
            splash->Form_Load();
            const BusyPointer busy;
            splash.reset();
        },
        [] {
            if (frmMain *window = mainWindow()) {
                // Without a window manager to honour the request it still fills the screen.
                if (QScreen *screen = window->screen())
                    window->setGeometry(screen->availableGeometry());
                window->showMaximized();
            }
        },
        [] {
            if (shellHooks().afterStart)
                shellHooks().afterStart();
        },
    });
}

bool DatabaseExists()
{
    const BusyPointer busy;
    const QString folder = programFolder();
    if (QDir::currentPath() != folder)
        QDir::setCurrent(folder);
    return QFileInfo(databasePath()).isFile();
}

void LoadOwnerName()
{
    rsData = objFishbait ? objFishbait->LoadOwner() : nullptr;
    if (!rsData || (rsData->Eof() && rsData->Bof())) {
        if (shellHooks().showFirstUseProfile)
            shellHooks().showFirstUseProfile();
        ReleaseRecordset();
        return;
    }
    rsData->MoveFirst();
    strFullName = rsData->Fields(QStringLiteral("FullName")).toString();
    ReleaseRecordset();
    ScreenPointer::normal();
}
