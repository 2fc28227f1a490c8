#include "frmFind.h"

#include "CatchExport.h"
#include "DetailColumns.h"
#include "FoundCatchesModel.h"
#include "ShellHooks.h"
#include "UnitChoice.h"

#include "CatchListModel.h"
#include "CatchVocabularies.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "CatchFixtures.h"
#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "TestPhotos.h"
#include "TestProgramFolder.h"

#include "PhotoViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using CatchFixtures::insertCatch;

Q_DECLARE_METATYPE(LengthUnit)

// The Find Catches window as a user works it: its place in the list kept through changes, the
// weight boxes, the keyboard, and the export.
class tst_frmFind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anUpdateKeepsTheSortAndTheChosenCatch();
    void weightAtLeastReadsFractionsInTheUsersDecimalMark_data();
    void weightAtLeastReadsFractionsInTheUsersDecimalMark();
    void weightAtLeastInKilogramsFindsByTheWeightShown_data();
    void weightAtLeastInKilogramsFindsByTheWeightShown();
    void aChangeOfUnitsRedrawsAndCarriesTheFiltersOver();
    void tabLeavesTheListAndEscapeCloses();
    void boldCaptionsMoveNothing();
    void anEmptyExportIsRefusedAndAFullOneSaysWhere();
    void hasPhotosFindsTheCatchesWithPhotos_data();
    void hasPhotosFindsTheCatchesWithPhotos();
    void onlyTheChosenCatchsPhotoIsRead();
    void lengthAtLeastIsReadInTheChosenUnit_data();
    void lengthAtLeastIsReadInTheChosenUnit();
    void withinAndReleasedOnlyFindTheirCatches();
    void takingInASaveListsWhatAFullReadLists_data();
    void takingInASaveListsWhatAFullReadLists();
    void ownSpeciesFollowTheProgramsAndTheirChanges();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

namespace {

const QLabel *captionOf(const frmFind &window, const QString &text)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    qFatal("no caption %s", qPrintable(text));
}

} // namespace

void tst_frmFind::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    // Forty catches, heavier by the ID, so a sort by pounds turns the list round.
    for (int id = 1; id <= 40; ++id)
        insertCatch(*m_folder, id, { { QStringLiteral("Pounds"), QString::number(id) } });
}

void tst_frmFind::cleanup()
{
    QLocale::setDefault(QLocale::c());
    shellHooks().exportFoundCatches = nullptr;
    m_boxes.reset();
    m_folder.reset();
}

void tst_frmFind::anUpdateKeepsTheSortAndTheChosenCatch()
{
    // GIVEN the list sorted by pounds, heaviest first, and a catch far down chosen
    frmFind window;
    window.resize(1040, 400);
    window.show();
    auto *list = control<QTableView>(window, QStringLiteral("lvFound"));
    list->sortByColumn(CatchListModel::Pounds, Qt::DescendingOrder);
    const int chosen = window.found()->rowOf(QStringLiteral("C-5"));
    list->setCurrentIndex(window.found()->index(chosen, 0));
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    const int scrolled = list->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    // WHEN another catch is made the heaviest and the catch window says so
    m_folder->exec(QStringLiteral("UPDATE tblMain SET Pounds = 99 WHERE CatchID = 'C-3'"));
    CatchChanges::instance().announce(QStringLiteral("C-3"));

    // THEN the list is sorted as a fresh sort would sort it, the same catch is chosen, the view stays
    FoundCatchesModel fresh;
    fresh.load(Fishbait().LoadCatch());
    fresh.sort(CatchListModel::Pounds, Qt::DescendingOrder);
    QCOMPARE(window.found()->catchIds(), fresh.catchIds());
    QCOMPARE(window.found()->catchIds().first(), QStringLiteral("C-3"));
    QCOMPARE(window.found()->catchIdAt(list->currentIndex().row()), QStringLiteral("C-5"));
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    QCOMPARE(list->horizontalHeader()->sortIndicatorSection(), int(CatchListModel::Pounds));

    // AND a deleted catch leaves the choice on its neighbour
    m_folder->exec(QStringLiteral("DELETE FROM tblMain WHERE CatchID = 'C-5'"));
    CatchChanges::instance().announce(QStringLiteral("C-5"));
    QVERIFY(list->currentIndex().isValid());
    QCOMPARE(window.found()->catchIdAt(list->currentIndex().row()), QStringLiteral("C-4"));
}

