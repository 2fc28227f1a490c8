#include "CatchListModel.h"

#include "CatchFixtures.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QtTest>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

class tst_CatchListModel : public QObject
{
    Q_OBJECT

private slots:
    void staysAConsistentModelThroughFillSortAndClear();
    void showsEveryFieldAsTextInItsColumn();
    void emptyFieldsGiveEmptyCells();
    void sortsEachKindOfColumnByItsMeaning_data();
    void sortsEachKindOfColumnByItsMeaning();
    void selectionFollowsItsRecordThroughASort();
    void appendedRowsFollowThoseListedBefore();
    void takingInOneChangeShowsWhatAFullReloadShows();
};

namespace {

std::unique_ptr<Recordset> loadCatch()
{
    Fishbait fishbait;
    return fishbait.LoadCatch();
}

QStringList cellsOf(const CatchListModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.cellText(row, column);
    return texts;
}

// One catch per value, stored in the given order (C-1, C-2, ...), the value in one column.
void storeColumn(const TestProgramFolder &folder, const QString &name, const QStringList &literals)
{
    for (int i = 0; i < literals.size(); ++i)
        insertCatch(folder, i + 1, { { name, literals.at(i) } });
}

} // namespace

void tst_CatchListModel::staysAConsistentModelThroughFillSortAndClear()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    for (int id = 1; id <= 30; ++id)
        insertCatch(folder, id,
            { { QStringLiteral("Pounds"), QString::number(id % 7) },
                { QStringLiteral("Location"), quoted(QStringLiteral("Lake %1").arg(id % 5)) } });
    CatchListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&model);

    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 30);
    selection.select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (int column = 0; column < CatchListModel::columns; ++column) {
        model.sort(column, Qt::DescendingOrder);
        model.sort(column, Qt::AscendingOrder);
    }
    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 60);
    model.sort(CatchListModel::Pounds, Qt::AscendingOrder);
    model.appendRows(nullptr);
    QCOMPARE(model.rowCount(), 60);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    model.sort(CatchListModel::Location, Qt::AscendingOrder);
    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 30);
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_CatchListModel::showsEveryFieldAsTextInItsColumn()
{
    TestProgramFolder folder;
    insertCatch(folder, 7,
        { { QStringLiteral("WaterType"), QStringLiteral("'Saltwater'") },
            { QStringLiteral("Location"), QStringLiteral("'Dan''s Landing'") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2011-01-05'") },
            { QStringLiteral("CatchType"), QStringLiteral("'Multiple Fish'") },
            { QStringLiteral("Pounds"), QStringLiteral("12") }, { QStringLiteral("Ounces"), QStringLiteral("0") },
            { QStringLiteral("Species"), QStringLiteral("'Cobia'") },
            { QStringLiteral("TimeOfDay"), QStringLiteral("'6:30 AM'") },
            { QStringLiteral("Boat"), QStringLiteral("'Miss Linda'") },
            { QStringLiteral("Wind"), QStringLiteral("'Southwest'") },
            { QStringLiteral("OSTemp"), QStringLiteral("-5") }, { QStringLiteral("Qty"), QStringLiteral("14") },
            { QStringLiteral("Notes"), quoted(QStringLiteral("Line one\r\nline two")) } });
    insertCatch(folder, 8, { { QStringLiteral("CaughtDate"), QStringLiteral("'2003-02-01 14:30:00'") } });
    CatchListModel model;
    model.appendRows(loadCatch());

    const QStringList expected = {
        QStringLiteral("C-7"),
        QStringLiteral("Saltwater"),
        QStringLiteral("Dan's Landing"),
        QStringLiteral("1/5/2011"),
        QStringLiteral("Multiple Fish"),
        QStringLiteral("12"),
        QStringLiteral("0"),
        QStringLiteral("Cobia"),
        QStringLiteral("6:30 AM"),
        QStringLiteral("Ultralight"),
        QStringLiteral("Spinning"),
        QStringLiteral("Cricket"),
        QStringLiteral("Miss Linda"),
        QStringLiteral("Clear - Warm"),
        QStringLiteral("Southwest"),
        QStringLiteral("-5"),
        QStringLiteral("71"),
        QStringLiteral("6"),
        QStringLiteral("14"),
        QStringLiteral("Line one\r\nline two"),
    };
    QCOMPARE(model.columnCount(), 20);
    for (int c = 0; c < CatchListModel::columns; ++c)
        QCOMPARE(model.cellText(0, c), expected.at(c));
    // A list row is one line; the text it came from keeps its line break.
    QCOMPARE(model.data(model.index(0, CatchListModel::Notes)).toString(), QStringLiteral("Line one line two"));
    QCOMPARE(model.caughtDate(0).date(), QDate(2011, 1, 5));
    // A stored time of day shows after the date; the record's date is still the stored one.
    QCOMPARE(model.cellText(1, CatchListModel::Date), QStringLiteral("2/1/2003 2:30:00 PM"));
    QCOMPARE(model.caughtDate(1).date(), QDate(2003, 2, 1));

    const QStringList headers = {
        QStringLiteral("ID"),
        QStringLiteral("Water Type"),
        QStringLiteral("Location"),
        QStringLiteral("Date"),
        QStringLiteral("Catch Type"),
        QStringLiteral("Pounds"),
        QStringLiteral("Ounces"),
        QStringLiteral("Species"),
        QStringLiteral("Time of Day"),
        QStringLiteral("Rod"),
        QStringLiteral("Reel"),
        QStringLiteral("Bait"),
        QStringLiteral("Boat"),
        QStringLiteral("Weather"),
        QStringLiteral("Wind"),
        QStringLiteral("OS Temp"),
        QStringLiteral("Water Temp"),
        QStringLiteral("Depth"),
        QStringLiteral("Qty"),
        QStringLiteral("Notes"),
    };
    const QList<int> centred = { 2, 3, 5, 6, 7, 15, 16, 17, 18 };
    for (int c = 0; c < CatchListModel::columns; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers.at(c));
        const auto alignment = model.data(model.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, centred.contains(c) ? Qt::AlignHCenter : Qt::AlignLeft);
    }
}

