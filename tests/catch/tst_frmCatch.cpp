/*
 * Exercises the catch window from the outside, finding its controls by object name and using them
 * through clicks, keys and setters. A test makes a temporary program folder, fills it with
 * records, queues the answers to the message boxes it expects, opens the window and acts; it then
 * compares the controls, the list, the boxes shown and the rows in tblMain. That order matters:
 * the window reads its list and pictures while it is built, and a box needs its answer before the
 * click that raises it. Both panels share most tests through the name parts "Add" and "Edit".
 */
#include "frmCatch.h"

#include "CatchFixtures.h"
#include "CatchListModel.h"

#include "Pictures.h"
#include "Pointer.h"
#include "modGlobal.h"

#include "Fishbait.h"
#include "UserFormats.h"

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "RefusedCommits.h"
#include "TestProgramFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

using CatchFixtures::insertCatch;
using CatchFixtures::quoted;

// Qt Test runs these slots in the order they are declared. Each test makes its own folder and
// window, so no record written by one is seen by the next.
class tst_frmCatch : public QObject
{
    Q_OBJECT

private slots:
    void opensWithItsCaptionPicturesAndBothPanelsCleared_data();
    void opensWithItsCaptionPicturesAndBothPanelsCleared();
    void pickListsHoldTheFixedVocabulariesInOrder_data();
    void pickListsHoldTheFixedVocabulariesInOrder();
    void textBoxesHaveTheirLimitsAlignmentsAndTips_data();
    void textBoxesHaveTheirLimitsAlignmentsAndTips();
    void rowCaptionsCarryTheirFieldsTips_data();
    void rowCaptionsCarryTheirFieldsTips();
    void otherControlsAreSetUpAsTheWindowNeeds();
    void buttonsHaveTheirCaptionsColoursAndKeys_data();
    void buttonsHaveTheirCaptionsColoursAndKeys();

    void everyCheckStopsWithItsMessageAndFocus_data();
    void everyCheckStopsWithItsMessageAndFocus();
    void savedCatchStoresEveryFieldByItsRule();
    void newCatchIdFollowsTheLargestRecordNumber_data();
    void newCatchIdFollowsTheLargestRecordNumber();
    void answerAfterASuccessfulChangeDecidesWhetherTheWindowStays_data();
    void answerAfterASuccessfulChangeDecidesWhetherTheWindowStays();
    void failedWriteKeepsThePanelAndTellsTheUser_data();
    void failedWriteKeepsThePanelAndTellsTheUser();

    void clickLoadsTheRecordWithItsStoredDate();
    void updateWithoutAnEditStoresTheRecordUnchanged_data();
    void updateWithoutAnEditStoresTheRecordUnchanged();
    void catchDateIsACalendarDayInAnyTimeZone();
    void updateRewritesTheClickedRecordEvenAfterTheSelectionMoves();
    void deleteRemovesTheClickedRecordEvenAfterTheSelectionMoves();
    void decliningTheDeleteKeepsTheRecordAndEmptiesThePanel();
    void updateOrDeleteBeforeAnyClickAsksForARecord_data();
    void updateOrDeleteBeforeAnyClickAsksForARecord();
    void clearEmptiesItsOwnPanelOnly();
    void headerClicksToggleTheDirectionWhateverTheColumn();

    void enterMovesToTheNextField_data();
    void enterMovesToTheNextField();
    void enterKeepsItsOwnMeaningOutsideTheChain();
    void optionPairsAreIndependent_data();
    void optionPairsAreIndependent();
    void optionCaptionIsBlueWhileItHasTheFocus_data();
    void optionCaptionIsBlueWhileItHasTheFocus();

    void closingAsksOnlyThroughCloseThisForm_data();
    void closingAsksOnlyThroughCloseThisForm();
    void closesItsFrameInsideTheMainWindowsWorkArea();
};

namespace {

// The middle part of the control names, as in txtAdd(0) and txtEdit(0). The two group boxes do not
// follow this pattern and are named in full where they are needed.
const QStringList panels = { QStringLiteral("Add"), QStringLiteral("Edit") };

// Builds the name of one control of a numbered set: "txtAdd" and 3 give "txtAdd(3)".
QString indexed(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The numbers mean the same in both panels: 0 location, 1 pounds, 2 ounces, 3 time of day, 4 rod,
// 5 reel, 6 bait, 7 boat, 8 outside temperature, 9 water temperature, 10 depth, 11 quantity.
QLineEdit *txt(const QWidget &w, const QString &panel, int index)
{
    return control<QLineEdit>(w, indexed(QLatin1String("txt") + panel, index));
}
// List 0 holds the species, 1 the weather and 2 the wind direction.
QComboBox *cbo(const QWidget &w, const QString &panel, int index)
{
    return control<QComboBox>(w, indexed(QLatin1String("cboBox") + panel, index));
}
// Option 0 is Freshwater and 1 is Saltwater.
QRadioButton *optWater(const QWidget &w, const QString &panel, int index)
{
    return control<QRadioButton>(w, indexed(QLatin1String("optWater") + panel, index));
}
// Option 0 is Single Fish and 1 is Multiple Fish.
QRadioButton *optCatch(const QWidget &w, const QString &panel, int index)
{
    return control<QRadioButton>(w, indexed(QLatin1String("optCatch") + panel, index));
}
QDateEdit *datBox(const QWidget &w, const QString &panel)
{
    return control<QDateEdit>(w, QLatin1String("datBox") + panel);
}
QTextEdit *rtBox(const QWidget &w, const QString &panel)
{
    return control<QTextEdit>(w, QLatin1String("rtBox") + panel);
}
QTableView *lvCatch(const QWidget &w)
{
    return control<QTableView>(w, QStringLiteral("lvCatch"));
}
// A hidden label with the CatchID of the record loaded into the update panel. It is empty while no
// record is loaded, which makes it the quickest way to see what an update or delete will act on.
QLabel *lblID(const QWidget &w)
{
    return control<QLabel>(w, QStringLiteral("lblID"));
}
QPushButton *button(const QWidget &w, const QString &name)
{
    return control<QPushButton>(w, name);
}
// The two buttons have no common name pattern, so they are told apart here. Anything but "Add"
// means the update panel.
QPushButton *saveButton(const QWidget &w, const QString &panel)
{
    return button(w, panel == QLatin1String("Add") ? QStringLiteral("cmdSaveAdd") : QStringLiteral("cmdUpdate"));
}

void chooseNone(QRadioButton *option)
{
    QButtonGroup *pair = option->group();
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop. It must be restored afterwards, or both options of the pair could be chosen at
    // once.
    pair->setExclusive(false);
    for (QAbstractButton *each : pair->buttons())
        each->setChecked(false);
    pair->setExclusive(true);
}

// Everything the checks require, with yesterday's date: a single Bluegill caught in the morning.
void fillValid(const QWidget &w, const QString &panel)
{
    optWater(w, panel, 0)->setChecked(true);
    txt(w, panel, 0)->setText(QStringLiteral("Mill Pond"));
    // A day in the past passes the date check and also differs from the current day that a cleared
    // panel shows.
    datBox(w, panel)->setDate(QDate::currentDate().addDays(-1));
    optCatch(w, panel, 0)->setChecked(true);
    txt(w, panel, 1)->setText(QStringLiteral("3"));
    // Entry 7 is the Bluegill. The failed-write test compares the index with this same 7, so the
    // two have to change together.
    cbo(w, panel, 0)->setCurrentIndex(7);
    txt(w, panel, 3)->setText(QStringLiteral("Morning"));
    cbo(w, panel, 1)->setCurrentIndex(3);
    // The quantity stays empty on purpose: a single fish needs none.
    txt(w, panel, 11)->clear();
}

// hasFocus() is true only in the active window, so tests that look at the focus start here. The
// QVERIFY lines leave this helper alone when they fail: the test is marked as failed, but its
// caller still carries on.
void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Looks a catch up by its ID among the rows as currently sorted, and gives -1 when it is not
// listed. Tests use it where the row number itself is not the point.
int rowOf(const frmCatch &window, const QString &catchId)
{
    const CatchListModel *list = window.catchList();
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->cellText(row, CatchListModel::ID) == catchId)
            return row;
    }
    return -1;
}

// A real click on a list row, as the user makes it.
void clickRow(frmCatch &window, int row)
{
    QTableView *list = lvCatch(window);
    const QModelIndex index = list->model()->index(row, 0);
    // A row scrolled out of sight has its rectangle outside the viewport, and a click there would
    // miss it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void clickHeader(frmCatch &window, int column)
{
    QTableView *list = lvCatch(window);
    QHeaderView *header = list->horizontalHeader();
    // The scrolling comes before the click because the section's position in the viewport, used
    // below, depends on the scroll offset.
    list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    // The middle of the section is used because a press close to its edge can start a resize
    // instead of counting as a click on the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

// Reads the list's own model from top to bottom, so the result shows the current sort order.
QStringList listColumn(const frmCatch &window, int column)
{
    QStringList cells;
    for (int row = 0; row < window.catchList()->rowCount(); ++row)
        cells << window.catchList()->cellText(row, column);
    return cells;
}

// The column goes into the statement as an SQL expression, so COUNT(*) works as well as a column
// name. The ID is quoted as a text value.
QString stored(const TestProgramFolder &folder, const QString &catchId, const QString &column)
{
    return folder.scalar(QStringLiteral("SELECT %1 FROM tblMain WHERE CatchID = %2").arg(column, quoted(catchId)));
}

int storedCount(const TestProgramFolder &folder)
{
    return folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")).toInt();
}

// Has to run before the window is created, since the window looks for its pictures while it is
// being built. CREELIX_IMAGES is the source directory, set when the test is compiled.
void copyPictures(const TestProgramFolder &folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("images"));
    const QDir images(QStringLiteral(CREELIX_IMAGES));
    for (const QString &name : images.entryList(QDir::Files))
        QFile::copy(images.filePath(name), folder.path() + QLatin1String("/images/") + name);
}

// Builds the one-line form that describe() gives for a box, so that title, icon, buttons, default
// button and text are compared in one go, for example "[Creelix|critical|ok|default ok] Select a
// Fish Species! ".
QString boxText(
    const QString &title, const char *icon, const char *buttons, const char *defaultButton, const QString &text)
{
    // One arg() call with several texts replaces the markers in a single pass, so a percent sign
    // and digit inside a title or text would not be filled in again.
    return QStringLiteral("[%1|%2|%3|default %4] %5")
        .arg(title, QLatin1String(icon), QLatin1String(buttons), QLatin1String(defaultButton), text);
}

QString critical(const QString &text, const QString &title = QStringLiteral("Creelix"))
{
    return boxText(title, "critical", "ok", "ok", text);
}

// The default button expected for a question is No, so a stray Enter neither deletes nor closes.
QString question(const QString &text, const QString &title = QStringLiteral("Creelix"))
{
    return boxText(title, "question", "yesno", "no", text);
}

QStringList described(const ScriptedMessageBoxes &boxes)
{
    QStringList texts;
    for (const MessageBoxRequest &box : boxes.shown)
        texts << describe(box);
    return texts;
}

// The limits accept pure blue and shades slightly blended with the background at the edges of
// letters. Black fails on its low blue, and white and grey fail on their high red and green or low
// blue.
bool isBlue(const QColor &colour)
{
    return colour.blue() > 200 && colour.red() < 90 && colour.green() < 90;
}

} // namespace

