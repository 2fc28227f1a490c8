#include "NewDatabase.h"

#include "DatabaseCheck.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

struct Handle {
    sqlite3 *db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

QString sqliteProblem(sqlite3 *db, const char *what)
{
    return QStringLiteral("the database %1 (%2)").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)));
}

int pragmaNumber(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The whole schema in one transaction, so the file holds all of it or none of it; a schema that
// does not mark the file as the catch database this program understands is refused.
QString createCatchDatabase(const QString &path, const QByteArray &schema)
{
    Handle handle;
    if (sqlite3_open_v2(
            QFile::encodeName(path).constData(), &handle.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        return sqliteProblem(handle.db, "cannot be made");
    if (sqlite3_exec(handle.db, "PRAGMA synchronous=EXTRA; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteProblem(handle.db, "cannot be written");
    if (sqlite3_exec(handle.db, schema.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteProblem(handle.db, "schema does not run");
    if (pragmaNumber(handle.db, "PRAGMA application_id") != creelixApplicationId
        || pragmaNumber(handle.db, "PRAGMA user_version") != creelixSchemaVersion)
        return QStringLiteral("the schema is not the one this version of Creelix understands");
    if (sqlite3_exec(handle.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteProblem(handle.db, "cannot be written");
    return {};
}

} // namespace

QString makeDataFolderOnFirstStart()
{
    const QString folder = dataFolder();
    if (isPortable() || folder.isEmpty() || QFileInfo::exists(folder))
        return {};

    QFile schema(programFile(QStringLiteral("schema/fish.sql")));
    if (!schema.open(QIODevice::ReadOnly))
        return QStringLiteral("the schema %1 cannot be read (%2)").arg(schema.fileName(), schema.errorString());
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return QStringLiteral("the folder %1 cannot be made").arg(parent);

    // Made whole beside its place and moved in by one rename, so a first start cut short never
    // leaves a data folder without a sound database. The database is closed, with no journal, by
    // the time its folder moves.
    QTemporaryDir staging(folder + QLatin1String(".new-XXXXXX"));
    if (!staging.isValid())
        return QStringLiteral("a folder cannot be made in %1 (%2)").arg(parent, staging.errorString());
    if (!QDir(staging.path()).mkdir(QStringLiteral("bait")))
        return QStringLiteral("the folder %1/bait cannot be made").arg(staging.path());
    const QString problem = createCatchDatabase(staging.path() + QLatin1String("/bait/fish.tfn"), schema.readAll());
    if (!problem.isEmpty())
        return problem;
    if (!QDir().rename(staging.path(), folder))
        return QStringLiteral("the new folder cannot be moved to its place");
    staging.setAutoRemove(false);
    return {};
}