void tst_CatchListModel::emptyFieldsGiveEmptyCells()
{
    TestProgramFolder folder;
    insertCatch(folder, 1,
        { { QStringLiteral("Pounds"), QStringLiteral("NULL") },
            { QStringLiteral("CaughtDate"), QStringLiteral("NULL") }, { QStringLiteral("Wind"), QStringLiteral("''") },
            { QStringLiteral("Notes"), QStringLiteral("NULL") } });
    CatchListModel model;
    model.appendRows(loadCatch());
    QCOMPARE(model.cellText(0, CatchListModel::Pounds), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Date), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Wind), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Notes), QString());
    QVERIFY(model.caughtDate(0).isNull());
    QCOMPARE(model.cellText(1, 0), QString()); // no such row
    QCOMPARE(model.cellText(0, 20), QString()); // no such column
}

void tst_CatchListModel::sortsEachKindOfColumnByItsMeaning_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("stored"); // SQL literals, stored as C-1, C-2, ...
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown"); // the column's cells after the sort

    const auto list = [](std::initializer_list<const char *> items) {
        QStringList texts;
        for (const char *item : items)
            texts << QString::fromUtf8(item);
        return texts;
    };
    QTest::newRow("pounds by number, ascending")
        << "Pounds" << list({ "9", "10", "2", "NULL", "-1" }) << int(CatchListModel::Pounds) << int(Qt::AscendingOrder)
        << list({ "", "-1", "2", "9", "10" });
    QTest::newRow("pounds by number, descending") << "Pounds" << list({ "9", "10", "2" }) << int(CatchListModel::Pounds)
                                                  << int(Qt::DescendingOrder) << list({ "10", "9", "2" });
    QTest::newRow("outside temperature by number")
        << "OSTemp" << list({ "10", "-5", "3" }) << int(CatchListModel::OSTemp) << int(Qt::AscendingOrder)
        << list({ "-5", "3", "10" });
    QTest::newRow("quantity by number") << "Qty" << list({ "100", "20", "3" }) << int(CatchListModel::Qty)
                                        << int(Qt::AscendingOrder) << list({ "3", "20", "100" });
    QTest::newRow("date by date, not by its text")
        << "CaughtDate" << list({ "'2011-01-05'", "'2010-12-01'", "'2010-02-28'" }) << int(CatchListModel::Date)
        << int(Qt::AscendingOrder) << list({ "2/28/2010", "12/1/2010", "1/5/2011" });
    QTest::newRow("date descending, a time of day after its date")
        << "CaughtDate" << list({ "'2010-12-01'", "'2010-12-01 08:00:00'", "'2009-06-30'" })
        << int(CatchListModel::Date) << int(Qt::DescendingOrder)
        << list({ "12/1/2010 8:00:00 AM", "12/1/2010", "6/30/2009" });
    QTest::newRow("text without regard to case")
        << "Location" << list({ "'Bayou Teche'", "'bass pond'", "'Zeal Lake'", "'alder creek'" })
        << int(CatchListModel::Location) << int(Qt::AscendingOrder)
        << list({ "alder creek", "bass pond", "Bayou Teche", "Zeal Lake" });
    QTest::newRow("text descending") << "Species" << list({ "'Cobia'", "'Amberjack'", "'Walleye'" })
                                     << int(CatchListModel::Species) << int(Qt::DescendingOrder)
                                     << list({ "Walleye", "Cobia", "Amberjack" });
    QTest::newRow("notes, one sort key per distinct text")
        << "Notes" << list({ "'b'", "'A'", "'b'", "'a'", "''" }) << int(CatchListModel::Notes)
        << int(Qt::AscendingOrder) << list({ "", "A", "a", "b", "b" });
}

