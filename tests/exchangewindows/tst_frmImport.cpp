/*
 * Drives the import wizard as a user would, by typing, choosing and clicking, and compares what
 * its pages show with what reaches the database. Control passes through four pages: the file, its
 * columns, the preview of the plan, and the report; moving on from the preview is the step that
 * stores. The tests make their program folder and scripted boxes before the wizard, so that it
 * finds both in place. Settings outlive a wizard within one program folder, and two tests open a
 * second wizard to show that.
 */
#include "frmImport.h"

#include "ImportPlanModel.h"

#include "ShellHooks.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "CatchFixtures.h"
#include "FindControl.h"
#include "MarkingTranslator.h"
#include "ScriptedMessageBoxes.h"
#include "UnitChoice.h"
#include "TestProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using CatchFixtures::insertCatch;

namespace {

// The name is fixed, so a second call with the same folder replaces the first file. A failure ends
// the program, because QVERIFY returns without a value and cannot be used in a function that gives
// one.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("catches.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A cell of the preview, by its column's heading.
QString previewCell(const frmImport &wizard, int row, const QString &heading)
{
    // The heading must be given as it is shown, with its unit or its translation: "Weight (kg)"
    // under metric units, "[Problems]" under the marking catalogue. The row counts from 0 and
    // leaves out the file's heading row, so the file's row 4 is preview row 2.
    const ImportPlanModel &model = wizard.planModel();
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == heading)
            return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    // This does not return, so no value is needed after the loop. A wrong heading stops the whole
    // run instead of comparing as an empty cell.
    qFatal("the preview has no column %s", qPrintable(heading));
}

QString fieldShown(const frmImport &wizard, int column)
{
    // The boxes are named after the file's columns, counted from 0, so cboField(2) belongs to the
    // third column.
    return control<QComboBox>(wizard, QStringLiteral("cboField(%1)").arg(column))->currentText();
}

void chooseField(const frmImport &wizard, int column, const QString &caption)
{
    QComboBox *field = control<QComboBox>(wizard, QStringLiteral("cboField(%1)").arg(column));
    // findText gives -1 for a caption that is not offered, which would clear the box, so the
    // caption must match one in the list exactly.
    field->setCurrentIndex(field->findText(caption));
}

int storedCatches(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain;")).toInt();
}

// A stored catch, its twin in the file, a good row, a row that cannot be read, and a species
// the lists do not know.
const QByteArray mixedFile = "Date,Species,Weight,Spot,Comments\r\n"
                             "2007-05-12,Bluegill,1 lb 4 oz,Mill Pond,Near the dam\r\n"
                             "2024-05-01,Largemouth Bass,3 lb 2 oz,Bass Lake,early\r\n"
                             "2024-05-02,Walleye,heavy,Bass Lake,\r\n"
                             "2024-05-03,Trout Thing,1.5 kg,Creek,\r\n";

} // namespace

// Wizard steps are counted in these tests: after openFile, one next() leads to the columns, a
// second to the preview, and a third stores and shows the report. A test that stops at the preview
// should find the log unchanged.
class tst_frmImport : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFormatFoundAndTheGuessedColumns();
    void aTypedFileIsShownBeforeAnythingIsMadeOfIt();
    void aFileThatCannotBeReadIsSaidAndGoesNoFurther_data();
    void aFileThatCannotBeReadIsSaidAndGoesNoFurther();
    void changingAColumnsFieldChangesThePreview();
    void theDetailsColumnsArePreviewedAndStoredBesideTheCatch();
    void thePreviewShowsMeasuresInTheChosenUnits();
    void importStoresExactlyTheAcceptedRowsAndReportsTheRest();
    void cancelStoresNothing();
    void asksOnceWhetherDaysOrMonthsComeFirst_data();
    void asksOnceWhetherDaysOrMonthsComeFirst();
    void aFailedStoreSaysWhyStoresNothingAndCanBeTriedAgain();
    void theWaterAndCatchTypeOfEveryCatchAreChosenAndRemembered();
    void comesBackWhereItWasAndBrowsesFromTheLastCsvFolder();
    void speaksTheUsersLanguageAndStoresWhatTheCommandLineWould();
};

