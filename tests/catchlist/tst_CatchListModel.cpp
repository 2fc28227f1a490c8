/*
 * Checks the model behind the catch list against catches written to a test log: its cell texts,
 * sorting, selection, changes taken in one at a time, and the switch between imperial and metric
 * units. A test makes a TestProgramFolder first, stores catches through it, then loads them with
 * loadCatch and hands the Recordset to appendRows. cellsOf reads the stored texts and shownCells
 * the displayed ones, which differ under metric units. Where single changes are taken in, a second
 * model filled afresh from the same log gives the expected list.
 */
#include "CatchListModel.h"

#include "CatchFixtures.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "UnitChoice.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QSignalSpy>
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
    void metricUnitsShowTypedValuesAsTypedAndOthersAsImages();
    void aMetricMeasureSortsByTheValueShown();
    void aChangeOfUnitsRedrawsWithoutReadingTheLog();
    void takingInACatchTypedInMetricUnitsShowsWhatAFullReloadShows();
};

namespace {

// Reads the log as it stands at the call, so catches must be stored before it. The Fishbait is
// gone when this returns; the caller owns the Recordset, which has to work without it.
std::unique_ptr<Recordset> loadCatch()
{
    Fishbait fishbait;
    return fishbait.LoadCatch();
}

// The stored texts of a column from the top row down. They stay as stored whatever units are
// chosen: a weight of 5 lb gives "5" under metric units too.
QStringList cellsOf(const CatchListModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.cellText(row, column);
    return texts;
}

// The same column as a view draws it, through the display role. Under metric units the Pounds
// column gives kilograms here, such as "2.345", where cellsOf still gives "5".
QStringList shownCells(const CatchListModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

QStringList headers(const CatchListModel &model, const QList<int> &columns)
{
    QStringList texts;
    for (const int column : columns)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

// A catch typed in metric units: tblMain holds the images, tblMetricMeasures what was typed.
void insertTypedCatch(const TestProgramFolder &folder, int id, const QString &grams, const QString &airTenths,
    const QString &waterTenths, const QString &cm, const QMap<QString, QString> &images)
{
    // MainID ties the typed values to the catch with the same ID. The measures go into the
    // statement as SQL literals, so a caller passes "NULL" for one that was not typed.
    insertCatch(folder, id, images);
    folder.exec(QStringLiteral("INSERT INTO tblMetricMeasures (MainID, WeightGrams, AirTempTenthsC, WaterTempTenthsC, "
                               "DepthCm) VALUES (%1, %2, %3, %4, %5);")
                    .arg(id)
                    .arg(grams, airTenths, waterTenths, cm));
}

// 2.345 kg, -2.5 °C, 12.3 °C and 14.5 m typed: their images are 5 lb 3 oz, 28 °F, 54 °F and 48 ft.
void insertTypedExample(const TestProgramFolder &folder, int id)
{
    // The table counts grams, tenths of a degree and centimetres. The images are those values
    // converted and rounded: 2345 g is 82.7 oz, so 83 oz or 5 lb 3 oz; -2.5 °C is 27.5 °F, so 28;
    // 12.3 °C is 54.1 °F, so 54; 14.5 m is 47.6 ft, so 48.
    insertTypedCatch(folder, id, QStringLiteral("2345"), QStringLiteral("-25"), QStringLiteral("123"),
        QStringLiteral("1450"),
        { { QStringLiteral("Pounds"), QStringLiteral("5") }, { QStringLiteral("Ounces"), QStringLiteral("3") },
            { QStringLiteral("OSTemp"), QStringLiteral("28") }, { QStringLiteral("WaterTemp"), QStringLiteral("54") },
            { QStringLiteral("Depth"), QStringLiteral("48") } });
}

// The expected lists of headings and cells in the units test follow this order, so a column moved
// here has to move there too.
const QList<int> measureColumns = { CatchListModel::Pounds, CatchListModel::Ounces, CatchListModel::OSTemp,
    CatchListModel::WaterTemp, CatchListModel::Depth };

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
    // The remainders give only seven weights and five locations for thirty catches, so the sorts
    // below meet many equal keys.
    for (int id = 1; id <= 30; ++id)
        insertCatch(folder, id,
            { { QStringLiteral("Pounds"), QString::number(id % 7) },
                { QStringLiteral("Location"), quoted(QStringLiteral("Lake %1").arg(id % 5)) } });
    CatchListModel model;
    // The tester listens to the model's signals and checks its indexes and row counts at each
    // change; in this mode a broken rule fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&model);

    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 30);
    // A selected row makes the selection hold persistent indexes, which the model must carry along
    // through the sorts below.
    selection.select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (int column = 0; column < CatchListModel::columns; ++column) {
        model.sort(column, Qt::DescendingOrder);
        model.sort(column, Qt::AscendingOrder);
    }
    // Appending the same log again lists its catches a second time: rows are added without
    // matching IDs, hence 60.
    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 60);
    model.sort(CatchListModel::Pounds, Qt::AscendingOrder);
    // A null Recordset adds nothing and leaves the 60 rows as they were.
    model.appendRows(nullptr);
    QCOMPARE(model.rowCount(), 60);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // Sorting an empty list must be harmless, and the rows appended after it must all arrive.
    model.sort(CatchListModel::Location, Qt::AscendingOrder);
    model.appendRows(loadCatch());
    QCOMPARE(model.rowCount(), 30);
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_CatchListModel::showsEveryFieldAsTextInItsColumn()
{
    TestProgramFolder folder;
    // The doubled quote in 'Dan''s Landing' is how SQL writes one quote inside a text. The line
    // break in Notes is there for the one-line check further down.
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

    // One text per column, in column order. Rod, Reel, Bait, Weather, Water Temp and Depth are not
    // set above; their texts are the values insertCatch fills in by itself.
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
    // The number is written out so that a column added to the model fails here first, before the
    // loop below could index past the end of the expected texts.
    QCOMPARE(model.columnCount(), 20);
    for (int c = 0; c < CatchListModel::columns; ++c)
        QCOMPARE(model.cellText(0, c), expected.at(c));
    // A list row is one line; the text it came from keeps its line break.
    QCOMPARE(model.data(model.index(0, CatchListModel::Notes)).toString(), QStringLiteral("Line one line two"));
    QCOMPARE(model.caughtDate(0).date(), QDate(2011, 1, 5));
    // A stored time of day shows after the date; the record's date is still the stored one.
    QCOMPARE(model.cellText(1, CatchListModel::Date), QStringLiteral("2/1/2003 2:30:00 PM"));
    QCOMPARE(model.caughtDate(1).date(), QDate(2003, 2, 1));

    // No units are chosen in this test, so these are the imperial headings. Within this test the
    // name hides the helper function headers.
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
    // Column numbers counted from 0: besides the date and the number columns, Location (2) and
    // Species (7) are centred as well.
    const QList<int> centred = { 2, 3, 5, 6, 7, 15, 16, 17, 18 };
    for (int c = 0; c < CatchListModel::columns; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers.at(c));
        const auto alignment = model.data(model.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
        // The mask drops the vertical part of the alignment, so a cell may also be centred
        // vertically without failing the comparison.
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, centred.contains(c) ? Qt::AlignHCenter : Qt::AlignLeft);
    }
}

