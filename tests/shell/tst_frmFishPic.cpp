/*
 * Runs the same checks on two picture windows, frmFishPic and frmFishPic2. The rows carry the
 * class name as text and makeWindow() turns it into an object, which is then tested by itself or
 * inside a QMdiArea. The pointer it returns has no owner yet, so the tests differ in who deletes
 * the window: a unique_ptr, the window's own closing or the work area.
 */
#include "frmFishPic.h"

#include "Pictures.h"

#include "ShippedFiles.h"
#include "TestProgramFolder.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_frmFishPic : public QObject
{
    Q_OBJECT

private slots:
    void showsItsOwnPicture_data();
    void showsItsOwnPicture();
    void missingPictureLeavesTheBoxEmpty();
    void exitClosesTheWindow_data();
    void exitClosesTheWindow();
    void frameInTheWorkAreaCannotBeResized_data();
    void frameInTheWorkAreaCannotBeResized();
};

namespace {

// Any name but "frmFishPic2" gives a frmFishPic. showsItsOwnPicture() compares the object name
// with the row's, so a misspelt name does not pass there unnoticed.
QWidget *makeWindow(const QString &name)
{
    if (name == QLatin1String("frmFishPic2"))
        return new frmFishPic2;
    return new frmFishPic;
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("external anatomy") << QStringLiteral("frmFishPic") << QStringLiteral("anatomy");
    QTest::newRow("internal anatomy") << QStringLiteral("frmFishPic2") << QStringLiteral("fish-anatomy");
}

} // namespace

void tst_frmFishPic::showsItsOwnPicture_data()
{
    addWindowRows();
}

void tst_frmFishPic::showsItsOwnPicture()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images") });

    // This window is not closed in the test, so the unique_ptr deletes it, also when a failed
    // comparison returns early.
    const std::unique_ptr<QWidget> form(makeWindow(window));

    QCOMPARE(form->objectName(), window);
    auto *imgBox = form->findChild<ImageBox *>(QStringLiteral("imgBox"));
    QVERIFY(imgBox != nullptr);
    QCOMPARE(imgBox->pictureName(), picture);
    // Stretched to the whole box inside its border.
    QCOMPARE(imgBox->pixmap().size(), imgBox->contentsRect().size());
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowTitle().isEmpty());
}

void tst_frmFishPic::missingPictureLeavesTheBoxEmpty()
{
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("images") });
    // Removes just the picture of frmFishPic2. The other images stay, so the window must still
    // have its icon.
    QVERIFY(QFile::remove(folder.path() + QLatin1String("/images/fish-anatomy.svg")));

    frmFishPic2 form;

    auto *imgBox = form.findChild<ImageBox *>(QStringLiteral("imgBox"));
    QVERIFY(!imgBox->hasPicture());
    QVERIFY(imgBox->pixmap().isNull());
    QVERIFY(!form.windowIcon().isNull());
}

void tst_frmFishPic::exitClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("inWorkArea");
    for (const char *name : { "frmFishPic", "frmFishPic2" }) {
        QTest::addRow("%s alone", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s in the main window's work area", name) << QString::fromLatin1(name) << true;
    }
}

void tst_frmFishPic::exitClosesTheWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, inWorkArea);
    TestProgramFolder folder;
    QMdiArea workArea;
    // A QPointer turns null when its object is deleted, which is how the test sees that the window
    // is gone and not merely hidden.
    QPointer<QWidget> form = makeWindow(window);
    QPointer<QMdiSubWindow> frame;
    if (inWorkArea) {
        // addSubWindow() wraps the form in a frame that belongs to the work area. In the rows
        // without a work area, frame stays null from the start and its check below holds anyway.
        frame = workArea.addSubWindow(form);
        workArea.show();
    }
    form->show();
    QVERIFY(form->isVisible());

    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
    // Closing may delete by deleteLater(), and no event loop runs here, so the pending deletions
    // are carried out by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(form.isNull());
    // The frame has to go with the form, or an empty frame would be left in the work area.
    QVERIFY(frame.isNull());
    QVERIFY(workArea.subWindowList().isEmpty());
}

void tst_frmFishPic::frameInTheWorkAreaCannotBeResized_data()
{
    addWindowRows();
}

void tst_frmFishPic::frameInTheWorkAreaCannotBeResized()
{
    QFETCH(QString, window);
    TestProgramFolder folder;
    QMdiArea workArea;
    workArea.resize(1000, 800);
    QWidget *form = makeWindow(window);
    QMdiSubWindow *frame = workArea.addSubWindow(form);
    workArea.show();
    frame->show();
    const QSize shown = frame->size();

    // Asks for 120 by 90 pixels more than the size shown. resize() keeps a widget between its
    // minimum and maximum size, so the frame stays as it was if the two are equal.
    frame->resize(shown + QSize(120, 90));

    QCOMPARE(frame->size(), shown);
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    QVERIFY(!frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

QTEST_MAIN(tst_frmFishPic)
#include "tst_frmFishPic.moc"