void tst_frmImport::showsTheFormatFoundAndTheGuessedColumns()
{
    // GIVEN a spreadsheet's semicolon file in Windows-1252, units in a heading, a column without a field
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // The byte EA before an "m" is not valid UTF-8 but is an "ê" in Windows-1252, which gives the
    // encoding away. The decimal commas in 3,2 and 1,5 are there beside the semicolons, so the
    // delimiter has a rival in the same lines.
    const QString file = writeFile(dir,
        "Date;Fish;Weight (kg);Water Temp;Length\r\n"
        "2024-06-15;Walleye;3,2;18;62 cm\r\n"
        "2024-06-16;Br\xEAme;1,5;19;40 cm\r\n");
    frmImport wizard;
    wizard.show();

    // WHEN it is chosen
    wizard.openFile(file);

    // THEN the format found is shown, with the first rows as read
    QCOMPARE(control<QComboBox>(wizard, QStringLiteral("cboDelimiter"))->currentText(), QStringLiteral("Semicolon"));
    QCOMPARE(control<QComboBox>(wizard, QStringLiteral("cboEncoding"))->currentText(), QStringLiteral("Windows-1252"));
    QVERIFY(control<QCheckBox>(wizard, QStringLiteral("chkHeaderRow"))->isChecked());
    const QTableWidget *firstRows = control<QTableWidget>(wizard, QStringLiteral("grdFirstRows"));
    QCOMPARE(firstRows->columnCount(), 5);
    // The file has three lines, but the first is taken as the heading and is not counted as a row.
    QCOMPARE(firstRows->rowCount(), 2);
    QCOMPARE(firstRows->horizontalHeaderItem(2)->text(), QStringLiteral("Weight (kg)"));
    QCOMPARE(firstRows->item(1, 1)->text(), QStringLiteral("Br\u00EAme"));

    // ... and each column has its guessed field
    wizard.next();
    QCOMPARE(wizard.currentId(), int(frmImport::ColumnsPage));
    const QStringList expected = { QStringLiteral("Catch Date"), QStringLiteral("Fish Species"),
        QStringLiteral("Weight"), QStringLiteral("Water Temp"), QStringLiteral("Length") };
    // The headings need not equal the captions: "Fish" is taken as Fish Species, and "Weight (kg)"
    // as Weight with its unit set aside.
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(fieldShown(wizard, column), expected.at(column));

    // WHEN the user reads it with another delimiter, THEN the file is read again that way
    wizard.back();
    QComboBox *delimiter = control<QComboBox>(wizard, QStringLiteral("cboDelimiter"));
    delimiter->setCurrentIndex(delimiter->findText(QStringLiteral("Tab")));
    // There is no tab in the file, so each line becomes a single cell. The grid of the columns
    // page, which has a row per column, must shrink with it although that page is not the one
    // shown.
    QCOMPARE(firstRows->columnCount(), 1);
    QCOMPARE(control<QTableWidget>(wizard, QStringLiteral("grdColumns"))->rowCount(), 1);
}

