#include "DatabaseCheck.h"

#include "KnownSchemas.h"
#include "SqliteFile.h"
#include "SqliteStatement.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace {

// One integer from a pragma, or the SQLite error text when it cannot be read.
bool pragmaNumber(sqlite3 *db, const char *sql, int *value, QString *error)
{
    SqliteStatement statement(db, sql);
    if (statement.step() == SQLITE_ROW) {
        *value = int(statement.integer(0));
        return true;
    }
    *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

QString quickCheck(sqlite3 *db)
{
    SqliteStatement statement(db, "PRAGMA quick_check");
    return statement.step() == SQLITE_ROW ? statement.text(0) : QString::fromUtf8(sqlite3_errmsg(db));
}

// One object of a schema: its kind ("table", "index", "trigger", "view") and how it is made, in
// a form where only layout and letter case may differ from the shipped text.
struct SchemaObject {
    QString type;
    QString definition;
};
using Schema = QHash<QString, SchemaObject>; // by name

QString normalized(const QString &sql)
{
    static const QRegularExpression blankBeside(QStringLiteral(" ?([(),]) ?"));
    return sql.simplified().replace(blankBeside, QStringLiteral("\\1")).toLower();
}

// What sqlite_schema says the file holds. Reading it runs nothing of the file's: the entries are
// only parsed, and triggers and views are off on every connection.
bool readSchema(sqlite3 *db, Schema *schema, QString *error)
{
    SqliteStatement statement(db, "SELECT type, name, sql FROM sqlite_schema");
    while (statement.step() == SQLITE_ROW)
        schema->insert(statement.text(1), { statement.text(0), normalized(statement.text(2)) });
    if (statement.result() == SQLITE_DONE)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

// The schema a sound log of `version` holds, made once from the shipped text in memory.
const Schema *knownSchema(int version)
{
    static QMutex mutex;
    static std::map<int, Schema> made; // entries stay where they are as others are added
    const QMutexLocker lock(&mutex);
    if (made.count(version) == 0) {
        const QByteArray sql = knownSchemaSql(version);
        SqliteFile memory;
        Schema schema;
        QString error;
        if (sql.isEmpty() || !memory.openNew(QStringLiteral(":memory:")).isEmpty() || !memory.run(sql.constData())
            || !readSchema(memory.handle(), &schema, &error))
            return nullptr;
        made.emplace(version, schema);
    }
    return &made[version];
}

QString article(const QString &type)
{
    return type == QLatin1String("index") ? QStringLiteral("an index") : QLatin1String("a ") + type;
}

// The first way the file's schema differs from the known one, in words; empty when it does not.
QString schemaDifference(const Schema &found, const Schema &known)
{
    for (auto object = found.cbegin(); object != found.cend(); ++object) {
        const QString &type = object->type;
        if (type == QLatin1String("trigger") || type == QLatin1String("view"))
            return QStringLiteral("it holds %1 (%2), which a catch log never does").arg(article(type), object.key());
        if (!known.contains(object.key()))
            return QStringLiteral("it holds %1 (%2) that a catch log does not have").arg(article(type), object.key());
    }
    // Tables first: a missing table is the news, not the index that went with it.
    QStringList names = known.keys();
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const bool aTable = known[a].type == QLatin1String("table");
        const bool bTable = known[b].type == QLatin1String("table");
        return aTable != bTable ? aTable : a < b;
    });
    for (const QString &name : names) {
        const SchemaObject &object = known[name];
        const auto there = found.constFind(name);
        if (there == found.cend())
            return QStringLiteral("it has no %1 %2").arg(object.type, name);
        if (there->type != object.type)
            return QStringLiteral("its %1 is %2, not a %3").arg(name, article(there->type), object.type);
        if (there->definition != object.definition)
            return QStringLiteral("its %1 %2 is not the one a catch log has (a column, a type or a check differs)")
                .arg(object.type, name);
    }
    return {};
}

} // namespace

QString unopenedFileProblem(const QString &path, const QString &sqliteProblem)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("it is not there");
    if (!file.isFile())
        return QStringLiteral("it is not a file");
    if (!file.isReadable())
        return QStringLiteral("you may not read it; its owner can, or can give you a copy");
    return QStringLiteral("it cannot be opened (%1)").arg(sqliteProblem);
}

QString databaseFileProblem(const QString &path)
{
    // Opened for writing where allowed, so that a transaction cut short by a crash is rolled back
    // as SQLite promises; a file that is not a database is only read.
    SqliteFile file;
    const QString problem = file.openAsItIs(path);
    if (!problem.isEmpty())
        return unopenedFileProblem(path, problem);
    return openDatabaseProblem(file);
}

QString openDatabaseSchemaProblem(const SqliteFile &file)
{
    sqlite3 *db = file.handle();
    int applicationId = 0;
    int version = 0;
    QString error;
    if (!pragmaNumber(db, "PRAGMA application_id", &applicationId, &error)) {
        if ((sqlite3_errcode(db) & 0xFF) == SQLITE_CORRUPT)
            return QStringLiteral("it is damaged (%1)").arg(error);
        return QStringLiteral("it is not a database (%1)").arg(error);
    }
    if (!pragmaNumber(db, "PRAGMA user_version", &version, &error))
        return QStringLiteral("it cannot be read (%1)").arg(error);
    if (applicationId != creelixApplicationId)
        return QStringLiteral("it is not a Creelix catch database");
    if (version > creelixSchemaVersion)
        return QStringLiteral("it was made by a newer version of Creelix (schema version %1)").arg(version);
    const Schema *known = knownSchema(version);
    if (known == nullptr)
        return QStringLiteral("its schema version is unknown");
    Schema found;
    if (!readSchema(db, &found, &error)) {
        if ((sqlite3_errcode(db) & 0xFF) == SQLITE_CORRUPT)
            return QStringLiteral("it is damaged (%1)").arg(error);
        return QStringLiteral("its tables cannot be read (%1)").arg(error);
    }
    return schemaDifference(found, *known);
}

QString openDatabaseProblem(const SqliteFile &file)
{
    const QString schemaProblem = openDatabaseSchemaProblem(file);
    if (!schemaProblem.isEmpty())
        return schemaProblem;
    const QString check = quickCheck(file.handle());
    if (check != QLatin1String("ok"))
        return QStringLiteral("it is damaged (%1)").arg(check.left(200));
    return {};
}

QString openCheckedReadOnly(SqliteFile &file, const QString &path, CheckDepth depth)
{
    const QString problem = file.openReadOnly(path);
    if (!problem.isEmpty())
        return unopenedFileProblem(path, problem);
    if (!file.run("BEGIN"))
        return file.lastProblem();
    return depth == CheckDepth::EveryPage ? openDatabaseProblem(file) : openDatabaseSchemaProblem(file);
}
