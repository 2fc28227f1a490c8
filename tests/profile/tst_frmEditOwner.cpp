/*
 * Checks what belongs to the update window alone: what it loads from tblOwner, how it sits in a
 * frame of the work area, and what Save and eXit do to the row and to strFullName. The window
 * reads the table in its constructor, so a test stores its rows first, then works the boxes and
 * buttons and reads the table back. Where closing matters the window lives in a Hosted frame, and
 * its end is seen through a pointer that turns null.
 */
#include "ProfileTesting.h"

#include "Recordset.h"
#include "ScriptedMessageBoxes.h"
#include "modGlobal.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace ProfileTesting;

class tst_frmEditOwner : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheStoredProfile_data();
    void opensWithTheStoredProfile();
    void isAFixedChildWindowWithTitleIconAndHeading();
    void keepsItsBuiltInIconWithoutThePicture();
    void savingRewritesTheProfileAndClosesTheWindow();
    void savingWithoutAnEditKeepsValuesLongerThanTheirBoxes();
    void exitDiscardsTheEdits();
};

namespace {

// The window as the main window hosts it: in a frame of its work area.
struct Hosted {
    // Owns the frame, which in turn owns the form, so destroying a Hosted also deletes a window
    // that is still open.
    QMdiArea area;
    // Turns null when the form is deleted, so a test can wait for the window to go without
    // touching a dead pointer.
    QPointer<frmEditOwner> form;
    // Unlike form, this is not cleared when the frame is deleted, so it may be used only while the
    // window is open.
    QMdiSubWindow *frame = nullptr;

    Hosted()
    {
        area.resize(800, 600);
        form = new frmEditOwner;
        frame = area.addSubWindow(form);
        area.show();
        frame->show();
    }
};

} // namespace

void tst_frmEditOwner::opensWithTheStoredProfile_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    const QString columns = QStringLiteral("INSERT INTO tblOwner (OwnerID, LName, FName, Address, City, State, Zip, "
                                           "Email, FullName) VALUES ");
    // In SQL a doubled quote inside a text stands for one, so the box must show O'Neil with a
    // single quote.
    QTest::newRow("one profile") << columns
            + QLatin1String("('O''Neil - 431', 'O''Neil', 'Ann', '12 Main St', 'Dover', 'DE', '19901', "
                            "'ann@oneil.example', 'Ann O''Neil')")
                                 << QStringList { QStringLiteral("O'Neil"), QStringLiteral("Ann"),
                                        QStringLiteral("12 Main St"), QStringLiteral("Dover"), QStringLiteral("DE"),
                                        QStringLiteral("19901"), QStringLiteral("ann@oneil.example") };
    // An empty text means that nothing is inserted: the window must open over an empty table with
    // empty boxes and no message.
    QTest::newRow("no profile") << QString() << QStringList(ProfileForm::boxCount, QString());
    QTest::newRow("null columns stay empty")
        << columns + QLatin1String("('Lee - 431', 'Lee', 'Ann', '1 Elm', 'Dover', NULL, NULL, NULL, 'Ann Lee')")
        << QStringList { QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("1 Elm"), QStringLiteral("Dover"),
               QString(), QString(), QString() };
    QTest::newRow("several rows: the last one wins, a null passes over")
        << columns
            + QLatin1String("('Lee - 431', 'Lee', 'Ann', '1 Elm', 'Dover', 'DE', '19901', 'ann@lee.example', "
                            "'Ann Lee'), ('Roe - 431', 'Roe', 'Bo', '2 Oak', 'Salem', 'OR', '97301', NULL, "
                            "'Bo Roe')")
        << QStringList { QStringLiteral("Roe"), QStringLiteral("Bo"), QStringLiteral("2 Oak"), QStringLiteral("Salem"),
               QStringLiteral("OR"), QStringLiteral("97301"), QStringLiteral("ann@lee.example") };
}

void tst_frmEditOwner::opensWithTheStoredProfile()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (!rows.isEmpty())
        folder.exec(rows);

    frmEditOwner form;

    QCOMPARE(boxTexts(form), shown);
    QVERIFY(!rsData); // the profile read is released at once
    QVERIFY(objFishbait != nullptr);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_frmEditOwner::isAFixedChildWindowWithTitleIconAndHeading()
{
    TestProgramFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("images"));
    // QFile::copy does not create folders, so images has to exist by now. The picture must also be
    // in place before Hosted builds the window.
    QVERIFY(QFile::copy(
        QStringLiteral(CREELIX_IMAGES_DIR "/earth.svg"), folder.path() + QLatin1String("/images/earth.svg")));

    Hosted hosted;
    frmEditOwner &form = *hosted.form;

    QCOMPARE(form.windowTitle(), QStringLiteral("Creelix  -  2.0"));
    // Qt sets this attribute when a widget is given an icon of its own. windowIcon() alone could
    // not tell, since it falls back to an inherited one.
    QVERIFY(form.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label12"))->text(), QStringLiteral("Update User Profile"));
    // The note about first use belongs to the other window and must not appear here.
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("Label1")) == nullptr);
    QCOMPARE(form.size(), QSize(370, 249));

    // The frame offers no maximise button and does not resize.
    QVERIFY(!hosted.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QSize frameSize = hosted.frame->size();
    // A resize asked for in code is still held to the widget's minimum and maximum sizes, so
    // asking for 200 by 150 more and getting nothing shows that the frame is fixed.
    hosted.frame->resize(frameSize + QSize(200, 150));
    QCOMPARE(hosted.frame->size(), frameSize);
    QCOMPARE(form.size(), QSize(370, 249));
}

