/*
 * Drives the catch window's controls from code and then reads the database back, to test the part
 * of the window that holds length, released fish and position. A test first creates its
 * TestProgramFolder, sets the unit and stored rows it needs, and then builds the window. Answers
 * to message boxes are queued before the click that raises them, because the boxes come up while
 * the click is still being handled. A function ending in _data supplies the rows that the test of
 * the same name fetches.
 */
#include "CatchFixtures.h"
#include "CatchListClicks.h"

#include "CatchDetailsBox.h"
#include "frmCatch.h"

#include "CatchListModel.h"
#include "ShellHooks.h"
#include "UnitChoice.h"

#include "Fishbait.h"
#include "OwnSpecies.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"
#include "WindowDriver.h"

#include "CatchVocabularies.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QTableView>
#include <QtTest>

// The catch window's length, release and position: checked after the panel, stored with the catch,
// shown again for an update, and the spot a location shares.
class tst_CatchDetailsBox : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // taking a QUrl. It records the address instead of starting a browser.
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private slots:
    void detailsAreCheckedAfterThePanelAndStoredWithTheCatch_data();
    void detailsAreCheckedAfterThePanelAndStoredWithTheCatch();
    void aPositionFarFromItsSpotIsAskedAbout_data();
    void aPositionFarFromItsSpotIsAskedAbout();
    void anUpdateShowsAndKeepsWhatIsStored();
    void showOnMapOpensThePositionOrTheSpot();
    void ownSpeciesFollowTheProgramsNames();

private:
    QStringList m_opened;
};

using namespace WindowDriver;

namespace {

QString storedDetails(const TestProgramFolder &folder)
{
    // One row reads like "546|1|41.501111|-81.694444", with rows separated by a space. A dash
    // stands for NULL, which keeps "not said" apart from a stored 0. LengthMm has no such
    // fallback: in SQL a NULL makes the whole concatenation NULL and group_concat skips it, so a
    // row shows up here only if it has a length. The outer coalesce turns no rows into empty text.
    return folder.scalar(
        QStringLiteral("SELECT coalesce(group_concat(LengthMm || '|' || coalesce(Released, '-') || '|' "
                       "|| coalesce(Latitude, '-') || '|' || coalesce(Longitude, '-'), ' '), '') FROM "
                       "tblCatchDetails"));
}

} // namespace

void tst_CatchDetailsBox::detailsAreCheckedAfterThePanelAndStoredWithTheCatch_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("released"); // "x" ticks the box of one fish; a count for many
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("stored");

    // 21.5 in × 25.4 = 546.1, stored as 546 whole millimetres. 41°30'04" is 41 + 30/60 + 4/3600 =
    // 41.501111, and west makes the longitude negative.
    QTest::newRow("one fish, all three") << false << QStringLiteral("21.5") << QStringLiteral("x")
                                         << QStringLiteral("41°30'04\"N 81°41'40\"W") << QString()
                                         << QStringLiteral("546|1|41.501111|-81.694444");
    // The test chooses inches, yet the typed "cm" wins: 54.6 cm is 546 mm. The unticked box is
    // stored as NULL, not as 0.
    QTest::newRow("a length with its own unit")
        << false << QStringLiteral("54.6 cm") << QString() << QString() << QString() << QStringLiteral("546|-|-|-");
    // For many fish the released column holds the count, here 2 of the 3 caught; 30 in is 762 mm.
    QTest::newRow("many fish, some back")
        << true << QStringLiteral("30") << QStringLiteral("2") << QString() << QString() << QStringLiteral("762|2|-|-");
    QTest::newRow("nothing") << false << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("no length") << false << QStringLiteral("0") << QString() << QString()
                               << QStringLiteral("Length must be more than 0.") << QString();
    // The test enters 3 fish as caught, so 4 released is one too many.
    QTest::newRow("more back than caught") << true << QString() << QStringLiteral("4") << QString()
                                           << QStringLiteral("More fish released than caught.") << QString();
    QTest::newRow("no such latitude") << false << QString() << QString() << QStringLiteral("91, 10")
                                      << QStringLiteral("Latitude must be between -90 and 90.") << QString();
}