// --- The window and its controls --------------------------------------------------------------

void tst_frmCatch::opensWithItsCaptionPicturesAndBothPanelsCleared_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("pictures in the program folder") << true;
    QTest::newRow("pictures missing") << false;
}

// Opens the window once with its picture files and once without. Missing pictures must only leave
// the icon and the image boxes empty; the list, the panels and the captions are checked the same
// way in both cases.
void tst_frmCatch::opensWithItsCaptionPicturesAndBothPanelsCleared()
{
    QFETCH(bool, pictures);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (pictures)
        copyPictures(folder);
    insertCatch(folder, 1);
    insertCatch(folder, 2);
    objFishbait = std::make_unique<Fishbait>();
    // Only the address is kept, to tell below that the window has put a new object in the place of
    // this one. It is never read through.
    const Fishbait *before = objFishbait.get();

    frmCatch window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Creelix - 2.0"));
    QCOMPARE(window.windowIcon().isNull(), !pictures);
    for (int i = 0; i < 2; ++i) {
        auto *picture = control<ImageBox>(window, indexed(QStringLiteral("imgBox"), i));
        QCOMPARE(picture->hasPicture(), pictures);
        QCOMPARE(picture->pictureName(), pictures ? QStringLiteral("boat") : QString());
        // The picture boxes stay square whether or not a picture was found.
        QCOMPARE(picture->width(), picture->height());
    }
    QVERIFY(objFishbait != nullptr);
    QVERIFY(objFishbait.get() != before);
    // The list has been filled by now, so the shared rsData pointer must be empty again and the
    // waiting pointer switched off. A window that left either behind would affect whatever opens
    // next.
    QVERIFY(rsData == nullptr);
    QVERIFY(!ScreenPointer::isBusy());

    // Not resizable, and small enough for the main window's work area on a 1280 x 800 screen.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY2(window.width() <= 1260 && window.height() <= 670,
        qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));

    QCOMPARE(window.catchList()->rowCount(), 2);
    for (const QString &panel : panels) {
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!optWater(window, panel, i)->isChecked());
            QVERIFY(!optCatch(window, panel, i)->isChecked());
        }
        for (int i = 0; i < 12; ++i)
            QVERIFY(txt(window, panel, i)->text().isEmpty());
        for (int i = 0; i < 3; ++i) {
            // Index -1 means that nothing is chosen. Index 0 would be a real entry, Amberjack in
            // the species list.
            QCOMPARE(cbo(window, panel, i)->currentIndex(), -1);
            QCOMPARE(cbo(window, panel, i)->currentText(), QString());
        }
        QCOMPARE(datBox(window, panel)->date(), QDate::currentDate());
        QVERIFY(rtBox(window, panel)->toPlainText().isEmpty());
    }
    QVERIFY(lblID(window)->text().isEmpty());
    // isHidden() tells whether the label itself was hidden. The window has not been shown at this
    // point, so isVisible() would be false for the other controls too and prove nothing.
    QVERIFY(lblID(window)->isHidden());
    QCOMPARE(control<QGroupBox>(window, QStringLiteral("fraAddCatch"))->title(), QStringLiteral("[ Add New Catch ]"));
    QCOMPARE(control<QGroupBox>(window, QStringLiteral("fraEditcatch"))->title(), QStringLiteral("[ Update Catch ]"));
    QVERIFY(boxes.shown.isEmpty());
}

void tst_frmCatch::pickListsHoldTheFixedVocabulariesInOrder_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("marks"); // entries expected at positions 0, 1, ... given as "position=text"

    for (const QString &panel : panels) {
        // The count and a few marks pin each list without repeating it whole: the ends, the
        // entries where the order is easily changed, and the total. Adding a species means
        // changing the 96 here and the 95 in the test below.
        QTest::addRow("%s species", qPrintable(panel))
            << panel << 0 << 96
            << QStringList { QStringLiteral("0=Amberjack"), QStringLiteral("2=Bass - Largemouth"),
                   QStringLiteral("14=Catfish - Brown Bullhead"), QStringLiteral("64=Striper - Striped Bass"),
                   QStringLiteral("94=Yellowtail"), QStringLiteral("95=Other") };
        QTest::addRow("%s weather", qPrintable(panel))
            << panel << 1 << 13
            << QStringList { QStringLiteral("0=Clear - Cold"), QStringLiteral("3=Clear - Warm"),
                   QStringLiteral("4=Clear - Mild"), QStringLiteral("6=Overcast"),
                   QStringLiteral("12=Other - See Notes") };
        // The winds are not in compass or alphabetical order, so all eight positions are listed.
        QTest::addRow("%s wind", qPrintable(panel))
            << panel << 2 << 8
            << QStringList { QStringLiteral("0=North"), QStringLiteral("1=Northeast"), QStringLiteral("2=Northwest"),
                   QStringLiteral("3=South"), QStringLiteral("4=Southeast"), QStringLiteral("5=Southwest"),
                   QStringLiteral("6=East"), QStringLiteral("7=West") };
    }
}

void tst_frmCatch::pickListsHoldTheFixedVocabulariesInOrder()
{
    QFETCH(QString, panel);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QStringList, marks);
    TestProgramFolder folder;
    frmCatch window;
    QComboBox *list = cbo(window, panel, index);

    QVERIFY(!list->isEditable());
    QCOMPARE(list->count(), count);
    for (const QString &mark : marks) {
        // The mark is split at its first equals sign: "2=Bass - Largemouth" asks for that text at
        // position 2.
        const qsizetype at = mark.indexOf(QLatin1Char('='));
        QCOMPARE(list->itemText(mark.left(at).toInt()), mark.mid(at + 1));
    }
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // removeDuplicates() returns how many entries it took out, so 0 means that each text occurs
    // once.
    QCOMPARE(entries.removeDuplicates(), 0);
    if (index == 0) {
        // Alphabetical, with "Other" kept last; the longest name has 25 characters.
        QStringList named = entries.mid(0, 95);
        // A sorted copy equal to the list itself proves the order. "Other", at position 95, is
        // left out of the copy because it would sort in among the names.
        QStringList sorted = named;
        sorted.sort(Qt::CaseSensitive);
        QCOMPARE(named, sorted);
        qsizetype longest = 0;
        for (const QString &entry : entries)
            longest = std::max(longest, entry.size());
        QCOMPARE(longest, 25);
    }
}

void tst_frmCatch::textBoxesHaveTheirLimitsAlignmentsAndTips_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("tip");

    const QString none;
    // One table serves both panels, which differ in a single place: the depth box, number 10, is
    // centred in the add panel and not in the update panel.
    const struct {
        int index;
        int limit;
        bool centredInAdd;
        bool centredInEdit;
        const char *tip;
    } boxes[] = {
        { 0, 35, false, false, " Lake or waterway where this catch was recorded " },
        { 1, 4, true, true, "" },
        { 2, 2, true, true, "" },
        { 3, 35, false, false, " Morning - Noon - Afternoot - Evening or time (AM/PM) " },
        { 4, 35, false, false, "" },
        { 5, 35, false, false, "" },
        { 6, 35, false, false, "" },
        { 7, 35, false, false, " Name of charter boat " },
        { 8, 3, true, true, " Outside temperature" },
        { 9, 3, true, true, " Water temperature at which the catch was made " },
        { 10, 3, true, false, " Depth (in feet) at which the catch was made " },
        { 11, 3, true, true, " Number of fish caught " },
    };
    for (const QString &panel : panels) {
        for (const auto &box : boxes) {
            QTest::addRow("txt%s(%d)", qPrintable(panel), box.index)
                << panel << box.index << box.limit
                << (panel == QLatin1String("Add") ? box.centredInAdd : box.centredInEdit)
                << QString::fromLatin1(box.tip);
        }
    }
}

// Checks each text box of each panel in a fresh window. The tips are compared character by
// character, including the blanks at their ends.
void tst_frmCatch::textBoxesHaveTheirLimitsAlignmentsAndTips()
{
    QFETCH(QString, panel);
    QFETCH(int, index);
    QFETCH(int, limit);
    QFETCH(bool, centred);
    QFETCH(QString, tip);
    TestProgramFolder folder;
    frmCatch window;
    QLineEdit *box = txt(window, panel, index);

    QCOMPARE(box->maxLength(), limit);
    // alignment() also carries the vertical flags, so they are masked off before the comparison.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QCOMPARE(box->toolTip(), tip);
    // Any characters, letters in the number boxes too, up to the limit: typed or pasted.
    const QString tooLong = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-+.,");
    // The text has 40 characters, more than the largest limit of 35, so it is cut in each box: a
    // limit of 4 leaves "abcd". It starts with letters, so a validator allowing only digits in a
    // number box would show at once.
    QTest::keyClicks(box, tooLong);
    QCOMPARE(box->text(), tooLong.left(limit));
    box->clear();
    // insert() is a second way in beside the key presses, and puts the whole text in at once as a
    // paste does.
    box->insert(tooLong);
    QCOMPARE(box->text(), tooLong.left(limit));
}