void tst_frmFind::weightAtLeastReadsFractionsInTheUsersDecimalMark_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("ounces");
    QTest::addColumn<int>("least");
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("5.5 lb") << QLocale::c() << QStringLiteral("5.5") << QString() << 5 * 16 + 8;
    QTest::newRow("5,5 lb, decimal comma") << german << QStringLiteral("5,5") << QString() << 5 * 16 + 8;
    QTest::newRow("5 lb 8 oz") << german << QStringLiteral("5") << QStringLiteral("8") << 5 * 16 + 8;
    QTest::newRow("ounces alone") << QLocale::c() << QString() << QStringLiteral("12") << 12;
    QTest::newRow("15.6 oz carry") << QLocale::c() << QStringLiteral("7") << QStringLiteral("15.6") << 8 * 16;
}

void tst_frmFind::weightAtLeastReadsFractionsInTheUsersDecimalMark()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pounds);
    QFETCH(QString, ounces);
    QFETCH(int, least);
    QLocale::setDefault(locale);
    // Chosen: left to the locale, a German one would weigh in kilograms.
    chooseUnits(imperialUnits);
    frmFind window;
    window.show();
    // Typed key by key, as the box's check sees them.
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtPounds")), pounds);
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtOunces")), ounces);
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtPounds"))->text(), pounds);
    QCOMPARE(window.filter().minimumOunces, std::optional<int>(least));
}

void tst_frmFind::weightAtLeastInKilogramsFindsByTheWeightShown_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("grams"); // 0: none
    QTest::addColumn<int>("ounces"); // 0: none
    QTest::addColumn<int>("found");
    const QLocale german(QLocale::German, QLocale::Germany);
    // C-1 to C-40 weigh 1.02 kg more with each pound from 0.57 kg; C-41 was typed as 2.345 kg and
    // C-42 stored as the same 5 lb 3 oz, shown as 2.35 kg.
    QTest::newRow("kilograms") << QLocale::c() << "2.5" << 2500 << 0 << 35;
    QTest::newRow("a decimal comma") << QLocale::c() << "2,5" << 2500 << 0 << 35;
    QTest::newRow("the locale's decimal comma") << german << "1,500" << 1500 << 0 << 39;
    QTest::newRow("as C-42 shows") << QLocale::c() << "2.35" << 2350 << 0 << 37;
    QTest::newRow("as C-41 was typed") << QLocale::c() << "2.345" << 2345 << 0 << 38;
    QTest::newRow("grams") << QLocale::c() << "2380 g" << 2380 << 0 << 36;
    QTest::newRow("pounds, by the ounces stored") << QLocale::c() << "5 lb" << 0 << 80 << 38;
    QTest::newRow("no weight") << QLocale::c() << "heavy" << 0 << 0 << 42;
}

void tst_frmFind::weightAtLeastInKilogramsFindsByTheWeightShown()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(int, grams);
    QFETCH(int, ounces);
    QFETCH(int, found);
    QLocale::setDefault(locale);
    chooseUnits(metricUnits);
    const QMap<QString, QString> sameImage
        = { { QStringLiteral("Pounds"), QStringLiteral("5") }, { QStringLiteral("Ounces"), QStringLiteral("3") } };
    insertCatch(*m_folder, 41, sameImage);
    m_folder->exec(QStringLiteral("INSERT INTO tblMetricMeasures (MainID, WeightGrams) VALUES (41, 2345);"));
    insertCatch(*m_folder, 42, sameImage);
    frmFind window;
    window.show();
    QVERIFY(!control<QLineEdit>(window, QStringLiteral("txtPounds"))->isVisible());

    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtKilograms")), typed);

    const FindFilter filter = window.filter();
    QCOMPARE(filter.minimumGrams, grams > 0 ? std::optional<qint64>(grams) : std::nullopt);
    QCOMPARE(filter.minimumOunces, ounces > 0 ? std::optional<int>(ounces) : std::nullopt);
    QCOMPARE(window.found()->rowCount(), found);
    QCOMPARE(window.found()->catchIds().contains(QStringLiteral("C-41")), grams <= 2345);
    QCOMPARE(captionOf(window, QStringLiteral("Weight at least"))->font().bold(), grams > 0 || ounces > 0);
    // C-40's 40 lb 4 oz, with the locale's decimal point
    QVERIFY2(window.summary().endsWith(QStringLiteral(", heaviest ") + metricText(Measure::Weight, 18260)),
        qPrintable(window.summary()));
}