void tst_CatchListModel::sortsEachKindOfColumnByItsMeaning()
{
    QFETCH(QString, field);
    QFETCH(QStringList, stored);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, shown);

    TestProgramFolder folder;
    storeColumn(folder, field, stored);
    CatchListModel model;
    model.appendRows(loadCatch());
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(cellsOf(model, column), shown);
}

void tst_CatchListModel::selectionFollowsItsRecordThroughASort()
{
    TestProgramFolder folder;
    // IDs by their number: C-2, C-9, C-10, C-100 (as text C-10 and C-100 would come before C-2).
    for (const int id : { 10, 2, 100, 9 })
        insertCatch(folder, id);
    CatchListModel model;
    model.appendRows(loadCatch());
    QItemSelectionModel selection(&model);
    const int rowOfC10 = int(cellsOf(model, CatchListModel::ID).indexOf(QStringLiteral("C-10")));
    selection.select(model.index(rowOfC10, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    const QStringList byNumber
        = { QStringLiteral("C-2"), QStringLiteral("C-9"), QStringLiteral("C-10"), QStringLiteral("C-100") };
    model.sort(CatchListModel::ID, Qt::AscendingOrder);
    QCOMPARE(cellsOf(model, CatchListModel::ID), byNumber);
    QCOMPARE(selection.selectedRows().size(), 1);
    QCOMPARE(model.cellText(selection.selectedRows().first().row(), CatchListModel::ID), QStringLiteral("C-10"));

    // Equal keys keep their present order in both directions.
    model.sort(CatchListModel::WaterType, Qt::DescendingOrder);
    QCOMPARE(cellsOf(model, CatchListModel::ID), byNumber);
}

void tst_CatchListModel::appendedRowsFollowThoseListedBefore()
{
    TestProgramFolder folder;
    insertCatch(folder, 1);
    CatchListModel model;
    model.appendRows(loadCatch());
    insertCatch(folder, 2, { { QStringLiteral("Pounds"), QStringLiteral("5") } });
    model.appendRows(loadCatch());
    QCOMPARE(cellsOf(model, CatchListModel::ID),
        (QStringList { QStringLiteral("C-1"), QStringLiteral("C-1"), QStringLiteral("C-2") }));
    model.sort(CatchListModel::Pounds, Qt::DescendingOrder);
    QCOMPARE(cellsOf(model, CatchListModel::ID),
        (QStringList { QStringLiteral("C-2"), QStringLiteral("C-1"), QStringLiteral("C-1") }));
    QCOMPARE(model.cellText(0, CatchListModel::Pounds), QStringLiteral("5"));
}

void tst_CatchListModel::takingInOneChangeShowsWhatAFullReloadShows()
{
    // GIVEN a listed log, sorted by the user
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    for (int id = 1; id <= 20; ++id)
        insertCatch(folder, id, { { QStringLiteral("Location"), quoted(QStringLiteral("Lake %1").arg(id)) } });
    CatchListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRows(loadCatch());
    QRandomGenerator random(20261216);
    int nextId = 21;

    // WHEN catches are added, rewritten and deleted, each taken in on its own
    for (int step = 0; step < 60; ++step) {
        model.sort(int(random.bounded(CatchListModel::columns)), Qt::DescendingOrder);
        const QStringList listed = cellsOf(model, CatchListModel::ID);
        QString catchId;
        switch (random.bounded(3)) {
        case 0:
            catchId = QStringLiteral("C-%1").arg(nextId);
            insertCatch(folder, nextId++, { { QStringLiteral("Pounds"), QString::number(random.bounded(20)) } });
            break;
        case 1:
            catchId = listed.isEmpty() ? QStringLiteral("C-1") : listed.at(int(random.bounded(listed.size())));
            folder.exec(QStringLiteral("UPDATE tblMain SET Location = 'Moved %1', Notes = 'step %1' WHERE CatchID = %2")
                            .arg(step)
                            .arg(quoted(catchId)));
            break;
        default:
            catchId = listed.isEmpty() ? QStringLiteral("C-1") : listed.at(int(random.bounded(listed.size())));
            folder.exec(QStringLiteral("DELETE FROM tblMain WHERE CatchID = %1").arg(quoted(catchId)));
            break;
        }
        model.takeIn(catchId, Fishbait().LoadCatchReport(catchId));

        // THEN the list is, cell for cell, what a full reload lists
        CatchListModel reloaded;
        reloaded.appendRows(loadCatch());
        QCOMPARE(model.rowCount(), reloaded.rowCount());
        for (int column = 0; column < CatchListModel::columns; ++column)
            QCOMPARE(cellsOf(model, column), cellsOf(reloaded, column));
    }
}

QTEST_MAIN(tst_CatchListModel)
#include "tst_CatchListModel.moc"
