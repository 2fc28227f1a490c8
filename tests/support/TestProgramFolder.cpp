/*
 * Gives a test its own program folder and runs fixture SQL on the log in it or on other files. The
 * constructor builds the log, then points the program folder override and XDG_CONFIG_HOME at the
 * temporary directory; the destructor clears the one and puts back the other. The environment
 * belongs to the whole process, so two of these objects alive at once would disturb each other.
 * exec(), scalar() and their static forms share run(), which opens its own connection per call and
 * ends the program on an SQL error.
 */
#include "TestProgramFolder.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "KnownSchemas.h"
#include "SqliteFile.h"
#include "SqliteOpen.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

namespace {

// Runs the statements of `sql` one after another. `firstValue` may be nullptr; otherwise it must
// come in null, and it receives the first column of the first row.
void run(const QString &databasePath, const QString &sql, QString *firstValue)
{
    sqlite3 *db = nullptr;
    if (openSqlite(databasePath, SQLITE_OPEN_READWRITE, &db) != SQLITE_OK) {
        sqlite3_close(db);
        qFatal("cannot open test database %s", qPrintable(databasePath));
    }
    // Fixtures make what the program itself must never run: triggers, views, a damaged schema.
    for (const int option : { SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW })
        sqlite3_db_config(db, option, 1, nullptr);
    // Defensive mode would refuse direct writes to the schema table. Like the two switches above,
    // this belongs to the connection and not the file, so it is set again on each run.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    const QByteArray text = sql.toUtf8();
    QByteArrayView rest = text;
    while (!rest.isEmpty()) {
        SqliteStatement statement(db, rest);
        if (statement.result() != SQLITE_OK)
            qFatal("bad fixture SQL: %s (%s)", qPrintable(sql), sqlite3_errmsg(db));
        // What is left holds no statement, such as blanks or a comment after the last semicolon.
        if (!statement.isPrepared())
            break;
        while (statement.step() == SQLITE_ROW) {
            // A database NULL is kept as "<null>", so the value is no longer null and a later row
            // cannot replace it.
            if (firstValue != nullptr && firstValue->isNull())
                *firstValue = statement.isNull(0) ? QString(QLatin1String("<null>")) : statement.text(0);
        }
        if (statement.result() != SQLITE_DONE)
            qFatal("fixture SQL failed: %s (%s)", qPrintable(sql), sqlite3_errmsg(db));
        rest = statement.rest();
    }
    sqlite3_close(db);
}

void makeLog(const QString &path, const QByteArray &schema)
{
    sqlite3 *db = nullptr;
    openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db);
    if (sqlite3_exec(db, schema.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("cannot make the test database: %s", sqlite3_errmsg(db));
    sqlite3_close(db);
}

} // namespace

TestProgramFolder::TestProgramFolder()
{
    // SQLite creates the file but not its folder, so this comes before the log is made.
    QDir(m_dir.path()).mkpath(QStringLiteral("bait"));
    makeCatchLog(databasePath());
    setProgramFolderOverride(m_dir.path());
    // The settings kept between runs go to this folder too, never to the user's.
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    m_configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
}

void TestProgramFolder::makeCatchLog(const QString &path)
{
    QFile schema(schemaPath());
    if (!schema.open(QIODevice::ReadOnly))
        qFatal("cannot read the schema");
    makeLog(path, schema.readAll());
}

void TestProgramFolder::makeCatchLogOfVersion(const QString &path, int version)
{
    const QByteArray schema = knownSchemaSql(version);
    // An empty script would run without error and leave a log with no tables.
    if (schema.isEmpty())
        qFatal("no schema of version %d", version);
    makeLog(path, schema);
}

void TestProgramFolder::execOn(const QString &path, const QString &sql)
{
    run(path, sql, nullptr);
}

QString TestProgramFolder::scalarOn(const QString &path, const QString &sql)
{
    QString value;
    run(path, sql, &value);
    return value;
}

// A query that yields no row gives "<error>" as well, and a database NULL is not turned into
// "<null>" as in scalarOn().
QString TestProgramFolder::readOnlyScalarOn(const QString &path, const char *sql)
{
    SqliteFile file;
    if (!file.openReadOnly(path).isEmpty())
        return QStringLiteral("<error>");
    SqliteStatement statement(file.handle(), sql);
    return statement.step() == SQLITE_ROW ? statement.text(0) : QStringLiteral("<error>");
}

// The body runs before m_dir is destroyed, so the override is gone before the folder is.
TestProgramFolder::~TestProgramFolder()
{
    clearProgramFolderOverride();
    qputenv("XDG_CONFIG_HOME", m_configBefore);
}

QString TestProgramFolder::errorLog() const
{
    QFile log(errorLogPath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll());
}

void TestProgramFolder::exec(const QString &sql) const
{
    run(databasePath(), sql, nullptr);
}

QString TestProgramFolder::scalar(const QString &sql) const
{
    QString value;
    run(databasePath(), sql, &value);
    return value;
}

// The macro has to be a string literal set by the build, since QStringLiteral works at compile
// time.
QString TestProgramFolder::schemaPath()
{
    return QStringLiteral(CREELIX_SCHEMA_SQL);
}