void tst_frmFind::aChangeOfUnitsRedrawsAndCarriesTheFiltersOver()
{
    // GIVEN the window in imperial units, 5 lb and 20 inches typed as the least weight and length
    m_folder->exec(QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm) VALUES (3, 600), (30, 520);"));
    frmFind window;
    window.show();
    auto *list = control<QTableView>(window, QStringLiteral("lvFound"));
    control<QLineEdit>(window, QStringLiteral("txtPounds"))->setText(QStringLiteral("5"));
    control<QLineEdit>(window, QStringLiteral("txtLength"))->setText(QStringLiteral("20"));
    QCOMPARE(window.found()->catchIds(), QStringList { "C-30" });
    // and the log gone from under it: nothing of the change may read it again
    QVERIFY(QFile::remove(m_folder->databasePath()));

    // WHEN metric units are chosen
    chooseUnits(metricUnits);

    // THEN the list's columns and the filters are in metric units, the filters as they were
    QCOMPARE(
        list->model()->headerData(CatchListModel::Pounds, Qt::Horizontal).toString(), QStringLiteral("Weight (kg)"));
    QCOMPARE(window.found()->index(0, CatchListModel::Pounds).data().toString(), QStringLiteral("13.72"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtKilograms"))->text(), QStringLiteral("2.27"));
    QVERIFY(control<QLineEdit>(window, QStringLiteral("txtKilograms"))->isVisible());
    QVERIFY(!control<QLineEdit>(window, QStringLiteral("txtPounds"))->isVisible());
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtLength"))->text(), QStringLiteral("50.8"));
    QCOMPARE(control<QLabel>(window, QStringLiteral("lblLengthUnit"))->text(), QStringLiteral("cm"));
    QCOMPARE(window.filter().minimumGrams, std::optional<qint64>(2270));
    QCOMPARE(window.found()->catchIds(), QStringList { "C-30" });
    QCOMPARE(window.summary(),
        QStringLiteral("1 of 40 catches, 1 fish, total weight 13.72 kg, heaviest 13.72 kg, "
                       "longest 52.0 cm"));
    QVERIFY(m_boxes->unexpected.isEmpty());

    // AND back in imperial units the pounds hold what the kilograms held
    chooseUnits(imperialUnits);
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtPounds"))->text(), QStringLiteral("5"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtOunces"))->text(), QString());
    QCOMPARE(window.found()->index(0, CatchListModel::Pounds).data().toString(), QStringLiteral("30"));
}

void tst_frmFind::tabLeavesTheListAndEscapeCloses()
{
    frmFind window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus on the window is focus on the search box.
    window.setFocus();
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window, QStringLiteral("txtSearch")));

    auto *list = control<QTableView>(window, QStringLiteral("lvFound"));
    list->setFocus();
    list->setCurrentIndex(window.found()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, QStringLiteral("cmdPreview")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

void tst_frmFind::boldCaptionsMoveNothing()
{
    // The widest caption turning bold would widen its column.
    frmFind window;
    window.show();
    auto *pounds = control<QLineEdit>(window, QStringLiteral("txtPounds"));
    const QLabel *caption = nullptr;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Weight at least"))
            caption = label;
    }
    QVERIFY(caption != nullptr);
    const int before = pounds->mapTo(&window, QPoint()).x();

    pounds->setText(QStringLiteral("5"));
    QVERIFY(caption->font().bold());
    QCoreApplication::processEvents();
    QCOMPARE(pounds->mapTo(&window, QPoint()).x(), before);

    window.clearAll();
    QVERIFY(!caption->font().bold());
    QCoreApplication::processEvents();
    QCOMPARE(pounds->mapTo(&window, QPoint()).x(), before);
}