// The counterpart of the icon check above: with no earth.svg to load, the window sets no icon and
// the attribute stays clear.
void tst_frmEditOwner::keepsItsBuiltInIconWithoutThePicture()
{
    TestProgramFolder folder; // holds no images folder
    frmEditOwner form;
    QVERIFY(!form.testAttribute(Qt::WA_SetWindowIcon));
}

void tst_frmEditOwner::savingRewritesTheProfileAndClosesTheWindow()
{
    // GIVEN the stored profile of Ann Lee, open for update
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    storeAnnLee(folder);
    strFullName = QStringLiteral("Ann Lee");
    Hosted hosted;

    // WHEN she changes her first name to Anne and saves
    txtBox(*hosted.form, 1)->setText(QStringLiteral("Anne "));
    boxes.answer(MessageAnswer::Ok);
    QTest::mouseClick(button(*hosted.form, "cmdSave"), Qt::LeftButton);

    // THEN the profile is rewritten, the new name is in use at once and the window is gone
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[Record Saved Successfully|exclamation|ok|default ok] Profile Information Saved! "));
    // OwnerID and AddDate must survive the update, while FullName is built anew from the trimmed
    // "Anne " and "Lee".
    QCOMPARE(folder.scalar(QStringLiteral("SELECT OwnerID || '|' || FullName || '|' || LName || '|' || FName || '|' "
                                          "|| Address || '|' || City || '|' || State || '|' || Zip || '|' || "
                                          "Email || '|' || AddDate FROM tblOwner")),
        QStringLiteral("Lee - 431|Anne Lee|Lee|Anne|12 Main St|Dover|DE|19901|ann@lee.example|2007-08-28 20:24:09"));
    // storeAnnLee() leaves ModDate null, so a value here was written by this save. The folder's
    // scalar() gives a null as the text "<null>".
    QVERIFY(folder.scalar(QStringLiteral("SELECT ModDate FROM tblOwner")) != QLatin1String("<null>"));
    QCOMPARE(strFullName, QStringLiteral("Anne Lee"));
    // The form is deleted only once events run again after the click, so this check is repeated
    // while the event loop turns.
    QTRY_VERIFY(hosted.form.isNull());
    QVERIFY(hosted.area.subWindowList().isEmpty());
}

void tst_frmEditOwner::savingWithoutAnEditKeepsValuesLongerThanTheirBoxes()
{
    // GIVEN a profile written by another program, with values longer than the boxes take when typed
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The address has 46 characters where its box takes 35 when typed, the state 8 against 3 and
    // the postal code 13 against 10.
    const QString address = QStringLiteral("Apartment 12B, 1400 North Lakeshore Drive East");
    folder.exec(QStringLiteral("INSERT INTO tblOwner (OwnerID, LName, FName, Address, City, State, Zip, Email, "
                               "FullName) VALUES ('Lee - 431', 'Lee', 'Ann', '%1', 'Dover', 'Delaware', "
                               "'19901-2345 US', 'ann@lee.example', 'Ann Lee')")
                    .arg(address));
    Hosted hosted;
    // A QLineEdit's maximum length also cuts text set from code, so the window has to load long
    // values in a way that keeps them whole. Checking before Save tells a cut on loading from one
    // on saving.
    QCOMPARE(txtBox(*hosted.form, 2)->text(), address);
    QCOMPARE(txtBox(*hosted.form, 4)->text(), QStringLiteral("Delaware"));

    // WHEN it is saved as it is
    boxes.answer(MessageAnswer::Ok);
    QTest::mouseClick(button(*hosted.form, "cmdSave"), Qt::LeftButton);

    // THEN every value is stored whole
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Address || '|' || State || '|' || Zip FROM tblOwner")),
        address + QStringLiteral("|Delaware|19901-2345 US"));
}

void tst_frmEditOwner::exitDiscardsTheEdits()
{
    // GIVEN the stored profile, edited but not saved
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    storeAnnLee(folder);
    const QString stored = ownerTable(folder);
    strFullName = QStringLiteral("Ann Lee");
    {
        // The inner scope destroys this window and its work area before the profile is opened
        // again, so the second window can only show what the table holds.
        Hosted hosted;
        txtBox(*hosted.form, 3)->setText(QStringLiteral("Paris"));
        // A changed first name would turn strFullName into "Anne Lee" if eXit saved after all; the
        // changed city would show only in the table.
        txtBox(*hosted.form, 1)->setText(QStringLiteral("Anne"));

        // WHEN the user clicks eXit
        QTest::mouseClick(button(*hosted.form, "cmdExit"), Qt::LeftButton);

        // THEN the window closes without a word and nothing is written
        QTRY_VERIFY(hosted.form.isNull());
        QVERIFY(hosted.area.subWindowList().isEmpty());
    }
    QVERIFY(boxes.shown.isEmpty());
    // The text includes ModDate, so even a save that did no more than stamp the row would show.
    QCOMPARE(ownerTable(folder), stored);
    QCOMPARE(strFullName, QStringLiteral("Ann Lee"));

    // and opening it again shows the stored values
    frmEditOwner reopened;
    // annLee() lists the same values that storeAnnLee() wrote, so neither Paris nor Anne may
    // remain.
    QCOMPARE(boxTexts(reopened), annLee());
}

QTEST_MAIN(tst_frmEditOwner)
#include "tst_frmEditOwner.moc"
