/*
 * Checks the photo window by what it paints: the widget is grabbed into an image and its pixels
 * are read. Most of the work is done on JPEG bytes made in memory, whole for the fitting rows and
 * cut short for the damaged one. The last test goes the full way instead, from a photo attached to
 * a record, through its listed ID, to a window that disposes of itself when closed.
 */
#include "PhotoViewer.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include "TestPhotos.h"
#include "TestProgramFolder.h"

#include <QtTest>

// A photo shown large: fitted to the window whole and in shape, and read from the log by its ID.
class tst_PhotoViewer : public QObject
{
    Q_OBJECT

private slots:
    void fitsThePhotoWholeAndInShape_data();
    void fitsThePhotoWholeAndInShape();
    void aDamagedPictureIsSaidNotShown();
    void showsAStoredPhotoByItsId();
};

void tst_PhotoViewer::fitsThePhotoWholeAndInShape_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("shown"); // where the photo lands in the window
    // The width decides: 400 by 100 halved is 200 by 50, and the 150 rows left over are split into
    // 75 above and 75 below.
    QTest::newRow("wide photo, square window") << QSize(400, 100) << QSize(200, 200) << QRect(0, 75, 200, 50);
    QTest::newRow("tall photo, wide window") << QSize(120, 480) << QSize(400, 200) << QRect(175, 0, 50, 200);
    // A small photo is enlarged too: the height allows a factor of 2, giving 200 by 200 with 50
    // columns free on either side.
    QTest::newRow("small photo, larger window") << QSize(100, 100) << QSize(300, 200) << QRect(50, 0, 200, 200);
}

void tst_PhotoViewer::fitsThePhotoWholeAndInShape()
{
    QFETCH(QSize, photo);
    QFETCH(QSize, window);
    QFETCH(QRect, shown);
    PhotoViewer viewer(TestPhotos::jpeg(photo, Qt::red), QStringLiteral("IMG_0042.JPG"));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("IMG_0042.JPG"));
    viewer.resize(window);

    const QImage seen = viewer.grab().toImage();

    // Inside the photo's place it is red; beside it the window is black, a few pixels off its edge.
    const auto isRed
        = [&](QPoint at) { return QColor(seen.pixel(at)).red() > 200 && QColor(seen.pixel(at)).green() < 60; };
    QVERIFY(isRed(shown.center()));
    QVERIFY(isRed(shown.topLeft() + QPoint(3, 3)));
    QVERIFY(isRed(shown.bottomRight() - QPoint(3, 3)));
    for (const QPoint outside : { shown.topLeft() - QPoint(3, 3), shown.bottomRight() + QPoint(3, 3) }) {
        if (seen.rect().contains(outside))
            QCOMPARE(QColor(seen.pixel(outside)), QColor(Qt::black));
    }
}

void tst_PhotoViewer::aDamagedPictureIsSaidNotShown()
{
    QByteArray damaged = TestPhotos::jpeg(QSize(64, 64), Qt::red);
    // The first 20 bytes still begin like a JPEG, but no picture can be decoded from them.
    damaged.truncate(20);
    PhotoViewer viewer(damaged, QStringLiteral("broken.jpg"));
    QVERIFY(viewer.picture().isNull());
    QVERIFY(viewer.accessibleDescription().contains(QLatin1String("damaged")));
    viewer.resize(300, 100);
    const QImage seen = viewer.grab().toImage();
    bool saidInWhite = false;
    // One light pixel is proof enough, so the flag ends both loops.
    for (int x = 0; x < seen.width() && !saidInWhite; ++x) {
        for (int y = 0; y < seen.height() && !saidInWhite; ++y)
            saidInWhite = QColor(seen.pixel(x, y)).lightness() > 200;
    }
    QVERIFY(saidInWhite);
}

void tst_PhotoViewer::showsAStoredPhotoByItsId()
{
    TestProgramFolder folder;
    folder.exec(QStringLiteral("INSERT INTO tblMain (ID, CatchID) VALUES (1, 'C-1')"));
    QVERIFY(TestPhotos::attach(1, { QStringLiteral("first.jpg"), QStringLiteral("second.jpg") }));
    Fishbait fishbait;
    const QList<PhotoFacts> photos = CatchPhotos(fishbait.conDataBase()).list(1).value();
    QWidget owner;
    owner.show();

    // The QPointer turns null when the viewer is destroyed, which lets the end of the test see
    // that closing deletes it.
    QPointer<PhotoViewer> viewer = PhotoViewer::showStored(photos.at(1).photoId, photos.at(1).fileName, &owner);

    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("second.jpg"));
    QCOMPARE(viewer->picture().size(), QSize(640, 480));
    // The second photo is painted in the second colour.
    QCOMPARE(viewer->picture().pixelColor(320, 240).blue() > 200, true);
    viewer->close();
    // The test never deletes the viewer itself. A deletion put off to the event loop needs the
    // wait.
    QTRY_VERIFY(viewer.isNull());
}

QTEST_MAIN(tst_PhotoViewer)
#include "tst_PhotoViewer.moc"
