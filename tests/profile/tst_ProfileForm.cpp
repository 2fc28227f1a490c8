// What both profile windows share: the checks, the trimming, the Enter chain, the focus cue, the
// entry limits and a failed save. Each case names the window it runs in.
#include "ProfileTesting.h"

#include "ScriptedMessageBoxes.h"
#include "modGlobal.h"

#include <QApplication>
#include <QFile>

using namespace ProfileTesting;

// Qt Test runs a slot once for each row of its _data partner, and each run builds its own program
// folder and window. strFullName is a global that outlives a run, so the cases that check it set
// or clear it first.
class tst_ProfileForm : public QObject
{
    Q_OBJECT

private slots:
    void saveStopsAtTheFirstFailedCheck_data();
    void saveStopsAtTheFirstFailedCheck();
    void checksPassFromTheirThresholds_data();
    void checksPassFromTheirThresholds();
    void enterMovesOnWithoutSavingOrTyping_data();
    void enterMovesOnWithoutSavingOrTyping();
    void enterTwiceFromTheLastBoxSaves_data();
    void enterTwiceFromTheLastBoxSaves();
    void captionOfTheFocusedBoxTurnsBoldAndBlue_data();
    void captionOfTheFocusedBoxTurnsBoldAndBlue();
    void boxesRefuseCharactersBeyondTheirLimit_data();
    void boxesRefuseCharactersBeyondTheirLimit();
    void failedSaveKeepsTheWindowOpenWithItsValues_data();
    void failedSaveKeepsTheWindowOpenWithItsValues();
};

namespace {

// The index must lie within the list from annLee(), because operator[] does not make a QStringList
// longer.
QStringList annLeeWith(int index, const QString &text)
{
    QStringList typed = annLee();
    typed[index] = text;
    return typed;
}

// Gives what the boxes should hold after Save: " D " becomes "D" and a box of blanks becomes
// empty. The list comes in by value, so the caller's texts stay as typed.
QStringList trimmedOfBlanks(QStringList texts)
{
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// "black" or "bold blue" for each caption, in box order.
QString cues(const QWidget &window)
{
    QStringList seen;
    for (int i = 0; i < ProfileForm::boxCount; ++i) {
        const QLabel *caption = lblData(window, i);
        // WindowText is the palette role a QLabel draws its text with. A colour that is neither
        // blue nor black is given by its hex name, so a failed comparison shows what was found.
        const QColor colour = caption->palette().color(QPalette::WindowText);
        QString cue = colour == QColor(0, 0, 255) ? QStringLiteral("blue")
            : colour == QColor(0, 0, 0)           ? QStringLiteral("black")
                                                  : colour.name();
        // Bold is recorded apart from the colour, so a caption with half a cue reads "bold black"
        // or "blue" and matches neither expected form.
        if (caption->font().bold())
            cue.prepend(QLatin1String("bold "));
        seen << cue;
    }
    return seen.join(QLatin1String(", "));
}

// An index outside the boxes, such as -1, matches no caption and so expects black for all of them.
QString cuesWithFocusOn(int focused)
{
    QStringList expected;
    for (int i = 0; i < ProfileForm::boxCount; ++i)
        expected << (i == focused ? QStringLiteral("bold blue") : QStringLiteral("black"));
    return expected.join(QLatin1String(", "));
}

} // namespace

void tst_ProfileForm::saveStopsAtTheFirstFailedCheck_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusBox");