void tst_frmImport::aTypedFileIsShownBeforeAnythingIsMadeOfIt()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    const QString file = writeFile(dir, "Date;Fish\r\n2024-06-15;Walleye\r\n");
    frmImport wizard;
    wizard.show();
    // Typed keys and focus need a window that is really on the screen, so the test waits for it
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QLineEdit *box = control<QLineEdit>(wizard, QStringLiteral("txtFile"));
    const QTableWidget *firstRows = control<QTableWidget>(wizard, QStringLiteral("grdFirstRows"));
    box->setFocus();

    // WHEN a file's name is typed and the typing pauses, THEN it is read and shown
    QTest::keyClicks(box, file);
    // Checked straight after the last key, before the pause has passed: nothing may have been read
    // yet. The next check keeps the event loop running until the row turns up.
    QCOMPARE(firstRows->rowCount(), 0);
    QTRY_COMPARE(firstRows->rowCount(), 1);
    QCOMPARE(control<QComboBox>(wizard, QStringLiteral("cboDelimiter"))->currentText(), QStringLiteral("Semicolon"));

    // WHEN another name is typed and Enter pressed, THEN that file is shown and the wizard stays
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    QFile::copy(file, other);
    box->clear();
    QTest::keyClicks(box, other);
    // Enter has two meanings here. On a name not yet read it reads the file and stays on the page;
    // on the file already shown it moves on, as the second Enter below does. Without the
    // difference a user would leave the page without having seen the first rows.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(wizard.currentId(), int(frmImport::FilePage));
    QCOMPARE(firstRows->rowCount(), 1);
    QCOMPARE(firstRows->item(0, 1)->text(), QStringLiteral("Walleye"));

    // ... and an Enter on the file shown goes on to the columns
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(wizard.currentId(), int(frmImport::ColumnsPage));
}

void tst_frmImport::aFileThatCannotBeReadIsSaidAndGoesNoFurther_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // For a missing file just the start of the message is given, since the rest is the reason; the
    // other rows spell out their reason too.
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("This file cannot be read: ");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("This file cannot be read: it holds no rows");
    QTest::newRow("quote never closed") << QByteArray("Date,Species\r\n2024-05-01,\"Walleye\r\n")
                                        << QStringLiteral("This file cannot be read: a quoted cell is never closed");
}

void tst_frmImport::aFileThatCannotBeReadIsSaidAndGoesNoFurther()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // A null array means that no file is written at all, while the row named "empty" is written as
    // a file of no bytes. isNull tells the two apart, which isEmpty could not.
    const QString file = bytes.isNull() ? dir.filePath(QStringLiteral("missing.csv")) : writeFile(dir, bytes);
    frmImport wizard;
    wizard.show();

    // WHEN the file's name is typed and Next clicked
    control<QLineEdit>(wizard, QStringLiteral("txtFile"))->setText(file);
    // Next follows at once, with no typing pause in between, so the file has to be read on the way
    // and its problem has to hold the wizard on this page.
    wizard.next();

    const QLabel *said = control<QLabel>(wizard, QStringLiteral("lblFileProblem"));
    QVERIFY(!said->isHidden());
    QVERIFY2(said->text().startsWith(problem), qPrintable(said->text()));
    QCOMPARE(wizard.currentId(), int(frmImport::FilePage));
}

void tst_frmImport::changingAColumnsFieldChangesThePreview()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    frmImport wizard;
    // Watches the preview's model for the rest of the test and reports a broken model rule, such
    // as rows changed without the proper signals, as a test failure. It is made before the file is
    // opened, so that filling the model is watched as well as changing it.
    QAbstractItemModelTester tester(control<QTableView>(wizard, QStringLiteral("grdPreview"))->model(),
        QAbstractItemModelTester::FailureReportingMode::QtTest);
    wizard.show();
    wizard.openFile(writeFile(dir,
        "Date,Species,Weight,Spot,Comments\r\n"
        "2024-05-01,Largemouth Bass,3 lb 2 oz,Bass Lake,early\r\n"));
    wizard.next();
    wizard.next();
    QCOMPARE(wizard.currentId(), int(frmImport::PreviewPage));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Species")), QStringLiteral("Bass - Largemouth"));
    // One cell of the file fills two columns: "3 lb 2 oz" becomes 3 pounds and 2 ounces. The
    // species is likewise turned into the list's own name.
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Pounds")), QStringLiteral("3"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Ounces")), QStringLiteral("2"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Notes")), QStringLiteral("early"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Bait")), QString());

    // WHEN the comments are read as the bait instead
    wizard.back();
    // Column 4 is Comments, counted from 0. Its text has to move as a whole: it appears under Bait
    // and is gone from Notes, because a column has one field at a time.
    chooseField(wizard, 4, QStringLiteral("Bait Used"));
    wizard.next();

    // THEN the preview shows the row as it will now be stored
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Bait")), QStringLiteral("early"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Notes")), QString());
}

