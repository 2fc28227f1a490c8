#include "frmFind.h"

#include "CatchExport.h"
#include "FoundCatchesModel.h"
#include "ShellHooks.h"

#include "CatchListModel.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "CatchFixtures.h"
#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

using CatchFixtures::insertCatch;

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
    void tabLeavesTheListAndEscapeCloses();
    void boldCaptionsMoveNothing();
    void anEmptyExportIsRefusedAndAFullOneSaysWhere();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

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
    frmFind window;
    window.show();
    // Typed key by key, as the box's check sees them.
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtPounds")), pounds);
    QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtOunces")), ounces);
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtPounds"))->text(), pounds);
    QCOMPARE(window.filter().minimumOunces, std::optional<int>(least));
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

QTEST_MAIN(tst_frmFind)
#include "tst_frmFind.moc"