void tst_frmCatch::rowCaptionsCarryTheirFieldsTips_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");

    // The captions are the same in both panels. Their tips are kept apart from those of the boxes,
    // since they can differ: the Location caption lists kinds of water, while its box describes
    // what to enter.
    const char *const rows[][2] = {
        { " Water Type", "" },
        { " Location", " Lake - River - Creek - Bayou - Pond - Ocean" },
        { " Catch Date", " Select date from the drop-down calendar " },
        { " Catch Type", "" },
        { " Weight", "" },
        { " Fish Species", " Scroll list to select species " },
        { " Time Of Day", " Morning - Noon - Afternoot - Evening or time (AM/PM) " },
        { " Rod Used", "" },
        { " Reel Used", "" },
        { " Bait Used", "" },
        { " Charter Boat", " Name of charter boat " },
        { " Weather", "" },
        { " Wind Direction", "" },
        { " OS Temp", " Outside temperature" },
        { " Water Temp", " Water temperature at which the catch was made " },
        { " Water Depth", " Depth (in feet) at which the catch was made " },
        { " Qty Caught", " Number of fish caught " },
        { " Notes", " 250 characters max! " },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void tst_frmCatch::rowCaptionsCarryTheirFieldsTips()
{
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    TestProgramFolder folder;
    frmCatch window;
    for (const QString &name : { QStringLiteral("fraAddCatch"), QStringLiteral("fraEditcatch") }) {
        // Stays null until the caption is met. A second label with the same text in the panel is a
        // failure, and so is none at all.
        QLabel *found = nullptr;
        for (QLabel *label : control<QGroupBox>(window, name)->findChildren<QLabel *>()) {
            if (label->text() == caption) {
                QVERIFY2(found == nullptr, "caption twice in one panel");
                found = label;
            }
        }
        QVERIFY2(found != nullptr, qPrintable(name));
        QCOMPARE(found->toolTip(), tip);
        QVERIFY(found->font().bold());
        QVERIFY(found->frameShape() != QFrame::NoFrame);
        // The window is never shown in this test, so isVisible() would be false. isVisibleTo()
        // answers whether the label would appear once the window does.
        QVERIFY(found->isVisibleTo(&window));
    }
}

void tst_frmCatch::otherControlsAreSetUpAsTheWindowNeeds()
{
    TestProgramFolder folder;
    frmCatch window;
    for (const QString &panel : panels) {
        QDateEdit *date = datBox(window, panel);
        QVERIFY(date->calendarPopup());
        // The picker cannot show a day before 2000, although the database may hold one. The test
        // for updates without an edit covers such a record.
        QCOMPARE(date->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(date->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(date->displayFormat(), UserFormats::shortDateFormat());
        QCOMPARE(date->toolTip(), QStringLiteral(" Select date from the drop-down calendar "));
        QCOMPARE(cbo(window, panel, 0)->toolTip(), QStringLiteral(" Scroll list to select species "));
        QCOMPARE(rtBox(window, panel)->toolTip(), QStringLiteral(" 250 characters max! "));
        QVERIFY(!rtBox(window, panel)->acceptRichText());
        // The water type pair stands in its own borderless frame, option 0 on the left.
        auto *frame = control<QFrame>(
            window, panel == QLatin1String("Add") ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
        // The four lines on the frame prove that the water options have a parent of their own and
        // that the catch type options stand outside it.
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
        QCOMPARE(optWater(window, panel, 0)->parentWidget(), frame);
        QCOMPARE(optWater(window, panel, 1)->parentWidget(), frame);
        QVERIFY(!frame->isAncestorOf(optCatch(window, panel, 0)));
        QCOMPARE(optWater(window, panel, 0)->text(), QStringLiteral("Freshwater"));
        QCOMPARE(optWater(window, panel, 1)->text(), QStringLiteral("Saltwater"));
        QCOMPARE(optCatch(window, panel, 0)->text(), QStringLiteral("Single Fish"));
        QCOMPARE(optCatch(window, panel, 1)->text(), QStringLiteral("Multiple Fish"));
        // The positions compared below are only settled once the window has been shown and its
        // layout has run. The second call, for the other panel, changes nothing.
        window.show();
        QVERIFY(optWater(window, panel, 0)->x() < optWater(window, panel, 1)->x());
        // The catch type options are compared in window coordinates, which holds even if the two
        // had different parents. The water options share the frame checked above, so their plain
        // x() is enough.
        QVERIFY(optCatch(window, panel, 0)->mapTo(&window, QPoint()).x()
            < optCatch(window, panel, 1)->mapTo(&window, QPoint()).x());
        // "Pounds" and "Ounces" follow their boxes as plain captions.
        for (const QString &unit : { QStringLiteral("Pounds"), QStringLiteral("Ounces") }) {
            // Counts the labels with this text next to the pounds box, so that a missing unit and
            // a doubled one both fail.
            int found = 0;
            for (const QLabel *label : txt(window, panel, 1)->parentWidget()->findChildren<QLabel *>()) {
                if (label->text() != unit)
                    continue;
                ++found;
                QCOMPARE(label->frameShape(), QFrame::NoFrame);
                QVERIFY(!label->font().bold());
            }
            QCOMPARE(found, 1);
        }
        QVERIFY(txt(window, panel, 1)->x() < txt(window, panel, 2)->x());
    }
    QTableView *list = lvCatch(window);
    QCOMPARE(list->toolTip(), QStringLiteral(" Click on a record to select "));
    QCOMPARE(list->model()->columnCount(), 20);
    QVERIFY(control<QGroupBox>(window, QStringLiteral("fraEditcatch"))->isAncestorOf(list));
    QVERIFY(control<QGroupBox>(window, QStringLiteral("fraEditcatch"))->isAncestorOf(lblID(window)));

    // The panel titles are drawn in blue.
    for (const QString &name : { QStringLiteral("fraAddCatch"), QStringLiteral("fraEditcatch") }) {
        // The colour is looked for in a rendered picture of the group box, as a palette entry
        // alone would not show what is really drawn. Only the top 24 pixel rows are searched,
        // where the title stands, and the loops end at the first blue pixel.
        const QImage picture = control<QGroupBox>(window, name)->grab().toImage();
        bool blue = false;
        for (int y = 0; y < 24 && !blue; ++y) {
            for (int x = 0; x < picture.width() && !blue; ++x)
                blue = isBlue(picture.pixelColor(x, y));
        }
        QVERIFY2(blue, qPrintable(name));
    }
}

void tst_frmCatch::buttonsHaveTheirCaptionsColoursAndKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("panel"); // the frame it stands in; empty: under the add panel
    QTest::addColumn<double>("points");

    // The ampersand in a caption marks the letter used with Alt: "&Save" gives Alt+S. The captions
    // without one, Clear and Close This Form, expect an empty key sequence.
    QTest::newRow("cmdClearAdd") << "cmdClearAdd"
                                 << "Clear" << QColor(255, 255, 192) << QKeySequence() << "fraAddCatch" << 8.25;
    QTest::newRow("cmdSaveAdd") << "cmdSaveAdd"
                                << "&Save" << QColor(0, 255, 0) << QKeySequence(QStringLiteral("Alt+S"))
                                << "fraAddCatch" << 8.25;
    QTest::newRow("cmdClearEdit") << "cmdClearEdit"
                                  << "Clear" << QColor(255, 255, 192) << QKeySequence() << "fraEditcatch" << 8.25;
    QTest::newRow("cmdDeleteEdit") << "cmdDeleteEdit"
                                   << "&Delete" << QColor(255, 0, 0) << QKeySequence(QStringLiteral("Alt+D"))
                                   << "fraEditcatch" << 8.25;
    QTest::newRow("cmdUpdate") << "cmdUpdate"
                               << "&Update" << QColor(0, 255, 0) << QKeySequence(QStringLiteral("Alt+U"))
                               << "fraEditcatch" << 8.25;
    QTest::newRow("cmdExit") << "cmdExit"
                             << "Close This Form" << QColor(255, 224, 192) << QKeySequence() << "" << 9.75;
}

void tst_frmCatch::buttonsHaveTheirCaptionsColoursAndKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QKeySequence, key);
    QFETCH(QString, panel);
    QFETCH(double, points);
    TestProgramFolder folder;
    frmCatch window;
    QPushButton *found = button(window, name);

    QCOMPARE(found->text(), caption);
    QCOMPARE(found->palette().color(QPalette::Button), colour);
    // mnemonic() gives an empty sequence for a caption without an ampersand, which equals the
    // QKeySequence() of those rows.
    QCOMPARE(QKeySequence::mnemonic(found->text()), key);
    QVERIFY(found->font().bold());
    QCOMPARE(found->font().pointSizeF(), points);
    // An empty panel name is checked the other way round: the button must lie in neither group
    // box.
    if (panel.isEmpty()) {
        QVERIFY(!control<QGroupBox>(window, QStringLiteral("fraAddCatch"))->isAncestorOf(found));
        QVERIFY(!control<QGroupBox>(window, QStringLiteral("fraEditcatch"))->isAncestorOf(found));
    } else {
        QVERIFY(control<QGroupBox>(window, panel)->isAncestorOf(found));
    }
}

// --- Adding and the checks of both panels -----------------------------------------------------

void tst_frmCatch::everyCheckStopsWithItsMessageAndFocus_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("message"); // empty: every check passes
    QTest::addColumn<QString>("focus"); // empty: the focus stays where it was

    for (const QString &panel : panels) {
        // The location message is the one text that differs between the panels. The other rows use
        // the same wording for both.
        const QString location = panel == QLatin1String("Add")
            ? QStringLiteral("Enter the location (lake, waterway, etc.) of this catch! ")
            : QStringLiteral("Enter location (lake, waterway, etc.) of this catch! ");
        const auto row = [&](const char *breakage, const QString &message, const QString &focus) {
            QTest::addRow("%s: %s", qPrintable(panel), breakage)
                << panel << QString::fromLatin1(breakage) << message << focus;
        };
        // Here several checks fail at once, and the water type has to speak because it comes
        // first.
        row("empty panel", QStringLiteral("Select Freshwater or Saltwater! "), QString());
        row("no water type", QStringLiteral("Select Freshwater or Saltwater! "), QString());
        row("no location", location, indexed(QLatin1String("txt") + panel, 0));
        // Four blanks count as no location, the same as an empty box.
        row("location of blanks", location, indexed(QLatin1String("txt") + panel, 0));
        row("no catch type", QStringLiteral("Select Single Fish or Multiple Fish Catch! "), QString());
        row("tomorrow", QStringLiteral("Catch Date is later than current date! "), QLatin1String("datBox") + panel);
        row("no species", QStringLiteral("Select a Fish Species! "), indexed(QLatin1String("cboBox") + panel, 0));
        // Ounces alone are not accepted as a weight; a single fish needs something in the pounds
        // box.
        row("single, ounces without pounds", QStringLiteral("Enter Weight of this fish! "),
            indexed(QLatin1String("txt") + panel, 1));
        row("single, no time of day", QStringLiteral("Enter Time of Day this fish was caught! "),
            indexed(QLatin1String("txt") + panel, 3));
        row("no weather", QStringLiteral("Select Weather condition! "), indexed(QLatin1String("cboBox") + panel, 1));
        row("multiple, no quantity", QStringLiteral("Enter number of fish caught! "),
            indexed(QLatin1String("txt") + panel, 11));
        // The last two rows must pass. The current day is still allowed as the catch date, and
        // several fish need a quantity but neither weight nor time of day.
        row("today", QString(), QString());
        row("multiple, no weight or time", QString(), QString());
    }
}