void tst_CatchDetailsBox::detailsAreCheckedAfterThePanelAndStoredWithTheCatch()
{
    QFETCH(bool, multiple);
    QFETCH(QString, length);
    QFETCH(QString, released);
    QFETCH(QString, position);
    QFETCH(QString, problem);
    QFETCH(QString, stored);
    TestProgramFolder folder;
    // Chosen before the window is built, since the bare lengths in the rows, such as 21.5, are
    // meant as inches.
    chooseLengthUnit(LengthUnit::Inches);
    ScriptedMessageBoxes boxes;
    frmCatch window;
    CatchDetailsBox *details = window.details(CatchPanelKind::Add);
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    if (multiple) {
        optCatchAdd(window, 1)->setChecked(true);
        txtAdd(window, 11)->setText(QStringLiteral("3"));
    }
    details->lengthBox()->setText(length);
    // Only "x" ticks the box, so a count such as "2" leaves it alone and goes into the count box
    // below.
    details->releasedBox()->setChecked(released == QLatin1String("x"));
    if (multiple)
        details->releasedCountBox()->setText(released);
    details->positionBox()->setText(position);

    boxes.answer(MessageAnswer::No); // the problem, or the question after the save
    cmdSaveAdd(window)->click();

    // One box on either path: a problem stops the save before the closing question, and a good
    // save raises nothing but that question.
    QCOMPARE(boxes.shown.size(), 1);
    if (problem.isEmpty()) {
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("1"));
        QCOMPARE(storedDetails(folder), stored);
        QVERIFY(details->lengthBox()->text().isEmpty());
    } else {
        QCOMPARE(boxes.shown.first().text, problem);
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
        QCOMPARE(details->lengthBox()->text(), length); // the entry is kept to be put right
        QCOMPARE(txtAdd(window, 0)->text(), QStringLiteral("Mill Pond"));
    }
}

void tst_CatchDetailsBox::aPositionFarFromItsSpotIsAskedAbout_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answer");
    // 0.01° of latitude is about 1.1 km from the spot, while the full degree in the rows below is
    // about 111 km.
    QTest::newRow("near the spot") << QStringLiteral("41.51, -81.7") << false << true;
    QTest::newRow("far, kept") << QStringLiteral("42.5, -81.7") << true << true;
    QTest::newRow("far, not kept") << QStringLiteral("42.5, -81.7") << true << false;
}

void tst_CatchDetailsBox::aPositionFarFromItsSpotIsAskedAbout()
{
    QFETCH(QString, position);
    QFETCH(bool, asked);
    QFETCH(bool, answer);
    TestProgramFolder folder;
    // Stored in lower case while the catch says "Mill Pond", so the spot is found only if case is
    // ignored.
    folder.exec(QStringLiteral("INSERT INTO tblSpots VALUES ('mill pond', 41.5, -81.7)"));
    ScriptedMessageBoxes boxes;
    frmCatch window;
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    window.details(CatchPanelKind::Add)->positionBox()->setText(position);

    // Answers are queued in the order the boxes appear: the position question comes before the
    // save, "another catch?" after it. Refusing the position ends the save, so that case queues no
    // second answer.
    if (asked)
        boxes.answer(answer ? MessageAnswer::Yes : MessageAnswer::No);
    if (answer)
        boxes.answer(MessageAnswer::No); // another catch?
    cmdSaveAdd(window)->click();

    // One degree of latitude is a little over 111 km, hence the start of the text; the rest of the
    // figure is left open.
    if (asked)
        QVERIFY2(boxes.shown.first().text.startsWith(QLatin1String("This position is 111.")),
            qPrintable(boxes.shown.first().text));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")),
        answer ? QStringLiteral("1") : QStringLiteral("0"));
    // The spot stays where it was: a catch's own position never moves it.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Location || ' ' || Latitude FROM tblSpots")),
        QStringLiteral("mill pond 41.5"));
}

