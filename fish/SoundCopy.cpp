/*
 * Builds a fresh log from the newest shipped schema, attaches the old log to the same connection
 * as `source`, and moves the rows across in SQL inside one transaction. Column names come from the
 * new schema, and each later table is copied only if the old log has it. The finished copy is
 * checked before it is kept; on a problem after the first test, the new file is removed again.
 */
#include "SoundCopy.h"

#include "DatabaseCheck.h"
#include "KnownSchemas.h"
#include "NewDatabase.h"
#include "SqliteFile.h"
#include "SqliteStatement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace {

// The columns of a table of the new log: names from the shipped schema, never from the file.
QString columnList(SqliteFile &file, const char *table)
{
    QStringList names;
    SqliteStatement statement(file.handle(), "SELECT name FROM pragma_table_info(?)");
    statement.bind(1, QString::fromLatin1(table));
    while (statement.step() == SQLITE_ROW)
        names << statement.text(0);
    return names.join(QLatin1Char(','));
}

bool attach(SqliteFile &file, const QString &log)
{
    // The path is bound, not written into the text, so a quote in a file name cannot end the
    // statement early.
    SqliteStatement statement(file.handle(), "ATTACH DATABASE ? AS source");
    statement.bind(1, QFileInfo(log).absoluteFilePath());
    return statement.run();
}

// The tables that came after the first version, each with the rows of it worth copying: what
// belongs to a catch only when its catch was copied. A log of an older version lacks some of them.
struct LaterTable {
    const char *name;
    const char *rows;
};
constexpr LaterTable laterTables[] = {
    { "tblPhotos", "WHERE MainID IN (SELECT ID FROM main.tblMain) ORDER BY PhotoID" },
    { "tblCatchDetails", "WHERE MainID IN (SELECT ID FROM main.tblMain)" },
    { "tblSpots", "" },
    { "tblOwnSpecies", "" },
    { "tblMetricMeasures", "WHERE MainID IN (SELECT ID FROM main.tblMain)" },
};

QString laterTableCopies(SqliteFile &file)
{
    QString copies;
    for (const LaterTable &table : laterTables) {
        // Only a real table counts: a view of the same name has another type and is passed over.
        SqliteStatement present(file.handle(), "SELECT 1 FROM source.sqlite_schema WHERE type = 'table' AND name = ?");
        present.bind(1, QString::fromLatin1(table.name));
        if (present.step() == SQLITE_ROW)
            copies += QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM source.%1 %3;")
                          .arg(QLatin1String(table.name), columnList(file, table.name), QLatin1String(table.rows));
    }
    return copies;
}

QString copyRows(SqliteFile &file, qint64 *catches)
{
    const QString catchColumns = columnList(file, "tblMain");
    const QString ownerColumns = columnList(file, "tblOwner");
    const QString later = laterTableCopies(file);
    // tblMain goes first because the later tables' filters look up its copied IDs. For the
    // sequence, a log whose highest row is 9 but whose counter stood at 12 gets max(9, 12) = 12,
    // so the next record is 13.
    const QString statements = QStringLiteral(
        "BEGIN IMMEDIATE;"
        "INSERT INTO main.tblMain (%1) SELECT %1 FROM source.tblMain ORDER BY ID;"
        "INSERT INTO main.tblOwner (%2) SELECT %2 FROM source.tblOwner;"
        "%3"
        // Record numbers are never used twice, even those of rows deleted before the copy.
        "UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT seq FROM source.sqlite_sequence "
        "AS old WHERE old.name = main.sqlite_sequence.name), 0));")
                                   .arg(catchColumns, ownerColumns, later);
    if (!file.run(statements.toUtf8().constData())) {
        // Taken before the rollback, whose own result would replace the message.
        const QString problem = file.lastProblem();
        file.run("ROLLBACK");
        return problem;
    }
    *catches = file.catchCount();
    return file.run("COMMIT") ? QString() : file.lastProblem();
}

} // namespace

QString makeSoundCopy(const QString &log, const QString &copy, qint64 *catches)
{
    // Tested before anything is made, so the removal below cannot hit a file that was there before
    // the call.
    if (QFileInfo::exists(copy))
        return QCoreApplication::translate("SoundCopy", "%1 is there already; name a new file").arg(copy);
    QString problem = createCatchDatabase(copy, knownSchemaSql(creelixSchemaVersion));
    if (problem.isEmpty()) {
        // Lives in this inner block so that the connection is closed before the file is removed.
        SqliteFile file;
        problem = file.openWritable(copy);
        if (problem.isEmpty() && !attach(file, log))
            problem = QCoreApplication::translate("SoundCopy", "the log cannot be opened (%1)").arg(file.lastProblem());
        if (problem.isEmpty())
            problem = copyRows(file, catches);
        if (problem.isEmpty())
            problem = openDatabaseProblem(file);
    }
    if (!problem.isEmpty())
        QFile::remove(copy);
    return problem;
}
