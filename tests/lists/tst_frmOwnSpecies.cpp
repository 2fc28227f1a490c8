/*
 * Runs the window for the angler's own species names against a database in a test program folder.
 * Rows go into the tables before the window is built, and the answers to its message boxes are
 * queued before the call that raises them. The window's methods are then called directly, and the
 * table, the list widget, the messages and the change signal are compared with what is expected.
 */
#include "frmOwnSpecies.h"

#include "ShellHooks.h"

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

class tst_frmOwnSpecies : public QObject
{
    Q_OBJECT

private slots:
    void namesAreAddedOnceAndTakenOut_data();
    void namesAreAddedOnceAndTakenOut();
    void takingANameOutLeavesItsCatches();
};

namespace {

QString stored(const TestProgramFolder &folder)
{
    // The inner query sorts the names so that the joined text has a fixed order. group_concat
    // gives NULL for an empty table, which coalesce turns into an empty text.
    return folder.scalar(QStringLiteral("SELECT coalesce(group_concat(Name, ','), '') FROM (SELECT Name FROM "
                                        "tblOwnSpecies ORDER BY Name)"));
}

} // namespace

void tst_frmOwnSpecies::namesAreAddedOnceAndTakenOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a new name, its blanks tidied")
        << QStringLiteral("  Zander   (pike-perch) ") << QString() << QStringLiteral("Tench,Zander (pike-perch)");
    QTest::newRow("one of the program's names")
        << QStringLiteral("WALLEYE") << QStringLiteral("WALLEYE is in the species list already.")
        << QStringLiteral("Tench");
    QTest::newRow("one of the angler's names")
        << QStringLiteral("tench") << QStringLiteral("tench is in the species list already.")
        << QStringLiteral("Tench");
    QTest::newRow("nothing") << QStringLiteral("   ") << QStringLiteral("Type the name of the species to add.")
                             << QStringLiteral("Tench");
}

void tst_frmOwnSpecies::namesAreAddedOnceAndTakenOut()
{
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QFETCH(QString, stored);
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblOwnSpecies VALUES ('Tench')"));
    ScriptedMessageBoxes boxes;
    frmOwnSpecies window;
    QSignalSpy announced(&CatchChanges::instance(), &CatchChanges::ownSpeciesChanged);

    control<QLineEdit>(window, QStringLiteral("txtSpecies"))->setText(typed);
    if (!problem.isEmpty())
        boxes.answer(MessageAnswer::Ok);
    window.addTypedName();

    // The fetched column hides the helper of the same name, hence the :: before the call.
    QCOMPARE(::stored(folder), stored);
    QCOMPARE(announced.size(), problem.isEmpty() ? 1 : 0);
    QCOMPARE(boxes.shown.isEmpty() ? QString() : boxes.shown.first().text, problem);
    // Commas part the names, so "Tench,Zander (pike-perch)" has one comma and needs 1 + 1 rows.
    // This holds while no name contains a comma and at least one name is stored.
    QCOMPARE(
        control<QListWidget>(window, QStringLiteral("lstOwnSpecies"))->count(), stored.count(QLatin1Char(',')) + 1);
}

void tst_frmOwnSpecies::takingANameOutLeavesItsCatches()
{
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblOwnSpecies VALUES ('Tench'), ('Zander');"
                               "INSERT INTO tblMain (CatchID, Species) VALUES ('C-1', 'Zander')"));
    ScriptedMessageBoxes boxes;
    frmOwnSpecies window;
    auto *list = control<QListWidget>(window, QStringLiteral("lstOwnSpecies"));
    // Rows count from 0, so this is Zander, the species that catch C-1 was logged with.
    list->setCurrentRow(1);

    // Answering No has to leave the table alone and Zander selected, since the second call removes
    // the selection without choosing it again.
    boxes.answer(MessageAnswer::No);
    window.removeSelected();
    QCOMPARE(stored(folder), QStringLiteral("Tench,Zander"));
    boxes.answer(MessageAnswer::Yes);
    window.removeSelected();

    QCOMPARE(stored(folder), QStringLiteral("Tench"));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Species FROM tblMain")), QStringLiteral("Zander"));
    QCOMPARE(list->count(), 1);
}

QTEST_MAIN(tst_frmOwnSpecies)
#include "tst_frmOwnSpecies.moc"
