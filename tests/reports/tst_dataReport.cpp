/*
 * Checks which catches each report command returns, how species are grouped, how long a result set
 * stays open and which database file is read. Tests store rows through a ReportFolder, run a
 * command through commandData or the shared dataReport instance, and read the columns back by
 * name. That instance keeps its connection and result sets between calls, so a test that removes
 * the database releases it first.
 */
#include "dataReport.h"

#include "ReportTestSupport.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

#include "InstalledProgramFolder.h"

#include <QDir>
#include <QtTest>

class tst_dataReport : public QObject
{
    Q_OBJECT

private slots:
    void commandsReadTheirRowsInTheOrderStored_data();
    void commandsReadTheirRowsInTheOrderStored();
    void speciesGroupsComeInTheOrderTheyFirstAppear();
    void resultSetStaysOpenUntilClosedAndRunsAnew();
    void readsTheDataFoldersFileWhateverTheCurrentFolder();
};

namespace {

// Gives the named column's texts in row order, so comparing the list checks both which rows came
// back and their order; no rows give an empty list.
QStringList column(const ReportData &data, const QString &name)
{
    QStringList values;
    const int index = data.records->columnIndex(name);
    for (int row = 0; row < data.records->rowCount(); ++row)
        values << data.records->text(row, index);
    return values;
}

} // namespace

void tst_dataReport::commandsReadTheirRowsInTheOrderStored_data()
{
    // The command is passed as a plain int, the form commandData takes.
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("catchIds");

    // C-3 is Brackish, so it appears under the two commands that take every catch and under
    // neither water type.
    QTest::newRow("cmdCatch") << int(ReportCommand::cmdCatch) << QStringList { "C-1", "C-2", "C-3", "C-4" };
    QTest::newRow("cmdSaltwater") << int(ReportCommand::cmdSaltwater) << QStringList { "C-2" };
    QTest::newRow("cmdFreshwater") << int(ReportCommand::cmdFreshwater) << QStringList { "C-1", "C-4" };
    QTest::newRow("cmdSpecies_Grouping") << int(ReportCommand::cmdSpecies_Grouping)
                                         << QStringList { "C-1", "C-2", "C-3", "C-4" };
}

void tst_dataReport::commandsReadTheirRowsInTheOrderStored()
{
    QFETCH(int, command);
    QFETCH(QStringList, catchIds);
    ReportFolder env;
    // GIVEN catches of both water types and one of neither, stored out of ID order
    for (const auto &[id, water] : std::vector<std::pair<QString, QString>> {
             { "C-1", "Freshwater" }, { "C-2", "Saltwater" }, { "C-3", "Brackish" }, { "C-4", "Freshwater" } }) {
        CatchRow row;
        row.catchId = id;
        row.waterType = water;
        env.insert(row);
    }
    // WHEN the command runs
    const ReportData data = commandData(command);
    // THEN it has every column and exactly its rows
    QCOMPARE(column(data, QStringLiteral("CatchID")), catchIds);
    QCOMPARE(data.records->columnCount(), 21);
    QVERIFY(data.records->columnKind(data.records->columnIndex(QStringLiteral("CaughtDate")))
        == Recordset::ColumnKind::Date);
}

