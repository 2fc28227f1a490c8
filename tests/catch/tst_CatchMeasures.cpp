#include "CatchFixtures.h"
#include "CatchListClicks.h"
#include "MarkingTranslator.h"

#include "CatchDetailsBox.h"
#include "CatchPanel.h"
#include "frmCatch.h"

#include "UnitChoice.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"
#include "WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QtTest>

// The catch window's weight, temperatures and depth in the chosen units: what is typed in metric
// units is stored with its imperial image in tblMain and shown again as typed.
class tst_CatchMeasures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void aMetricBoxIsReadAsTyped_data();
    void aMetricBoxIsReadAsTyped();
    void aCatchTypedInMetricUnitsComesBackAsTyped();
    void aWeightChangedInPoundsDropsTheKilograms();
    void switchingUnitsCarriesWhatIsTypedOver();
    void aCatchSavedInAnotherLanguageIsStoredAsInEnglish();
};

using namespace WindowDriver;

namespace {

// Weight, outside temperature, water temperature, depth.
QLineEdit *metricBox(frmCatch &window, CatchPanelKind kind, int which)
{
    return window.findChild<QLineEdit *>(
        QStringLiteral("txtMetric%1(%2)").arg(kind == CatchPanelKind::Add ? "Add" : "Edit").arg(which));
}

QString storedRecord(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT coalesce(group_concat(Pounds || ' ' || Ounces || ' ' || OSTemp || ' ' "
                                        "|| WaterTemp || ' ' || Depth), '') FROM tblMain"));
}

QString storedMetric(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral(
        "SELECT coalesce(group_concat(coalesce(WeightGrams, '-') || ' ' || coalesce(AirTempTenthsC, '-') || ' ' || "
        "coalesce(WaterTempTenthsC, '-') || ' ' || coalesce(DepthCm, '-')), '') FROM tblMetricMeasures"));
}

} // namespace

void tst_CatchMeasures::cleanup()
{
    chooseUnits(imperialUnits);
}

void tst_CatchMeasures::aMetricBoxIsReadAsTyped_data()
{
    QTest::addColumn<QStringList>("typed"); // weight, outside, water, depth
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("record"); // pounds, ounces, outside °F, water °F, feet
    QTest::addColumn<QString>("metric"); // grams, tenths of °C, centimetres; "-" for none

    QTest::newRow("metric values") << QStringList { "2.35", "-2.5", "14.5", "4.2" } << QString()
                                   << QStringLiteral("5 3 28 58 14") << QStringLiteral("2350 -25 145 420");
    QTest::newRow("a decimal comma and units typed with them")
        << QStringList { "2,35 kg", "-2,5 °C", "58 °F", "14 ft" } << QString() << QStringLiteral("5 3 28 58 14")
        << QStringLiteral("2350 -25 - -");
    QTest::newRow("pounds and ounces in the kilograms box")
        << QStringList { "5 lb 3 oz", "", "", "" } << QString() << QStringLiteral("5 3 0 0 0") << QString();
    QTest::newRow("not a weight") << QStringList { "heavy", "", "", "" }
                                  << QStringLiteral("Weight cannot be stored: not a weight.") << QString() << QString();
    QTest::newRow("out of the box's reach")
        << QStringList { "2", "600", "", "" }
        << QStringLiteral("OS Temp cannot be stored: a temperature out of reach (1112 °F).") << QString() << QString();
    QTest::newRow("no weight for one fish")
        << QStringList { "", "", "", "" } << QStringLiteral("Enter Weight of this fish! ") << QString() << QString();
}

