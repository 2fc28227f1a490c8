/*
 * Checks the About window in two ways: Form_Load() is called on a window that is not shown, whose
 * labels and text are then read, and showAbout() is run as the program would run it. While its
 * window is open, showAbout() does not return, so the tests set a timer beforehand that finds the
 * window as the active modal widget and closes it from inside. The tests lay the shipped images
 * and texts into a TestProgramFolder first, and the failing loads are made by removing one of
 * those files.
 */
#include "frmAbout.h"

#include "ScriptedMessageBoxes.h"
#include "ShippedFiles.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

class tst_frmAbout : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsCaptionVersionAndTheAboutText();
    void showAboutIsModalAndClosesBy_data();
    void showAboutIsModalAndClosesBy();
    void showAboutShowsNothingWhenTheLoadFails_data();
    void showAboutShowsNothingWhenTheLoadFails();
};

namespace {

// A failed QVERIFY leaves just this helper: the test is marked as failed, but the calling function
// goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

void tst_frmAbout::loadShowsCaptionVersionAndTheAboutText()
{
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images"), QStringLiteral("text") });
    // Replaces the shipped text after it was laid, so that the comparisons below do not depend on
    // its wording.
    writeFile(folder.path() + QLatin1String("/text/About.html"),
        "<html><body><p>Tight <b>lines</b>, Ann &amp; Bob</p></body></html>");
    frmAbout about;

    QVERIFY(about.Form_Load());

    QCOMPARE(about.windowTitle(), QStringLiteral("About Creelix"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("v2.0"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Creelix"));
    const auto *rtBox = about.findChild<QTextBrowser *>(QStringLiteral("rtBox"));
    // Reading the text as HTML drops the tags and turns "&amp;" into "&". Read as plain text, both
    // would still be visible here.
    QCOMPARE(rtBox->toPlainText(), QStringLiteral("Tight lines, Ann & Bob"));
    QVERIFY2(rtBox->toHtml().contains(QLatin1String("font-weight:700")), "the text is read as rich text");
    QVERIFY(rtBox->isReadOnly());
    QVERIFY(!about.windowIcon().isNull());
    const QStringList clipped = clippedLabels(about);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void tst_frmAbout::showAboutIsModalAndClosesBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("clicking OK") << QStringLiteral("click");
    QTest::newRow("Enter, the default button") << QStringLiteral("enter");
    QTest::newRow("Esc, the cancel button") << QStringLiteral("escape");
}

void tst_frmAbout::showAboutIsModalAndClosesBy()
{
    QFETCH(QString, how);
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images"), QStringLiteral("text") });
    QWidget owner;
    owner.show();
    QString seen;
    // Has to be set before showAbout(), which blocks; the timer fires in the event loop running
    // there. The locals captured by reference are still alive then. If no About window came up,
    // seen stays empty and the last comparison fails.
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (about == nullptr)
            return;
        seen = about->windowTitle();
        // The keys are sent to the window and not to the button, so they close it only if Enter
        // and Esc are handled by the window as a whole.
        if (how == QLatin1String("click"))
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else
            QTest::keyClick(about, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    });

    frmAbout::showAbout(&owner);

    QCOMPARE(seen, QStringLiteral("About Creelix"));
}

void tst_frmAbout::showAboutShowsNothingWhenTheLoadFails_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("About text") << QStringLiteral("text/About.html");
    QTest::newRow("icon") << QStringLiteral("images/earth.svg");
}

void tst_frmAbout::showAboutShowsNothingWhenTheLoadFails()
{
    QFETCH(QString, missing);
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images"), QStringLiteral("text") });
    QVERIFY(QFile::remove(folder.path() + QLatin1Char('/') + missing));
    ScriptedMessageBoxes boxes;
    // Should the window open after all, close it again so the test reports instead of hanging.
    bool opened = false;
    // Repeats every 50 ms instead of firing once, since a window might not be up yet at the first
    // tick. If showAbout() returns without opening one, no event loop runs and the timer does not
    // fire.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&opened] {
        if (auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget())) {
            opened = true;
            about->reject();
        }
    });
    watch.start(50);

    frmAbout::showAbout(nullptr);

    QVERIFY(!opened);
    // The failed load must also stay silent, with no message box.
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
