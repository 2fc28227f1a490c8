// Colours a window asks for stay as asked where they read well, and move just far enough where not.

#include "ReadableColours.h"

#include <QCheckBox>
#include <QColor>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>

// The colour tests pass plain colours to contrastRatio() and readableOn(). The mark tests draw
// real widgets twice, in the style's own way and after installReadableMarks(): on a dark palette
// the edge must appear, on a light one the two pictures must be identical.
class tst_ReadableColours : public QObject
{
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void aColourThatReadsIsKept_data();
    void aColourThatReadsIsKept();
    void aColourThatDoesNotReadKeepsItsHueAndReads_data();
    void aColourThatDoesNotReadKeepsItsHueAndReads();
    void marksShowTheirEdgeOnADarkPalette_data();
    void marksShowTheirEdgeOnADarkPalette();
    void marksKeepTheStylesLookOnALightPalette_data();
    void marksKeepTheStylesLookOnALightPalette();
};

namespace {

using MarkMaker = std::function<QWidget *()>;

// A mark alone, unchecked and without a caption, so only its edge can stand out.
void addMarks()
{
    // The column holds a function rather than a widget because each test needs two fresh marks,
    // one for before installReadableMarks() and one for after.
    QTest::addColumn<MarkMaker>("make");
    QTest::newRow("check box") << MarkMaker([] { return new QCheckBox; });
    QTest::newRow("option button") << MarkMaker([] { return new QRadioButton; });
    QTest::newRow("ticked list") << MarkMaker([] {
        auto *list = new QListWidget;
        auto *item = new QListWidgetItem(QString(), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // A frame around the list would be counted as if it were the edge of the tick box.
        list->setFrameShape(QFrame::NoFrame);
        // Also holds against the resize() in drawn(), which would otherwise give the list its much
        // larger size hint.
        list->setFixedSize(60, 30);
        return list;
    });
}

QPalette darkPalette()
{
    // Qt works out the other roles from these two colours. Base is set by hand below because the
    // dark test measures contrast against it.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    return dark;
}

QImage drawn(QWidget *mark, const QPalette &palette)
{
    mark->setPalette(palette);
    // The mark is never shown, so it is polished here, before its size hint is read.
    mark->ensurePolished();
    mark->resize(mark->sizeHint().expandedTo(QSize(20, 20)));
    return mark->grab().toImage();
}

// Pixels that stand out from the inside of the mark as well as a control's edge must (3 to 1).
int pixelsThatStandOut(const QImage &image, const QColor &inside)
{
    // A pixel in the inside colour itself has a ratio of 1 and is not counted, so 0 means that no
    // edge can be made out.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += contrastRatio(image.pixelColor(x, y), inside) >= 3 ? 1 : 0;
    }
    return count;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MarkMaker)

void tst_ReadableColours::contrastIsMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. Pure blue
    // has 0.0722, which gives 1.05 / 0.1222, about 8.59.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
}

void tst_ReadableColours::contrastIsMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // Compared in whole hundredths, as the expected ratios are written with two decimals: 8.5925
    // and 8.59 both become 859.
    QCOMPARE(qRound(contrastRatio(first, second) * 100), qRound(ratio * 100));
}

void tst_ReadableColours::aColourThatReadsIsKept_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    // About 7.5 to 1, well over the 4.5 that the opposite test asks for, so the colour must come
    // back unchanged.
    QTest::newRow("caption blue on a light window") << QColor(0, 0, 255) << QColor(0xef, 0xef, 0xef);
    QTest::newRow("black on a light window") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef);
    QTest::newRow("black on bright green") << QColor(Qt::black) << QColor(0, 255, 0);
}

void tst_ReadableColours::aColourThatReadsIsKept()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QCOMPARE(readableOn(wanted, background), wanted);
}

void tst_ReadableColours::aColourThatDoesNotReadKeepsItsHueAndReads_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    // About 1.4 to 1: the same blue that is kept on a light window has to change here.
    QTest::newRow("caption blue on a dark window") << QColor(0, 0, 255) << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black on a dark window") << QColor(Qt::black) << QColor(0x35, 0x35, 0x35);
    QTest::newRow("dark red on black") << QColor(0xb0, 0, 0) << QColor(Qt::black);
    QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white);
}

void tst_ReadableColours::aColourThatDoesNotReadKeepsItsHueAndReads()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    const QColor made = readableOn(wanted, background);
    QVERIFY(contrastRatio(made, background) >= 4.5);
    QVERIFY(made != wanted);
    // Greys have no hue and Qt gives -1 for them, so the black row is checked for contrast alone.
    if (wanted.hsvHue() >= 0)
        QVERIFY(qAbs(made.hsvHue() - wanted.hsvHue()) <= 8);
}

void tst_ReadableColours::marksShowTheirEdgeOnADarkPalette_data()
{
    addMarks();
}

void tst_ReadableColours::marksShowTheirEdgeOnADarkPalette()
{
    QFETCH(MarkMaker, make);
    const QPalette dark = darkPalette();
    // A widget does not own the style set on it. Declared before plain, the style is destroyed
    // after it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QWidget> plain(make());
    // Its own style keeps this mark plain even when an earlier row has already called
    // installReadableMarks().
    plain->setStyle(fusion.get());
    // The style's own edge is lost in the dark: this is what the marks are made for.
    QCOMPARE(pixelsThatStandOut(drawn(plain.get(), dark), dark.color(QPalette::Base)), 0);

    installReadableMarks();
    const std::unique_ptr<QWidget> mark(make());
    QVERIFY(pixelsThatStandOut(drawn(mark.get(), dark), dark.color(QPalette::Base)) >= 20);
}

void tst_ReadableColours::marksKeepTheStylesLookOnALightPalette_data()
{
    addMarks();
}

void tst_ReadableColours::marksKeepTheStylesLookOnALightPalette()
{
    QFETCH(MarkMaker, make);
    // Starts each row from a fresh Fusion style, so that marks installed by an earlier row or test
    // are not in the picture taken for comparison. The application takes ownership of the style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = QApplication::style()->standardPalette();
    const std::unique_ptr<QWidget> plain(make());
    // Has to be drawn before installReadableMarks(), or the comparison would have nothing
    // untouched to compare with.
    const QImage asTheStyleDrawsIt = drawn(plain.get(), light);
    installReadableMarks();
    const std::unique_ptr<QWidget> mark(make());
    QCOMPARE(drawn(mark.get(), light), asTheStyleDrawsIt);
}

QTEST_MAIN(tst_ReadableColours)
#include "tst_ReadableColours.moc"
