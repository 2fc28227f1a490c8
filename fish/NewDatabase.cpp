/*
 * Builds a new catch database and, on a user's first start, the folder around it.
 * makeDataFolderOnFirstStart works in a temporary folder, has createCatchDatabase fill the
 * database there, and renames the result into place. Both report through a string in which empty
 * means success, and makeDataFolderOnFirstStart also returns empty when there was nothing to do.
 */
#include "NewDatabase.h"

#include "DatabaseCheck.h"
#include "SqliteFile.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each with SQLite's words for what went wrong.
QString notMade(const SqliteFile &file)
{
    return QCoreApplication::translate("NewDatabase", "the database cannot be made (%1)").arg(file.lastProblem());
}

QString notWritten(const SqliteFile &file)
{
    return QCoreApplication::translate("NewDatabase", "the database cannot be written (%1)").arg(file.lastProblem());
}

} // namespace

QString createCatchDatabase(const QString &path, const QByteArray &schema)
{
    SqliteFile file;
    if (!file.openNew(path).isEmpty())
        return notMade(file);
    // The synchronous setting has to come before BEGIN, since SQLite does not change it inside a
    // transaction.
    if (!file.run("PRAGMA synchronous=EXTRA; BEGIN IMMEDIATE"))
        return notWritten(file);
    // The schema runs inside the transaction opened above, so it must hold no BEGIN or COMMIT of
    // its own.
    if (!file.run(schema.constData()))
        return QCoreApplication::translate("NewDatabase", "the database schema does not run (%1)")
            .arg(file.lastProblem());
    // Checked before COMMIT, so a schema with the wrong marks is not committed.
    if (file.firstValue("PRAGMA application_id").toInt() != creelixApplicationId
        || file.firstValue("PRAGMA user_version").toInt() != creelixSchemaVersion)
        return QCoreApplication::translate(
            "NewDatabase", "the schema is not the one this version of Creelix understands");
    if (!file.run("COMMIT"))
        return notWritten(file);
    return {};
}

QString makeDataFolderOnFirstStart()
{
    const QString folder = dataFolder();
    // Anything at that path counts as there, even a plain file.
    if (isPortable() || folder.isEmpty() || QFileInfo::exists(folder))
        return {};

    QFile schema(programFile(QStringLiteral("schema/fish.sql")));
    if (!schema.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("NewDatabase", "the schema %1 cannot be read (%2)")
            .arg(schema.fileName(), schema.errorString());
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return QCoreApplication::translate("NewDatabase", "the folder %1 cannot be made").arg(parent);

    // Made whole beside its place and moved in by one rename, so a first start cut short never
    // leaves a data folder without a sound database. The database is closed, with no journal, by
    // the time its folder moves.
    QTemporaryDir staging(folder + QLatin1String(".new-XXXXXX"));
    if (!staging.isValid())
        return QCoreApplication::translate("NewDatabase", "a folder cannot be made in %1 (%2)")
            .arg(parent, staging.errorString());
    if (!QDir(staging.path()).mkdir(QStringLiteral("bait")))
        return QCoreApplication::translate("NewDatabase", "the folder %1/bait cannot be made").arg(staging.path());
    const QString problem = createCatchDatabase(staging.path() + QLatin1String("/bait/fish.tfn"), schema.readAll());
    if (!problem.isEmpty())
        return problem;
    if (!QDir().rename(staging.path(), folder))
        return QCoreApplication::translate("NewDatabase", "the new folder cannot be moved to its place");
    // The rename comes first: had it failed, the staging folder would still be removed on return.
    // Now its contents have left the old path and there is nothing to clean up.
    staging.setAutoRemove(false);
    return {};
}