void tst_frmImport::theDetailsColumnsArePreviewedAndStoredBesideTheCatch()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir,
        "Date,Species,Qty,Length_mm,Catch and Release,Latitude,Longitude\r\n"
        "2024-05-01,Walleye,4,546,3,41.5012,-81.6944\r\n"));
    wizard.next();
    const QStringList guessed = { QStringLiteral("Length"), QStringLiteral("Released"), QStringLiteral("Latitude"),
        QStringLiteral("Longitude") };
    // Columns 0 to 2 are date, species and quantity; the details start at column 3, hence the
    // shift by three in the list of guesses.
    for (int column = 3; column < 7; ++column)
        QCOMPARE(fieldShown(wizard, column), guessed.at(column - 3));
    wizard.next();
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("LengthMm")), QStringLiteral("546"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Released")), QStringLiteral("3"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Latitude")), QStringLiteral("41.5012"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Longitude")), QStringLiteral("-81.6944"));

    // WHEN the releases are read as the fish kept, THEN the preview says the other three went back
    wizard.back();
    // The same cell now counts the fish kept. With a quantity of 4 and 3 kept, 4 - 3 = 1 was
    // released, so this reading needs the quantity column as well.
    chooseField(wizard, 4, QStringLiteral("Kept"));
    wizard.next();
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Released")), QStringLiteral("1"));

    wizard.next();
    QCOMPARE(wizard.currentId(), int(frmImport::ReportPage));
    // In SQL, joining with || gives null as soon as one part is null, so a single detail that was
    // not stored spoils the whole text.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT LengthMm || ' ' || Released || ' ' || Latitude || ' ' || Longitude "
                                          "FROM tblCatchDetails")),
        QStringLiteral("546 1 41.5012 -81.6944"));
}

void tst_frmImport::thePreviewShowsMeasuresInTheChosenUnits()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // Set before the wizard is made and the file is planned, so that the preview is built in
    // metric units.
    chooseUnits(metricUnits);
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir,
        "Date,Species,Weight,Water Temp,Depth\r\n"
        "2024-05-01,Walleye,2.35 kg,14.5 C,4.2 m\r\n"
        "2024-05-02,Walleye,5 lb 3 oz,58 F,14 ft\r\n"));
    wizard.next();
    wizard.next();
    // The units change while the preview is open, yet the cells below are still expected in
    // metric: the plan keeps the units it was made with. Coming before the checks, the change back
    // is also made when one of them fails and ends the test.
    chooseUnits(imperialUnits);
    // What the file gave in metric units as it gave it, the rest as the windows show its image.
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Weight (kg)")), QStringLiteral("2.35 kg"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("WaterTemp (°C)")), QStringLiteral("14.5 °C"));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("Depth (m)")), QStringLiteral("4.2 m"));
    QCOMPARE(previewCell(wizard, 1, QStringLiteral("Weight (kg)")), QStringLiteral("2.35 kg"));
    // 14 ft is 4.27 m, shown as 4.3 m. The row above it gave 4.2 m and is shown as that, though it
    // too is stored as 14 ft; showing the stored value would have given 4.3 m for both.
    QCOMPARE(previewCell(wizard, 1, QStringLiteral("Depth (m)")), QStringLiteral("4.3 m"));
    wizard.next();
    // Both rows end up alike in whole imperial units: 2.35 kg is about 5 lb 2.9 oz and becomes 5
    // lb 3 oz, 14.5 °C is 58.1 °F and becomes 58, and 4.2 m is 13.8 ft and becomes 14.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(Pounds || ' ' || Ounces || ' ' || WaterTemp || ' ' || "
                                          "Depth, '|') FROM tblMain")),
        QStringLiteral("5 3 58 14|5 3 58 14"));
}