void tst_CatchDetailsBox::anUpdateShowsAndKeepsWhatIsStored()
{
    TestProgramFolder folder;
    chooseLengthUnit(LengthUnit::Centimetres);
    CatchFixtures::insertCatch(folder, 1);
    CatchFixtures::insertCatch(folder, 2, { { QStringLiteral("Location"), QStringLiteral("'Bass Lake'") } });
    // Only catch 1 gets details, with released stored as 0. Its spot at 10, 10 is far from its own
    // position, so an update that checked the distance again would raise a second box.
    folder.exec(QStringLiteral("INSERT INTO tblCatchDetails VALUES (1, 546, 0, 41.501111, -81.694444);"
                               "INSERT INTO tblSpots VALUES ('Bass Lake', 45.0, -93.0), ('Mill Pond', 10.0, 10.0);"));
    ScriptedMessageBoxes boxes;
    frmCatch window;
    // clickCatchRow aims at the row's rectangle in the list, so the window is shown first.
    window.show();
    CatchDetailsBox *details = window.details(CatchPanelKind::Update);

    // Catch 2 has no details: its length stays empty and the spot of its location appears only as
    // placeholder text.
    clickCatchRow(window, QStringLiteral("C-2"));
    QVERIFY(details->lengthBox()->text().isEmpty());
    QCOMPARE(details->positionBox()->placeholderText(), QStringLiteral("Spot: 45.00000, -93.00000"));
    clickCatchRow(window, QStringLiteral("C-1"));
    QCOMPARE(details->lengthBox()->text(), QStringLiteral("54.6"));
    QVERIFY(!details->releasedBox()->isChecked());
    // The box shows five decimals while the table holds six, so reading the shown text back would
    // lose the last digit.
    QCOMPARE(details->positionBox()->text(), QStringLiteral("41.50111, -81.69444"));

    // Updated with the length changed, the fish said to be kept stays said, and the position far
    // from its spot, asked about when it was given, is neither asked about again nor rounded.
    details->lengthBox()->setText(QStringLiteral("60"));
    boxes.answer(MessageAnswer::No);
    control<QPushButton>(window, QStringLiteral("cmdUpdate"))->click();
    // A single box means the position question did not come up.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(storedDetails(folder), QStringLiteral("600|0|41.501111|-81.694444"));
}

void tst_CatchDetailsBox::showOnMapOpensThePositionOrTheSpot()
{
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblSpots VALUES ('Mill Pond', 41.5, -81.7)"));
    // The handler applies to the whole process, so it is taken away again at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    m_opened.clear();
    ScriptedMessageBoxes boxes;
    frmCatch window;
    CatchDetailsBox *details = window.details(CatchPanelKind::Add);

    // A map link is accepted as a position: its coordinates are read from the q parameter. No
    // location is entered yet, so the spot plays no part.
    details->positionBox()->setText(QStringLiteral("https://maps.example.com/?q=-33.8568,151.2153"));
    details->mapButton()->click();
    // With the position cleared, the map falls back to the spot of the location, again matched
    // regardless of case.
    txtAdd(window, 0)->setText(QStringLiteral("mill pond"));
    details->positionBox()->clear();
    details->mapButton()->click();
    // Neither a position nor a known spot: a message box appears and no address is opened.
    txtAdd(window, 0)->setText(QStringLiteral("Elsewhere"));
    boxes.answer(MessageAnswer::Ok);
    details->mapButton()->click();
    // Removed before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the handler in place.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(m_opened,
        (QStringList {
            QStringLiteral("https://www.openstreetmap.org/?mlat=-33.85680&mlon=151.21530#map=15/-33.85680/151.21530"),
            QStringLiteral("https://www.openstreetmap.org/?mlat=41.50000&mlon=-81.70000#map=15/41.50000/-81.70000") }));
    QCOMPARE(boxes.shown.size(), 1);
}

void tst_CatchDetailsBox::ownSpeciesFollowTheProgramsNames()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmCatch window;
    QComboBox *species = cboBoxAdd(window, 0);
    const qsizetype fixed = CatchVocabularies::species().size();
    QCOMPARE(species->count(), fixed);

    Fishbait fishbait;
    QString problem;
    QVERIFY(OwnSpecies(fishbait.conDataBase()).add(QStringLiteral("Zander"), &problem));
    // Adding a name the program already has succeeds, but must not produce a second entry; the
    // count below grows by one, for Zander alone.
    QVERIFY(OwnSpecies(fishbait.conDataBase()).add(QStringLiteral("walleye"), &problem)); // the program's own already
    // Selected before the announcement, to show that refreshing the list keeps the user's choice.
    species->setCurrentIndex(7);
    CatchChanges::instance().announceOwnSpecies();

    QCOMPARE(species->count(), fixed + 1);
    // Indexes start at 0, so the entry at "fixed" is the first one after the program's own
    // species.
    QCOMPARE(species->itemText(int(fixed)), QStringLiteral("Zander"));
    QCOMPARE(species->currentIndex(), 7);
}

QTEST_MAIN(tst_CatchDetailsBox)
#include "tst_CatchDetailsBox.moc"
