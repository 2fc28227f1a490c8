/*
 * Checks the program's shared helpers: registry reading, trimming of text boxes, release of the
 * global recordset and shutdown. The registry tests store a value under one root and read it back
 * through a set of seven flags, of which the first true one picks the root. The recordset and
 * shutdown tests work on the globals rsData and objFishbait. Shutdown ends the process, so it is
 * run in a forked child and judged by its exit status and the trace it leaves.
 */
#include "modGlobal.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "TestProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class tst_modGlobal : public QObject
{
    Q_OBJECT

private slots:
    void readRegistryString_data();
    void readRegistryString();
    void selectRootKeyTakesTheFirstTrueFlag();
    void trimTextBoxesTrimsOnlyBlanksOfTextBoxes();
    void releaseRecordsetReleasesOpenAndClosedAlike();
    void shutDownEndsWithoutAnyWindowsCloseHandling();
};

void tst_modGlobal::readRegistryString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("flagsMask"); // bit i set: flag i+1 true
    QTest::addColumn<int>("addBackslash");
    QTest::addColumn<QString>("expected");

    const QString folder = QStringLiteral("C:\\Apps\\Log");
    QTest::newRow("no root selected") << folder << 0 << 0 << QString();
    QTest::newRow("plain value") << folder << 0b1 << 0 << folder;
    QTest::newRow("blanks trimmed") << QStringLiteral("  x  ") << 0b1 << 0 << QStringLiteral("x");
    QTest::newRow("backslash added") << folder << 0b1 << 1 << (folder + QLatin1Char('\\'));
    QTest::newRow("any non-zero adds it") << folder << 0b1 << -1 << (folder + QLatin1Char('\\'));
    QTest::newRow("backslash kept single") << (folder + QLatin1Char('\\')) << 0b1 << 1 << (folder + QLatin1Char('\\'));
    QTest::newRow("254 characters fit") << QString(254, QLatin1Char('a')) << 0b1 << 0 << QString(254, QLatin1Char('a'));
    // One character past the longest value that fits gives an empty result, not a shortened text.
    QTest::newRow("255 characters do not") << QString(255, QLatin1Char('a')) << 0b1 << 0 << QString();
    // Bit 2 is the third flag, CurrentUser, while the test stores its value under ClassesRoot.
    QTest::newRow("other root has no such key") << folder << 0b100 << 0 << QString();
    // Bits 0 and 2 are both set; ClassesRoot comes first, so the stored value is found.
    QTest::newRow("first true flag wins") << folder << 0b101 << 0 << folder;
}

void tst_modGlobal::readRegistryString()
{
    QFETCH(QString, stored);
    QFETCH(int, flagsMask);
    QFETCH(int, addBackslash);
    QFETCH(QString, expected);

    const QString key = QStringLiteral("Software\\Test\\Folder");
    setRegistryValue(RegistryRoot::ClassesRoot, key, QStringLiteral("Path"), stored);
    RegistryRootFlags flags {};
    for (int i = 0; i < 7; ++i)
        flags[std::size_t(i)] = (flagsMask >> i) & 1 ? qint16(-1) : qint16(0);
    const QString keyPath = key;
    // Stored as "Path" and asked for as "path": the case of a value name must not matter.
    const QString valueName = QStringLiteral("path");
    const qint16 backslash = qint16(addBackslash);

    QCOMPARE(ReadRegistryString(keyPath, valueName, flags, backslash), expected);
    QCOMPARE(keyPath, key); // arguments are inputs only
    QCOMPARE(ReadRegistryString(keyPath, QStringLiteral("missing"), flags, backslash), QString());
}

void tst_modGlobal::selectRootKeyTakesTheFirstTrueFlag()
{
    QCOMPARE(SelectRootKey({ 0, 0, 0, 0, 0, 0, 0 }), 0);
    QCOMPARE(SelectRootKey({ 1, 0, 1, 0, 0, 0, 0 }), int(RegistryRoot::ClassesRoot));
    // Any non-zero number counts as true, here 5; the later 1 is not reached.
    QCOMPARE(SelectRootKey({ 0, 0, 5, 0, 1, 0, 0 }), int(RegistryRoot::CurrentUser));
    QCOMPARE(SelectRootKey({ 0, 0, 0, 0, 0, 0, -1 }), int(RegistryRoot::Users));
}