    const Window first = Window::FirstUse;
    // The blank at the end is part of the message and is compared with it.
    const QString noName = QStringLiteral("Last Name is missing! ");
    QTest::newRow("first use: last name of blanks") << first << annLeeWith(0, QStringLiteral("    ")) << noName << 0;
    // Two faults at once: the last name is checked before the first name, so only its message may
    // appear.
    QTest::newRow("first use: both names empty")
        << first
        << QStringList { QString(), QString(), QStringLiteral("1 Elm"), QStringLiteral("Dover"), QStringLiteral("DE"),
               QStringLiteral("19901"), QString() }
        << noName << 0;
    QTest::newRow("first use: no first name")
        << first << annLeeWith(1, QString()) << QStringLiteral("First Name is missing! ") << 1;
    QTest::newRow("first use: no address")
        << first << annLeeWith(2, QStringLiteral(" ")) << QStringLiteral("Address is missing! ") << 2;
    QTest::newRow("first use: no city") << first << annLeeWith(3, QString()) << QStringLiteral("City Name is missing! ")
                                        << 3;
    QTest::newRow("first use: one-letter state")
        << first << annLeeWith(4, QStringLiteral("D")) << QStringLiteral("State/Prov is incomplete! ") << 4;
    // Three characters as typed but one after trimming, so the length has to be taken from the
    // trimmed text.
    QTest::newRow("first use: state of one letter and blanks")
        << first << annLeeWith(4, QStringLiteral(" D ")) << QStringLiteral("State/Prov is incomplete! ") << 4;
    QTest::newRow("first use: four-character postal code")
        << first << annLeeWith(5, QStringLiteral("1990")) << QStringLiteral("Postal (ZIP) Code is incomplete! ") << 5;
    // Eight characters as typed would pass the check for five; the four left after trimming must
    // not.
    QTest::newRow("first use: four characters in blanks") << first << annLeeWith(5, QStringLiteral("  1990  "))
                                                          << QStringLiteral("Postal (ZIP) Code is incomplete! ") << 5;
    QTest::newRow("update: city cleared")
        << Window::Update << annLeeWith(3, QString()) << QStringLiteral("City Name is missing! ") << 3;
    QTest::newRow("update: last name of blanks")
        << Window::Update << annLeeWith(0, QStringLiteral("  ")) << noName << 0;
}

void tst_ProfileForm::saveStopsAtTheFirstFailedCheck()
{
    QFETCH(Window, window);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(int, focusBox);

    // GIVEN a window holding one faulty entry (the update window over a stored profile)
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (window == Window::Update)
        storeAnnLee(folder);
    // Taken before the window is built, so the later comparison covers its opening as well as the
    // click on Save. For the first-use window it is "0: ".
    const QString stored = ownerTable(folder);
    strFullName = QStringLiteral("Ann Lee");
    std::unique_ptr<QWidget> form = openWindow(window);
    // focusWidget() is null while the application has no focused window, so the focus check at the
    // end depends on this.
    QVERIFY(showActive(*form));
    fill(*form, typed);

    // WHEN the user clicks Save
    boxes.answer(MessageAnswer::Ok);
    // The answer must be queued before the click, because the message box comes up while the click
    // is still being handled.
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);

    // THEN the one message names the first fault, the cursor waits in that box, nothing is stored
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()), QStringLiteral("[Creelix|critical|ok|default ok] ") + message);
    QCOMPARE(QApplication::focusWidget(), txtBox(*form, focusBox));
    // Even a save that is stopped leaves trimmed texts in the boxes: a last name typed as four
    // blanks reads empty afterwards.
    QCOMPARE(boxTexts(*form), trimmedOfBlanks(typed));
    QCOMPARE(ownerTable(folder), stored);
    QCOMPARE(strFullName, QStringLiteral("Ann Lee"));
    QVERIFY(form->isVisible());
}

void tst_ProfileForm::checksPassFromTheirThresholds_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("email");

    QTest::newRow("two-letter state, five-digit code") << QStringLiteral("DE") << QStringLiteral("19901") << QString();
    // Three and ten characters are also the most that these two boxes take when typed, so this row
    // covers the upper ends.
    QTest::newRow("three-letter state, ten characters")
        << QStringLiteral("NSW") << QStringLiteral("K1A 0B1-xy") << QStringLiteral("a@b.example");
    // Only the length of the postal code counts: "?-?-?" has five characters and passes without a
    // digit.
    QTest::newRow("any five characters") << QStringLiteral("ON") << QStringLiteral("?-?-?") << QString();
}

void tst_ProfileForm::checksPassFromTheirThresholds()
{
    QFETCH(QString, state);
    QFETCH(QString, zip);
    QFETCH(QString, email);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The window is never shown here, since nothing below asks where the focus is.
    frmAddOwner form;
    QStringList typed = annLee();
    typed[4] = state;
    typed[5] = zip;
    typed[6] = email;
    fill(form, typed);

    boxes.answer(MessageAnswer::Ok);
    QTest::mouseClick(button(form, "cmdSave"), Qt::LeftButton);

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().text, QStringLiteral("Profile Information Saved! "));
    // quote() tells an empty text from a null: in the first row the result is DE|19901|'', so an
    // e-mail left out is stored as an empty text.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT State || '|' || Zip || '|' || quote(Email) FROM tblOwner")),
        state + QLatin1Char('|') + zip + QLatin1String("|'") + email + QLatin1Char('\''));
}

