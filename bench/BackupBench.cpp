/*
 * Times three things on one log in each run: the sqlite3 shell's copy, makeBackup, and
 * restoreBackup from the file just made. Each run adds one sample to each list, and the backup and
 * restore ratios are taken against the shell's copy. The first failed backup or restore ends the
 * whole bench.
 */
#include "BackupBench.h"

#include "Backup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

// The floor: the sqlite3 shell copying the file with its own ".backup", process start included.
double shellBackupMs(const QString &database, const QString &copy)
{
    // Cleared first, so the shell writes a new file each time and not over one left behind.
    QFile::remove(copy);
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    // An init file of /dev/null keeps the user's own .sqliterc out of the timing.
    shell.start(QStringLiteral("sqlite3"),
        { QStringLiteral("-batch"), QStringLiteral("-init"), QStringLiteral("/dev/null"), database,
            QStringLiteral(".backup '%1'").arg(copy) });
    if (!shell.waitForFinished(120000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    const double ms = elapsedMs(timer);
    QFile::remove(copy);
    return ms;
}

bool fails(const char *what, const QString &problem)
{
    std::fprintf(stderr, "the %s failed: %s\n", what, qPrintable(problem));
    return false;
}

} // namespace

bool runBackupBench(const QString &folder, int runs, Figures &figures)
{
    const BackupPlace place { folder + QLatin1String("/bait/fish.tfn"), folder + QLatin1String("/bait/backups") };
    const QString shellCopy = folder + QLatin1String("/bait/shell-copy.tfn");
    Figure shell { "sqlite3_backup_ms", {}, "ms" };
    Figure backup { "backup_ms", {}, "ms" };
    Figure restore { "restore_ms", {}, "ms" };
    // Once before the runs, so every figure sees the file in the page cache.
    shellBackupMs(place.database, shellCopy);
    QDateTime now = QDateTime::currentDateTime();
    for (int run = 0; run < runs; ++run) {
        shell.samples.push_back(shellBackupMs(place.database, shellCopy));

        QElapsedTimer timer;
        timer.start();
        const BackupOutcome made = makeBackup(place, now);
        backup.samples.push_back(elapsedMs(timer));
        if (!made.problem.isEmpty())
            return fails("backup", made.problem);

        // Starts the timer anew, so the backup's time is not counted in the restore's.
        timer.start();
        const RestoreOutcome restored = restoreBackup(place, made.file, now);
        restore.samples.push_back(elapsedMs(timer));
        if (!restored.problem.isEmpty())
            return fails("restore", restored.problem);
        // The next run's backups start from an empty folder, as each run's first does.
        QDir(place.folder).removeRecursively();
        // A minute on, as backup names go by the minute and each run then has its own.
        now = now.addSecs(60);
    }
    // Added only after the last run, so a failed backup or restore leaves the caller's figures as
    // they were.
    figures.push_back(shell);
    figures.push_back(backup);
    figures.push_back(restore);
    figures.push_back({ "backup_ratio", ratios(backup.samples, shell.samples), "x", 2 });
    figures.push_back({ "restore_ratio", ratios(restore.samples, shell.samples), "x", 2 });
    return true;
}