void tst_CatchMeasures::aMetricBoxIsReadAsTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, problem);
    QFETCH(QString, record);
    QFETCH(QString, metric);
    TestProgramFolder folder;
    chooseUnits(metricUnits);
    ScriptedMessageBoxes boxes;
    frmCatch window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    for (int which = 0; which < 4; ++which)
        metricBox(window, CatchPanelKind::Add, which)->setText(typed.at(which));

    boxes.answer(MessageAnswer::No); // the problem, or the question after the save
    cmdSaveAdd(window)->click();

    QCOMPARE(boxes.shown.size(), 1);
    if (problem.isEmpty()) {
        QCOMPARE(storedRecord(folder), record);
        QCOMPARE(storedMetric(folder), metric);
        return;
    }
    QCOMPARE(boxes.shown.first().text, problem);
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
    // The box said to be wrong has the focus, and what was typed stays.
    const int wrong = typed.first().isEmpty() || typed.first() == QLatin1String("heavy") ? 0 : 1;
    QCOMPARE(QApplication::focusWidget(), metricBox(window, CatchPanelKind::Add, wrong));
    QCOMPARE(metricBox(window, CatchPanelKind::Add, 0)->text(), typed.first());
}

void tst_CatchMeasures::aCatchTypedInMetricUnitsComesBackAsTyped()
{
    TestProgramFolder folder;
    // Imperial units: the record's own boxes and no metric box.
    ScriptedMessageBoxes boxes;
    {
        frmCatch window;
        window.show();
        QVERIFY(txtAdd(window, 1)->isVisible());
        QVERIFY(!metricBox(window, CatchPanelKind::Add, 0)->isVisible());
    }
    chooseUnits(metricUnits);
    frmCatch window;
    window.show();
    QVERIFY(!txtAdd(window, 1)->isVisible());
    QVERIFY(!txtAdd(window, 2)->isVisible());
    QVERIFY(metricBox(window, CatchPanelKind::Add, 0)->isVisible());
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    const QStringList typed { "2.35", "-2.5", "14.5", "4.2" };
    for (int which = 0; which < 4; ++which)
        metricBox(window, CatchPanelKind::Add, which)->setText(typed.at(which));
    boxes.answer(MessageAnswer::Yes); // another catch
    cmdSaveAdd(window)->click();
    QCOMPARE(storedRecord(folder), QStringLiteral("5 3 28 58 14"));

    clickCatchRow(window, QStringLiteral("C-1"));
    for (int which = 0; which < 4; ++which)
        QCOMPARE(metricBox(window, CatchPanelKind::Update, which)->text(), typed.at(which));

    // A catch stored in imperial units shows its metric image: 1 lb 4 oz, 78 °F, 71 °F, 6 ft.
    CatchFixtures::insertCatch(folder, 7);
    window.close();
    frmCatch again;
    again.show();
    clickCatchRow(again, QStringLiteral("C-7"));
    const QStringList images { "0.57", "25.6", "21.7", "1.8" };
    for (int which = 0; which < 4; ++which)
        QCOMPARE(metricBox(again, CatchPanelKind::Update, which)->text(), images.at(which));

    // Updated with its boxes as shown, it is stored as it was, and nothing is said to be typed in metric units.
    boxes.answer(MessageAnswer::No);
    control<QPushButton>(again, QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Pounds || ' ' || Ounces || ' ' || OSTemp || ' ' || WaterTemp || ' ' "
                                          "|| Depth FROM tblMain WHERE ID = 7")),
        QStringLiteral("1 4 78 71 6"));
    QCOMPARE(storedMetric(folder), QStringLiteral("2350 -25 145 420"));
}