void tst_ProfileForm::enterMovesOnWithoutSavingOrTyping_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAfter");

    for (int i = 0; i < ProfileForm::boxCount; ++i) {
        // For box 5 the next stop is txtBox(6); for box 6, i + 1 equals boxCount and the chain
        // ends on the Save button.
        const QString next
            = i + 1 < ProfileForm::boxCount ? QStringLiteral("txtBox(%1)").arg(i + 1) : QStringLiteral("cmdSave");
        QTest::addRow("first use: box %d", i) << Window::FirstUse << i << int(Qt::Key_Return) << next;
    }
    // The keypad key has a code of its own, so a window that handled only Key_Return would pass
    // the rows above and fail this one.
    QTest::newRow("first use: box 6, keypad Enter")
        << Window::FirstUse << 6 << int(Qt::Key_Enter) << QStringLiteral("cmdSave");
    QTest::newRow("update: box 3") << Window::Update << 3 << int(Qt::Key_Return) << QStringLiteral("txtBox(4)");
    QTest::newRow("update: box 6") << Window::Update << 6 << int(Qt::Key_Return) << QStringLiteral("cmdSave");
}

void tst_ProfileForm::enterMovesOnWithoutSavingOrTyping()
{
    QFETCH(Window, window);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);

    // GIVEN a complete profile typed in, so that a save would go through
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<QWidget> form = openWindow(window);
    QVERIFY(showActive(*form));
    fill(*form, annLee());
    txtBox(*form, from)->setFocus();

    // WHEN Enter is pressed in a box
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(txtBox(*form, from), Qt::Key(key), modifiers);

    // THEN nothing is saved, the box keeps its text and the focus moves on
    QVERIFY(boxes.shown.isEmpty());
    // No profile is stored beforehand, not even for the update window, so a row in the table would
    // mean that Enter had saved.
    QCOMPARE(ownerTable(folder), QStringLiteral("0: "));
    QVERIFY(form->isVisible());
    QCOMPARE(boxTexts(*form), annLee());
    // Checked first so that a lost focus fails here instead of the next line reading through a
    // null pointer.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
}

void tst_ProfileForm::enterTwiceFromTheLastBoxSaves_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("first use") << Window::FirstUse;
    QTest::newRow("update") << Window::Update;
}

void tst_ProfileForm::enterTwiceFromTheLastBoxSaves()
{
    QFETCH(Window, window);

    // A keyboard user: Enter from the e-mail box lands on Save, and Enter there presses it.
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (window == Window::Update)
        storeAnnLee(folder);
    std::unique_ptr<QWidget> form = openWindow(window);
    QVERIFY(showActive(*form));
    // The city differs from the stored Dover, so the update row passes only if the save really
    // rewrites the table.
    fill(*form, annLeeWith(3, QStringLiteral("Salem")));
    txtBox(*form, 6)->setFocus();
    QTest::keyClick(txtBox(*form, 6), Qt::Key_Return);
    // The first Enter may only move the focus. This is checked before an answer is queued, so a
    // save that came too early is not taken for the one expected below.
    QVERIFY(boxes.shown.isEmpty());

    boxes.answer(MessageAnswer::Ok);
    // The key goes to whichever widget has the focus now, not to cmdSave by name, so the save
    // depends on where the first Enter left the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().text, QStringLiteral("Profile Information Saved! "));
    // group_concat joins the cities of all rows, so this also checks that there is just one: a row
    // added beside the stored one would give both Dover and Salem.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(City) FROM tblOwner")), QStringLiteral("Salem"));
}

void tst_ProfileForm::captionOfTheFocusedBoxTurnsBoldAndBlue_data()
{
    // Borrows the rows of the other test, one for each window; a column added there would appear
    // here as well.
    enterTwiceFromTheLastBoxSaves_data();
}