// Fills a panel so that it would pass, spoils it in one named way, clicks the save button and
// looks at what happens. For a failing check that means one message, the right focus, and an
// unchanged database and panel; for a passing entry it means the question that follows a stored
// change.
void tst_frmCatch::everyCheckStopsWithItsMessageAndFocus()
{
    QFETCH(QString, panel);
    QFETCH(QString, breakage);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The stored location differs from the "Mill Pond" that fillValid() types, so a record
    // rewritten despite the failed check would be noticed.
    insertCatch(folder, 1, { { QStringLiteral("Location"), QStringLiteral("'Stored Lake'") } });
    frmCatch window;
    showActive(window);
    // The update button first wants a loaded record. Without this click it would ask for one and
    // never reach the checks.
    if (panel == QLatin1String("Edit"))
        clickRow(window, 0);
    QCOMPARE(lblID(window)->text(), panel == QLatin1String("Edit") ? QStringLiteral("C-1") : QString());

    fillValid(window, panel);
    // The functions work on this window through references and do nothing until one is called.
    // They rely on fillValid() having run, since each changes only what its name says.
    const QMap<QString, std::function<void()>> breakages = {
        { QStringLiteral("empty panel"),
            [&] {
                // The options have to be emptied through chooseNone(), because an exclusive pair
                // cannot be unchecked directly. The date is left alone; it always holds some day.
                chooseNone(optWater(window, panel, 0));
                chooseNone(optCatch(window, panel, 0));
                for (int i = 0; i < 12; ++i)
                    txt(window, panel, i)->clear();
                for (int i = 0; i < 3; ++i)
                    cbo(window, panel, i)->setCurrentIndex(-1);
            } },
        { QStringLiteral("no water type"), [&] { chooseNone(optWater(window, panel, 0)); } },
        { QStringLiteral("no location"), [&] { txt(window, panel, 0)->clear(); } },
        { QStringLiteral("location of blanks"), [&] { txt(window, panel, 0)->setText(QStringLiteral("    ")); } },
        { QStringLiteral("no catch type"), [&] { chooseNone(optCatch(window, panel, 0)); } },
        { QStringLiteral("tomorrow"), [&] { datBox(window, panel)->setDate(QDate::currentDate().addDays(1)); } },
        { QStringLiteral("today"), [&] { datBox(window, panel)->setDate(QDate::currentDate()); } },
        { QStringLiteral("no species"), [&] { cbo(window, panel, 0)->setCurrentIndex(-1); } },
        { QStringLiteral("single, ounces without pounds"),
            [&] {
                // The ounces are filled in so that this row shows more than an empty weight would.
                txt(window, panel, 1)->clear();
                txt(window, panel, 2)->setText(QStringLiteral("4"));
            } },
        { QStringLiteral("single, no time of day"), [&] { txt(window, panel, 3)->setText(QStringLiteral(" ")); } },
        { QStringLiteral("no weather"), [&] { cbo(window, panel, 1)->setCurrentIndex(-1); } },
        { QStringLiteral("multiple, no quantity"),
            [&] {
                // Switching to several fish lifts the need for weight and time, so the empty
                // quantity is the only thing left to fail.
                optCatch(window, panel, 1)->setChecked(true);
                txt(window, panel, 11)->clear();
            } },
        { QStringLiteral("multiple, no weight or time"),
            [&] {
                optCatch(window, panel, 1)->setChecked(true);
                txt(window, panel, 1)->clear();
                txt(window, panel, 3)->clear();
                txt(window, panel, 11)->setText(QStringLiteral("12"));
            } },
    };
    QVERIFY(breakages.contains(breakage));
    breakages.value(breakage)();
    // No check sends the focus to the rod box. If it is still there afterwards the focus was not
    // moved, and if it is elsewhere a check moved it.
    QLineEdit *rod = txt(window, panel, 4);
    rod->setFocus();
    QVERIFY(rod->hasFocus());
    // Trimmed because the save trims the box as well: four blanks are expected to be gone
    // afterwards, while "Mill Pond" stays as typed.
    const QString locationBefore = txt(window, panel, 0)->text().trimmed();

    // Starts as true so that the check below also fails if the function passed with the answer was
    // never run.
    bool busyWhileShown = true;
    boxes.answer(
        message.isEmpty() ? MessageAnswer::Yes : MessageAnswer::Ok, [&] { busyWhileShown = ScreenPointer::isBusy(); });
    saveButton(window, panel)->click();

    QVERIFY(boxes.unexpected.isEmpty());
    QCOMPARE(boxes.shown.size(), 1);
    if (message.isEmpty()) {
        // Every check passed: the change was stored and its question asked.
        QCOMPARE(boxes.shown.first().title,
            panel == QLatin1String("Add") ? QStringLiteral("Record Saved Successfully")
                                          : QStringLiteral("Record Updated Successfully"));
        // One record was there before. Adding makes it two, and updating leaves it at one.
        QCOMPARE(storedCount(folder), panel == QLatin1String("Add") ? 2 : 1);
        return;
    }
    QCOMPARE(describe(boxes.shown.first()), critical(message));
    QVERIFY2(!busyWhileShown, "the pointer is set back before the message");
    QWidget *expectedFocus = focus.isEmpty() ? rod : window.findChild<QWidget *>(focus);
    QVERIFY(expectedFocus != nullptr);
    QVERIFY2(expectedFocus->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    // Nothing stored, nothing cleared.
    QCOMPARE(storedCount(folder), 1);
    QCOMPARE(stored(folder, QStringLiteral("C-1"), QStringLiteral("Location")), QStringLiteral("Stored Lake"));
    QCOMPARE(txt(window, panel, 0)->text(), locationBefore);
    QCOMPARE(lblID(window)->text(), panel == QLatin1String("Edit") ? QStringLiteral("C-1") : QString());
}

// Saves one catch whose fields each show a storage rule: trimming, rounding, text in a number box,
// boxes left empty, and a quantity that does not fit the catch type. The columns are then read
// back by SQL, so the list and the panels cannot hide a wrong value.
void tst_frmCatch::savedCatchStoresEveryFieldByItsRule()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmCatch window;
    const QString add = QStringLiteral("Add");
    optWater(window, add, 1)->setChecked(true);
    // Blanks around the name are to be removed, and the apostrophe has to survive its way into the
    // SQL statement.
    txt(window, add, 0)->setText(QStringLiteral("  Dan's Landing  "));
    datBox(window, add)->setDate(QDate(2010, 6, 15));
    optCatch(window, add, 0)->setChecked(true);
    // Lies halfway between 3 and 4 and is stored as 4, the even one of the two.
    txt(window, add, 1)->setText(QStringLiteral("3.5"));
    cbo(window, add, 0)->setCurrentIndex(cbo(window, add, 0)->findText(QStringLiteral("Cobia")));
    const QStringList texts = { QStringLiteral("Morning"), QStringLiteral("Surf Rod 10'"), QStringLiteral("Penn 4/0"),
        QStringLiteral("Cut Mullet"), QString() };
    // Text i goes into box 3 + i: time of day, rod, reel, bait, and an empty boat in box 7.
    for (int i = 0; i < texts.size(); ++i)
        txt(window, add, 3 + i)->setText(texts.at(i));
    cbo(window, add, 1)->setCurrentIndex(cbo(window, add, 1)->findText(QStringLiteral("Overcast")));
    // Letters are allowed in the number boxes, so the save has to turn them into a number. These
    // give 0.
    txt(window, add, 8)->setText(QStringLiteral("ab"));
    txt(window, add, 9)->setText(QStringLiteral("-5"));
    // Must be ignored: the catch was entered as a single fish, so its quantity is stored as 1.
    txt(window, add, 11)->setText(QStringLiteral("7"));
    // The blanks at both ends are cut off, while the line break in the middle is kept.
    rtBox(window, add)->setPlainText(QStringLiteral("  first line\nsecond line  "));
    boxes.answer(MessageAnswer::Yes);
    showActive(window);

    button(window, QStringLiteral("cmdSaveAdd"))->click();

    const QString saved = QStringLiteral("New Catch Record Saved! \r\n\r\nDo you want to add another Catch record? ");
    QCOMPARE(described(boxes), QStringList { question(saved, QStringLiteral("Record Saved Successfully")) });
    const QStringList columns = {
        QStringLiteral("WaterType"),
        QStringLiteral("Location"),
        QStringLiteral("CatchType"),
        QStringLiteral("Species"),
        QStringLiteral("Pounds"),
        QStringLiteral("Ounces"),
        QStringLiteral("CaughtDate"),
        QStringLiteral("TimeOfDay"),
        QStringLiteral("Rod"),
        QStringLiteral("Reel"),
        QStringLiteral("Bait"),
        QStringLiteral("Boat"),
        QStringLiteral("Weather"),
        QStringLiteral("Wind"),
        QStringLiteral("OSTemp"),
        QStringLiteral("WaterTemp"),
        QStringLiteral("Depth"),
        QStringLiteral("Qty"),
        QStringLiteral("Notes"),
    };
    // Stands in the same order as the column names above, because the loop pairs the two lists by
    // position. The ounces and depth boxes were never filled and give 0, whereas the wind that was
    // not chosen gives an empty text.
    const QStringList expected = {
        QStringLiteral("Saltwater"),
        QStringLiteral("Dan's Landing"),
        QStringLiteral("Single Fish"),
        QStringLiteral("Cobia"),
        QStringLiteral("4"),
        QStringLiteral("0"),
        QStringLiteral("2010-06-15"),
        QStringLiteral("Morning"),
        QStringLiteral("Surf Rod 10'"),
        QStringLiteral("Penn 4/0"),
        QStringLiteral("Cut Mullet"),
        QString(),
        QStringLiteral("Overcast"),
        QString(),
        QStringLiteral("0"),
        QStringLiteral("-5"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("first line\nsecond line"),
    };
    QCOMPARE(storedCount(folder), 1);
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(stored(folder, QStringLiteral("C-1"), columns.at(i)), expected.at(i));

    // Yes: the window stays with the add panel cleared and the new catch in the list.
    QVERIFY(window.isVisible());
    QVERIFY(txt(window, add, 0)->text().isEmpty());
    QVERIFY(!optWater(window, add, 1)->isChecked());
    QCOMPARE(cbo(window, add, 0)->currentIndex(), -1);
    QVERIFY(rtBox(window, add)->toPlainText().isEmpty());
    QCOMPARE(listColumn(window, CatchListModel::ID), QStringList { QStringLiteral("C-1") });
    QCOMPARE(listColumn(window, CatchListModel::Location), QStringList { QStringLiteral("Dan's Landing") });
}

void tst_frmCatch::newCatchIdFollowsTheLargestRecordNumber_data()
{
    QTest::addColumn<QList<int>>("storedIds");
    QTest::addColumn<QString>("catchId");
    QTest::newRow("first catch") << QList<int> {} << QStringLiteral("C-1");
    // The largest number counts, not the last one inserted (17) and not the number of records (3),
    // so the next ID is 41 + 1 = 42.
    QTest::newRow("largest 41") << QList<int> { 3, 41, 17 } << QStringLiteral("C-42");
}

void tst_frmCatch::newCatchIdFollowsTheLargestRecordNumber()
{
    QFETCH(QList<int>, storedIds);
    QFETCH(QString, catchId);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    for (const int id : storedIds)
        insertCatch(folder, id);
    frmCatch window;
    qint64 number = 0;
    // The ID comes back twice, as text and as a number through the reference argument. The next
    // comparison makes sure the two agree.
    QCOMPARE(window.GetCatchID(number), catchId);
    QCOMPARE(QStringLiteral("C-%1").arg(number), catchId);
    QVERIFY(rsData == nullptr);

    // Asking for an ID reserves nothing: the save that follows still stores its catch under the
    // same one.
    fillValid(window, QStringLiteral("Add"));
    boxes.answer(MessageAnswer::Yes);
    button(window, QStringLiteral("cmdSaveAdd"))->click();
    QCOMPARE(stored(folder, catchId, QStringLiteral("Location")), QStringLiteral("Mill Pond"));
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_frmCatch::answerAfterASuccessfulChangeDecidesWhetherTheWindowStays_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString saved = QStringLiteral("New Catch Record Saved! \r\n\r\nDo you want to add another Catch record? ");
    const QString updated = QStringLiteral("Catch Record Updated! \r\n\r\nDo you want to edit another Catch record? ");
    const QString deleted
        = QStringLiteral("Catch Record Deleted! \r\n\r\nDo you want to delete another Catch record? ");
    // Three kinds of change with two answers each make six rows.
    for (const bool yes : { true, false }) {
        const char *answer = yes ? "Yes" : "No";
        QTest::addRow("save, %s", answer) << "save" << yes << "Record Saved Successfully" << saved;
        QTest::addRow("update, %s", answer) << "update" << yes << "Record Updated Successfully" << updated;
        QTest::addRow("delete, %s", answer) << "delete" << yes << "Record Removed Successfully" << deleted;
    }
}

// Starts with two records, makes one change and answers the question after it. Yes has to leave
// the window open and No has to close it, while the change itself is stored in both cases.
void tst_frmCatch::answerAfterASuccessfulChangeDecidesWhetherTheWindowStays()
{
    QFETCH(QString, change);
    QFETCH(bool, yes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    insertCatch(folder, 2);
    frmCatch window;
    showActive(window);

    QStringList expected;
    if (change == QLatin1String("save")) {
        fillValid(window, QStringLiteral("Add"));
    } else {
        clickRow(window, rowOf(window, QStringLiteral("C-2")));
        // A delete asks for confirmation first, so it needs one more answer, queued ahead of the
        // one for the closing question. The answers are used in the order they are queued.
        if (change == QLatin1String("delete")) {
            boxes.answer(MessageAnswer::Yes);
            expected << QStringLiteral("** WARNING **");
        }
    }
    boxes.answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
    expected << title;
    const QString clicked = change == QLatin1String("save") ? QStringLiteral("cmdSaveAdd")
        : change == QLatin1String("update")                 ? QStringLiteral("cmdUpdate")
                                                            : QStringLiteral("cmdDeleteEdit");
    button(window, clicked)->click();

    QStringList titles;
    for (const MessageBoxRequest &box : boxes.shown)
        titles << box.title;
    // Comparing the whole list of titles also catches a box too many or in the wrong order.
    QCOMPARE(titles, expected);
    QCOMPARE(describe(boxes.shown.last()), question(text, title));
    QCOMPARE(window.isVisible(), yes);
    // From the two records at the start, a save makes 3, a delete leaves 1, and an update keeps 2.
    QCOMPARE(storedCount(folder), change == QLatin1String("save") ? 3 : change == QLatin1String("delete") ? 1 : 2);
    // The list shows every stored catch again, in the order they are delivered, none loaded.
    QCOMPARE(window.catchList()->rowCount(), storedCount(folder));
    QVERIFY(lblID(window)->text().isEmpty());
    // After an update with Yes the focus is in the list, ready for the next record to be picked.
    // With No the window is closed and has no focus to check.
    if (yes && change == QLatin1String("update"))
        QVERIFY(lvCatch(window)->hasFocus());
}

void tst_frmCatch::failedWriteKeepsThePanelAndTellsTheUser_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("libraryBox"); // the library's own box, shown first; empty: none
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLabel");

    const auto libraryBox = [](int number, const char *description, const char *function) {
        // The first arg() fills %1 with the number. The second call then fills %2 and %3, the
        // lowest markers still left, with the description and the function name.
        return critical(QStringLiteral("ERROR # %1\r\n\r\n%2\r\nIn the Dynamic Link Library\r\nFunction: %3")
                            .arg(number)
                            .arg(QLatin1String(description), QLatin1String(function)),
            QStringLiteral("Fish"));
    };
    // With the file gone the save already stops while it asks for the new ID, so the box names
    // GetNewCatchID and not AddCatch. Nothing is expected in the error log in this case.
    QTest::newRow("save, database gone") << "Add"
                                         << "gone" << libraryBox(14, "unable to open database file", "GetNewCatchID")
                                         << "Catch Record was NOT Saved! "
                                         << "";
    // Here the ID is found and the insert itself fails. This case does leave an entry in the error
    // log, beside the library's box and the window's own message.
    QTest::newRow("save, insert refused")
        << "Add"
        << "refuse" << libraryBox(19, "constraint failed", "AddCatch") << "Catch Record was NOT Saved! "
        << "AddCatch - DLL Function";
    // A failed update raises just the window's own message; the cause is found only in the error
    // log.
    QTest::newRow("update, database gone") << "Edit"
                                           << "gone"
                                           << ""
                                           << "Catch Record was NOT Updated! "
                                           << "Updatecatch - DLL Function";
    QTest::newRow("update, statement refused") << "Edit"
                                               << "refuse"
                                               << ""
                                               << "Catch Record was NOT Updated! "
                                               << "Updatecatch - DLL Function";
    // Deleted elsewhere after it was loaded: nothing to rewrite is no success, and no database fault.
    QTest::newRow("update, record gone") << "Edit"
                                         << "deleted"
                                         << ""
                                         << "Catch Record was NOT Updated! "
                                         << "";
}

// Loads or fills a panel, damages the database behind the window's back, and then clicks the save
// button. What was typed must survive the failure, so the window may clear a panel only after the
// write has succeeded.
void tst_frmCatch::failedWriteKeepsThePanelAndTellsTheUser()
{
    QFETCH(QString, panel);
    QFETCH(QString, damage);
    QFETCH(QString, libraryBox);
    QFETCH(QString, message);
    QFETCH(QString, logLabel);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    frmCatch window;
    showActive(window);
    if (panel == QLatin1String("Edit"))
        clickRow(window, 0);
    fillValid(window, panel);
    // Differs from the stored "Mill Pond", so it can be told afterwards whether the panel kept the
    // typed text and the record its old one.
    txt(window, panel, 0)->setText(QStringLiteral("Typed Lake"));
    rtBox(window, panel)->setPlainText(QStringLiteral("typed notes"));
    if (damage == QLatin1String("gone")) {
        // Removed only now, since the window needed the file to open and to load the record.
        QVERIFY(QFile::remove(folder.databasePath()));
    } else if (damage == QLatin1String("deleted")) {
        folder.exec(QStringLiteral("DELETE FROM tblMain WHERE CatchID = 'C-1';"));
    }
    // Comes after the record was inserted and loaded, so that only the write under test is
    // refused.
    std::optional<RefusedCommits> refused;
    if (damage == QLatin1String("refuse"))
        refused.emplace();
    // The library's box appears before the window's own, so its answer has to be queued first.
    if (!libraryBox.isEmpty())
        boxes.answer(MessageAnswer::Ok);
    bool busyWhileShown = true;
    boxes.answer(MessageAnswer::Ok, [&] { busyWhileShown = ScreenPointer::isBusy(); });

    saveButton(window, panel)->click();

    QVERIFY(boxes.unexpected.isEmpty());
    QStringList expected;
    if (!libraryBox.isEmpty())
        expected << libraryBox;
    expected << critical(message, QStringLiteral(" ERROR"));
    QCOMPARE(described(boxes), expected);
    QVERIFY(!busyWhileShown);
    QVERIFY(!ScreenPointer::isBusy());
    // The entry is kept so the user can try again; nothing was stored.
    QCOMPARE(txt(window, panel, 0)->text(), QStringLiteral("Typed Lake"));
    QCOMPARE(rtBox(window, panel)->toPlainText(), QStringLiteral("typed notes"));
    QVERIFY(optWater(window, panel, 0)->isChecked());
    QCOMPARE(cbo(window, panel, 0)->currentIndex(), 7);
    QCOMPARE(lblID(window)->text(), panel == QLatin1String("Edit") ? QStringLiteral("C-1") : QString());
    // The list is not refilled after a failure. It still shows one row even in the case where that
    // record has been deleted from the table.
    QCOMPARE(window.catchList()->rowCount(), 1);
    QVERIFY(window.isVisible());
    if (damage == QLatin1String("refuse")) {
        // One record is right for both panels here: the refused insert added none, and the refused
        // update left the old location in place.
        QCOMPARE(storedCount(folder), 1);
        QCOMPARE(stored(folder, QStringLiteral("C-1"), QStringLiteral("Location")), QStringLiteral("Mill Pond"));
    }
    if (damage == QLatin1String("deleted"))
        QCOMPARE(storedCount(folder), 0);
    // An empty label means that the log must stay empty, which is a stronger demand than not
    // looking at it.
    if (logLabel.isEmpty())
        QVERIFY(folder.errorLog().isEmpty());
    else
        QVERIFY2(folder.errorLog().contains(logLabel), qPrintable(folder.errorLog()));
    // Never a catch stored under a made-up ID.
    if (QFile::exists(folder.databasePath()))
        QCOMPARE(
            folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain WHERE CatchID = 'C-0'")), QStringLiteral("0"));
}

// --- The list, update and delete --------------------------------------------------------------

void tst_frmCatch::clickLoadsTheRecordWithItsStoredDate()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // These values differ from what the fixture fills in by itself. The date is stored with a
    // time, which the date box cannot show; only its day is expected below.
    insertCatch(folder, 1,
        { { QStringLiteral("WaterType"), QStringLiteral("'Saltwater'") },
            { QStringLiteral("Location"), QStringLiteral("'Destin Pass'") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2003-02-01 14:30:00'") },
            { QStringLiteral("CatchType"), QStringLiteral("'Multiple Fish'") },
            { QStringLiteral("Pounds"), QStringLiteral("12") }, { QStringLiteral("Ounces"), QStringLiteral("3") },
            { QStringLiteral("Species"), QStringLiteral("'Cobia'") },
            { QStringLiteral("TimeOfDay"), QStringLiteral("'6:30 AM'") },
            { QStringLiteral("Boat"), QStringLiteral("'Miss Linda'") },
            { QStringLiteral("Weather"), QStringLiteral("'Rain - Light'") },
            { QStringLiteral("Wind"), QStringLiteral("'Southwest'") },
            { QStringLiteral("OSTemp"), QStringLiteral("-5") }, { QStringLiteral("Qty"), QStringLiteral("14") },
            { QStringLiteral("Notes"), quoted(QStringLiteral("one\ntwo")) } });
    // Water type and catch type are compared exactly: anything else than the first caption is the second.
    insertCatch(folder, 2,
        { { QStringLiteral("WaterType"), QStringLiteral("'freshwater'") },
            { QStringLiteral("CatchType"), QStringLiteral("'Single Fish'") },
            { QStringLiteral("Wind"), QStringLiteral("''") },
            { QStringLiteral("CaughtDate"), QStringLiteral("'2008-08-08'") } });
    frmCatch window;
    showActive(window);
    const QString edit = QStringLiteral("Edit");

    clickRow(window, rowOf(window, QStringLiteral("C-1")));
    QCOMPARE(lblID(window)->text(), QStringLiteral("C-1"));
    // Loading a record fills the label but must not make it appear.
    QVERIFY(lblID(window)->isHidden());
    QVERIFY(optWater(window, edit, 1)->isChecked());
    QVERIFY(optCatch(window, edit, 1)->isChecked());
    QCOMPARE(datBox(window, edit)->date(), QDate(2003, 2, 1));
    QCOMPARE(cbo(window, edit, 0)->currentText(), QStringLiteral("Cobia"));
    QCOMPARE(cbo(window, edit, 1)->currentText(), QStringLiteral("Rain - Light"));
    QCOMPARE(cbo(window, edit, 2)->currentText(), QStringLiteral("Southwest"));
    // In the order of the text boxes 0 to 11. Rod, reel, bait, water temperature and depth were
    // not given above, so those five come from the fixture's own values.
    const QStringList texts = {
        QStringLiteral("Destin Pass"),
        QStringLiteral("12"),
        QStringLiteral("3"),
        QStringLiteral("6:30 AM"),
        QStringLiteral("Ultralight"),
        QStringLiteral("Spinning"),
        QStringLiteral("Cricket"),
        QStringLiteral("Miss Linda"),
        QStringLiteral("-5"),
        QStringLiteral("71"),
        QStringLiteral("6"),
        QStringLiteral("14"),
    };
    for (int i = 0; i < 12; ++i)
        QCOMPARE(txt(window, edit, i)->text(), texts.at(i));
    QCOMPARE(rtBox(window, edit)->toPlainText(), QStringLiteral("one\ntwo"));

    // The second click has to replace what the first one loaded. The wind shows it best:
    // "Southwest" must give way to no choice at all, as the stored text is empty.
    clickRow(window, rowOf(window, QStringLiteral("C-2")));
    QCOMPARE(lblID(window)->text(), QStringLiteral("C-2"));
    // The stored 'freshwater' begins with a small letter and so does not match the caption of
    // option 0. Option 1 is chosen instead.
    QVERIFY(optWater(window, edit, 1)->isChecked());
    QVERIFY(!optWater(window, edit, 0)->isChecked());
    QVERIFY(optCatch(window, edit, 0)->isChecked());
    QCOMPARE(cbo(window, edit, 2)->currentIndex(), -1);
    QCOMPARE(cbo(window, edit, 2)->currentText(), QString());
    QCOMPARE(datBox(window, edit)->date(), QDate(2008, 8, 8));
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!ScreenPointer::isBusy());
}

namespace {

// Every column of a stored catch, as its storage class and exact bytes.
QString storedImage(const TestProgramFolder &folder, const QString &catchId)
{
    // The list has to name the whole set of columns a catch is stored in. A column left out here
    // could change in an update without the test seeing it.
    static const QStringList columns = {
        QStringLiteral("ID"),
        QStringLiteral("CatchID"),
        QStringLiteral("WaterType"),
        QStringLiteral("Location"),
        QStringLiteral("CatchType"),
        QStringLiteral("Species"),
        QStringLiteral("Pounds"),
        QStringLiteral("Ounces"),
        QStringLiteral("CaughtDate"),
        QStringLiteral("TimeOfDay"),
        QStringLiteral("Rod"),
        QStringLiteral("Reel"),
        QStringLiteral("Bait"),
        QStringLiteral("Boat"),
        QStringLiteral("Weather"),
        QStringLiteral("Wind"),
        QStringLiteral("OSTemp"),
        QStringLiteral("WaterTemp"),
        QStringLiteral("Depth"),
        QStringLiteral("Qty"),
        QStringLiteral("Notes"),
    };
    // Each column becomes a piece such as "Pounds=integer:33" for the number 3, whose digit has
    // the byte 33. The storage class is part of it so that the number 3 and the text '3' are told
    // apart.
    QStringList parts;
    for (const QString &column : columns)
        parts << QStringLiteral("'%1=' || typeof(%1) || ':' || hex(%1)").arg(column);
    // The pieces are joined into one SQL expression, so the whole record comes back as a single
    // text. A NULL does not spoil it, because hex() turns NULL into an empty text.
    return folder.scalar(QStringLiteral("SELECT %1 FROM tblMain WHERE CatchID = %2")
                             .arg(parts.join(QStringLiteral(" || ' ' || ")), quoted(catchId)));
}

} // namespace

void tst_frmCatch::updateWithoutAnEditStoresTheRecordUnchanged_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("literal"); // as written by another program, straight into the file

    // Eleven times five characters plus "Shore" make 60, while the location box holds 35. Writing
    // back what the box shows would cut the name short.
    QTest::newRow("location of 60 characters") << "Location" << quoted(QStringLiteral("Lake ").repeated(11) + "Shore");
    QTest::newRow("time of day of 40 characters")
        << "TimeOfDay" << quoted(QStringLiteral("early ").repeated(6) + "dawn");
    // The pounds box takes four characters, so it cannot show the fifth digit.
    QTest::newRow("pounds wider than its box") << "Pounds"
                                               << "12345";
    // The date box starts at 1 January 2000 and cannot hold this day, so its own value must not be
    // written back.
    QTest::newRow("a date before the picker's first") << "CaughtDate"
                                                      << "'1999-06-15'";
    QTest::newRow("a date with a time") << "CaughtDate"
                                        << "'2003-02-01 14:30:00'";
    QTest::newRow("no date") << "CaughtDate"
                             << "''";
    // A no-break space, the Unicode line and paragraph separators and the three usual line ends. A
    // QTextEdit turns several of these into plain blanks or line feeds, so its text differs from
    // the stored notes even when nobody has typed.
    QTest::newRow("notes with every kind of line break")
        << "Notes" << quoted(QStringLiteral("a\u00A0b\u2028c\u2029d\r\ne\rf\ng\r\n\r\nh"));
}