void tst_frmImport::importStoresExactlyTheAcceptedRowsAndReportsTheRest()
{
    // GIVEN a stored catch and a file of a twin of it, two good rows and a bad one
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir, mixedFile));
    wizard.next();
    wizard.next();

    // THEN the preview counts them and marks the rejected row, and nothing is stored yet
    const QString counts = control<QLabel>(wizard, QStringLiteral("lblCounts"))->text();
    // Of the four rows, the Bluegill is the twin of the stored catch and is skipped, "heavy" is no
    // weight and is rejected, and the bass and the unknown species are added.
    QVERIFY2(counts.contains(QStringLiteral("To add: 2")) && counts.contains(QStringLiteral("To skip: 1"))
            && counts.contains(QStringLiteral("Rejected: 1")),
        qPrintable(counts));
    QCOMPARE(previewCell(wizard, 2, QStringLiteral("Import")), QStringLiteral("REJECTED"));
    QVERIFY(previewCell(wizard, 2, QStringLiteral("Problems")).contains(QStringLiteral("heavy")));
    QCOMPARE(storedCatches(folder), 1);

    // WHEN the user imports
    QSignalSpy wholeLog(&CatchChanges::instance(), &CatchChanges::wholeLogChanged);
    // Moving on from the preview is what stores. The spy was made just before, so the catch
    // inserted at the start is not counted by it.
    wizard.next();

    // THEN exactly the accepted rows are stored, after the catch already there
    QCOMPARE(wizard.currentId(), int(frmImport::ReportPage));
    const std::unique_ptr<Recordset> stored = Fishbait().LoadCatchesInOrder();
    QVERIFY(stored != nullptr);
    QCOMPARE(stored->rowCount(), 3);
    // Finds a value by the name of its column, so the checks do not depend on the order of columns
    // in the query. Row 0 is the catch that was there before; the imported ones start at row 1.
    const auto value
        = [&](int row, const char *column) { return stored->text(row, stored->columnIndex(QLatin1String(column))); };
    QCOMPARE(value(1, "CatchID"), QStringLiteral("C-2"));
    QCOMPARE(value(1, "Species"), QStringLiteral("Bass - Largemouth"));
    QCOMPARE(value(1, "Location"), QStringLiteral("Bass Lake"));
    QCOMPARE(value(1, "Pounds") + QLatin1Char('/') + value(1, "Ounces"), QStringLiteral("3/2"));
    QCOMPARE(value(2, "CatchID"), QStringLiteral("C-3"));
    // A species that the lists do not know does not reject its row. It is stored as Other, and the
    // file's own word is kept in the notes so that it is not lost.
    QCOMPARE(value(2, "Species"), QStringLiteral("Other"));
    QCOMPARE(value(2, "Notes"), QStringLiteral("Species: Trout Thing"));
    // Two catches were added but one signal is expected: the import announces the changed log
    // once, not once per catch.
    QCOMPARE(wholeLog.size(), 1);

    // ... and the report says what became of the rest, and can be saved
    const QString report = control<QPlainTextEdit>(wizard, QStringLiteral("txtReport"))->toPlainText();
    // The report counts rows as a spreadsheet does, with the heading as row 1. The first catch of
    // the file is therefore row 2, and the rejected one, preview row 2, is row 4.
    QVERIFY2(report.contains(QStringLiteral("Added: 2")) && report.contains(QStringLiteral("Row 2 skipped"))
            && report.contains(QStringLiteral("Row 4 rejected")),
        qPrintable(report));
    const QString saved = dir.filePath(QStringLiteral("report.txt"));
    QVERIFY(wizard.saveReport(saved));
    QFile savedFile(saved);
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(savedFile.readAll()), report);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_frmImport::cancelStoresNothing()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir, mixedFile));
    wizard.next();
    wizard.next();
    QCOMPARE(wizard.currentId(), int(frmImport::PreviewPage));

    // Leaves the wizard as Cancel does, with a full plan on the screen, which is the last moment
    // before anything would be stored.
    wizard.reject();

    QCOMPARE(storedCatches(folder), 0);
}