void tst_frmFind::anEmptyExportIsRefusedAndAFullOneSaysWhere()
{
    shellHooks().exportFoundCatches
        = [](QWidget &owner, const QStringList &catchIds) { exportCatches(owner, catchIds); };
    frmFind window;
    window.show();
    control<QLineEdit>(window, QStringLiteral("txtSearch"))->setText(QStringLiteral("no such words"));
    window.clearAll();
    control<QLineEdit>(window, QStringLiteral("txtPounds"))->setText(QStringLiteral("1000"));
    QCOMPARE(window.found()->rowCount(), 0);

    m_boxes->answer(MessageAnswer::Ok);
    control<QPushButton>(window, QStringLiteral("cmdExport"))->click();
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown.first().text, QStringLiteral("No Catch records were found! "));

    // The same export as File > Export Catches writes the found catches and says how many, where.
    control<QLineEdit>(window, QStringLiteral("txtPounds"))->setText(QStringLiteral("38"));
    QCOMPARE(window.found()->rowCount(), 3);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("found.csv"));
    m_boxes->answer(MessageAnswer::Ok);
    QVERIFY(exportCatchesTo(file, ExportType::Csv, window.found()->catchIds()));
    QCOMPARE(m_boxes->shown.last().text, QStringLiteral("3 catches were exported to\n\n") + file);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().count("\r\n"), 4);
}