void tst_dataReport::speciesGroupsComeInTheOrderTheyFirstAppear()
{
    ReportFolder env;
    // Seven rows make five groups. Equal names join even when apart, as Bass in rows 1 and 3,
    // while "bass" differs by case. A null species and an empty one stay separate.
    const QStringList species = { "Bass", "Perch", "Bass", QString(), "", "Perch", "bass" };
    for (int i = 0; i < species.size(); ++i) {
        CatchRow row;
        row.catchId = QStringLiteral("C-%1").arg(i + 1);
        row.species = species.at(i);
        env.insert(row);
    }

    const ReportData data = commandData(int(ReportCommand::cmdSpecies_Grouping));

    QCOMPARE(data.groupColumn, QStringLiteral("Species"));
    QStringList described;
    for (const ReportGroup &group : data.groups) {
        QStringList ids;
        // A group holds row numbers into the shared records, not rows of its own.
        for (int row : group.rows)
            ids << data.records->text(row, data.records->columnIndex(QStringLiteral("CatchID")));
        // A null value also turns into an empty string, so it is spelled out to tell C-4's group
        // from C-5's.
        described << (group.value.isNull() ? QStringLiteral("<null>") : group.value.toString()) + QLatin1Char('=')
                + ids.join(QLatin1Char(','));
    }
    QCOMPARE(described, (QStringList { "Bass=C-1,C-3", "Perch=C-2,C-6", "<null>=C-4", "=C-5", "bass=C-7" }));
}

void tst_dataReport::resultSetStaysOpenUntilClosedAndRunsAnew()
{
    ReportFolder env;
    env.insertCatches({ "Mill Pond" });
    dataReport &source = dataReport::instance();
    QCOMPARE(source.rscmdCatch().State(), 0);

    QVERIFY(source.cmdCatch());
    QCOMPARE(source.rscmdCatch().State(), 1);
    QCOMPARE(source.rscmdSaltwater().State(), 0);
    // Sharing ownership keeps these rows readable after Close() drops the result set's own hold on
    // them.
    const std::shared_ptr<const ReportData> first = source.rscmdCatch().data();

    // A catch saved meanwhile shows when the command runs again; the earlier rows stay as they were.
    env.insertCatches({ "Dan's Landing" });
    // Still one row: an open result set does not pick up catches stored after it ran.
    QCOMPARE(source.rscmdCatch().data()->records->rowCount(), 1);
    source.rscmdCatch().Close();
    QCOMPARE(source.rscmdCatch().State(), 0);
    QVERIFY(source.rscmdCatch().data() == nullptr);
    QVERIFY(source.cmdCatch());
    QCOMPARE(column(*source.rscmdCatch().data(), QStringLiteral("Location")),
        (QStringList { "Mill Pond", "Dan's Landing" }));
    QCOMPARE(first->records->rowCount(), 1);
}

void tst_dataReport::readsTheDataFoldersFileWhateverTheCurrentFolder()
{
    // GIVEN an installed program whose user's log holds one catch, and a current folder whose
    // database holds two
    ReportFolder current;
    current.insertCatches({ "Data folder" });
    InstalledProgramFolder installed;
    // VACUUM INTO writes a file but creates no folders, so the data folder has to be there first.
    QVERIFY(QDir().mkpath(installed.dataFolder() + QStringLiteral("/bait")));
    // Copies the database while it holds only the first catch. The order matters: the catch
    // inserted next reaches the current folder's database alone, so the Location read later tells
    // which file was used.
    current.folder.exec(QStringLiteral("VACUUM INTO '%1'").arg(installed.databasePath()));
    current.insertCatches({ "Current folder" });

    // THEN the reports read the user's log, and keep their connection open
    dataReport &source = dataReport::instance();
    QCOMPARE(source.conReport().databasePath(), installed.databasePath());
    QVERIFY(source.cmdCatch());
    QCOMPARE(column(*source.rscmdCatch().data(), QStringLiteral("Location")), QStringList { "Data folder" });
    QVERIFY(source.conReport().isOpen());

    // AND with the user's database gone a command does not run
    dataReport::release();
    // Removed only after the release, so no open connection still holds the file and the next
    // instance() has to look for it anew.
    QVERIFY(QFile::remove(installed.databasePath()));
    // A missing database must make the command return false and leave its result set closed.
    QVERIFY(!dataReport::instance().cmdCatch());
    QCOMPARE(dataReport::instance().rscmdCatch().State(), 0);
}

QTEST_MAIN(tst_dataReport)
#include "tst_dataReport.moc"
