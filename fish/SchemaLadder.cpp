#include "SchemaLadder.h"

#include "DatabaseCheck.h"
#include "KnownSchemas.h"
#include "SqliteFile.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <iterator>

namespace {

bool holdsObject(SqliteFile &file, const QString &name)
{
    SqliteStatement statement(file.handle(), "SELECT 1 FROM sqlite_schema WHERE name = ?");
    statement.bind(1, name);
    return statement.step() == SQLITE_ROW;
}

// Makes every table and index of `version`'s shipped schema that the log lacks, from the shipped
// text itself, in the order it makes them: a step that only adds is written once, in the schema.
bool addWhatVersionAdds(SqliteFile &file, int version)
{
    SqliteFile shipped;
    if (!shipped.openNew(QStringLiteral(":memory:")).isEmpty() || !shipped.run(knownSchemaSql(version).constData()))
        return false;
    SqliteStatement statement(shipped.handle(),
        "SELECT name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY rowid");
    bool made = true;
    while (made && statement.step() == SQLITE_ROW) {
        if (!holdsObject(file, statement.text(0)))
            made = file.run(statement.text(1).toUtf8().constData());
    }
    return made && statement.result() == SQLITE_DONE;
}

// Photos: their table and its index.
bool upgradeFrom1To2(SqliteFile &file)
{
    return addWhatVersionAdds(file, 2);
}

// A catch's length, release and position, the spots' positions and the angler's own species.
bool upgradeFrom2To3(SqliteFile &file)
{
    return addWhatVersionAdds(file, 3);
}

// The measures typed in metric units.
bool upgradeFrom3To4(SqliteFile &file)
{
    return addWhatVersionAdds(file, 4);
}

// The rungs, the first from version 1; a new version adds its step here.
using Step = bool (*)(SqliteFile &);
constexpr Step steps[] = { upgradeFrom1To2, upgradeFrom2To3, upgradeFrom3To4 };
static_assert(std::size(steps) == creelixSchemaVersion - 1, "one step for each version after the first");

QString versionProblem(SqliteFile &file, int *version)
{
    const QString stored = file.firstValue("PRAGMA user_version");
    if (stored.isNull())
        return file.lastProblem();
    *version = stored.toInt();
    return {};
}

// One rung, inside one transaction: the file must be a sound `from` log when it starts, and exactly
// a `from + 1` log when it ends.
QString climbOneStep(SqliteFile &file, int from)
{
    if (!file.run("BEGIN IMMEDIATE"))
        return file.lastProblem();
    int version = 0;
    QString problem = versionProblem(file, &version);
    if (problem.isEmpty() && version != from)
        problem = QStringLiteral("another program changed its version meanwhile");
    if (problem.isEmpty())
        problem = openDatabaseSchemaProblem(file);
    if (problem.isEmpty()) {
        const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(from + 1);
        if (!steps[from - 1](file) || !file.run(setVersion.constData()))
            problem = file.lastProblem();
    }
    if (problem.isEmpty())
        problem = openDatabaseSchemaProblem(file);
    if (problem.isEmpty() && !file.run("COMMIT"))
        problem = file.lastProblem();
    if (!problem.isEmpty())
        file.run("ROLLBACK");
    return problem;
}

} // namespace

int storedSchemaVersion(const QString &path, QString *problem)
{
    SqliteFile file;
    *problem = file.openReadOnly(path);
    int version = 0;
    if (problem->isEmpty())
        *problem = versionProblem(file, &version);
    return problem->isEmpty() ? version : 0;
}

LadderOutcome climbSchemaLadder(const QString &path)
{
    LadderOutcome outcome;
    SqliteFile file;
    outcome.problem = file.openWritable(path);
    if (outcome.problem.isEmpty())
        outcome.problem = versionProblem(file, &outcome.from);
    outcome.reached = outcome.from;
    if (outcome.problem.isEmpty() && (outcome.from < 1 || outcome.from > creelixSchemaVersion))
        outcome.problem
            = QStringLiteral("its schema version %1 is not one this program can bring up to date").arg(outcome.from);
    while (outcome.problem.isEmpty() && outcome.reached < creelixSchemaVersion) {
        const QString problem = climbOneStep(file, outcome.reached);
        if (!problem.isEmpty())
            outcome.problem = QStringLiteral("the step from schema version %1 to %2 failed (%3)")
                                  .arg(outcome.reached)
                                  .arg(outcome.reached + 1)
                                  .arg(problem);
        else
            ++outcome.reached;
    }
    return outcome;
}
