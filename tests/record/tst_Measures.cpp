/*
 * Checks conversion between metric values held as whole numbers and the whole ounces, degrees
 * Fahrenheit and feet that fill the boxes. Rounding is tested in both directions, since a value
 * taken to imperial and back need not return unchanged. Further tests cover the limits of the
 * boxes, a full sweep of typed values, and numbers at the ends of the 64-bit range, where plain
 * arithmetic would overflow.
 */
#include "Measures.h"

#include <QtTest>

class tst_Measures : public QObject
{
    Q_OBJECT

private slots:
    void convertsBetweenTheSystems_data();
    void convertsBetweenTheSystems();
    void knowsWhatTheBoxesHold();
    void everyValueTypedWithItsDecimalsIsShownAsTyped();
    void valuesFarBeyondAnyBoxNeitherOverflowNorWrap();
};

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

void tst_Measures::convertsBetweenTheSystems_data()
{
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<qint64>("metric"); // grams, tenths of a degree Celsius, centimetres
    QTest::addColumn<qint64>("imperial"); // its image: ounces, degrees Fahrenheit, feet
    QTest::addColumn<QString>("shown"); // the metric value as the windows show it
    QTest::addColumn<qint64>("imageOfImperial"); // the imperial value shown in metric units

    const auto row = [](const char *name, Measure measure, qint64 metric, qint64 imperial, const char *shown,
                         qint64 imageOfImperial) {
        QTest::newRow(name) << measure << metric << imperial << QString::fromUtf8(shown) << imageOfImperial;
    };
    using enum Measure;
    // 83 oz is 2353 g, but the image is rounded to 10 g and gives 2350.
    row("2.35 kg is 82.9 oz", Weight, 2350, 83, "2.35 kg", 2350);
    // 1000 g is 35.27 oz, kept as 35, and 35 oz is 992 g, which comes back as 990.
    row("a whole kilogram", Weight, 1000, 35, "1 kg", 990);
    row("a gram", Weight, 1, 0, "0.001 kg", 0);
    row("just under a pound carries to 16 oz", Weight, 453, 16, "0.453 kg", 450);
    row("7 lb 15.97 oz carries to 8 lb", Weight, 3628, 128, "3.628 kg", 3630);
    // 27.5 goes to 28 and, in the next row, 36.5 to 36: a half goes to the even neighbour.
    // Rounding halves up would give 37 there.
    row("-2.5 °C is 27.5 °F, half to even", Temperature, -25, 28, "-2.5 °C", -22);
    row("2.5 °C is 36.5 °F, half to even", Temperature, 25, 36, "2.5 °C", 22);
    row("14.5 °C", Temperature, 145, 58, "14.5 °C", 144);
    row("freezing", Temperature, 0, 32, "0 °C", 0);
    row("-40 is -40", Temperature, -400, -40, "-40 °C", -400);
    row("below a degree", Temperature, -5, 31, "-0.5 °C", -6);
    // 13.78 ft becomes 14, which is 426.72 cm, and the image is rounded to a tenth of a metre,
    // 430.
    row("4.2 m", Depth, 420, 14, "4.2 m", 430);
    row("14.5 m", Depth, 1450, 48, "14.5 m", 1460);
    row("a centimetre", Depth, 1, 0, "0.01 m", 0);
}

void tst_Measures::convertsBetweenTheSystems()
{
    QFETCH(Measure, measure);
    QFETCH(qint64, metric);
    QFETCH(qint64, imperial);
    QFETCH(QString, shown);
    QFETCH(qint64, imageOfImperial);
    QCOMPARE(imperialImage(measure, metric), imperial);
    QCOMPARE(metricText(measure, metric, english), shown);
    QCOMPARE(metricImage(measure, imperial), imageOfImperial);
}