void tst_modGlobal::trimTextBoxesTrimsOnlyBlanksOfTextBoxes()
{
    QWidget form;
    auto *word = new QLineEdit(QStringLiteral("  word  "), &form);
    // Starts with a tab and ends with a line feed, so neither end is a blank and the text must
    // stay as it is, inner blank included.
    auto *tabbed = new QLineEdit(QStringLiteral("\tword \r\n"), &form);
    auto *frame = new QWidget(&form);
    // A grandchild of the form: the search for text boxes has to go below the direct children.
    auto *inner = new QLineEdit(QStringLiteral(" in a frame "), frame);
    auto *rich = new QTextEdit(&form);
    rich->setPlainText(QStringLiteral("    "));
    auto *notes = new QTextEdit(&form);
    notes->setPlainText(QStringLiteral("  line one\nline two  "));
    auto *label = new QLabel(QStringLiteral("  caption  "), &form);
    auto *pick = new QComboBox(&form);
    // An editable combo box has a line edit of its own inside, which must not be trimmed as if it
    // were a text box of the form.
    pick->setEditable(true);
    pick->setEditText(QStringLiteral("  picked  "));

    TrimTextBoxes(form);

    QCOMPARE(word->text(), QStringLiteral("word"));
    QCOMPARE(tabbed->text(), QStringLiteral("\tword \r\n"));
    QCOMPARE(inner->text(), QStringLiteral("in a frame"));
    QCOMPARE(rich->toPlainText(), QString());
    QCOMPARE(notes->toPlainText(), QStringLiteral("line one\nline two"));
    QCOMPARE(label->text(), QStringLiteral("  caption  "));
    QCOMPARE(pick->currentText(), QStringLiteral("  picked  "));
}

void tst_modGlobal::releaseRecordsetReleasesOpenAndClosedAlike()
{
    TestProgramFolder folder;
    ReleaseRecordset(); // empty: nothing happens
    QVERIFY(!rsData);

    Fishbait fishbait;
    rsData = fishbait.LoadCatch();
    QVERIFY(rsData);
    ReleaseRecordset();
    QVERIFY(!rsData);

    rsData = fishbait.LoadCatch();
    // Closed but still held by rsData; releasing it must work without a second close going wrong.
    rsData->Close();
    ReleaseRecordset();
    QVERIFY(!rsData);
}

namespace {

// Leaves a file behind when it gets a close event. The window lives in the child process, so a
// file is a trace the parent can still find.
class MarkingWindow : public QWidget
{
public:
    explicit MarkingWindow(QString marker)
        : m_marker(std::move(marker))
    {
    }

protected:
    void closeEvent(QCloseEvent *) override
    {
        QFile file(m_marker);
        file.open(QIODevice::WriteOnly);
    }

private:
    QString m_marker;
};

} // namespace

void tst_modGlobal::shutDownEndsWithoutAnyWindowsCloseHandling()
{
    TestProgramFolder folder;
    const QString marker = folder.path() + QLatin1String("/closed");
    const QString elsewhere = QDir::tempPath();
    // Run in the test's own process, ShutDown() would end the whole test run.
    const pid_t child = fork();
    if (child == 0) {
        MarkingWindow window(marker);
        window.show();
        // Fills the global so that shutdown is tried with a live program object, along with an
        // open window.
        objFishbait = std::make_unique<Fishbait>();
        QDir::setCurrent(elsewhere);
        ShutDown();
    }
    int status = 0;
    // Blocks until the child has ended, so the marker is looked for after anything that could have
    // written it.
    QCOMPARE(waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit; a child killed by a signal fails here.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFile::exists(marker));
}

QTEST_MAIN(tst_modGlobal)
#include "tst_modGlobal.moc"
