// Hostile entries typed or pasted into the catch window's add panel, as a user could: each is
// stored and read back by the text and number rules, or refused with the window's message, and
// never changes the database's schema.
#include "frmCatch.h"

#include "CatchListModel.h"
#include "NotesBox.h"
#include "WindowDriver.h"

#include "../catch/CatchFixtures.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QtTest>

using namespace WindowDriver;
using CatchFixtures::insertCatch;

namespace {

// Typing reaches the box as one key event per character, while a paste arrives as a single
// insertion; the two can meet limits and filters differently.
enum class Way { Type, Paste };

// A long note of letters with an apostrophe every hundredth character, so apostrophes run past any
// 16-bit position; `words` breaks it into words and lines as a user's long note would be.
QString longNote(int length, bool words)
{
    QString note(length, QLatin1Char('n'));
    for (int i = 99; i < length; i += 100)
        note[i] = QLatin1Char('\'');
    // Index 9 becomes a blank and index 999 a line feed. The loop stops short of the last
    // character, which is set below.
    for (int i = 9; words && i < length - 1; i += 10)
        note[i] = i % 1000 == 999 ? QLatin1Char('\n') : QLatin1Char(' ');
    // Ends the note in a character that isn't a blank, since blanks at the end are cut when a note
    // is stored. The length has to be at least 1.
    note[length - 1] = QLatin1Char('\'');
    return note;
}

void enter(QWidget *box, const QString &entry, Way way)
{
    box->setFocus();
    // Tabbing into the picker selects its first part, the month: typing starts there.
    if (auto *date = qobject_cast<QDateEdit *>(box))
        date->setSelectedSection(QDateTimeEdit::MonthSection);
    if (way == Way::Type) {
        QTest::keyClicks(box, entry);
    } else {
        // Goes through the real clipboard and Ctrl+V, so the box's own paste handling runs;
        // whatever the clipboard held is replaced.
        QGuiApplication::clipboard()->setText(entry);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

QString held(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // Asks the box for notes() because QTextEdit's toPlainText() turns no-break spaces into plain
    // ones, which would spoil the comparison.
    if (const auto *notes = dynamic_cast<const NotesBox *>(box))
        return notes->notes();
    if (const auto *date = qobject_cast<const QDateEdit *>(box))
        return date->date().toString(Qt::ISODate);
    // No row expects this text, so a control of another kind fails the comparison instead of
    // passing as empty.
    return QStringLiteral("<unknown control>");
}

// A short piece of text with everything but printable ASCII as \uXXXX.
QString shown(QStringView text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F
            ? QString(c)
            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

// Empty when equal; else where they part, without printing a million characters.
QString difference(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return {};
    qsizetype at = 0;
    // Stops at the first unequal character: "Mill" against "Milk" gives 3. If one text is the
    // start of the other, it stops at the shorter length and that text's excerpt is empty.
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    // Both excerpts go into the last arg() call together, so a "%5" inside the first one isn't
    // taken for a place marker.
    return QStringLiteral("lengths %1 and %2 (expected), first difference at %3: \"%4\" against \"%5\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(shown(QStringView(actual).mid(at, 12)), shown(QStringView(expected).mid(at, 12)));
}

// The stored value as its storage class and its exact bytes.
QString storedAs(const TestProgramFolder &folder, const QString &column)
{
    // typeof tells the integer 3276 from the text "3276", and hex shows bytes that would be lost
    // or look alike when printed. C-2 is the catch saved through the window, after the one
    // inserted beforehand.
    return folder.scalar(
        QStringLiteral("SELECT typeof(%1) || ':' || hex(%1) FROM tblMain WHERE CatchID = 'C-2'").arg(column));
}

QString expectedAs(const QString &column, const QString &value)
{
    static const QStringList numbers = { QStringLiteral("Pounds"), QStringLiteral("Ounces"), QStringLiteral("OSTemp"),
        QStringLiteral("WaterTemp"), QStringLiteral("Depth"), QStringLiteral("Qty") };
    const QString type = numbers.contains(column) ? QStringLiteral("integer") : QStringLiteral("text");
    // Upper case matches SQLite's hex(). Pounds with 3276 gives "integer:33323736", as hex() of an
    // integer works on its decimal text. An empty text gives "text:", which a NULL ("null:")
    // doesn't match.
    return type + QLatin1Char(':') + QString::fromLatin1(value.toUtf8().toHex().toUpper());
}

QString schemaOf(const TestProgramFolder &folder)
{
    // Indexes that SQLite makes itself have a NULL sql; without ifnull the joined row would be
    // NULL and group_concat would leave it out. Sorting first keeps the text comparable between
    // calls.
    return folder.scalar(QStringLiteral(
        "SELECT group_concat(type || '|' || name || '|' || tbl_name || '|' || ifnull(sql, ''), char(10)) "
        "FROM (SELECT * FROM sqlite_master ORDER BY type, name)"));
}

void clickRowOf(frmCatch &window, const QString &catchId)
{
    auto *list = control<QTableView>(window, QStringLiteral("lvCatch"));
    for (int row = 0; row < window.catchList()->rowCount(); ++row) {
        if (window.catchList()->cellText(row, CatchListModel::ID) != catchId)
            continue;
        const QModelIndex index = list->model()->index(row, 0);
        // visualRect is relative to the viewport, so a row scrolled out of view has to be brought
        // in before its centre can be clicked.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        return;
    }
}

} // namespace

// Lets Way be kept in the QVariants behind the test table, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Way)

class tst_HostileInput : public QObject
{
    Q_OBJECT

private slots:
    void entryIsStoredByTheRulesOrRefused_data();
    void entryIsStoredByTheRulesOrRefused();
};

void tst_HostileInput::entryIsStoredByTheRulesOrRefused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("held"); // what the control holds once entered
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // what the column holds and the update panel shows
    QTest::addColumn<QString>("refusal"); // the window's message when the save is refused

    const QString location = QStringLiteral("txtAdd(0)");
    const QString notes = QStringLiteral("rtBoxAdd");
    const QString date = QStringLiteral("datBoxAdd");
    const QString later = QStringLiteral("Catch Date is later than current date! ");
    // An empty refusal, the default, means that the save has to succeed; the test body branches on
    // it.
    const auto row = [](const char *name, const QString &control, const QString &entry, Way way, const QString &held,
                         const char *column, const QString &stored, const QString &refusal = {}) {
        QTest::newRow(name) << control << entry << way << held << QString::fromLatin1(column) << stored << refusal;
    };
    // For entries that must come through untouched: the control, the column and the update panel
    // all have the entry itself.
    const auto same = [&](const char *name, const QString &control, const QString &entry, Way way, const char *column) {
        row(name, control, entry, way, entry, column, entry);
    };

    // Single, paired and closing apostrophes must all be stored as typed, neither doubled nor
    // merged.
    same("apostrophes typed in the location", location, QStringLiteral("Dan's ''Landing'''"), Way::Type, "Location");
    same("statement typed in the location", location, QStringLiteral("';DROP TABLE tblMain;--"), Way::Type, "Location");
    same("statements pasted in the notes", notes,
        QStringLiteral("x'); DELETE FROM tblMain; DROP TABLE tblOwner; --\n'; PRAGMA writable_schema=1; --"),
        Way::Paste, "Notes");
    // Blanks are cut from the ends but tabs are not, so the trimming stops at the first tab on
    // either side and keeps the blank after "Cricket".
    row("blanks and tabs at the ends of the bait", QStringLiteral("txtAdd(6)"), QStringLiteral("  \tCricket \t  "),
        Way::Paste, QStringLiteral("  \tCricket \t  "), "Bait", QStringLiteral("\tCricket \t"));
    const QString nulRod = QStringLiteral("Ugly") + QChar(0) + QStringLiteral(" Stik") + QChar(0);
    row("NUL characters pasted in the rod", QStringLiteral("txtAdd(4)"), nulRod, Way::Paste, nulRod, "Rod",
        QStringLiteral("Ugly Stik"));
    // Shows the order of the rules: the blank after "two" is followed by a NUL, so it becomes the
    // end of the text, and is cut, only once the NUL has been taken out.
    const QString nulNotes
        = QChar(0) + QStringLiteral("line one") + QChar(0) + QStringLiteral("\nline two ") + QChar(0);
    row("NUL characters pasted in the notes", notes, nulNotes, Way::Paste, nulNotes, "Notes",
        QStringLiteral("line one\nline two"));

    same("no-break spaces pasted in the notes", notes, QStringLiteral("Mill\u00A0Pond at 6\u00A0AM"), Way::Paste,
        "Notes");
    // These two must stay as they are and not turn into line feeds.
    same("line and paragraph separators pasted in the notes", notes, QStringLiteral("one\u2028two\u2029three"),
        Way::Paste, "Notes");
    same("CR LF, a lone CR and a line feed pasted in the notes", notes,
        QStringLiteral("one\r\ntwo\rthree\nfour\r\n\r\nfive"), Way::Paste, "Notes");
    // 32767 is the largest signed 16-bit number and the next row goes one past it. Both notes end
    // in an apostrophe, so one stands right at the boundary.
    same("note of 32767 characters, apostrophes throughout", notes, longNote(32767, false), Way::Paste, "Notes");
    same("note of 32768 characters, apostrophes throughout", notes, longNote(32768, false), Way::Paste, "Notes");
    same("note of 1000000 characters in words and lines", notes, longNote(1000000, true), Way::Paste, "Notes");
    same("note of 1000000 characters without a blank", notes, longNote(1000000, false), Way::Paste, "Notes");

    // Covers characters outside the 16-bit range and sequences held together by U+200D; losing a
    // joiner would split one picture into several.
    same("emoji pasted in the notes", notes,
        QStringLiteral("Caught \U0001F41F\U0001F3A3 with \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                       "\U0001F3F3\uFE0F\u200D\U0001F308"),
        Way::Paste, "Notes");
    QString fishing;
    for (int i = 0; i < 18; ++i)
        fishing += QStringLiteral("\U0001F3A3");
    // Each emoji takes two UTF-16 units, 36 in all. Cutting at 35 would leave half a pair, so the
    // box has to hold 34 units, which is seventeen whole emoji.
    row("eighteen emoji pasted in the 35-character location", location, fishing, Way::Paste, fishing.left(34),
        "Location", fishing.left(34));
    const QString nulOnly = QStringLiteral(" ") + QChar(0) + QStringLiteral(" ");
    // Nothing is left after the NUL and blanks go, yet the save goes through and the column holds
    // an empty text.
    row("only a NUL between blanks in the location", location, nulOnly, Way::Paste, nulOnly, "Location", QString());
    same("right-to-left text pasted in the charter boat", QStringLiteral("txtAdd(7)"),
        QStringLiteral("\u0645\u0631\u0643\u0628 \u0627\u0644\u0635\u064A\u062F 7"), Way::Paste, "Boat");
    same("right-to-left marks around Hebrew in the notes", notes,
        QStringLiteral("\u200F\u05D0\u05D2\u05DD \u05DB\u05E0\u05E8\u05EA\u200F \u202Eabc\u202C"), Way::Paste, "Notes");
    // The accents are separate characters after their letters; composing "e" and U+0301 into one
    // character would change the stored bytes.
    same("combining marks kept undecomposed in the location", location,
        QStringLiteral("Cafe\u0301 Lake Z\u0324\u0354a\u0308\u0324lgo\u0308"), Way::Paste, "Location");

    // The boxes take only their entry limit of characters, typed or pasted: the number rule then
    // works on what they hold.
    row("32768 typed as pounds", QStringLiteral("txtAdd(1)"), QStringLiteral("32768"), Way::Type,
        QStringLiteral("3276"), "Pounds", QStringLiteral("3276"));
    // The sign takes up one of the four characters, so only three digits fit.
    row("-32768 typed as pounds", QStringLiteral("txtAdd(1)"), QStringLiteral("-32768"), Way::Type,
        QStringLiteral("-327"), "Pounds", QStringLiteral("-327"));
    // The box keeps the plus sign as pasted, but the number read from it is stored as 327.
    row("+32768 pasted as pounds", QStringLiteral("txtAdd(1)"), QStringLiteral("+32768"), Way::Paste,
        QStringLiteral("+327"), "Pounds", QStringLiteral("327"));
    row("2^31 pasted as ounces", QStringLiteral("txtAdd(2)"), QStringLiteral("2147483648"), Way::Paste,
        QStringLiteral("21"), "Ounces", QStringLiteral("21"));
    row("-32768 typed as outside temperature", QStringLiteral("txtAdd(8)"), QStringLiteral("-32768"), Way::Type,
        QStringLiteral("-32"), "OSTemp", QStringLiteral("-32"));
    row("letters pasted as depth", QStringLiteral("txtAdd(10)"), QStringLiteral("abc"), Way::Paste,
        QStringLiteral("abc"), "Depth", QStringLiteral("0"));
    // Stored as 0, not as the leading 1 nor as 1000000000: text that isn't a plain number as a
    // whole counts as zero.
    row("exponent typed as water temperature", QStringLiteral("txtAdd(9)"), QStringLiteral("1e9"), Way::Type,
        QStringLiteral("1e9"), "WaterTemp", QStringLiteral("0"));
    row("hexadecimal typed as quantity", QStringLiteral("txtAdd(11)"), QStringLiteral("0x7"), Way::Type,
        QStringLiteral("0x7"), "Qty", QStringLiteral("0"));

    row("the picker's first day typed", date, QStringLiteral("1/1/2000"), Way::Type, QStringLiteral("2000-01-01"),
        "CaughtDate", QStringLiteral("2000-01-01"));
    // The picker turns down a year before 2000 as it is typed: the year it held stays.
    const QString januaryFirst = QDate(QDate::currentDate().addDays(-1).year(), 1, 1).toString(Qt::ISODate);
    // The expected year is that of yesterday, not today: on 1 January 2025 the row expects
    // 2024-01-01.
    row("a year before the picker's first typed", date, QStringLiteral("1/1/1999"), Way::Type, januaryFirst,
        "CaughtDate", januaryFirst);
    // Typed without separators, a full part moves the picker on to the next: 12, then 31, then
    // 9999. The save is refused, so the empty stored value isn't looked at.
    row("the picker's last day typed", date, QStringLiteral("12319999"), Way::Type, QStringLiteral("9999-12-31"),
        "CaughtDate", QString(), later);
}

void tst_HostileInput::entryIsStoredByTheRulesOrRefused()
{
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(Way, way);
    QFETCH(QString, held);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // Inserted before the window opens, so that the catch saved later is the second one, C-2.
    insertCatch(folder, 1);
    // Taken before the window exists, so opening it has to leave the schema alone as well as
    // saving.
    const QString schema = schemaOf(folder);
    frmCatch window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window there is no focus widget, and the focus check after a refusal
    // couldn't work.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // A valid multiple-fish catch, the box under test emptied first.
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    optCatchAdd(window, 1)->setChecked(true);
    txtAdd(window, 11)->setText(QStringLiteral("2"));
    auto *box = WindowDriver::control<QWidget>(window, control);
    // Line boxes alone are cleared. The date picker keeps its date, which the row with the year
    // 1999 relies on.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->clear();
    enter(box, entry, way);
    // The leading :: is needed because the fetched value named held hides the function of that
    // name.
    QVERIFY2(difference(::held(box), held).isEmpty(), qPrintable(difference(::held(box), held)));

    // Queued before the click because the box opens, and wants its answer, while click() is still
    // running.
    boxes.answer(refusal.isEmpty() ? MessageAnswer::Yes : MessageAnswer::Ok);
    cmdSaveAdd(window)->click();

    QVERIFY(boxes.unexpected.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(described(boxes), QStringList { savedQuestion() });
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("2"));
        const QString actual = storedAs(folder, column);
        const QString expected = expectedAs(column, stored);
        // Compares by hand because the longest notes give two million hex digits, far too many for
        // a failure message.
        QVERIFY2(actual == expected,
            qPrintable(QStringLiteral("stored %1 bytes of hex, expected %2: %3")
                           .arg(actual.size())
                           .arg(expected.size())
                           .arg(difference(actual, expected))));
        // Read back as the user sees it: the record loaded into the update panel.
        clickRowOf(window, QStringLiteral("C-2"));
        // The update panel's controls differ in name by one word: txtAdd(0) pairs with txtEdit(0),
        // rtBoxAdd with rtBoxEdit.
        auto *twin = WindowDriver::control<QWidget>(
            window, QString(control).replace(QLatin1String("Add"), QLatin1String("Edit")));
        QVERIFY2(difference(::held(twin), stored).isEmpty(), qPrintable(difference(::held(twin), stored)));
    } else {
        QCOMPARE(described(boxes), QStringList { critical(refusal, QStringLiteral("Creelix")) });
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("1"));
        // A refusal must leave the entry in place and put the focus on the box at fault, ready for
        // correction.
        QCOMPARE(::held(box), held);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // Checked after saves and refusals alike, so an entry that ran as a statement would show up
    // here even if its own row looked right.
    QCOMPARE(schemaOf(folder), schema);
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

QTEST_MAIN(tst_HostileInput)
#include "tst_HostileInput.moc"