void tst_Measures::knowsWhatTheBoxesHold()
{
    // 9999 lb 15 oz, and -99 to 999 degrees or feet.
    QVERIFY(imperialImageFits(Measure::Weight, 9999 * 16 + 15));
    // One ounce more than the largest weight that fits, 159999 oz.
    QVERIFY(!imperialImageFits(Measure::Weight, 10000 * 16));
    QVERIFY(imperialImageFits(Measure::Weight, 0));
    // Weights may not be negative, while temperature and depth go down to -99.
    QVERIFY(!imperialImageFits(Measure::Weight, -1));
    for (const Measure measure : { Measure::Temperature, Measure::Depth }) {
        QVERIFY(imperialImageFits(measure, 999));
        QVERIFY(!imperialImageFits(measure, 1000));
        QVERIFY(imperialImageFits(measure, -99));
        QVERIFY(!imperialImageFits(measure, -100));
    }
    QCOMPARE(metricNumber(Measure::Weight, 2350, german), QStringLiteral("2,35"));
    QCOMPARE(metricFromNumber(Measure::Weight, 2.35), 2350);
    QCOMPARE(metricFromNumber(Measure::Temperature, -2.5), -25);
    QCOMPARE(metricFromNumber(Measure::Depth, 14.5), 1450);
    // Infinity has no whole-number form, so the result must be empty.
    QVERIFY(!metricFromNumber(Measure::Depth, std::numeric_limits<double>::infinity()));
}

void tst_Measures::everyValueTypedWithItsDecimalsIsShownAsTyped()
{
    // What a box takes (kg to the gram, °C to the tenth, m to the centimetre) comes back as the
    // same number, through the double a typed number is read as.
    struct Range {
        Measure measure;
        qint64 lowest;
        qint64 highest;
    };
    // The ends stay inside the boxes after rounding: -72.7 °C is -98.86 °F, kept as -99, and 30449
    // cm is 998.98 ft, kept as 999.
    for (const Range &range : { Range { Measure::Weight, 0, 4535000 }, Range { Measure::Temperature, -727, 5372 },
             Range { Measure::Depth, -3017, 30449 } }) {
        for (qint64 metric = range.lowest; metric <= range.highest; ++metric) {
            const QString shown = metricNumber(range.measure, metric, english);
            const std::optional<qint64> readBack = metricFromNumber(range.measure, shown.toDouble());
            // An empty result also differs from the number, so a failed reading is caught here.
            if (readBack != metric)
                QFAIL(qPrintable(QStringLiteral("%1 read back as %2").arg(shown).arg(readBack.value_or(-1))));
            if (!imperialImageFits(range.measure, imperialImage(range.measure, metric)))
                QFAIL(qPrintable(shown + QStringLiteral(" does not fit the boxes")));
        }
    }
}

void tst_Measures::valuesFarBeyondAnyBoxNeitherOverflowNorWrap()
{
    // What a file or a hostile log may hold: read, found out of reach, and never wrapped round.
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    QCOMPARE(imperialImage(Measure::Weight, 99'999'999'000), 3'527'396'160);
    // Doubles of this size lie 64 apart and cannot hold this result, so it takes exact integer
    // arithmetic.
    QCOMPARE(imperialImage(Measure::Weight, highest), 325'344'874'274'839'352);
    QCOMPARE(imperialImage(Measure::Temperature, lowest), -1'660'206'966'633'859'613);
    // The product would be over 28 times too large for 64 bits, so it stops at the limit.
    QCOMPARE(metricImage(Measure::Weight, highest), highest);
    // The lower stop is -highest, one above the smallest 64-bit value.
    QCOMPARE(metricImage(Measure::Depth, lowest), -highest);
    QVERIFY(!imperialImageFits(Measure::Weight, imperialImage(Measure::Weight, highest)));
    // Negating the smallest value would overflow, yet its text must keep every digit.
    QCOMPARE(metricNumber(Measure::Temperature, lowest, english), QStringLiteral("-922337203685477580.8"));
}

QTEST_APPLESS_MAIN(tst_Measures)
#include "tst_Measures.moc"