// Loads a record that the controls cannot show exactly and updates it untouched. The update has to
// tell a field the user changed from one that merely looks different in its control, and to keep
// the stored value for the latter.
void tst_frmCatch::updateWithoutAnEditStoresTheRecordUnchanged()
{
    QFETCH(QString, column);
    QFETCH(QString, literal);

    // GIVEN a record written by another program, and one before it with a date of its own
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // This date is loaded first. If loading C-2 left the date box as it was, for instance because
    // its own date is empty or out of range, 2011-01-05 could end up in the wrong record.
    insertCatch(folder, 1, { { QStringLiteral("CaughtDate"), QStringLiteral("'2011-01-05'") } });
    insertCatch(folder, 2, { { column, literal } });
    const QString before = storedImage(folder, QStringLiteral("C-2"));
    frmCatch window;
    showActive(window);

    // WHEN it is loaded after the other one and updated without an edit
    clickRow(window, rowOf(window, QStringLiteral("C-1")));
    clickRow(window, rowOf(window, QStringLiteral("C-2")));
    boxes.answer(MessageAnswer::Yes);
    saveButton(window, QStringLiteral("Edit"))->click();

    // THEN it is stored exactly as it was
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().title, QStringLiteral("Record Updated Successfully"));
    // Compares storage classes and bytes, so a number turned into text or a changed line break
    // counts as a difference.
    QCOMPARE(storedImage(folder, QStringLiteral("C-2")), before);
}

