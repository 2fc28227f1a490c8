#include "CatchCatalogue.h"
#include "CatchListModel.h"

#include "CatchFixtures.h"
#include "ShellHooks.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <numeric>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

class tst_CatchCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void theLogIsReadAgainOnlyWhenItChanged();
    void anAnnouncedChangeIsReadOnceForEveryView();
    void anotherProgramsWriteMeanwhileMakesItReadTheLogWhole();
    void textsTakenInSortAsAFreshReadSortsThem_data();
    void textsTakenInSortAsAFreshReadSortsThem();
};

namespace {

// The catch IDs a catalogue lists, ordered by a column's sort keys, equal keys in the file's order.
QStringList sortedIds(CatchCatalogue &catalogue, int column)
{
    const std::vector<qint64> keys = catalogue.sortKeys(column);
    std::vector<int> records = catalogue.listed();
    std::stable_sort(
        records.begin(), records.end(), [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    QStringList ids;
    for (const int record : records)
        ids << catalogue.catchId(record);
    return ids;
}

// The log's catalogue as a window that opened finds it: C-1, C-2 and C-3 read.
std::shared_ptr<CatchCatalogue> logOfThreeCatches(const TestProgramFolder &folder)
{
    for (int id = 1; id <= 3; ++id)
        insertCatch(folder, id);
    const std::shared_ptr<CatchCatalogue> catalogue = CatchCatalogue::ofLog();
    catalogue->follow();
    return catalogue;
}

} // namespace

void tst_CatchCatalogue::theLogIsReadAgainOnlyWhenItChanged()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    for (int id = 1; id <= 3; ++id)
        insertCatch(folder, id);
    const std::shared_ptr<CatchCatalogue> catalogue = CatchCatalogue::ofLog();

    // WHEN a window opens, and another opens after it
    QVERIFY(catalogue->follow());
    QCOMPARE(catalogue->listed().size(), std::size_t(3));
    // THEN the second finds it read
    QVERIFY(!catalogue->follow());

    // WHEN another program adds a catch
    insertCatch(folder, 4);
    // THEN the next window to open reads the log again, and lists it
    QVERIFY(catalogue->follow());
    QCOMPARE(catalogue->listed().size(), std::size_t(4));
    QCOMPARE(catalogue->catchId(catalogue->listed().back()), QStringLiteral("C-4"));
}

void tst_CatchCatalogue::anAnnouncedChangeIsReadOnceForEveryView()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const std::shared_ptr<CatchCatalogue> catalogue = logOfThreeCatches(folder);
    CatchListModel catchWindowsList(catalogue);
    CatchListModel findsList(catalogue);
    catchWindowsList.sort(CatchListModel::ID, Qt::DescendingOrder);
    QSignalSpy changes(catalogue.get(), &CatchCatalogue::changed);

    // WHEN a window saves a change of one catch and says so
    folder.exec(QStringLiteral("UPDATE tblMain SET Notes = 'Under the bridge' WHERE ID = 2;"));
    CatchChanges::instance().announce(QStringLiteral("C-2"));

    // THEN the catalogue took in that one catch (one record more, no whole read) and said so once
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toString(), QStringLiteral("C-2"));
    QCOMPARE(catalogue->recordCount(), 4);
    // AND both views list it, in the file's order again
    for (const CatchListModel *list : { &catchWindowsList, &findsList }) {
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->cellText(1, CatchListModel::ID), QStringLiteral("C-2"));
        QCOMPARE(list->cellText(1, CatchListModel::Notes), QStringLiteral("Under the bridge"));
    }
}

void tst_CatchCatalogue::anotherProgramsWriteMeanwhileMakesItReadTheLogWhole()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const std::shared_ptr<CatchCatalogue> catalogue = logOfThreeCatches(folder);
    CatchListModel list(catalogue);

    // WHEN another program adds a catch while a window saves one
    insertCatch(folder, 9);
    folder.exec(QStringLiteral("UPDATE tblMain SET Notes = 'Changed' WHERE ID = 1;"));
    CatchChanges::instance().announce(QStringLiteral("C-1"));

    // THEN the list holds both, read whole: no record is left over from before
    QCOMPARE(list.rowCount(), 4);
    QCOMPARE(catalogue->recordCount(), 4);
    QCOMPARE(list.cellText(0, CatchListModel::Notes), QStringLiteral("Changed"));
    QCOMPARE(list.cellText(3, CatchListModel::ID), QStringLiteral("C-9"));
    // AND a window opened next reads nothing again
    QVERIFY(!catalogue->follow());
}

void tst_CatchCatalogue::textsTakenInSortAsAFreshReadSortsThem_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("notes, each a text of its own") << int(CatchListModel::Notes) << QStringLiteral("Notes");
    QTest::newRow("locations, repeated") << int(CatchListModel::Location) << QStringLiteral("Location");
}

void tst_CatchCatalogue::textsTakenInSortAsAFreshReadSortsThem()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    // GIVEN a catalogue sorted once by the column, so its texts are ranked
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    const QStringList words = { QStringLiteral("bass"), QStringLiteral("Bass"), QStringLiteral("pike"),
        QStringLiteral("Élan"), QStringLiteral("zander"), QStringLiteral("eel"), QStringLiteral("") };
    QRandomGenerator random(7);
    const auto someText
        = [&] { return words.at(int(random.bounded(words.size()))) + QString::number(random.bounded(4)); };
    for (int id = 1; id <= 20; ++id)
        insertCatch(folder, id, { { name, quoted(someText()) } });
    CatchCatalogue catalogue;
    catalogue.append(*Fishbait().LoadCatch());
    sortedIds(catalogue, column);

    // WHEN catches are saved with texts new and old, one at a time
    for (int step = 0; step < 12; ++step) {
        const int id = step % 3 == 0 ? 21 + step : 1 + int(random.bounded(20));
        const QString text = step % 2 == 0 ? QStringLiteral("new %1 %2").arg(step).arg(someText()) : someText();
        if (id > 20)
            insertCatch(folder, id, { { name, quoted(text) } });
        else
            folder.exec(QStringLiteral("UPDATE tblMain SET %1 = %2 WHERE ID = %3;").arg(name, quoted(text)).arg(id));
        const QString catchId = QStringLiteral("C-%1").arg(id);
        catalogue.takeIn(catchId, Fishbait().LoadCatchReport(catchId).get());

        // THEN it sorts them as a catalogue that reads the log afresh
        CatchCatalogue fresh;
        fresh.append(*Fishbait().LoadCatch());
        QCOMPARE(sortedIds(catalogue, column), sortedIds(fresh, column));
    }
}

QTEST_MAIN(tst_CatchCatalogue)
#include "tst_CatchCatalogue.moc"