void tst_CatchMeasures::aWeightChangedInPoundsDropsTheKilograms()
{
    TestProgramFolder folder;
    CatchFixtures::insertCatch(folder, 1,
        { { QStringLiteral("Pounds"), QStringLiteral("5") }, { QStringLiteral("Ounces"), QStringLiteral("3") },
            { QStringLiteral("Depth"), QStringLiteral("14") } });
    folder.exec(QStringLiteral("INSERT INTO tblMetricMeasures VALUES (1, 2350, NULL, NULL, 420);"));
    ScriptedMessageBoxes boxes;
    frmCatch window;
    window.show();

    // The notes changed in imperial units: the kilograms and metres still agree and stay.
    clickCatchRow(window, QStringLiteral("C-1"));
    control<QTextEdit>(window, QStringLiteral("rtBoxEdit"))->setPlainText(QStringLiteral("Released"));
    boxes.answer(MessageAnswer::Yes);
    control<QPushButton>(window, QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(storedMetric(folder), QStringLiteral("2350 - - 420"));

    // The weight changed in pounds and ounces: the kilograms go, the metres stay.
    clickCatchRow(window, QStringLiteral("C-1"));
    txtEdit(window, 2)->setText(QStringLiteral("4"));
    boxes.answer(MessageAnswer::Yes);
    control<QPushButton>(window, QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(storedMetric(folder), QStringLiteral("- - - 420"));
}

void tst_CatchMeasures::switchingUnitsCarriesWhatIsTypedOver()
{
    TestProgramFolder folder;
    chooseUnits(metricUnits);
    frmCatch window;
    window.show();
    metricBox(window, CatchPanelKind::Add, 0)->setText(QStringLiteral("2.35"));
    metricBox(window, CatchPanelKind::Add, 1)->setText(QStringLiteral("warm"));
    window.details(CatchPanelKind::Add)->lengthBox()->setText(QStringLiteral("54.6"));

    chooseUnits(imperialUnits);
    QCOMPARE(window.details(CatchPanelKind::Add)->lengthBox()->text(), QStringLiteral("21.5"));
    QCOMPARE(txtAdd(window, 1)->text(), QStringLiteral("5"));
    QCOMPARE(txtAdd(window, 2)->text(), QStringLiteral("3"));
    QVERIFY(txtAdd(window, 8)->text().isEmpty()); // text that does not read is not carried

    txtAdd(window, 10)->setText(QStringLiteral("14"));
    chooseUnits(metricUnits);
    QCOMPARE(metricBox(window, CatchPanelKind::Add, 0)->text(), QStringLiteral("2.35"));
    QCOMPARE(metricBox(window, CatchPanelKind::Add, 3)->text(), QStringLiteral("4.3"));
}

void tst_CatchMeasures::aCatchSavedInAnotherLanguageIsStoredAsInEnglish()
{
    // GIVEN an angler whose program speaks another language (every text marked) with a decimal
    // comma, and the same catch saved by one whose program speaks English
    TestProgramFolder folder;
    chooseUnits(metricUnits);
    ScriptedMessageBoxes boxes;
    const auto saveCatch = [&](const QString &weight) {
        frmCatch window;
        window.show();
        fillValidAdd(window, QStringLiteral("Mill Pond"), QStringLiteral("Near the dam"));
        cboBoxAdd(window, 2)->setCurrentIndex(6);
        metricBox(window, CatchPanelKind::Add, 0)->setText(weight);
        boxes.answer(MessageAnswer::No);
        cmdSaveAdd(window)->click();
    };
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MarkingTranslator otherLanguage;
        {
            frmCatch window;
            // The pick lists show their entries in the other language.
            QCOMPARE(cboBoxAdd(window, 0)->itemText(7), QStringLiteral("[Bluegill]"));
        }
        saveCatch(QStringLiteral("2,35"));
        QLocale::setDefault(before);
    }
    saveCatch(QStringLiteral("2.35"));

    // THEN both are stored alike, in the log's own words, and read back as such in English
    const QString eachRecord = QStringLiteral(
        "SELECT WaterType || '|' || CatchType || '|' || Species || '|' || Weather || '|' || Wind || '|' || Pounds || "
        "'|' || Ounces || '|' || Notes || '|' || coalesce(t.WeightGrams, '-') FROM tblMain m LEFT JOIN "
        "tblMetricMeasures t ON t.MainID = m.ID WHERE m.ID = %1");
    QCOMPARE(folder.scalar(eachRecord.arg(1)), folder.scalar(eachRecord.arg(2)));
    QCOMPARE(folder.scalar(eachRecord.arg(1)),
        QStringLiteral("Freshwater|Single Fish|Bluegill|Clear - Warm|East|5|3|Near the dam|2350"));
    frmCatch english;
    english.show();
    clickCatchRow(english, QStringLiteral("C-1"));
    QCOMPARE(control<QComboBox>(english, QStringLiteral("cboBoxEdit(0)"))->currentText(), QStringLiteral("Bluegill"));
    QCOMPARE(metricBox(english, CatchPanelKind::Update, 0)->text(), QStringLiteral("2.35"));
}

QTEST_MAIN(tst_CatchMeasures)
#include "tst_CatchMeasures.moc"