void tst_frmImport::asksOnceWhetherDaysOrMonthsComeFirst_data()
{
    QTest::addColumn<QByteArray>("dates");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    // No number here is above 12, so both dates can be read either way: 03/04/2024 is 3 April or 4
    // March. The file cannot settle it, and the user has to.
    const QByteArray swappable = "03/04/2024,Walleye\r\n05/06/2024,Perch\r\n";
    QTest::newRow("day first") << swappable << QStringLiteral("optDayFirst") << QStringLiteral("2024-04-03");
    QTest::newRow("month first") << swappable << QStringLiteral("optMonthFirst") << QStringLiteral("2024-03-04");
    // 13/06 can be read with the day first and no other way. That decides for the whole file, so
    // 03/04 becomes 3 April too and no question is put; the missing answer tells the test so.
    QTest::newRow("the file proves it") << QByteArray("03/04/2024,Walleye\r\n13/06/2024,Perch\r\n") << QString()
                                        << QStringLiteral("2024-04-03");
}

void tst_frmImport::asksOnceWhetherDaysOrMonthsComeFirst()
{
    QFETCH(QByteArray, dates);
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir, "Date,Species\r\n" + dates));
    wizard.next();

    const QWidget *question = control<QWidget>(wizard, QStringLiteral("fraDateOrder"));
    // The question shows exactly when the data row brings an answer to it.
    QCOMPARE(question->isVisible(), !answer.isEmpty());
    if (!answer.isEmpty()) {
        // The file's own date is the example, and there is no going on without an answer.
        QVERIFY(
            control<QLabel>(wizard, QStringLiteral("lblDateExample"))->text().contains(QStringLiteral("03/04/2024")));
        QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
        // Clicked by the name of the button, as given in the data row. Answering is what enables
        // Next again.
        control<QRadioButton>(wizard, answer)->click();
    }
    QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
    wizard.next();

    QCOMPARE(wizard.currentId(), int(frmImport::PreviewPage));
    QCOMPARE(previewCell(wizard, 0, QStringLiteral("CaughtDate")), stored);
}

void tst_frmImport::aFailedStoreSaysWhyStoresNothingAndCanBeTriedAgain()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir, mixedFile));
    wizard.next();
    // The plan is made for the log as it is on arriving at the preview. The catch inserted next
    // makes it out of date, which the import must notice before it stores.
    wizard.next();

    // WHEN a catch is saved elsewhere while the preview is shown, and the user imports
    insertCatch(folder, 7, { { QStringLiteral("Notes"), QStringLiteral("'Saved meanwhile'") } });
    // One answer is queued for the one box expected, which says why the import was refused.
    boxes.answer(MessageAnswer::Ok);
    wizard.next();

    // THEN the import is refused with its reason, nothing of the file is stored, and the preview stays
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().icon, MessageIcon::Critical);
    QVERIFY2(boxes.shown.first().text.startsWith(QStringLiteral("The catches were NOT imported! Nothing was stored.")),
        qPrintable(boxes.shown.first().text));
    QVERIFY(boxes.shown.first().text.contains(QStringLiteral("saved while the import was being prepared")));
    QCOMPARE(wizard.currentId(), int(frmImport::PreviewPage));
    // The one catch is number 7, saved meanwhile; a partly stored file would give more.
    QCOMPARE(storedCatches(folder), 1);

    // ... planned again on the log as it is now, so a second try stores after the new catch
    wizard.next();
    QCOMPARE(wizard.currentId(), int(frmImport::ReportPage));
    // Three rows are added this time, as no stored catch is a twin of the Bluegill, and they are
    // numbered on from 7. The inner query sorts by ID because sorting the text would put C-10
    // before C-7.
    QCOMPARE(
        folder.scalar(QStringLiteral("SELECT GROUP_CONCAT(CatchID) FROM (SELECT CatchID FROM tblMain ORDER BY ID);")),
        QStringLiteral("C-7,C-8,C-9,C-10"));
}

