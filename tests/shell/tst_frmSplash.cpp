/*
 * Loads the splash window in temporary program folders and checks its progress bar, labels and
 * picture, along with the wait that separates its steps. The step order is checked with an
 * injected pause that only records itself, and the contents with an empty one, so neither test
 * waits. The last test builds the window without a pause of its own and measures against the real
 * clock. Each test that builds a window makes its folder first, so the folder outlives the window.
 */
#include "frmSplash.h"

#include "Pictures.h"
#include "Pointer.h"
#include "modGlobal.h"

#include "AppInfo.h"

#include "ShippedFiles.h"
#include "TestProgramFolder.h"

#include <QDateTime>
#include <QProgressBar>
#include <QtTest>

class tst_frmSplash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pauseOfNoSecondsRunsEventsAndEndsOnTheClocksNextSecond();
    void barShowsEveryOtherValueWithAPauseAfterEachButTheLast();
    void loadFillsTheLabelsAndThePicture_data();
    void loadFillsTheLabelsAndThePicture();
    void loadWaitsForTheClockBetweenStepsWhileShown();
};

namespace {

QLabel *label(const QWidget &window, const char *name)
{
    auto *found = window.findChild<QLabel *>(QLatin1String(name));
    // A missing label aborts the whole run, so callers may use the result without a null check.
    if (found == nullptr)
        qFatal("no label %s", name);
    return found;
}

} // namespace

void tst_frmSplash::init()
{
    // The name is a global, so one set by a data row would otherwise still be there for the next
    // test.
    strFullName.clear();
}

void tst_frmSplash::pauseOfNoSecondsRunsEventsAndEndsOnTheClocksNextSecond()
{
    bool eventRan = false;
    // A zero timer fires only when events are processed, so it tells a pause that keeps the
    // program responsive from one that merely sleeps.
    QTimer::singleShot(0, this, [&eventRan] { eventRan = true; });
    // Whole seconds: a pause begun at 100.9 may end at 101.0, so it can be far shorter than a
    // second and still pass.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    const qint16 seconds = 0;

    QVERIFY(PauseSeconds(seconds));

    QVERIFY(QDateTime::currentSecsSinceEpoch() > start);
    QVERIFY(eventRan);
}

void tst_frmSplash::barShowsEveryOtherValueWithAPauseAfterEachButTheLast()
{
    TestProgramFolder folder;
    QStringList steps;
    bool shownAndBusyInEveryPause = true;
    // The callback needs the window it is passed to, so it goes through this pointer, which must
    // be set before the first pause runs.
    frmSplash *splash = nullptr;
    frmSplash window(
        [&] {
            steps << QStringLiteral("pause");
            shownAndBusyInEveryPause = shownAndBusyInEveryPause && splash->isVisible() && ScreenPointer::isBusy();
        },
        nullptr);
    splash = &window;
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("proBar"));
    QVERIFY(bar != nullptr);
    // The signal comes only on a change, so the leading 0 below means the bar did not already
    // stand at 0.
    connect(bar, &QProgressBar::valueChanged, this, [&steps](int value) { steps << QString::number(value); });

    window.Form_Load();

    QCOMPARE(steps.join(QLatin1Char(',')),
        QStringLiteral("0,pause,2,pause,4,pause,6,pause,8,pause,10,pause,12,pause,14,pause,16"));
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(bar->minimum(), 0);
    QVERIFY(shownAndBusyInEveryPause);
    QVERIFY(!ScreenPointer::isBusy());
}

void tst_frmSplash::loadFillsTheLabelsAndThePicture_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::newRow("no name yet") << QString();
    QTest::newRow("first and last name") << QStringLiteral("Ann O'Reilly");
}

void tst_frmSplash::loadFillsTheLabelsAndThePicture()
{
    QFETCH(QString, fullName);
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images") });
    strFullName = fullName;
    frmSplash window([] {}, nullptr);

    window.Form_Load();

    QCOMPARE(label(window, "lblUserName")->text(), fullName);
    QCOMPARE(label(window, "lblVersion")->text(), QStringLiteral("2.0"));
    QCOMPARE(label(window, "lblProductName")->text(), QStringLiteral("Creelix"));
    QCOMPARE(label(window, "Label2")->text(), AppInfo::makerWebAddress());
    auto *picture = window.findChild<ImageBox *>(QStringLiteral("Image1"));
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->pictureName(), QStringLiteral("boat"));
    // The right name alone would not show that an image was loaded.
    QVERIFY(!picture->pixmap().isNull());
    const QStringList clipped = clippedLabels(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void tst_frmSplash::loadWaitsForTheClockBetweenStepsWhileShown()
{
    TestProgramFolder folder;
    // Nine values in nine different seconds make this test run for more than seven seconds.
    frmSplash window;
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("proBar"));
    QList<int> values;
    QList<qint64> seconds;
    bool shownThroughout = true;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        values << value;
        seconds << QDateTime::currentSecsSinceEpoch();
        shownThroughout = shownThroughout && window.isVisible();
    });

    window.Form_Load();

    QCOMPARE(values, QList<int>({ 0, 2, 4, 6, 8, 10, 12, 14, 16 }));
    // Each step waits for a change of the clock's second, so no two steps share one.
    for (qsizetype i = 1; i < seconds.size(); ++i)
        QVERIFY2(seconds.at(i) > seconds.at(i - 1), qPrintable(QStringLiteral("step %1").arg(i)));
    QVERIFY(shownThroughout);
}

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
