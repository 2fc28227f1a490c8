/*
 * Tests the window where units and language are chosen, and the stored choices behind it. The
 * window tests set its controls, end it with accept() or reject(), and read the outcome back
 * through chosenUnits() or chosenLanguage(); a signal spy counts how often a change of units is
 * announced. The last test opens no window and asks which units hold while nothing is stored. Each
 * test creates its TestProgramFolder first, so that it starts without another test's choices.
 */
#include "frmUnitsAndLanguage.h"

#include "LanguageChoice.h"
#include "ShellHooks.h"
#include "UnitChoice.h"

#include "TestProgramFolder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class tst_frmUnitsAndLanguage : public QObject
{
    Q_OBJECT

private slots:
    void okChoosesTheShownUnitsAndTellsTheWindows();
    void cancelLeavesTheUnitsAsTheyWere();
    void theLanguageChosenIsKeptForTheNextStart();
    void theLocaleDecidesUntilTheAnglerChooses_data();
    void theLocaleDecidesUntilTheAnglerChooses();
};

namespace {

// Builds the object name from its parts: "Weight" and 0 give "optWeight(0)". Number 0 is the
// imperial button of a measure. A name the window lacks gives null.
QRadioButton *option(const QWidget &window, const char *measure, int system)
{
    return window.findChild<QRadioButton *>(QStringLiteral("opt%1(%2)").arg(QLatin1String(measure)).arg(system));
}

} // namespace

void tst_frmUnitsAndLanguage::okChoosesTheShownUnitsAndTellsTheWindows()
{
    TestProgramFolder folder;
    chooseUnits(imperialUnits);
    // The spy starts after the units are set up, so that this first change is not counted.
    QSignalSpy told(&CatchChanges::instance(), &CatchChanges::unitsChanged);
    frmUnitsAndLanguage window;
    QVERIFY(option(window, "Weight", 0)->isChecked());

    window.findChild<QPushButton *>(QStringLiteral("cmdAllMetric"))->click();
    // Taking depth back to imperial after All Metric makes a mixed set, which shows that depth is
    // stored apart from the rest.
    option(window, "Depth", 0)->setChecked(true);
    window.accept();

    const MeasureUnits expected { UnitSystem::Metric, LengthUnit::Centimetres, UnitSystem::Metric,
        UnitSystem::Imperial };
    QCOMPARE(chosenUnits(), expected);
    QCOMPARE(told.count(), 1);

    // Shown again as chosen; OK with nothing changed tells nobody.
    frmUnitsAndLanguage again;
    QCOMPARE(again.shownUnits(), expected);
    again.accept();
    QCOMPARE(told.count(), 1);
}

void tst_frmUnitsAndLanguage::cancelLeavesTheUnitsAsTheyWere()
{
    TestProgramFolder folder;
    chooseUnits(imperialUnits);
    QSignalSpy told(&CatchChanges::instance(), &CatchChanges::unitsChanged);
    frmUnitsAndLanguage window;
    window.findChild<QPushButton *>(QStringLiteral("cmdAllMetric"))->click();
    window.reject();
    QCOMPARE(chosenUnits(), imperialUnits);
    QCOMPARE(told.count(), 0);
}

void tst_frmUnitsAndLanguage::theLanguageChosenIsKeptForTheNextStart()
{
    TestProgramFolder folder;
    frmUnitsAndLanguage window;
    auto *language = window.findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    QCOMPARE(language->currentData().toString(), QString()); // the system's, until chosen
    const int english = language->findData(QStringLiteral("en"));
    // findData() gives -1 for a missing entry, and entry 0 is the system's language, so only a
    // later entry will do.
    QVERIFY(english > 0);
    language->setCurrentIndex(english);
    window.accept();
    QCOMPARE(chosenLanguage(), QStringLiteral("en"));

    frmUnitsAndLanguage again;
    QCOMPARE(
        again.findChild<QComboBox *>(QStringLiteral("cboLanguage"))->currentData().toString(), QStringLiteral("en"));
    again.findChild<QComboBox *>(QStringLiteral("cboLanguage"))->setCurrentIndex(0);
    again.accept();
    QCOMPARE(chosenLanguage(), QString());
}

void tst_frmUnitsAndLanguage::theLocaleDecidesUntilTheAnglerChooses_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("metric");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
    QTest::newRow("the C locale, the program's own") << QLocale::c() << false;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << true;
    // Qt gives the United Kingdom a measurement system of its own, neither metric nor US; here it
    // has to count as metric.
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << true;
}

void tst_frmUnitsAndLanguage::theLocaleDecidesUntilTheAnglerChooses()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, metric);
    TestProgramFolder folder; // a settings file of its own, with nothing chosen
    const QLocale before;
    QLocale::setDefault(locale);
    const MeasureUnits units = chosenUnits();
    // Restored before the comparison, because a failing QCOMPARE leaves the function at once and
    // later rows would run under this locale.
    QLocale::setDefault(before);
    QCOMPARE(units, metric ? metricUnits : imperialUnits);
}

QTEST_MAIN(tst_frmUnitsAndLanguage)
#include "tst_frmUnitsAndLanguage.moc"
