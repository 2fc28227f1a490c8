/*
 * Drives the real catch window against a temporary program folder, with the answers to its message
 * boxes queued in advance. Photos are put into a panel's PhotoStrip, the panel's save button is
 * clicked, and the outcome is read both from the strip and by SQL from the folder's tables. The
 * folder has to exist before the window, which reads its list from there, and answers must be
 * queued before the click that raises the boxes. The last test leaves storage aside and looks at
 * positions and the Tab order.
 */
#include "CatchFixtures.h"
#include "CatchListClicks.h"

#include "PhotoStrip.h"
#include "frmCatch.h"

#include "CatchListModel.h"

#include "RefusedCommits.h"
#include "ScriptedMessageBoxes.h"
#include "TestPhotos.h"
#include "TestPictures.h"
#include "TestProgramFolder.h"
#include "WindowDriver.h"

#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The catch window's columns of photos: what waits, what is stored with the catch, and where the columns
// sit among the window's controls.
class tst_PhotoStrip : public QObject
{
    Q_OBJECT

private slots:
    void photosWaitForTheirCatchAndAreStoredWithIt_data();
    void photosWaitForTheirCatchAndAreStoredWithIt();
    void anUpdateStoresWhatTheRowShows();
    void aDatedPhotoOnABlankAddPanelOffersItsMoment_data();
    void aDatedPhotoOnABlankAddPanelOffersItsMoment();
    void theColumnsComeAfterEveryControlOfThePanels();
};

using namespace WindowDriver;

namespace {

QImage picture(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

QString storedPhotos(const TestProgramFolder &folder, const QString &catchId)
{
    // The inner query puts the names in SortOrder and the outer one joins them with blanks, since
    // group_concat itself takes rows as they come. Three photos give one text such as "c.jpg b.jpg
    // Pasted picture.jpg".
    return folder.scalar(QStringLiteral("SELECT group_concat(FileName, ' ') FROM (SELECT FileName FROM tblPhotos "
                                        "JOIN tblMain ON tblMain.ID = MainID WHERE CatchID = '%1' ORDER BY SortOrder)")
                             .arg(catchId));
}

// A JPEG taken at `moment` as a camera writes it.
QString datedJpeg(const QTemporaryDir &dir, const QString &name, const QString &moment)
{
    const QString path = dir.filePath(name);
    writeQuarters(path, QSize(64, 48));
    // The date is written into the finished JPEG. The overwrite option keeps exiftool from leaving
    // a second file ending in _original beside it.
    runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=") + moment, path });
    return path;
}

} // namespace

void tst_PhotoStrip::photosWaitForTheirCatchAndAreStoredWithIt_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("stored") << QString();
    QTest::newRow("a check fails") << QStringLiteral("no location");
    QTest::newRow("the save fails") << QStringLiteral("refused");
}

