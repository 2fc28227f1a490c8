/*
 * Runs the library's operations against a database that is missing or is no database, and checks
 * what the caller, the user and the error log get to see. The operations are wrapped as functions
 * of one signature and looked up by name, so one table of expectations serves them all for both
 * kinds of damage. Further tests cover argument arrays that are too short, a second entry in the
 * log, a log that can't be written, and construction with unusual folder names or without a
 * folder. Message boxes are scripted: a test queues the answer first and looks at what was shown
 * afterwards.
 */
#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "ProgramFolder.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

class tst_FailurePaths : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationFailsAsItShould_data();
    void everyOperationFailsAsItShould();
    void shortArgumentArraysFailAsSubscriptOutOfRange();
    void secondFailureAppendsWithoutBanner();
    void unwritableLogStillAnswers_data();
    void unwritableLogStillAnswers();
    void connectStringNamesTheRealFile_data();
    void connectStringNamesTheRealFile();
    void constructionWithoutAFolderShowsItsBox();
};

namespace {

using Operation = std::function<QVariant(Fishbait &)>;

// Thirteen entries are the least that AddCatch takes; with twelve it fails on the subscript, as a
// test below shows. Entry 11 carries the catch ID.
QStringList catchText()
{
    QStringList text(13, QStringLiteral("x"));
    text[11] = QStringLiteral("C-1");
    return text;
}

// The values don't matter here, since the database can't be opened and nothing gets stored.
QStringList ownerText()
{
    return QStringList(10, QStringLiteral("x"));
}

// Turns a pointer into a word, so that recordsets and the bool of the writing operations fit the
// same QVariant column. The recordset itself is freed on return.
QVariant recordsetResult(std::unique_ptr<Recordset> rows)
{
    return rows ? QStringLiteral("recordset") : QStringLiteral("null");
}

// Built on the first call and shared by the data rows after that. The keys must match the names in
// the expectations: value() gives an empty function for an unknown name, and calling that throws.
const QMap<QString, Operation> &operations()
{
    static const QMap<QString, Operation> all = {
        { QStringLiteral("LoadCatch"), [](Fishbait &f) { return recordsetResult(f.LoadCatch()); } },
        { QStringLiteral("LoadCatchReport"),
            [](Fishbait &f) { return recordsetResult(f.LoadCatchReport(QStringLiteral("C-1"))); } },
        { QStringLiteral("RefreshCatch"), [](Fishbait &f) { return recordsetResult(f.RefreshCatch()); } },
        { QStringLiteral("RefreshSaltwater"), [](Fishbait &f) { return recordsetResult(f.RefreshSaltwater()); } },
        { QStringLiteral("RefreshFreshwater"), [](Fishbait &f) { return recordsetResult(f.RefreshFreshwater()); } },
        { QStringLiteral("LoadOwner"), [](Fishbait &f) { return recordsetResult(f.LoadOwner()); } },
        { QStringLiteral("GetNewCatchID"), [](Fishbait &f) { return recordsetResult(f.GetNewCatchID()); } },
        { QStringLiteral("AddCatch"),
            [](Fishbait &f) {
                return QVariant(f.AddCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
            } },
        { QStringLiteral("UpdateCatch"),
            [](Fishbait &f) {
                return QVariant(f.UpdateCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
            } },
        { QStringLiteral("DeleteCatch"), [](Fishbait &f) { return QVariant(f.DeleteCatch(QStringLiteral("C-1"))); } },
        { QStringLiteral("AddOwner"), [](Fishbait &f) { return QVariant(f.AddOwner(ownerText())); } },
        { QStringLiteral("UpdateOwner"), [](Fishbait &f) { return QVariant(f.UpdateOwner(ownerText())); } },
    };
    return all;
}

enum class Damage { Missing, NotADatabase };

// Both kinds start by removing the shipped file. The 4096 bytes of 'z' then stand where SQLite
// looks for its header, so the file can be opened but is not recognised as a database.
void damage(const TestProgramFolder &folder, Damage how)
{
    QFile::remove(folder.databasePath());
    if (how == Damage::NotADatabase) {
        QFile file(folder.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'z'));
    }
}

const QString dash = QStringLiteral("%---------------------------------------------------%");

} // namespace

void tst_FailurePaths::everyOperationFailsAsItShould_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QString>("logLabel"); // empty: nothing logged
    QTest::addColumn<QString>("boxFunction"); // empty: no box