void tst_frmCatch::catchDateIsACalendarDayInAnyTimeZone()
{
    // Clocks in this zone went from 23:59:59 on 7 September 2024 straight to 01:00 on the 8th.
    const QDate day(2024, 9, 8);
    // The time zone comes from the environment of the whole process, so the test is skipped unless
    // it was started in that zone.
    if (qEnvironmentVariable("TZ") != QLatin1String("America/Santiago"))
        QSKIP("run by the test tst_frmCatch_midnightGap, in a zone without a midnight on that day");
    // That day has no 00:00 in this zone, and a QDateTime made from it is invalid. This proves the
    // zone's rules are loaded; without them the test would pass and show nothing.
    QVERIFY2(!QDateTime(day, QTime(0, 0)).isValid(), "the time zone is not in effect: is tzdata installed?");

    // GIVEN a catch saved on that day, and another record
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    frmCatch window;
    showActive(window);
    fillValid(window, QStringLiteral("Add"));
    datBox(window, QStringLiteral("Add"))->setDate(day);
    boxes.answer(MessageAnswer::Yes);
    saveButton(window, QStringLiteral("Add"))->click();
    // The one stored record has the number 1, so the new catch is C-2.
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("CaughtDate")), QStringLiteral("2024-09-08"));

    // THEN the list shows the day, and loading the record shows it in the update panel
    const int row = rowOf(window, QStringLiteral("C-2"));
    QCOMPARE(window.catchList()->cellText(row, CatchListModel::Date), UserFormats::shortDate(day));
    // C-1 is loaded in between, so the day seen after the next click must come from C-2 itself.
    clickRow(window, rowOf(window, QStringLiteral("C-1")));
    clickRow(window, rowOf(window, QStringLiteral("C-2")));
    QCOMPARE(datBox(window, QStringLiteral("Edit"))->date(), day);

    // AND an update keeps it
    boxes.answer(MessageAnswer::Yes);
    saveButton(window, QStringLiteral("Edit"))->click();
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("CaughtDate")), QStringLiteral("2024-09-08"));
}