void tst_CatchListModel::emptyFieldsGiveEmptyCells()
{
    TestProgramFolder folder;
    // NULL and an empty text must look the same in the list: neither may show as 0, as a made-up
    // date or as the word NULL.
    insertCatch(folder, 1,
        { { QStringLiteral("Pounds"), QStringLiteral("NULL") },
            { QStringLiteral("CaughtDate"), QStringLiteral("NULL") }, { QStringLiteral("Wind"), QStringLiteral("''") },
            { QStringLiteral("Notes"), QStringLiteral("NULL") } });
    CatchListModel model;
    model.appendRows(loadCatch());
    // QString's comparison holds a null and an empty string equal, so either passes here.
    QCOMPARE(model.cellText(0, CatchListModel::Pounds), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Date), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Wind), QString());
    QCOMPARE(model.cellText(0, CatchListModel::Notes), QString());
    QVERIFY(model.caughtDate(0).isNull());
    // The log holds one catch, so row 1 is just past the end, as column 20 is past the last
    // column, 19. Both must give an empty text instead of reading out of range.
    QCOMPARE(model.cellText(1, 0), QString()); // no such row
    QCOMPARE(model.cellText(0, 20), QString()); // no such column
}

void tst_CatchListModel::sortsEachKindOfColumnByItsMeaning_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("stored"); // SQL literals, stored as C-1, C-2, ...
    QTest::addColumn<int>("column");
    // Passed as an int and cast back to Qt::SortOrder in the test function.
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown"); // the column's cells after the sort

    // Reads the items as UTF-8. For the stored column they go into the SQL unchanged, so a text
    // brings its own single quotes and a number has none.
    const auto list = [](std::initializer_list<const char *> items) {
        QStringList texts;
        for (const char *item : items)
            texts << QString::fromUtf8(item);
        return texts;
    };
    // As text "10" would come before "2". The NULL weight, an empty cell, sorts below even -1.
    QTest::newRow("pounds by number, ascending")
        << "Pounds" << list({ "9", "10", "2", "NULL", "-1" }) << int(CatchListModel::Pounds) << int(Qt::AscendingOrder)
        << list({ "", "-1", "2", "9", "10" });
    QTest::newRow("pounds by number, descending") << "Pounds" << list({ "9", "10", "2" }) << int(CatchListModel::Pounds)
                                                  << int(Qt::DescendingOrder) << list({ "10", "9", "2" });
    QTest::newRow("outside temperature by number")
        << "OSTemp" << list({ "10", "-5", "3" }) << int(CatchListModel::OSTemp) << int(Qt::AscendingOrder)
        << list({ "-5", "3", "10" });
    // Stored in the order a text sort would give, so a model that compared texts would leave the
    // rows as they are and fail.
    QTest::newRow("quantity by number") << "Qty" << list({ "100", "20", "3" }) << int(CatchListModel::Qty)
                                        << int(Qt::AscendingOrder) << list({ "3", "20", "100" });
    // As texts, "1/5/2011" would come first and "2/28/2010" last, the exact reverse of the order
    // by date.
    QTest::newRow("date by date, not by its text")
        << "CaughtDate" << list({ "'2011-01-05'", "'2010-12-01'", "'2010-02-28'" }) << int(CatchListModel::Date)
        << int(Qt::AscendingOrder) << list({ "2/28/2010", "12/1/2010", "1/5/2011" });
    // A date without a time counts as the start of its day, so 8:00 AM on the same day is later
    // and comes first when descending.
    QTest::newRow("date descending, a time of day after its date")
        << "CaughtDate" << list({ "'2010-12-01'", "'2010-12-01 08:00:00'", "'2009-06-30'" })
        << int(CatchListModel::Date) << int(Qt::DescendingOrder)
        << list({ "12/1/2010 8:00:00 AM", "12/1/2010", "6/30/2009" });
    // A comparison by character code would put the capitals first, with Zeal Lake ahead of alder
    // creek.
    QTest::newRow("text without regard to case")
        << "Location" << list({ "'Bayou Teche'", "'bass pond'", "'Zeal Lake'", "'alder creek'" })
        << int(CatchListModel::Location) << int(Qt::AscendingOrder)
        << list({ "alder creek", "bass pond", "Bayou Teche", "Zeal Lake" });
    QTest::newRow("text descending") << "Species" << list({ "'Cobia'", "'Amberjack'", "'Walleye'" })
                                     << int(CatchListModel::Species) << int(Qt::DescendingOrder)
                                     << list({ "Walleye", "Cobia", "Amberjack" });
    // C-1 and C-3 share the text "b" and must end up side by side. "A" and "a" differ only in case
    // and come out in the order they were stored, after the empty text.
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
    // Compares the sorted column itself, so rows with equal texts could change places unnoticed;
    // the selection test below checks their order by ID.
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
    // Looked up by its ID, so the test does not depend on the order in which the log lists the
    // four catches.
    const int rowOfC10 = int(cellsOf(model, CatchListModel::ID).indexOf(QStringLiteral("C-10")));
    selection.select(model.index(rowOfC10, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    const QStringList byNumber
        = { QStringLiteral("C-2"), QStringLiteral("C-9"), QStringLiteral("C-10"), QStringLiteral("C-100") };
    model.sort(CatchListModel::ID, Qt::AscendingOrder);
    QCOMPARE(cellsOf(model, CatchListModel::ID), byNumber);
    QCOMPARE(selection.selectedRows().size(), 1);
    // After the sort C-10 stands in row 2. A model that moved its rows without updating the
    // persistent indexes would leave the selection on the old row number, which may now hold
    // another catch.
    QCOMPARE(model.cellText(selection.selectedRows().first().row(), CatchListModel::ID), QStringLiteral("C-10"));

    // Equal keys keep their present order in both directions.
    model.sort(CatchListModel::WaterType, Qt::DescendingOrder);
    // The four catches were stored without a water type of their own, so their keys are equal. A
    // descending sort made by reversing an ascending one would list C-100 first.
    QCOMPARE(cellsOf(model, CatchListModel::ID), byNumber);
}

void tst_CatchListModel::appendedRowsFollowThoseListedBefore()
{
    TestProgramFolder folder;
    insertCatch(folder, 1);
    CatchListModel model;
    model.appendRows(loadCatch());
    insertCatch(folder, 2, { { QStringLiteral("Pounds"), QStringLiteral("5") } });
    // This second load reads the whole log, C-1 included, so C-1 is listed twice and the new rows
    // stand after the old one.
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
    // The fixed seed gives the same steps on each run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    int nextId = 21;

    // WHEN catches are added, rewritten and deleted, each taken in on its own
    for (int step = 0; step < 60; ++step) {
        // Leaves the list in some sorted order before each change. The reloaded model below is
        // never sorted, so the comparison by row holds only if takeIn also puts the list back into
        // the file's order.
        model.sort(int(random.bounded(CatchListModel::columns)), Qt::DescendingOrder);
        const QStringList listed = cellsOf(model, CatchListModel::ID);
        QString catchId;
        switch (random.bounded(3)) {
        case 0:
            catchId = QStringLiteral("C-%1").arg(nextId);
            insertCatch(folder, nextId++, { { QStringLiteral("Pounds"), QString::number(random.bounded(20)) } });
            break;
        case 1:
            // Should the deletions have emptied the list, C-1 stands in: the statement then
            // changes nothing, and taking in an ID that is neither listed nor stored must leave
            // the list empty.
            catchId = listed.isEmpty() ? QStringLiteral("C-1") : listed.at(int(random.bounded(listed.size())));
            // The first arg fills both places marked %1 with the step, so Location and Notes
            // change together; the second fills %2.
            folder.exec(QStringLiteral("UPDATE tblMain SET Location = 'Moved %1', Notes = 'step %1' WHERE CatchID = %2")
                            .arg(step)
                            .arg(quoted(catchId)));
            break;
        default:
            catchId = listed.isEmpty() ? QStringLiteral("C-1") : listed.at(int(random.bounded(listed.size())));
            folder.exec(QStringLiteral("DELETE FROM tblMain WHERE CatchID = %1").arg(quoted(catchId)));
            break;
        }
        // The report is loaded after the write, so it holds the new state of that one catch. After
        // a deletion there is no such catch left to load, and takeIn must remove its row.
        model.takeIn(catchId, Fishbait().LoadCatchReport(catchId));

        // THEN the list is, cell for cell, what a full reload lists
        CatchListModel reloaded;
        reloaded.appendRows(loadCatch());
        QCOMPARE(model.rowCount(), reloaded.rowCount());
        for (int column = 0; column < CatchListModel::columns; ++column)
            QCOMPARE(cellsOf(model, column), cellsOf(reloaded, column));
    }
}

void tst_CatchListModel::metricUnitsShowTypedValuesAsTypedAndOthersAsImages()
{
    // GIVEN a catch typed in metric units, one of the same images stored in imperial units alone,
    // and one without a weight or depth
    TestProgramFolder folder;
    insertTypedExample(folder, 1);
    // The same images as C-1 but no row in tblMetricMeasures, so its metric values can only be
    // converted back from the images.
    insertCatch(folder, 2,
        { { QStringLiteral("Pounds"), QStringLiteral("5") }, { QStringLiteral("Ounces"), QStringLiteral("3") },
            { QStringLiteral("OSTemp"), QStringLiteral("28") }, { QStringLiteral("WaterTemp"), QStringLiteral("54") },
            { QStringLiteral("Depth"), QStringLiteral("48") } });
    insertCatch(folder, 3,
        { { QStringLiteral("Pounds"), QStringLiteral("NULL") }, { QStringLiteral("Ounces"), QStringLiteral("NULL") },
            { QStringLiteral("Depth"), QStringLiteral("NULL") } });
    // The choice is not tied to one model: it is made before this one exists, and the later switch
    // to imperial units reaches it as well.
    chooseUnits(metricUnits);

    // WHEN the list is read
    CatchListModel model;
    model.appendRows(loadCatch());

    // THEN each measure shows in its metric unit, as typed where it was typed in it
    QCOMPARE(headers(model, measureColumns),
        (QStringList { "Weight (kg)", "", "OS Temp (°C)", "Water Temp (°C)", "Depth (m)" }));
    // C-1 shows what was typed. C-2 shows its images converted: 83 oz is 2353 g, so 2.35; 28 °F is
    // -2.2 °C; 54 °F is 12.2 °C; 48 ft is 14.6 m. The weight is one number in the Pounds column,
    // so the Ounces cells stay empty. C-3 has no weight or depth, and its temperatures are the
    // ones insertCatch fills in.
    const QList<QStringList> shown = {
        { "2.345", "", "-2.5", "12.3", "14.5" },
        { "2.35", "", "-2.2", "12.2", "14.6" },
        { "", "", "25.6", "21.7", "" },
    };
    for (int row = 0; row < shown.size(); ++row) {
        QStringList cells;
        for (const int column : measureColumns)
            cells << model.index(row, column).data().toString();
        QCOMPARE(cells, shown.at(row));
    }
    QCOMPARE(model.index(0, CatchListModel::ID).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("C-1, Bluegill, 2.345 kg, 5/12/2007"));
    // With no weight stored, that part is left out together with its comma.
    QCOMPARE(model.index(2, CatchListModel::ID).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("C-3, Bluegill, 5/12/2007"));
    // What the catch window loads a record from stays the stored text.
    QStringList stored;
    for (const int column : measureColumns)
        stored << model.cellText(0, column);
    QCOMPARE(stored, (QStringList { "5", "3", "28", "54", "48" }));

    // AND rows read before another program gave C-2 a typed weight of another image (2.84 kg,
    // 6 lb 4 oz) show the image of their own weight
    std::unique_ptr<Recordset> before = loadCatch();
    // 2840 g is 100.2 oz, so its image is 100 oz or 6 lb 4 oz. The rows already loaded still say 5
    // lb 3 oz, 83 oz, so the typed weight is not theirs and C-2 must show 2.35, not 2.84.
    folder.exec(QStringLiteral("UPDATE tblMain SET Pounds = 6, Ounces = 4 WHERE ID = 2;"
                               "INSERT INTO tblMetricMeasures (MainID, WeightGrams) VALUES (2, 2840);"));
    CatchListModel raced;
    raced.appendRows(std::move(before));
    QCOMPARE(shownCells(raced, CatchListModel::Pounds), (QStringList { "2.345", "2.35", "" }));

    // AND under imperial units nothing of it shows
    chooseUnits(imperialUnits);
    // The model filled under metric units follows the switch without being loaded again, and the
    // Ounces column has its heading back.
    QCOMPARE(headers(model, measureColumns), (QStringList { "Pounds", "Ounces", "OS Temp", "Water Temp", "Depth" }));
    QCOMPARE(shownCells(model, CatchListModel::Pounds), (QStringList { "5", "5", "" }));
    QCOMPARE(model.index(0, CatchListModel::ID).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("C-1, Bluegill, 5 lb 3 oz, 5/12/2007"));
}

void tst_CatchListModel::aMetricMeasureSortsByTheValueShown()
{
    // 2.35 kg stored, 2.345 kg typed (both 83 oz), 10.89, 0.57 and 9.07 kg: by value, not by text
    // nor by the stored pounds.
    TestProgramFolder folder;
    const auto weight = [](int pounds, int ounces) {
        return QMap<QString, QString> { { QStringLiteral("Pounds"), QString::number(pounds) },
            { QStringLiteral("Ounces"), QString::number(ounces) } };
    };
    insertCatch(folder, 1, weight(5, 3));
    insertTypedCatch(folder, 2, QStringLiteral("2345"), QStringLiteral("NULL"), QStringLiteral("NULL"),
        QStringLiteral("NULL"), weight(5, 3));
    insertCatch(folder, 3, weight(24, 0));
    insertCatch(folder, 4, weight(1, 4));
    insertCatch(folder, 5, weight(20, 0));
    chooseUnits(metricUnits);
    CatchListModel model;
    model.appendRows(loadCatch());

    model.sort(CatchListModel::Pounds, Qt::AscendingOrder);
    // C-2 comes before C-1 because 2.345 is less than 2.35, though both store 5 lb 3 oz and C-1
    // was listed first. As texts, "10.89" would stand before "2.345".
    QCOMPARE(cellsOf(model, CatchListModel::ID), (QStringList { "C-4", "C-2", "C-1", "C-5", "C-3" }));
    QCOMPARE(shownCells(model, CatchListModel::Pounds), (QStringList { "0.57", "2.345", "2.35", "9.07", "10.89" }));
    model.sort(CatchListModel::Pounds, Qt::DescendingOrder);
    QCOMPARE(cellsOf(model, CatchListModel::ID), (QStringList { "C-3", "C-5", "C-1", "C-2", "C-4" }));

    // Back in imperial units the column sorts by its stored pounds again: the two of 5 lb keep
    // their order.
    chooseUnits(imperialUnits);
    model.sort(CatchListModel::Pounds, Qt::AscendingOrder);
    // C-1 now precedes C-2, unlike in the ascending metric sort: both keys are 5, so they keep the
    // places the descending sort just gave them.
    QCOMPARE(cellsOf(model, CatchListModel::ID), (QStringList { "C-4", "C-1", "C-2", "C-5", "C-3" }));
}

void tst_CatchListModel::aChangeOfUnitsRedrawsWithoutReadingTheLog()
{
    // GIVEN a list read in imperial units
    TestProgramFolder folder;
    insertTypedExample(folder, 1);
    CatchListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRows(loadCatch());
    QCOMPARE(shownCells(model, CatchListModel::Pounds), QStringList { "5" });
    // and a typed weight changed behind its back to another of the same image (2.346 kg, 83 oz)
    folder.exec(QStringLiteral("UPDATE tblMetricMeasures SET WeightGrams = 2346 WHERE MainID = 1;"));
    // The spies start after the rows were appended, so they count only what the change of units
    // sends.
    QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // WHEN metric units are chosen
    chooseUnits(metricUnits);

    // THEN the list shows what it read with its rows, in one redraw of its headings and cells
    QCOMPARE(shownCells(model, CatchListModel::Pounds), QStringList { "2.345" });
    // The weight just compared had to be the 2.345 read with the rows; 2.346 would mean the table
    // was read again. The image check cannot tell the two apart, as both round to 83 oz.
    QCOMPARE(shownCells(model, CatchListModel::Depth), QStringList { "14.5" });
    QCOMPARE(headings.size(), 1);
    QCOMPARE(cells.size(), 1);
    // A reset would make attached views drop their selection, so the change has to go out as
    // changed data instead.
    QCOMPARE(resets.size(), 0);
    // Argument 1 of dataChanged is the bottom right index. With a single row, the last column of
    // row 0 means the signal reaches to the end of the list.
    QCOMPARE(cells.first().at(1).toModelIndex(), model.index(0, CatchListModel::columns - 1));

    // AND choosing the same units again redraws nothing
    chooseUnits(metricUnits);
    QCOMPARE(cells.size(), 1);
}

void tst_CatchListModel::takingInACatchTypedInMetricUnitsShowsWhatAFullReloadShows()
{
    TestProgramFolder folder;
    chooseUnits(metricUnits);
    insertCatch(folder, 1);
    CatchListModel model;
    model.appendRows(loadCatch());
    // Compares the model with one filled afresh under the same units, in both displayed and stored
    // texts. A failed QCOMPARE returns from the lambda alone: the test is marked as failed, but
    // its later steps still run.
    const auto showsAsReloaded = [&model] {
        CatchListModel reloaded;
        reloaded.appendRows(loadCatch());
        QCOMPARE(model.rowCount(), reloaded.rowCount());
        for (int column = 0; column < CatchListModel::columns; ++column) {
            QCOMPARE(shownCells(model, column), shownCells(reloaded, column));
            QCOMPARE(cellsOf(model, column), cellsOf(reloaded, column));
        }
    };

    // A new catch typed in metric units
    insertTypedExample(folder, 2);
    // C-2 is not listed yet, so takeIn has to add it after C-1, as row 1, and bring its typed
    // values along with the stored ones.
    model.takeIn(QStringLiteral("C-2"), Fishbait().LoadCatchReport(QStringLiteral("C-2")));
    QCOMPARE(model.shownText(1, CatchListModel::Pounds), QStringLiteral("2.345"));
    showsAsReloaded();

    // changed in imperial units: its typed values no longer count
    folder.exec(QStringLiteral("DELETE FROM tblMetricMeasures WHERE MainID = 2;"));
    model.takeIn(QStringLiteral("C-2"), Fishbait().LoadCatchReport(QStringLiteral("C-2")));
    // tblMain still holds 5 lb 3 oz, so the weight falls back to the converted 2.35. A typed value
    // kept from the first take-in would still show 2.345.
    QCOMPARE(model.shownText(1, CatchListModel::Pounds), QStringLiteral("2.35"));
    showsAsReloaded();

    // and gone
    folder.exec(QStringLiteral("DELETE FROM tblMain WHERE ID = 2;"));
    model.takeIn(QStringLiteral("C-2"), Fishbait().LoadCatchReport(QStringLiteral("C-2")));
    showsAsReloaded();
}

// Supplies main(), which runs the private slots. The class is declared in a .cpp file, so its moc
// output has to be included after it here.
QTEST_MAIN(tst_CatchListModel)
#include "tst_CatchListModel.moc"