void tst_PhotoStrip::photosWaitForTheirCatchAndAreStoredWithIt()
{
    QFETCH(QString, fault);
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmCatch window;
    PhotoStrip *strip = window.photos(CatchPanelKind::Add);
    fillValidAdd(window, QStringLiteral("Mill Pond"), QString());
    strip->addImage(picture(Qt::red));
    strip->addImage(picture(Qt::blue));
    // Selects the blue picture in row 1 and moves it up to row 0, so the strip has been rearranged
    // before the save.
    strip->list()->setCurrentRow(1);
    strip->moveSelected(-1);
    if (fault == QLatin1String("no location"))
        txtAdd(window, 0)->clear();
    // Created only for the "refused" row, and only after the window is open and filled. Being a
    // local, it stays in force until the test function ends.
    std::optional<RefusedCommits> refused;
    if (fault == QLatin1String("refused"))
        refused.emplace();

    boxes.answer(MessageAnswer::Ok); // the check's message, the library's box, or the question after the save
    // A refused save raises two boxes, the library's and then the window's own, so it needs a
    // second answer.
    if (fault == QLatin1String("refused"))
        boxes.answer(MessageAnswer::Ok);
    cmdSaveAdd(window)->click();

    if (fault.isEmpty()) {
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("2"));
        // DISTINCT folds the photos of one catch into one, so photos filed under C-1 give 1, and
        // photos filed under some other record give 0.
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(DISTINCT MainID) FROM tblPhotos JOIN tblMain ON "
                                              "tblMain.ID = MainID WHERE CatchID = 'C-1'")),
            QStringLiteral("1"));
        QCOMPARE(strip->photoCount(), 0);
    } else {
        // A catch that is stopped leaves neither a record nor photos behind, and the strip keeps
        // both pictures for another try.
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")), QStringLiteral("0"));
        QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));
        QCOMPARE(strip->photoCount(), 2);
    }
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_PhotoStrip::anUpdateStoresWhatTheRowShows()
{
    TestProgramFolder folder;
    CatchFixtures::insertCatch(folder, 1);
    CatchFixtures::insertCatch(folder, 2);
    QVERIFY(TestPhotos::attach(1, { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") }));
    ScriptedMessageBoxes boxes;
    frmCatch window;
    window.show();
    PhotoStrip *strip = window.photos(CatchPanelKind::Update);

    // A record without photos is clicked first and one with three after it, so the strip has to be
    // reloaded on each click.
    clickCatchRow(window, QStringLiteral("C-2"));
    QCOMPARE(strip->photoCount(), 0);
    clickCatchRow(window, QStringLiteral("C-1"));
    QCOMPARE(strip->photoCount(), 3);
    // The strip holds a, b, c. Removing row 0 leaves b, c; moving row 1 up gives c, b; the added
    // picture goes to the end. An image without a file gets the name Pasted picture.jpg when
    // stored.
    strip->list()->setCurrentRow(0);
    strip->removeSelected(); // a.jpg
    strip->list()->setCurrentRow(1);
    strip->moveSelected(-1); // c.jpg before b.jpg
    strip->addImage(picture(Qt::yellow));
    boxes.answer(MessageAnswer::Yes); // edit another
    window.findChild<QPushButton *>(QStringLiteral("cmdUpdate"))->click();

    QCOMPARE(storedPhotos(folder, QStringLiteral("C-1")), QStringLiteral("c.jpg b.jpg Pasted picture.jpg"));
    // The update empties the strip along with its panel, so the 3 after the next click come from
    // the database and are not left over.
    QCOMPARE(strip->photoCount(), 0);
    clickCatchRow(window, QStringLiteral("C-1"));
    QCOMPARE(strip->photoCount(), 3);
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_PhotoStrip::aDatedPhotoOnABlankAddPanelOffersItsMoment_data()
{
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("blank, taken") << true << true;
    QTest::newRow("blank, declined") << true << false;
    QTest::newRow("a location typed") << false << false;
}

void tst_PhotoStrip::aDatedPhotoOnABlankAddPanelOffersItsMoment()
{
    QFETCH(bool, blank);
    QFETCH(bool, accepted);
    TestProgramFolder folder;
    QTemporaryDir dir;
    const QString dated = datedJpeg(dir, QStringLiteral("IMG_0412.jpg"), QStringLiteral("2024:05:18 17:45:10"));
    ScriptedMessageBoxes boxes;
    frmCatch window;
    if (!blank)
        txtAdd(window, 0)->setText(QStringLiteral("Mill Pond"));
    // Taken from the box before the drop, as the value to expect when the offer is declined or not
    // made.
    const QDate today = datBoxAdd(window)->date();
    // With a location typed no question is expected, so no answer is queued for it.
    if (blank)
        boxes.answer(accepted ? MessageAnswer::Yes : MessageAnswer::No);

    QMimeData dropped;
    dropped.setUrls({ QUrl::fromLocalFile(dated) });
    QVERIFY(window.photos(CatchPanelKind::Add)->addFrom(dropped));

    QCOMPARE(boxes.shown.size(), blank ? 1 : 0);
    QCOMPARE(datBoxAdd(window)->date(), accepted ? QDate(2024, 5, 18) : today);
    // The photo's 17:45:10 becomes 5:45 PM, without the seconds. Declining leaves the box empty,
    // but the photo itself is kept in each of the three rows.
    QCOMPARE(txtAdd(window, 3)->text(), accepted ? QStringLiteral("5:45 PM") : QString());
    QCOMPARE(window.photos(CatchPanelKind::Add)->photoCount(), 1);
    QVERIFY(boxes.unexpected.isEmpty());
}

void tst_PhotoStrip::theColumnsComeAfterEveryControlOfThePanels()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    frmCatch window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The controls have different parents, so their edges are mapped to window coordinates first.
    // The point at x = width lies just past the control, which is why >= is enough below.
    const auto rightOf = [&](const char *name) {
        const auto *widget = window.findChild<QWidget *>(QLatin1String(name));
        return widget->mapTo(&window, QPoint(widget->width(), 0)).x();
    };
    const int panelsEnd = std::max({ rightOf("fraAddCatch"), rightOf("fraEditcatch"), rightOf("cmdExit") });
    for (const char *column : { "fraPhotosAdd", "fraPhotosEdit", "fraDetailsAdd", "fraDetailsEdit" }) {
        const auto *strip = window.findChild<QWidget *>(QLatin1String(column));
        QVERIFY(strip->mapTo(&window, QPoint(0, 0)).x() >= panelsEnd);
    }

    // Tab from the window's last control of its own reaches the add panel's additions, then the update panel's.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *cmdUpdate = window.findChild<QPushButton *>(QStringLiteral("cmdUpdate"));
    cmdUpdate->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Six additions of the add panel, six of the update panel, and one step more to show that the
    // order wraps round to the window's first option.
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached,
        (QStringList { QStringLiteral("txtLengthAdd"), QStringLiteral("chkReleasedAdd"),
            QStringLiteral("txtPositionAdd"), QStringLiteral("cmdShowOnMapAdd"), QStringLiteral("lstPhotosAdd"),
            QStringLiteral("cmdAddPhotosAdd"), QStringLiteral("txtLengthEdit"), QStringLiteral("chkReleasedEdit"),
            QStringLiteral("txtPositionEdit"), QStringLiteral("cmdShowOnMapEdit"), QStringLiteral("lstPhotosEdit"),
            QStringLiteral("cmdAddPhotosEdit"), QStringLiteral("optWaterAdd(0)") }));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_PhotoStrip)
#include "tst_PhotoStrip.moc"