    // The pattern to keep: reading operations return null and log nothing, writing ones return
    // false and log under their label. A box is a separate matter: GetNewCatchID shows one without
    // logging, while UpdateCatch and DeleteCatch log without showing one. The label "Updatecatch"
    // is compared letter for letter, small c included.
    const struct {
        const char *name;
        QVariant result;
        const char *label;
        const char *box;
    } expectations[] = {
        { "LoadCatch", QStringLiteral("null"), "", "" },
        { "LoadCatchReport", QStringLiteral("null"), "", "" },
        { "RefreshCatch", QStringLiteral("null"), "", "" },
        { "RefreshSaltwater", QStringLiteral("null"), "", "" },
        { "RefreshFreshwater", QStringLiteral("null"), "", "" },
        { "LoadOwner", QStringLiteral("null"), "", "" },
        { "GetNewCatchID", QStringLiteral("null"), "", "GetNewCatchID" },
        { "AddCatch", false, "AddCatch - DLL Function", "AddCatch" },
        { "UpdateCatch", false, "Updatecatch - DLL Function", "" },
        { "DeleteCatch", false, "DeleteCatch - DLL Function", "" },
        { "AddOwner", false, "AddOwner - DLL Function", "AddOwner" },
        { "UpdateOwner", false, "UpdateOwner - DLL Function", "UpdateOwner" },
    };
    // Twelve operations under two kinds of damage make 24 rows. The kind travels as an int and is
    // cast back in the test.
    for (const auto how : { Damage::Missing, Damage::NotADatabase }) {
        for (const auto &e : expectations) {
            QTest::addRow("%s, %s", how == Damage::Missing ? "missing" : "not a database", e.name)
                << int(how) << QString::fromLatin1(e.name) << e.result << QString::fromLatin1(e.label)
                << QString::fromLatin1(e.box);
        }
    }
}

void tst_FailurePaths::everyOperationFailsAsItShould()
{
    QFETCH(int, how);
    QFETCH(QString, operation);
    QFETCH(QVariant, result);
    QFETCH(QString, logLabel);
    QFETCH(QString, boxFunction);

    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The damage comes before the library object is made, so the object meets the broken state
    // from its construction on.
    damage(folder, Damage(how));
    // Stays empty for a missing file; there the test checks further down that no file has
    // appeared.
    const QByteArray before = QFile(folder.databasePath()).exists() ? [&] {
        QFile f(folder.databasePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();
    Fishbait fishbait;
    if (!boxFunction.isEmpty())
        boxes.answer(MessageAnswer::Ok);

    QCOMPARE(operations().value(operation)(fishbait), result);

    // These are SQLite's own result codes, 14 for a file it can't open and 26 for one that is no
    // database, and the descriptions are its texts for them.
    const int number = Damage(how) == Damage::Missing ? 14 : 26;
    const QString description = Damage(how) == Damage::Missing ? QStringLiteral("unable to open database file")
                                                               : QStringLiteral("file is not a database");
    if (boxFunction.isEmpty()) {
        // This covers the delete's question as well: with a database that can't be opened,
        // DeleteCatch has to fail before it asks anything.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(describe(boxes.shown.value(0))));
    } else {
        QCOMPARE(boxes.shown.size(), 1);
        // The number fills %1 first; the call with two arguments then fills %2 and %3 together, so
        // a percent sign within the description could not be taken for a place marker.
        QCOMPARE(describe(boxes.shown.first()),
            QStringLiteral("[Fish|critical|ok|default ok] ERROR # %1\r\n\r\n%2\r\nIn the Dynamic Link Library\r\n"
                           "Function: %3")
                .arg(number)
                .arg(description, boxFunction));
        QCOMPARE(fishbait.strFunction(), boxFunction);
    }

    if (logLabel.isEmpty()) {
        QVERIFY(!QFile::exists(folder.errorLogPath()));
    } else {
        const QStringList lines = folder.errorLog().split(QStringLiteral("\r\n"));
        // Nine lines, each closed by a line break, split into ten pieces with an empty one at the
        // end: four of banner, then the time stamp, the label, a dash line, the description and
        // another dash line.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.mid(0, 4),
            (QStringList { dash, QStringLiteral("              Creelix - Error Log"), dash,
                QStringLiteral("%                                                   %") }));
        // Month, day and hour go without a leading zero, on a twelve-hour clock, as in 9:05:07 AM.
        // Two blanks stand before "Error" in the entry that follows the banner.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4} \\d{1,2}:\\d\\d:\\d\\d [AP]M  Error: %1$").arg(number))
                     .match(lines.at(4))
                     .hasMatch(),
            qPrintable(lines.at(4)));
        QCOMPARE(lines.mid(5), (QStringList { logLabel, dash, description, dash, QString() }));
    }

    // The damaged file is never changed, recreated or removed.
    if (Damage(how) == Damage::Missing) {
        // SQLite can create a missing file when it opens one. An empty new database would hide the
        // loss from the user, so the path must still be vacant.
        QVERIFY(!QFile::exists(folder.databasePath()));
    } else {
        QFile after(folder.databasePath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }
}

// Twelve entries end at index 11, so reading index 12 is out of range. The caller gets error 9 in
// the usual box and log instead of a crash, no row is stored, and the connection is closed again.
void tst_FailurePaths::shortArgumentArraysFailAsSubscriptOutOfRange()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Ok);
    Fishbait fishbait;
    QVERIFY(!fishbait.AddCatch(QStringList(12, QStringLiteral("x")), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.startsWith(QLatin1String("ERROR # 9\r\n\r\nSubscript out of range\r\n")));
    QVERIFY(folder.errorLog().contains(QLatin1String("AddCatch - DLL Function")));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
    QVERIFY(!fishbait.conDataBase()->isOpen());
}