void tst_frmImport::theWaterAndCatchTypeOfEveryCatchAreChosenAndRemembered()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // Has a name of its own because writeFile always writes catches.csv, and this file is opened
    // again by the second wizard.
    const QString bare = dir.filePath(QStringLiteral("bare.csv"));
    const QByteArray rows = "Date,Species\r\n2024-05-01,Walleye\r\n";
    {
        // The block ends the life of the QFile, which closes it, so the rows are on disk before a
        // wizard reads them.
        QFile file(bare);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rows);
    }
    // Gives a box's entries and its choice as one text, such as "Freshwater|Saltwater =
    // Freshwater", so that one comparison covers what is offered, in which order, and what is
    // chosen.
    const auto choices = [](const frmImport &wizard, const char *name) {
        const QComboBox *box = control<QComboBox>(wizard, QLatin1String(name));
        QStringList items;
        for (int index = 0; index < box->count(); ++index)
            items << box->itemText(index);
        return items.join(QLatin1Char('|')) + QStringLiteral(" = ") + box->currentText();
    };
    {
        // This wizard ends with its block, before the next one is made, so the choice can reach
        // the second through the stored settings and not through a shared window.
        frmImport wizard;
        wizard.show();
        wizard.openFile(bare);
        wizard.next();
        // A file without the column offers the types alone; the first is the one never chosen before.
        QCOMPARE(choices(wizard, "cboWaterType"), QStringLiteral("Freshwater|Saltwater = Freshwater"));
        QCOMPARE(choices(wizard, "cboCatchType"), QStringLiteral("Single Fish|Multiple Fish = Single Fish"));

        // WHEN a column is read as the water type, THEN its values are taken, until told otherwise
        chooseField(wizard, 1, QStringLiteral("Water Type"));
        QCOMPARE(choices(wizard, "cboWaterType"), QStringLiteral("From the file|Freshwater|Saltwater = From the file"));
        // With the column read as the species again, nothing in the file gives a water type, so
        // the entry "From the file" has to go, and the choice with it.
        chooseField(wizard, 1, QStringLiteral("Fish Species"));
        QCOMPARE(choices(wizard, "cboWaterType"), QStringLiteral("Freshwater|Saltwater = Freshwater"));

        QComboBox *water = control<QComboBox>(wizard, QStringLiteral("cboWaterType"));
        water->setCurrentIndex(water->findText(QStringLiteral("Saltwater")));
        wizard.next();
        QCOMPARE(previewCell(wizard, 0, QStringLiteral("WaterType")), QStringLiteral("Saltwater"));
        wizard.next();
        QCOMPARE(wizard.currentId(), int(frmImport::ReportPage));
        QCOMPARE(folder.scalar(QStringLiteral("SELECT WaterType || '|' || CatchType FROM tblMain")),
            QStringLiteral("Saltwater|Single Fish"));
    }

    // THEN the next import starts from the choice made, and a file that holds the type from the file
    frmImport again;
    again.show();
    again.openFile(bare);
    again.next();
    QCOMPARE(choices(again, "cboWaterType"), QStringLiteral("Freshwater|Saltwater = Saltwater"));
    // The same wizard goes back and takes another file, so the boxes must be filled anew for the
    // new columns.
    again.back();
    again.openFile(writeFile(dir, "Date,Species,Water Type,Qty\r\n2024-05-02,Walleye,fresh,3\r\n"));
    again.next();
    // Saltwater is remembered from before, but a file with its own column starts from the file.
    // The quantity column does the same for the catch type.
    QCOMPARE(choices(again, "cboWaterType"), QStringLiteral("From the file|Freshwater|Saltwater = From the file"));
    QCOMPARE(choices(again, "cboCatchType"), QStringLiteral("From the file|Single Fish|Multiple Fish = From the file"));
    again.next();
    QCOMPARE(previewCell(again, 0, QStringLiteral("WaterType")), QStringLiteral("Freshwater"));
    // The file has no catch type as such: a quantity of 3 makes it Multiple Fish, as "fresh" was
    // read as Freshwater.
    QCOMPARE(previewCell(again, 0, QStringLiteral("CatchType")), QStringLiteral("Multiple Fish"));
    // Kept in the test folder's own config folder, never the user's.
    QVERIFY(QFile::exists(folder.path() + QLatin1String("/config/Creelix/Creelix.conf")));
}

