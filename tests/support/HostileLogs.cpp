/*
 * Builds files that look like catch logs but must be refused, by making a sound log with one catch
 * and then running one change on it. hostileLogs() is the table of changes, each paired with the
 * reason expected, and makeHostileLog() applies one of them to a file. A new case therefore needs
 * only another entry in the table.
 */
#include "HostileLogs.h"

#include "TestProgramFolder.h"

#include <QFile>

namespace {

// tblMain as shipped, less its CHECK constraints.
const char *const uncheckedTable
    = "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY AUTOINCREMENT, CatchID TEXT NOT NULL UNIQUE, WaterType TEXT, "
      "Location TEXT, CatchType TEXT, Species TEXT, Pounds INTEGER, Ounces INTEGER, CaughtDate DATE TEXT, "
      "TimeOfDay TEXT, Rod TEXT, Reel TEXT, Bait TEXT, Boat TEXT, Weather TEXT, Wind TEXT, OSTemp INTEGER, "
      "WaterTemp INTEGER, Depth INTEGER, Qty INTEGER, Notes TEXT)";

} // namespace

QList<HostileLog> hostileLogs()
{
    // Shared by the changes that leave a table named tblMain with another definition: a column
    // less, a column more, or the same columns without their CHECK constraints.
    const QString notTheTable = QStringLiteral("its table tblMain is not the one a catch log has");
    return {
        { QStringLiteral("trigger that deletes every catch"),
            QStringLiteral(
                "CREATE TRIGGER evil AFTER INSERT ON tblMain BEGIN DELETE FROM tblMain WHERE ID <> NEW.ID; END"),
            QStringLiteral("it holds a trigger (evil), which a catch log never does") },
        { QStringLiteral("view"), QStringLiteral("CREATE VIEW everything AS SELECT * FROM tblMain"),
            QStringLiteral("it holds a view (everything), which a catch log never does") },
        { QStringLiteral("endless recursive view"),
            QStringLiteral("CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                           "SELECT i FROM n"),
            QStringLiteral("it holds a view (endless), which a catch log never does") },
        { QStringLiteral("tblMain as an endless view"),
            QStringLiteral("DROP TABLE tblMain; CREATE VIEW tblMain AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n) SELECT i AS ID, 'C-' || i AS CatchID FROM n"),
            QStringLiteral("it holds a view (tblMain), which a catch log never does") },
        { QStringLiteral("no tblMain"), QStringLiteral("DROP TABLE tblMain"),
            QStringLiteral("it has no table tblMain") },
        { QStringLiteral("missing column"), QStringLiteral("ALTER TABLE tblMain DROP COLUMN Notes"), notTheTable },
        { QStringLiteral("extra column"), QStringLiteral("ALTER TABLE tblMain ADD COLUMN Secret TEXT"), notTheTable },
        { QStringLiteral("no CHECK constraints"),
            QStringLiteral("DROP TABLE tblMain; ") + QLatin1String(uncheckedTable), notTheTable },
        { QStringLiteral("extra table"), QStringLiteral("CREATE TABLE notes (body TEXT)"),
            QStringLiteral("it holds a table (notes) that a catch log does not have") },
        { QStringLiteral("extra index"), QStringLiteral("CREATE INDEX bySpecies ON tblMain (Species)"),
            QStringLiteral("it holds an index (bySpecies) that a catch log does not have") },
    };
}

void makeHostileLog(const QString &path, const HostileLog &log)
{
    // Clears away a file left from an earlier case; if there is none, remove() only returns false,
    // which does not matter here.
    QFile::remove(path);
    TestProgramFolder::makeCatchLog(path);
    // The catch goes in before the change, because afterwards tblMain may be gone or be a view,
    // and a trigger on it would already fire.
    TestProgramFolder::execOn(
        path, QStringLiteral("INSERT INTO tblMain (CatchID, Species, Qty) VALUES ('C-1', 'Walleye', 1)"));
    // Some changes hold two statements, a DROP TABLE and a CREATE, so execOn has to run the whole
    // string and not just its first statement.
    TestProgramFolder::execOn(path, log.change);
}