void tst_FailurePaths::secondFailureAppendsWithoutBanner()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    damage(folder, Damage::Missing);
    Fishbait fishbait;
    QVERIFY(!fishbait.UpdateCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QVERIFY(!fishbait.UpdateCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));

    const QStringList lines = folder.errorLog().split(QStringLiteral("\r\n"));
    // The first failure writes nine lines with its banner, the second adds six, and the last line
    // break leaves one empty piece: 16 in all. The second entry begins at index 9 with a line of
    // its own, so its stamp is at 10 and its label at 11.
    QCOMPARE(lines.size(), 9 + 6 + 1);
    QCOMPARE(folder.errorLog().count(QLatin1String("Creelix - Error Log")), 1);
    QVERIFY(lines.at(4).endsWith(QLatin1String("M  Error: 14")));
    // A later entry has one blank before "Error", where the first has two.
    QVERIFY(lines.at(10).endsWith(QLatin1String("M Error: 14")));
    QCOMPARE(lines.at(11), QStringLiteral("Updatecatch - DLL Function"));
}

void tst_FailurePaths::unwritableLogStillAnswers_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
    // On Linux this device can be opened for writing, but writes to it fail for lack of space.
    // That tests a failing write, where the folder tests a failing open.
    QTest::newRow("a full disk behind it") << QStringLiteral("/dev/full");
}

// Logging is secondary: when it fails, the operation must still return false and show its own box,
// with the database error and not the log's.
void tst_FailurePaths::unwritableLogStillAnswers()
{
    QFETCH(QString, blocker);
    TestProgramFolder folder;
    damage(folder, Damage::Missing);
    if (blocker == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("error.log")));
    else
        QVERIFY(QFile::link(blocker, folder.errorLogPath()));
    Fishbait fishbait;
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Ok);
    QVERIFY(!fishbait.AddCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.startsWith(QLatin1String("ERROR # 14")));
    QVERIFY(!fishbait.UpdateCatch(catchText(), QDateTime(), { 0, 0 }, { 0, 0 }, 0, 0));
    // UpdateCatch has no box for its failure, and the lost log entry must not bring one up either,
    // so the count stays at one.
    QCOMPARE(boxes.shown.size(), 1);
}

void tst_FailurePaths::connectStringNamesTheRealFile_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("blanks") << "Log Book  Folder";
    QTest::newRow("a semicolon, the connection string's own separator") << "a;b";
}

void tst_FailurePaths::connectStringNamesTheRealFile()
{
    QFETCH(QString, folderName);
    QTemporaryDir parent;
    const QString withBlanks = parent.path() + QLatin1Char('/') + folderName;
    QVERIFY(QDir().mkpath(withBlanks + QLatin1String("/bait")));
    {
        // The helper folder just lends its shipped database. Its scope ends here, so it is gone
        // before the override below points the library at the copy.
        TestProgramFolder source;
        QVERIFY(QFile::copy(source.databasePath(), withBlanks + QLatin1String("/bait/fish.tfn")));
    }
    setProgramFolderOverride(withBlanks);
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    // The path goes into the string as it is, without quoting. For "a;b" the string can't be split
    // at its semicolons and still give the path, so the operations below show that the real file
    // is reached all the same.
    QCOMPARE(fishbait.strConnect(),
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;User ID=;Data Source=") + withBlanks
            + QLatin1String("/bait/fish.tfn;Persist Security Info=False;"));
    QCOMPARE(fishbait.conDataBase()->cursorLocation(), 3);
    // Construction merely prepares the connection; it is still closed until an operation needs it.
    QVERIFY(!fishbait.conDataBase()->isOpen());
    QVERIFY(fishbait.LoadCatch());
    QVERIFY(
        fishbait.AddCatch(catchText(), QDateTime(QDate(2020, 5, 1), QTime(0, 0), Qt::UTC), { 0, 0 }, { 0, 0 }, 1, 0));
    QVERIFY(boxes.shown.isEmpty());
    // The override outlives this function, so it is taken back for the tests that follow.
    clearProgramFolderOverride();
}

void tst_FailurePaths::constructionWithoutAFolderShowsItsBox()
{
    ScriptedMessageBoxes boxes;
    setProgramFolderOverride(QString());
    // The box appears inside the constructor, so its answer has to be queued before the object is
    // made.
    boxes.answer(MessageAnswer::Ok);
    Fishbait fishbait;
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(describe(boxes.shown.first()),
        QStringLiteral("[Fish|critical|ok|default ok] The database cannot be found!  If the database has been "
                       "\r\nmoved it must be relocated back to the original folder! "));
    // Without a folder there is no connection object at all, and an operation must cope with that
    // null pointer and return null itself.
    QVERIFY(!fishbait.conDataBase());
    QVERIFY(!fishbait.LoadCatch());
    clearProgramFolderOverride();
}

QTEST_MAIN(tst_FailurePaths)
#include "tst_FailurePaths.moc"