void tst_ProfileForm::captionOfTheFocusedBoxTurnsBoldAndBlue()
{
    QFETCH(Window, window);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<QWidget> form = openWindow(window);
    // The boxes need text before the tabbing starts, because an empty box can never report a
    // selection and the checks for one would prove nothing.
    fill(*form, annLee());
    QVERIFY(showActive(*form));
    QCOMPARE(cues(*form), cuesWithFocusOn(0)); // the window opens with the focus in the first box

    // Tabbing through the boxes: one caption at a time shows where the user is, and the text in
    // the box is left as it was, not selected.
    for (int i = 1; i < ProfileForm::boxCount; ++i) {
        // The key goes to the focused widget, so each step starts where the last one ended and a
        // break in the tab order shows at the box where it happens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), txtBox(*form, i));
        QCOMPARE(cues(*form), cuesWithFocusOn(i));
        // A QLineEdit by itself selects its whole text when Tab brings the focus in, so the window
        // has to prevent or undo that. On failure the selected text is printed.
        QVERIFY2(!txtBox(*form, i)->hasSelectedText(), qPrintable(txtBox(*form, i)->selectedText()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*form, "cmdSave"));
    // With the focus on Save no caption may keep the cue, hence the index -1.
    QCOMPARE(cues(*form), cuesWithFocusOn(-1));

    // Shift+Tab back into the last box shows its cue again, its text still not selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(cues(*form), cuesWithFocusOn(6));
    // Shift+Tab brings the focus in with a reason of its own, for which a QLineEdit also selects
    // its text, so this direction needs its own check.
    QVERIFY(!txtBox(*form, 6)->hasSelectedText());
    QCOMPARE(boxTexts(*form), annLee());
}

void tst_ProfileForm::boxesRefuseCharactersBeyondTheirLimit_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("limit");

    // In box order. If boxCount grew without a new number here, the missing limit would be 0 and
    // its row would expect an empty box.
    const int limits[ProfileForm::boxCount] = { 35, 35, 35, 35, 3, 10, 45 };
    for (int i = 0; i < ProfileForm::boxCount; ++i)
        QTest::addRow("box %d", i) << i << limits[i];
}

void tst_ProfileForm::boxesRefuseCharactersBeyondTheirLimit()
{
    QFETCH(int, box);
    QFETCH(int, limit);

    TestProgramFolder folder;
    frmAddOwner form;
    QVERIFY(showActive(form));
    txtBox(form, box)->setFocus();
    // Fifty is more than the largest limit, 45, so every box has to refuse some: box 4 keeps "www"
    // and drops the other 47. Key presses are used because the limit is on typing; a stored value
    // may be longer, as the update window's tests show.
    QTest::keyClicks(txtBox(form, box), QString(50, QLatin1Char('w')));
    QCOMPARE(txtBox(form, box)->text(), QString(limit, QLatin1Char('w')));
}

void tst_ProfileForm::failedSaveKeepsTheWindowOpenWithItsValues_data()
{
    QTest::addColumn<Window>("window");
    // The library function that each window's save goes through, as named at the end of the error
    // text and in the error log.
    QTest::addColumn<QString>("function");
    QTest::newRow("first use") << Window::FirstUse << QStringLiteral("AddOwner");
    QTest::newRow("update") << Window::Update << QStringLiteral("UpdateOwner");
}

void tst_ProfileForm::failedSaveKeepsTheWindowOpenWithItsValues()
{
    QFETCH(Window, window);
    QFETCH(QString, function);

    // GIVEN the database has gone missing
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The file goes before the window is built. The count of two boxes at the end therefore covers
    // the opening too: the update window must not raise a message when it finds nothing to read.
    QVERIFY(QFile::remove(folder.databasePath()));
    // Emptied so that the "Ann Lee" checked at the end can only come from the names typed here,
    // with " Lee " trimmed.
    strFullName.clear();
    std::unique_ptr<QWidget> form = openWindow(window);
    QVERIFY(showActive(*form));
    QStringList typed = annLee();
    typed[0] = QStringLiteral(" Lee ");
    fill(*form, typed);

    // WHEN the user saves
    boxes.answer(MessageAnswer::Ok);
    // A second answer, since the failed save raises two boxes one after the other.
    boxes.answer(MessageAnswer::Ok);
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);

    // THEN the library's own error box comes first, then the window's, and the window stays
    QCOMPARE(boxes.shown.size(), 2);
    const MessageBoxRequest &library = boxes.shown.at(0);
    QCOMPARE(library.title, QStringLiteral("Fish"));
    QCOMPARE(library.icon, MessageIcon::Critical);
    // Only the start and the end of the library's text are fixed. The part between is left open,
    // and the whole text is printed if either check fails.
    QVERIFY2(library.text.startsWith(QLatin1String("ERROR # 14")), qPrintable(library.text));
    QVERIFY2(library.text.endsWith(QLatin1String("Function: ") + function), qPrintable(library.text));
    QCOMPARE(
        describe(boxes.shown.at(1)), QStringLiteral("[Creelix|critical|ok|default ok] Profile Record was NOT Saved! "));
    QVERIFY(folder.errorLog().contains(function + QLatin1String(" - DLL Function")));
    QVERIFY(form->isVisible());
    QCOMPARE(boxTexts(*form), annLee());
    QCOMPARE(strFullName, QStringLiteral("Ann Lee")); // the name that was not stored
    // Neither opening the window nor the failed save may put a new, empty database in place of the
    // missing one.
    QVERIFY(!QFile::exists(folder.databasePath()));
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_ProfileForm)
#include "tst_ProfileForm.moc"