// The record to be written is the one that was clicked and loaded, not the one now highlighted.
// The arrow key moves the highlight without loading anything, which pulls the two apart.
void tst_frmCatch::updateRewritesTheClickedRecordEvenAfterTheSelectionMoves()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    insertCatch(folder, 2,
        { { QStringLiteral("CatchType"), QStringLiteral("'Multiple Fish'") },
            { QStringLiteral("Qty"), QStringLiteral("12") } });
    insertCatch(folder, 3);
    frmCatch window;
    showActive(window);
    const QString edit = QStringLiteral("Edit");

    clickRow(window, 1);
    QCOMPARE(lblID(window)->text(), QStringLiteral("C-2"));
    // Moves the highlight from C-2 to C-3. The panel still holds C-2, and the update has to follow
    // the panel.
    QTest::keyClick(lvCatch(window), Qt::Key_Down);
    QCOMPARE(lvCatch(window)->selectionModel()->selectedRows().value(0).row(), 2);
    txt(window, edit, 0)->setText(QStringLiteral("Changed Lake"));
    // From several fish to one: the stored quantity is 1 whatever the box holds.
    optCatch(window, edit, 0)->setChecked(true);
    // Changing the option leaves the quantity box as it is. The 1 is settled only when the record
    // is stored.
    QCOMPARE(txt(window, edit, 11)->text(), QStringLiteral("12"));
    boxes.answer(MessageAnswer::Yes);

    button(window, QStringLiteral("cmdUpdate"))->click();

    QVERIFY(boxes.unexpected.isEmpty());
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("Location")), QStringLiteral("Changed Lake"));
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("CatchType")), QStringLiteral("Single Fish"));
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("Qty")), QStringLiteral("1"));
    // The highlighted C-3 and the uninvolved C-1 both have to keep their location.
    QCOMPARE(stored(folder, QStringLiteral("C-3"), QStringLiteral("Location")), QStringLiteral("Mill Pond"));
    QCOMPARE(stored(folder, QStringLiteral("C-1"), QStringLiteral("Location")), QStringLiteral("Mill Pond"));
    QCOMPARE(listColumn(window, CatchListModel::ID),
        (QStringList { QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3") }));
    QCOMPARE(listColumn(window, CatchListModel::Location).at(1), QStringLiteral("Changed Lake"));
    QVERIFY(txt(window, edit, 0)->text().isEmpty());
    QVERIFY(lvCatch(window)->hasFocus());
}

// Works as the update does: the row highlighted at the time of the click on Delete does not
// matter, only the record loaded before.
void tst_frmCatch::deleteRemovesTheClickedRecordEvenAfterTheSelectionMoves()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    for (int id = 1; id <= 3; ++id)
        insertCatch(folder, id);
    frmCatch window;
    showActive(window);

    clickRow(window, 1);
    QTest::keyClick(lvCatch(window), Qt::Key_Down);
    // The panel's fields play no part in a delete.
    txt(window, QStringLiteral("Edit"), 0)->clear();
    // The first answer confirms the warning, the second asks to go on deleting and so keeps the
    // window open.
    boxes.answer(MessageAnswer::Yes);
    boxes.answer(MessageAnswer::Yes);

    button(window, QStringLiteral("cmdDeleteEdit"))->click();

    QCOMPARE(described(boxes).value(0),
        question(QStringLiteral("Delete this Catch Record?\r\n\r\nOnce deleted it can't be recovered!"),
            QStringLiteral("** WARNING **")));
    // COUNT(*) takes the place of a column here and gives 0 once no record has this ID.
    QCOMPARE(stored(folder, QStringLiteral("C-2"), QStringLiteral("COUNT(*)")), QStringLiteral("0"));
    QCOMPARE(listColumn(window, CatchListModel::ID), (QStringList { QStringLiteral("C-1"), QStringLiteral("C-3") }));
    QVERIFY(lblID(window)->text().isEmpty());
    QVERIFY(window.isVisible());
}

void tst_frmCatch::decliningTheDeleteKeepsTheRecordAndEmptiesThePanel()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    insertCatch(folder, 2);
    frmCatch window;
    showActive(window);
    clickRow(window, 0);
    QCOMPARE(txt(window, QStringLiteral("Edit"), 0)->text(), QStringLiteral("Mill Pond"));
    // No to the warning, then Ok to the notice that nothing was deleted. No further question
    // follows, so two answers are enough.
    boxes.answer(MessageAnswer::No);
    boxes.answer(MessageAnswer::Ok);

    button(window, QStringLiteral("cmdDeleteEdit"))->click();

    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(describe(boxes.shown.at(1)),
        boxText(
            QStringLiteral("Creelix"), "exclamation", "ok", "ok", QStringLiteral("Catch Record was NOT Deleted! ")));
    QCOMPARE(storedCount(folder), 2);
    QCOMPARE(window.catchList()->rowCount(), 2);
    // Declining also unloads the record, although it still exists. It has to be clicked again
    // before it can be updated or deleted.
    QVERIFY(lblID(window)->text().isEmpty());
    QVERIFY(txt(window, QStringLiteral("Edit"), 0)->text().isEmpty());
    QVERIFY(!optWater(window, QStringLiteral("Edit"), 0)->isChecked());
    QVERIFY(window.isVisible());
}

void tst_frmCatch::updateOrDeleteBeforeAnyClickAsksForARecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("update") << "cmdUpdate"
                            << "Select a record to update! ";
    QTest::newRow("delete") << "cmdDeleteEdit"
                            << "Select a record to delete! ";
}

void tst_frmCatch::updateOrDeleteBeforeAnyClickAsksForARecord()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    frmCatch window;
    // The panel would pass each check, so the missing record is the only reason left to stop.
    fillValid(window, QStringLiteral("Edit"));
    boxes.answer(MessageAnswer::Ok);

    // Without a loaded record there is no warning and no check message, just the notice. It comes
    // as an exclamation, not as the critical box of a failed check.
    button(window, name)->click();

    QCOMPARE(described(boxes), QStringList { boxText(QStringLiteral("Creelix"), "exclamation", "ok", "ok", message) });
    QCOMPARE(storedCount(folder), 1);
    QCOMPARE(stored(folder, QStringLiteral("C-1"), QStringLiteral("Location")), QStringLiteral("Mill Pond"));
}

// Fills both panels and clears one after the other. The add panel's button must leave the loaded
// record alone, and the focus goes a different way in each case.
void tst_frmCatch::clearEmptiesItsOwnPanelOnly()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    insertCatch(folder, 1);
    frmCatch window;
    showActive(window);
    clickRow(window, 0);
    fillValid(window, QStringLiteral("Add"));
    // A day other than the current one, so that the reset of the date can be seen.
    datBox(window, QStringLiteral("Add"))->setDate(QDate(2004, 4, 4));
    QLineEdit *rod = txt(window, QStringLiteral("Add"), 4);
    rod->setFocus();

    button(window, QStringLiteral("cmdClearAdd"))->click();
    QVERIFY(txt(window, QStringLiteral("Add"), 0)->text().isEmpty());
    QVERIFY(!optWater(window, QStringLiteral("Add"), 0)->isChecked());
    QVERIFY(!optCatch(window, QStringLiteral("Add"), 0)->isChecked());
    QCOMPARE(cbo(window, QStringLiteral("Add"), 0)->currentIndex(), -1);
    QCOMPARE(datBox(window, QStringLiteral("Add"))->date(), QDate::currentDate());
    // Clearing the add panel leaves the focus where it was. click() in code does not take the
    // focus to the button either, so the rod box must still have it.
    QVERIFY(rod->hasFocus());
    QCOMPARE(lblID(window)->text(), QStringLiteral("C-1"));
    QCOMPARE(txt(window, QStringLiteral("Edit"), 0)->text(), QStringLiteral("Mill Pond"));

    button(window, QStringLiteral("cmdClearEdit"))->click();
    QVERIFY(lblID(window)->text().isEmpty());
    QVERIFY(lblID(window)->isHidden());
    QVERIFY(txt(window, QStringLiteral("Edit"), 0)->text().isEmpty());
    QVERIFY(!optWater(window, QStringLiteral("Edit"), 0)->isChecked());
    QCOMPARE(datBox(window, QStringLiteral("Edit"))->date(), QDate::currentDate());
    // Clearing the update panel sends the focus to the list, where the next record is chosen.
    QVERIFY(lvCatch(window)->hasFocus());
    QVERIFY(boxes.shown.isEmpty());
}