void tst_frmImport::comesBackWhereItWasAndBrowsesFromTheLastCsvFolder()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    const QString file = writeFile(dir, mixedFile);
    const QRect place(40, 30, 700, 520);
    {
        frmImport wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // Lets what showing the window left in the event queue run first, so that it does not come
        // after the geometry set next.
        QTest::qWait(0);
        wizard.setGeometry(place);
        QLineEdit *box = control<QLineEdit>(wizard, QStringLiteral("txtFile"));
        box->setText(file);
        // Enter reads the file, and with it the folder to be remembered; Escape then closes the
        // wizard. Place and folder must both survive this way out, without an import having been
        // made.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(&wizard, Qt::Key_Escape);
        QVERIFY(!wizard.isVisible());
    }

    frmImport wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // Tried repeatedly, since a window may reach its final place a little after it is first shown.
    QTRY_COMPARE(wizard.geometry(), place);
    QString startedIn;
    // Queued before the click, because the click does not return while the file dialog is open.
    // The timer fires inside the dialog's own event loop, notes the folder it started in and
    // closes it; without that the test would hang. If no QFileDialog is found, startedIn stays
    // empty and the comparison fails.
    QTimer::singleShot(0, this, [&startedIn] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    control<QPushButton>(wizard, QStringLiteral("cmdBrowse"))->click();
    QCOMPARE(startedIn, dir.path());
}

// The engine says a window's plan in the user's language; the command line's, for scripts, in
// English. Either way the notes keep English names, as the command line would store them.
void tst_frmImport::speaksTheUsersLanguageAndStoresWhatTheCommandLineWould()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // Made before the wizard, so that its captions are already translated while it is being built.
    // Brackets mark what went through the catalogue.
    const MarkingTranslator catalogue;
    frmImport wizard;
    wizard.show();
    wizard.openFile(writeFile(dir, mixedFile));
    wizard.next();
    QCOMPARE(fieldShown(wizard, 2), QStringLiteral("[Weight]"));
    wizard.next();

    // Here the log starts empty, so the Bluegill has no twin: three rows are added and none is
    // skipped.
    QCOMPARE(control<QLabel>(wizard, QStringLiteral("lblCounts"))->text(),
        QStringLiteral("[To add: 3      To skip: 0      Rejected: 1]"));
    QCOMPARE(previewCell(wizard, 2, QStringLiteral("[Import]")), QStringLiteral("[REJECTED]"));
    // The brackets nest because the parts are translated on their own: the field's caption, the
    // reason, and the sentence that holds them. The file's own word, "heavy", stays as it was.
    QCOMPARE(
        previewCell(wizard, 2, QStringLiteral("[Problems]")), QStringLiteral("[[Weight] \"heavy\": [not a weight]]"));
    QCOMPARE(previewCell(wizard, 3, QStringLiteral("[Problems]")),
        QStringLiteral("[[Species] \"Trout Thing\" is not in the list: stored as Other, kept in the notes]"));

    wizard.next();

    // The stored note has no brackets although the wizard is translated: data keeps its English
    // names, so a log does not depend on the language it was imported in. The location picks out
    // the row with the unknown species.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Notes FROM tblMain WHERE Location = 'Creek'")),
        QStringLiteral("Species: Trout Thing"));
    // Split into lines because contains on a list compares whole entries, so the two lines below
    // must match from end to end.
    const QStringList report
        = control<QPlainTextEdit>(wizard, QStringLiteral("txtReport"))->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(report.contains(QStringLiteral("[Added: 3]"))
            && report.contains(QStringLiteral("[Row 4 rejected: [[Weight] \"heavy\": [not a weight]]]")),
        qPrintable(report.join(QLatin1Char('\n'))));
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(tst_frmImport)
#include "tst_frmImport.moc"