namespace {

// Every cell of the found catches as shown, a row a line.
QStringList shownCells(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

void tst_frmFind::lengthAtLeastIsReadInTheChosenUnit_data()
{
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("least"); // 0: none read
    QTest::addColumn<QString>("problem");
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("inches") << LengthUnit::Inches << QLocale::c() << "21.5" << 546 << "";
    QTest::newRow("centimetres, decimal comma") << LengthUnit::Centimetres << german << "54,6" << 546 << "";
    QTest::newRow("a unit of its own") << LengthUnit::Inches << QLocale::c() << "546 mm" << 546 << "";
    QTest::newRow("not a number") << LengthUnit::Inches << QLocale::c() << "big" << 0 << "Length must be a number.";
    QTest::newRow("below zero") << LengthUnit::Centimetres << QLocale::c() << "-3" << 0
                                << "Length must be more than 0.";
}

void tst_frmFind::lengthAtLeastIsReadInTheChosenUnit()
{
    QFETCH(LengthUnit, unit);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(int, least);
    QFETCH(QString, problem);
    QLocale::setDefault(locale);
    chooseLengthUnit(unit);
    m_folder->exec(
        QStringLiteral("INSERT INTO tblCatchDetails (MainID, LengthMm) VALUES (3, 545), (4, 546), (5, 900);"));
    frmFind window;
    window.show();
    QCOMPARE(control<QLabel>(window, QStringLiteral("lblLengthUnit"))->text(), lengthUnitWord(unit));

    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtLength")), typed);

    QCOMPARE(window.filter().minimumLengthMm, least > 0 ? std::optional<int>(least) : std::nullopt);
    QCOMPARE(control<QLabel>(window, QStringLiteral("lblLengthProblem"))->text(), problem);
    if (least > 0)
        QCOMPARE(window.found()->catchIds(), (QStringList { "C-4", "C-5" }));
    else
        QCOMPARE(window.found()->rowCount(), 40);
    QCOMPARE(captionOf(window, QStringLiteral("Length at least"))->font().bold(), least > 0);
}

void tst_frmFind::withinAndReleasedOnlyFindTheirCatches()
{
    // GIVEN every catch at Mill Pond, whose spot is known, but C-7, caught far away and let go
    m_folder->exec(QStringLiteral("INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES "
                                  "('Mill Pond', 44.978, -93.265), ('Far Lake', 50, -100);"
                                  "INSERT INTO tblCatchDetails (MainID, Released, Latitude, Longitude) "
                                  "VALUES (7, 1, 50.001, -100);"));
    frmFind window;
    window.show();
    auto *km = control<QLineEdit>(window, QStringLiteral("txtNearKm"));
    auto *spot = control<QComboBox>(window, QStringLiteral("cboNearSpot"));
    QCOMPARE(spot->count(), 3);
    QCOMPARE(spot->itemText(1), QStringLiteral("Far Lake"));
    QCOMPARE(spot->itemText(2), QStringLiteral("Mill Pond"));

    // WHEN within 1 km of each spot is asked for
    km->setText(QStringLiteral("1"));
    QCOMPARE(window.found()->rowCount(), 40);
    spot->setCurrentIndex(2);
    QCOMPARE(window.found()->rowCount(), 39);
    QCOMPARE(window.found()->rowOf(QStringLiteral("C-7")), -1);
    QVERIFY(captionOf(window, QStringLiteral("Within"))->font().bold());
    spot->setCurrentIndex(1);
    QCOMPARE(window.found()->catchIds(), QStringList { QStringLiteral("C-7") });

    // THEN a position that is the spot's says so, and a catch's own does not
    control<QToolButton>(window, QStringLiteral("cmdClearNear"))->click();
    QCOMPARE(km->text(), QString());
    QCOMPARE(spot->currentIndex(), 0);
    QCOMPARE(window.found()->rowCount(), 40);
    const QModelIndex spotPosition = window.found()->index(window.found()->rowOf("C-1"), PositionColumn);
    QCOMPARE(spotPosition.data().toString(), QStringLiteral("44.97800, -93.26500"));
    QCOMPARE(spotPosition.data(Qt::ToolTipRole).toString(), QStringLiteral("Spot of Mill Pond"));
    QVERIFY(window.found()->index(window.found()->rowOf("C-7"), PositionColumn).data(Qt::ToolTipRole).isNull());

    // AND released only finds the one let go, until Clear All
    control<QCheckBox>(window, QStringLiteral("chkReleasedOnly"))->setChecked(true);
    QCOMPARE(window.found()->catchIds(), QStringList { QStringLiteral("C-7") });
    km->setText(QStringLiteral("5"));
    spot->setCurrentIndex(2);
    QCOMPARE(window.found()->rowCount(), 0);
    window.clearAll();
    QCOMPARE(window.found()->rowCount(), 40);
    QVERIFY(!control<QCheckBox>(window, QStringLiteral("chkReleasedOnly"))->isChecked());
    QCOMPARE(spot->currentIndex(), 0);
    QVERIFY(window.filter().isEmpty());
}

void tst_frmFind::takingInASaveListsWhatAFullReadLists_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("catchId");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("found"); // with released only ticked

    QTest::newRow("a length given") << "INSERT INTO tblCatchDetails (MainID, LengthMm) VALUES (30, 700)"
                                    << "C-30" << int(LengthColumn) << 2;
    QTest::newRow("a length taken away") << "UPDATE tblCatchDetails SET LengthMm = NULL WHERE MainID = 2"
                                         << "C-2" << int(LengthColumn) << 2;
    QTest::newRow("let go") << "INSERT INTO tblCatchDetails (MainID, Released) VALUES (12, 1)"
                            << "C-12" << int(ReleasedColumn) << 3;
    QTest::newRow("kept after all") << "UPDATE tblCatchDetails SET Released = 0 WHERE MainID = 1"
                                    << "C-1" << int(ReleasedColumn) << 1;
    QTest::newRow("a position of its own") << "INSERT INTO tblCatchDetails (MainID, Latitude, Longitude) "
                                              "VALUES (20, 10, 10)"
                                           << "C-20" << int(PositionColumn) << 2;
    // As the catch window saves a catch at a new location with a position: the location's first.
    QTest::newRow("moved to a location that gets a spot")
        << "UPDATE tblMain SET Location = 'Bass Lake' WHERE ID = 6;"
           "INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES ('Bass Lake', 46, -94)"
        << "C-6" << int(PositionColumn) << 2;
    QTest::newRow("deleted") << "DELETE FROM tblMain WHERE ID = 1"
                             << "C-1" << int(LengthColumn) << 1;
}

void tst_frmFind::takingInASaveListsWhatAFullReadLists()
{
    QFETCH(QString, change);
    QFETCH(QString, catchId);
    QFETCH(int, sortColumn);
    QFETCH(int, found);
    // GIVEN a few catches with details, C-3 at Bass Lake, and the window sorted by one of them
    m_folder->exec(
        QStringLiteral("UPDATE tblMain SET Location = 'Bass Lake' WHERE ID = 3;"
                       "INSERT INTO tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                       "VALUES (1, 500, 1, NULL, NULL), (2, 300, 1, 40, -90);"
                       "INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES ('Mill Pond', 45, -93);"));
    frmFind window;
    window.show();
    control<QTableView>(window, QStringLiteral("lvFound"))->sortByColumn(sortColumn, Qt::DescendingOrder);

    // WHEN one catch is saved and the catch window says so
    m_folder->exec(change);
    CatchChanges::instance().announce(catchId);

    // THEN every cell is what a window that reads the whole log shows
    frmFind fresh;
    control<QTableView>(fresh, QStringLiteral("lvFound"))->sortByColumn(sortColumn, Qt::DescendingOrder);
    QCOMPARE(shownCells(*window.found()), shownCells(*fresh.found()));
    QCOMPARE(window.summary(), fresh.summary());
    control<QCheckBox>(window, QStringLiteral("chkReleasedOnly"))->setChecked(true);
    QCOMPARE(window.found()->rowCount(), found);
}

void tst_frmFind::ownSpeciesFollowTheProgramsAndTheirChanges()
{
    // GIVEN a species of the angler's own, a catch of it, and one the program has in another case
    m_folder->exec(QStringLiteral("INSERT INTO tblOwnSpecies (Name) VALUES ('Zander'), ('bluegill');"
                                  "UPDATE tblMain SET Species = 'Zander' WHERE ID = 2;"));
    frmFind window;
    window.show();
    auto *species = control<QListWidget>(window, QStringLiteral("lstSpecies"));
    const int programs = int(CatchVocabularies::species().size());
    QCOMPARE(species->count(), programs + 1);
    QCOMPARE(species->item(programs)->text(), QStringLiteral("Zander"));

    // WHEN it is ticked
    species->item(programs)->setCheckState(Qt::Checked);
    QCOMPARE(window.found()->catchIds(), QStringList { QStringLiteral("C-2") });

    // THEN another name added elsewhere joins it in order, and the tick stays
    m_folder->exec(QStringLiteral("INSERT INTO tblOwnSpecies (Name) VALUES ('Asp');"));
    CatchChanges::instance().announceOwnSpecies();
    QCOMPARE(species->count(), programs + 2);
    QCOMPARE(species->item(programs)->text(), QStringLiteral("Asp"));
    QCOMPARE(species->item(programs + 1)->checkState(), Qt::Checked);
    QCOMPARE(window.found()->catchIds(), QStringList { QStringLiteral("C-2") });

    // AND a ticked name taken away is no longer asked for
    m_folder->exec(QStringLiteral("DELETE FROM tblOwnSpecies WHERE Name = 'Zander';"));
    CatchChanges::instance().announceOwnSpecies();
    QCOMPARE(species->count(), programs + 1);
    QCOMPARE(window.found()->rowCount(), 40);
    QVERIFY(window.filter().species.isEmpty());
}

QTEST_MAIN(tst_frmFind)
#include "tst_frmFind.moc"

void tst_frmFind::hasPhotosFindsTheCatchesWithPhotos_data()
{
    QTest::addColumn<bool>("hasPhotos");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("summary");
    QTest::newRow("has photos") << true << QString() << QStringList { "C-3", "C-7", "C-38", "C-40" }
                                << "4 of 40 catches, 4 fish, total weight 89 lb 0 oz";
    QTest::newRow("has photos, at least 30 lb")
        << true << "30" << QStringList { "C-38", "C-40" } << "2 of 40 catches, 2 fish, total weight 78 lb 8 oz";
    QTest::newRow("at least 37 lb, photos or not") << false << "37" << QStringList { "C-37", "C-38", "C-39", "C-40" }
                                                   << "4 of 40 catches, 4 fish, total weight 155 lb 0 oz";
    QTest::newRow("has photos, none heavy enough") << true << "41" << QStringList {} << "0 of 40 catches";
}

void tst_frmFind::hasPhotosFindsTheCatchesWithPhotos()
{
    QFETCH(bool, hasPhotos);
    QFETCH(QString, pounds);
    QFETCH(QStringList, found);
    QFETCH(QString, summary);
    for (const int record : { 3, 7, 38, 40 })
        QVERIFY(TestPhotos::attach(record, { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
    frmFind window;
    window.show();

    control<QLineEdit>(window, QStringLiteral("txtPounds"))->setText(pounds);
    control<QCheckBox>(window, QStringLiteral("chkHasPhotos"))->setChecked(hasPhotos);

    QCOMPARE(window.found()->catchIds(), found);
    QVERIFY2(window.summary().startsWith(summary), qPrintable(window.summary()));
    QCOMPARE(window.filter().isEmpty(), !hasPhotos && pounds.isEmpty());

    // AND a catch given a photo in another window is found once that window says so
    QVERIFY(TestPhotos::attach(39, { QStringLiteral("late.jpg") }));
    CatchChanges::instance().announce(QStringLiteral("C-39"));
    QCOMPARE(window.found()->rowOf(QStringLiteral("C-39")) >= 0, pounds.isEmpty() || pounds.toInt() <= 39);

    // AND Clear All clears it with the other filters
    window.clearAll();
    QCOMPARE(window.found()->rowCount(), 40);
    QVERIFY(!control<QCheckBox>(window, QStringLiteral("chkHasPhotos"))->isChecked());
}

void tst_frmFind::onlyTheChosenCatchsPhotoIsRead()
{
    // GIVEN catches with photos, the first photo of C-7 red, its second blue
    for (const int record : { 3, 7, 38 })
        QVERIFY(
            TestPhotos::attach(record, { QStringLiteral("first %1.jpg").arg(record), QStringLiteral("second.jpg") }));
    frmFind window;
    QStringList read;
    window.setPhotoReader([&read](const QString &catchId) {
        read << catchId;
        Fishbait fishbait;
        return CatchPhotos(fishbait.conDataBase()).firstPhotoOf(catchId);
    });
    window.show();
    auto *list = control<QTableView>(window, QStringLiteral("lvFound"));
    auto *photo = control<QPushButton>(window, QStringLiteral("cmdPhoto"));
    QVERIFY(!window.photoShown());
    QVERIFY(!photo->isEnabled());

    // WHEN one catch is chosen, then one without a photo
    list->setCurrentIndex(window.found()->index(window.found()->rowOf(QStringLiteral("C-7")), 0));

    // THEN only that catch's photo is read, and its first photo shows
    QCOMPARE(read, QStringList { QStringLiteral("C-7") });
    QVERIFY(window.photoShown());
    QCOMPARE(window.photoShown()->facts.fileName, QStringLiteral("first 7.jpg"));
    QVERIFY(photo->isEnabled());
    const QImage shown = photo->icon().pixmap(QSize(160, 120)).toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(QColor(shown.pixel(80, 60)).red() > 200 && QColor(shown.pixel(80, 60)).blue() < 60, true);

    // AND a click shows the picture large, titled with its file name
    photo->click();
    auto *viewer = QApplication::activeModalWidget() != nullptr
        ? qobject_cast<PhotoViewer *>(QApplication::activeModalWidget())
        : window.findChild<PhotoViewer *>();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("first 7.jpg"));
    QCOMPARE(viewer->picture().size(), QSize(640, 480));
    viewer->close();

    // AND a change to the chosen catch in another window reads its photo again, once
    CatchChanges::instance().announce(QStringLiteral("C-7"));
    QCOMPARE(read, (QStringList { QStringLiteral("C-7"), QStringLiteral("C-7") }));

    list->setCurrentIndex(window.found()->index(window.found()->rowOf(QStringLiteral("C-8")), 0));
    QCOMPARE(read, (QStringList { QStringLiteral("C-7"), QStringLiteral("C-7"), QStringLiteral("C-8") }));
    QVERIFY(!window.photoShown());
    QVERIFY(!photo->isEnabled());

    // AND a filter that keeps the catch chosen reads nothing more
    control<QLineEdit>(window, QStringLiteral("txtSearch"))->setText(QStringLiteral("Bluegill"));
    window.applyDatePreset(frmFind::DatePreset::All);
    QCOMPARE(read.size(), 3);
}