// There is one direction for the whole list, and each header click reverses it before sorting,
// even when the column is a different one. The direction outlives a refill, while the sorting
// itself does not.
void tst_frmCatch::headerClicksToggleTheDirectionWhateverTheColumn()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The values show how cells are compared. As text, 9 would come before 2 and 10 in descending
    // order; as numbers it is 10, 9, 2. Case-sensitive names would put "Bayou Teche" ahead of
    // "alder creek".
    const QList<std::pair<int, const char *>> rows
        = { { 9, "bass pond" }, { 10, "Bayou Teche" }, { 2, "alder creek" } };
    for (int i = 0; i < rows.size(); ++i)
        insertCatch(folder, i + 1,
            { { QStringLiteral("Pounds"), QString::number(rows.at(i).first) },
                { QStringLiteral("Location"), quoted(QString::fromLatin1(rows.at(i).second)) } });
    frmCatch window;
    showActive(window);
    QHeaderView *header = lvCatch(window)->horizontalHeader();
    QCOMPARE(window.sortOrder(), Qt::AscendingOrder);

    // The window starts with ascending order and the first click already reverses it, so the first
    // sort is descending.
    clickHeader(window, CatchListModel::Pounds);
    QCOMPARE(window.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(listColumn(window, CatchListModel::Pounds),
        (QStringList { QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("2") }));
    QCOMPARE(header->sortIndicatorSection(), int(CatchListModel::Pounds));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // A new column does not start afresh: the direction turns from descending to ascending because
    // it is the second click.
    clickHeader(window, CatchListModel::Location);
    QCOMPARE(listColumn(window, CatchListModel::Location),
        (QStringList { QStringLiteral("alder creek"), QStringLiteral("bass pond"), QStringLiteral("Bayou Teche") }));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader(window, CatchListModel::Location);
    QCOMPARE(listColumn(window, CatchListModel::Location),
        (QStringList { QStringLiteral("Bayou Teche"), QStringLiteral("bass pond"), QStringLiteral("alder creek") }));
    QCOMPARE(window.sortOrder(), Qt::DescendingOrder);

    // A refill lists the catches as delivered; the direction carries on from where it was.
    fillValid(window, QStringLiteral("Add"));
    boxes.answer(MessageAnswer::Yes);
    button(window, QStringLiteral("cmdSaveAdd"))->click();
    QCOMPARE(listColumn(window, CatchListModel::ID),
        (QStringList { QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3"), QStringLiteral("C-4") }));
    // -1 means that no column carries the sort arrow, which fits a list that is in stored order
    // again.
    QCOMPARE(header->sortIndicatorSection(), -1);
    // The last direction before the refill was descending, so this click sorts upwards. The added
    // catch weighs 3 pounds and takes its place between 2 and 9.
    clickHeader(window, CatchListModel::Pounds);
    QCOMPARE(window.sortOrder(), Qt::AscendingOrder);
    QCOMPARE(listColumn(window, CatchListModel::Pounds),
        (QStringList { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("10") }));
    QVERIFY(!ScreenPointer::isBusy());
}

// --- Enter chain and focus cues ---------------------------------------------------------------

void tst_frmCatch::enterMovesToTheNextField_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The # stands for the panel's name, so "txt#(0)" becomes "txtAdd(0)" and "txtEdit(0)".
    // Fifteen links for two panels give thirty rows. The chain has a break at the date box, which
    // is reached by Enter but does not pass it on, and ends in the notes.
    const char *const chain[][2] = {
        { "txt#(0)", "datBox#" },
        { "txt#(1)", "txt#(2)" },
        { "txt#(2)", "cboBox#(0)" },
        { "cboBox#(0)", "txt#(3)" },
        { "txt#(3)", "txt#(4)" },
        { "txt#(4)", "txt#(5)" },
        { "txt#(5)", "txt#(6)" },
        { "txt#(6)", "txt#(7)" },
        { "txt#(7)", "cboBox#(1)" },
        { "cboBox#(1)", "cboBox#(2)" },
        { "cboBox#(2)", "txt#(8)" },
        { "txt#(8)", "txt#(9)" },
        { "txt#(9)", "txt#(10)" },
        { "txt#(10)", "txt#(11)" },
        { "txt#(11)", "rtBox#" },
    };
    for (const QString &panel : panels) {
        for (const auto &link : chain) {
            const QString from = QString::fromLatin1(link[0]).replace(QLatin1Char('#'), panel);
            const QString to = QString::fromLatin1(link[1]).replace(QLatin1Char('#'), panel);
            QTest::newRow(qPrintable(from + QLatin1String(" -> ") + to)) << from << to;
        }
    }
}

void tst_frmCatch::enterMovesToTheNextField()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestProgramFolder folder;
    frmCatch window;
    showActive(window);
    auto *start = window.findChild<QWidget *>(from);
    auto *target = window.findChild<QWidget *>(to);
    QVERIFY(start != nullptr && target != nullptr);
    // Each start is either a text box or a list, so one of these two pointers is null and the
    // matching steps are left out.
    auto *box = qobject_cast<QLineEdit *>(start);
    auto *list = qobject_cast<QComboBox *>(start);
    // Gives the box some content, so that it can be seen afterwards that Enter moved on without
    // changing it.
    if (box != nullptr)
        box->setText(QStringLiteral("5"));
    if (list != nullptr)
        list->setCurrentIndex(1);
    start->setFocus();
    QVERIFY(start->hasFocus());

    // The main Return key and the Enter key of the number pad have different key codes, and both
    // have to work. The focus is put back before each of them.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        start->setFocus();
        QTest::keyClick(start, key);
        QVERIFY2(target->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    }
    if (box != nullptr)
        QCOMPARE(box->text(), QStringLiteral("5"));
    if (list != nullptr) {
        QCOMPARE(list->currentIndex(), 1);
        // Enter must not open the list either. The view may not exist yet, which counts as closed.
        QVERIFY(list->view() == nullptr || !list->view()->isVisible());
    }
}

// Covers the controls that are not starting points of the chain. In the notes Return makes a new
// line, and in the date box and on an option it leaves the focus where it is.
void tst_frmCatch::enterKeepsItsOwnMeaningOutsideTheChain()
{
    TestProgramFolder folder;
    frmCatch window;
    showActive(window);
    for (const QString &panel : panels) {
        QTextEdit *notes = rtBox(window, panel);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("one"));
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, QStringLiteral("two"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("one\ntwo"));
        QVERIFY(notes->hasFocus());

        QDateEdit *date = datBox(window, panel);
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(date->hasFocus());

        QRadioButton *option = optWater(window, panel, 1);
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return);
        QVERIFY(option->hasFocus());
    }
}

void tst_frmCatch::optionPairsAreIndependent_data()
{
    QTest::addColumn<QString>("panel");
    for (const QString &panel : panels)
        QTest::newRow(qPrintable(panel)) << panel;
}

// The options form four pairs in one window. Choosing in one pair may only clear its own partner,
// so water type and catch type are clicked in turn and the earlier choice of the other pair is
// looked at each time.
void tst_frmCatch::optionPairsAreIndependent()
{
    QFETCH(QString, panel);
    TestProgramFolder folder;
    frmCatch window;
    optWater(window, panel, 0)->click();
    optCatch(window, panel, 0)->click();
    optWater(window, panel, 1)->click();
    QVERIFY(!optWater(window, panel, 0)->isChecked());
    QVERIFY(optWater(window, panel, 1)->isChecked());
    QVERIFY(optCatch(window, panel, 0)->isChecked());
    optCatch(window, panel, 1)->click();
    QVERIFY(!optCatch(window, panel, 0)->isChecked());
    QVERIFY(optCatch(window, panel, 1)->isChecked());
    QVERIFY(optWater(window, panel, 1)->isChecked());
    // The other panel's pairs are untouched.
    const QString other = panel == QLatin1String("Add") ? QStringLiteral("Edit") : QStringLiteral("Add");
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!optWater(window, other, i)->isChecked());
        QVERIFY(!optCatch(window, other, i)->isChecked());
    }
}

void tst_frmCatch::optionCaptionIsBlueWhileItHasTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("chosen");
    for (const QString &panel : panels) {
        for (const char *pair : { "optWater", "optCatch" }) {
            for (int i = 0; i < 2; ++i) {
                const QString name = indexed(QLatin1String(pair) + panel, i);
                // The first option of each pair is tested unchecked and the second one checked, so
                // both states are covered.
                QTest::newRow(qPrintable(name)) << name << (i == 1);
            }
        }
    }
}

// The blue caption follows the focus and not the choice. It has to appear on the focused option
// alone, go back to black when the focus leaves, and leave the choice itself as it was.
void tst_frmCatch::optionCaptionIsBlueWhileItHasTheFocus()
{
    QFETCH(QString, name);
    QFETCH(bool, chosen);
    TestProgramFolder folder;
    frmCatch window;
    auto *option = control<QRadioButton>(window, name);
    option->setChecked(chosen);
    // Reads the palette anew on each call, because the colour changes in the course of the test.
    const auto caption = [option] { return option->palette().color(option->foregroundRole()); };
    const QColor normal = caption();
    QVERIFY(!isBlue(normal));
    QVERIFY(option->group() != nullptr);
    const QList<QAbstractButton *> pair = option->group()->buttons();
    // The group's button order is not relied on; the partner is whichever of the two is not this
    // option.
    QAbstractButton *partner = pair.at(0) == option ? pair.at(1) : pair.at(0);
    showActive(window);
    // The window opens with the focus on its first option; move it away before the real check.
    txt(window, QStringLiteral("Edit"), 4)->setFocus(Qt::TabFocusReason);
    QVERIFY(!isBlue(caption()));

    option->setFocus(Qt::TabFocusReason);
    QVERIFY(option->hasFocus());
    // The exact colour is compared here, unlike the looser isBlue(), because it comes from the
    // palette and has not been blended in drawing.
    QCOMPARE(caption(), QColor(0, 0, 255));
    QVERIFY(!isBlue(partner->palette().color(partner->foregroundRole())));

    txt(window, QStringLiteral("Add"), 4)->setFocus(Qt::TabFocusReason);
    QCOMPARE(caption(), QColor(0, 0, 0));
    QCOMPARE(option->isChecked(), chosen);
}

void tst_frmCatch::closingAsksOnlyThroughCloseThisForm_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Close This Form, Yes") << "Yes" << true;
    QTest::newRow("Close This Form, No") << "No" << false;
    QTest::newRow("close box") << "close box" << true;
}

void tst_frmCatch::closingAsksOnlyThroughCloseThisForm()
{
    QFETCH(QString, how);
    QFETCH(bool, closed);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmCatch window;
    showActive(window);
    if (how == QLatin1String("close box")) {
        // close() takes the same path as the window's close box. No answer has been queued, since
        // this way out must not ask.
        window.close();
        QVERIFY(boxes.shown.isEmpty());
    } else {
        boxes.answer(how == QLatin1String("Yes") ? MessageAnswer::Yes : MessageAnswer::No);
        button(window, QStringLiteral("cmdExit"))->click();
        QCOMPARE(
            described(boxes), QStringList { question(QStringLiteral("Are you sure you want to close this form? ")) });
    }
    QCOMPARE(window.isVisible(), !closed);
}

// Places the catch window in a QMdiArea as the main window does, and checks that its frame offers
// minimising but not maximising, cannot be resized, and goes away together with the window.
void tst_frmCatch::closesItsFrameInsideTheMainWindowsWorkArea()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    QMdiArea area;
    area.resize(1260, 700);
    // Made with new because the sub-window that wraps it becomes its owner. A local variable would
    // be destroyed twice.
    auto *window = new frmCatch;
    // A QPointer turns null when the frame is deleted, which is how the end of the test learns
    // that it has gone.
    QPointer<QMdiSubWindow> frame = area.addSubWindow(window);
    area.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(frame->height() <= 700 && frame->width() <= 1260);
    // A fixed border there too: the frame never grows past the window, and comes back to it.
    const QSize fitted = frame->size();
    // Asks for a larger size, which must have no effect. The frame also has to return to the same
    // size after being minimised.
    frame->resize(1200, 690);
    QCOMPARE(frame->size(), fitted);
    frame->showMinimized();
    frame->showNormal();
    QCOMPARE(frame->size(), fitted);

    boxes.answer(MessageAnswer::Yes);
    button(*window, QStringLiteral("cmdExit"))->click();
    // The frame may be deleted only once control is back in the event loop, so the test keeps
    // processing events and looks again until the pointer is null.
    QTRY_VERIFY(frame.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

// Needs a full QApplication, as real widgets receive focus, keys and mouse clicks here.
QTEST_MAIN(tst_frmCatch)
#include "tst_frmCatch.moc"
