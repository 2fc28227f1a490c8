/*
 * Checks how a typed fish length becomes whole millimetres and how millimetres are shown again in
 * inches or centimetres. Reading gives a value, a problem text, or neither for an empty box. The
 * last test joins both directions: it types every tenth up to the longest fish and expects the
 * same text back. Locales are passed in explicitly, so results do not depend on the settings of
 * the machine.
 */
#include "FishLength.h"

#include <QtTest>

class tst_FishLength : public QObject
{
    Q_OBJECT

private slots:
    void readsALengthAsTyped_data();
    void readsALengthAsTyped();
    void showsALengthWithOneDecimal_data();
    void showsALengthWithOneDecimal();
    void everyLengthTypedWithOneDecimalIsShownAsTyped_data();
    void everyLengthTypedWithOneDecimalIsShownAsTyped();
};

namespace {

// These are compared character for character with what readLength reports, so a change of wording
// there has to be made here too.
const QString notANumber = QStringLiteral("Length must be a number.");
const QString notMoreThanZero = QStringLiteral("Length must be more than 0.");
const QString tooLong = QStringLiteral("Length is too long.");

const QLocale english(QLocale::English, QLocale::UnitedStates);
// German writes the decimal point as a comma and groups digits with a point, the reverse of the
// English locale.
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

void tst_FishLength::readsALengthAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LengthUnit>("typedIn");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("millimetres"); // 0 for none
    QTest::addColumn<QString>("problem");

    const LengthUnit in = LengthUnit::Inches;
    const LengthUnit cm = LengthUnit::Centimetres;
    // Rows that leave out the problem expect a reading without one. The values must be streamed in
    // the order the columns were added.
    const auto row = [](const char *name, const QString &text, LengthUnit unit, const QLocale &locale, int millimetres,
                         const QString &problem = QString()) {
        QTest::newRow(name) << text << unit << locale << millimetres << problem;
    };
    // 21.5 * 25.4 is 546.1, stored as 546.
    row("inches", "21.5", in, english, 546);
    row("centimetres", "54.6", cm, english, 546);
    row("whole inches", "21", in, english, 533);
    row("blanks around", "  21.5  ", in, english, 546);
    row("plus sign", "+21.5", in, english, 546);
    row("no whole part", ".5", cm, english, 5);
    row("no decimals after the point", "21.", in, english, 533);
    row("leading zeros", "0000000021.5", in, english, 546);
    row("decimals past the ninth", "21.50000000000000000001", in, english, 546);
    // A unit in the text wins over the unit passed in: read as centimetres, 21.5 would give 215.
    row("its own unit: in", "21.5 in", cm, english, 546);
    row("its own unit: IN, no blank", "21.5IN", cm, english, 546);
    row("its own unit: inches", "21.5 inches", cm, english, 546);
    row("its own unit: inch mark", "21.5\"", cm, english, 546);
    row("its own unit: double prime", QStringLiteral("21.5\u2033"), cm, english, 546);
    row("its own unit: cm", "54.6 cm", in, english, 546);
    row("its own unit: mm", "546 mm", in, english, 546);
    row("comma locale, comma", "21,5", in, german, 546);
    // A point is read as the decimal point even where the locale groups digits with it.
    row("comma locale, point", "21.5", in, german, 546);
    row("comma locale, with its unit", "54,6 cm", in, german, 546);
    // The three halves tell rounding up from rounding to even, which would give 190, 2 and 0
    // instead of 191, 3 and 1.
    row("half a millimetre goes up: inches", "7.5", in, english, 191); // 190.5 mm
    row("half a millimetre goes up: cm", "0.25", cm, english, 3);
    row("half a millimetre goes up: mm", "0.5 mm", in, english, 1);
    row("just over half a millimetre", "0.02", in, english, 1); // 0.508 mm
    // The limit applies to the rounded value: 9999.98 becomes 10000 mm, the same as 1000 cm, and
    // is still allowed.
    row("longest in inches", "393.7", in, english, longestFishMm); // 9999.98 mm
    row("longest in cm", "1000", cm, english, longestFishMm);
    row("longest in mm", "10000 mm", in, english, longestFishMm);

    // An empty box means no length was given, which is neither a value nor a mistake.
    row("empty", "", in, english, 0);
    row("blanks only", "   ", in, english, 0);

    row("zero", "0", in, english, 0, notMoreThanZero);
    row("zero with decimals", "0.0", cm, english, 0, notMoreThanZero);
    // 0.254 mm rounds to 0, so it is refused like a typed zero although the number itself is above
    // zero.
    row("under half a millimetre", "0.01", in, english, 0, notMoreThanZero); // 0.254 mm
    row("negative", "-5", in, english, 0, notMoreThanZero);
    row("negative with a typographic minus", QStringLiteral("\u22125"), cm, english, 0, notMoreThanZero);
    row("minus zero", "-0", in, english, 0, notMoreThanZero);
    row("just too long in inches", "393.8", in, english, 0, tooLong); // 10002.52 mm
    row("just too long in cm", "1000.1", cm, english, 0, tooLong);
    row("just too long in mm", "10001 mm", cm, english, 0, tooLong);
    // Twenty nines do not fit in 64 bits, and the answer must still be that the length is too
    // long.
    row("huge", "99999999999999999999", cm, english, 0, tooLong);

    // In this locale the comma groups digits. Skipping it would turn 21,5 into 215, so the text is
    // refused instead.
    row("a comma where it is no decimal point", "21,5", in, english, 0, notANumber);
    row("group separator", "1,000 mm", in, english, 0, notANumber);
    row("words", "abc", in, english, 0, notANumber);
    row("a unit not read", "21.5 ft", in, english, 0, notANumber);
    row("two points", "21.5.3", in, english, 0, notANumber);
    row("fraction", "1/2", in, english, 0, notANumber);
    row("exponent", "1e3", cm, english, 0, notANumber);
    row("two signs", "--5", in, english, 0, notANumber);
    row("sign after", "5-", in, english, 0, notANumber);
    row("two numbers", "21 5", in, english, 0, notANumber);
    row("unit alone", "in", in, english, 0, notANumber);
    row("point alone", ".", in, english, 0, notANumber);
}

void tst_FishLength::readsALengthAsTyped()
{
    QFETCH(QString, text);
    QFETCH(LengthUnit, typedIn);
    QFETCH(QLocale, locale);
    QFETCH(int, millimetres);
    QFETCH(QString, problem);
    const LengthReading reading = readLength(text, typedIn, locale);
    // Zero can stand for no value because a length of 0 mm is never expected as a reading.
    QCOMPARE(reading.millimetres.value_or(0), millimetres);
    QCOMPARE(reading.problem, problem);
}

void tst_FishLength::showsALengthWithOneDecimal_data()
{
    QTest::addColumn<int>("millimetres");
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");

    const LengthUnit in = LengthUnit::Inches;
    const LengthUnit cm = LengthUnit::Centimetres;
    QTest::newRow("inches, rounded up") << 546 << in << english << "21.5"
                                        << "21.5 in"; // 21.496
    QTest::newRow("inches, rounded down") << 533 << in << english << "21.0"
                                          << "21.0 in"; // 20.984
    QTest::newRow("centimetres") << 546 << cm << english << "54.6"
                                 << "54.6 cm";
    QTest::newRow("a whole number keeps its decimal") << 254 << in << english << "10.0"
                                                      << "10.0 in";
    QTest::newRow("comma locale") << 546 << cm << german << "54,6"
                                  << "54,6 cm";
    // A separator would make this 1,000.0, which readLength refuses in the English locale.
    QTest::newRow("no group separator") << longestFishMm << cm << english << "1000.0"
                                        << "1000.0 cm";
    QTest::newRow("longest in inches") << longestFishMm << in << german << "393,7"
                                       << "393,7 in";
    // 1 mm is 0.039 in, so it is shown as 0.0, a text that cannot be typed back.
    QTest::newRow("a millimetre in inches") << 1 << in << english << "0.0"
                                            << "0.0 in";
}

void tst_FishLength::showsALengthWithOneDecimal()
{
    QFETCH(int, millimetres);
    QFETCH(LengthUnit, unit);
    QFETCH(QLocale, locale);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QCOMPARE(lengthNumber(millimetres, unit, locale), number);
    QCOMPARE(lengthText(millimetres, unit, locale), text);
}

void tst_FishLength::everyLengthTypedWithOneDecimalIsShownAsTyped_data()
{
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("longestInTenths");

    // The ends are in tenths: 3937 is 393.7 in and 10000 is 1000.0 cm, the longest lengths
    // accepted.
    QTest::newRow("inches") << LengthUnit::Inches << english << 3937;
    QTest::newRow("centimetres") << LengthUnit::Centimetres << english << 10000;
    QTest::newRow("inches, comma locale") << LengthUnit::Inches << german << 3937;
    QTest::newRow("centimetres, comma locale") << LengthUnit::Centimetres << german << 10000;
}

// Storing whole millimetres loses at most 0.5 mm, about 0.02 in. That is less than half a tenth of
// an inch, so rounding to one decimal finds the typed number again. A tenth of a centimetre is
// exactly 1 mm.
void tst_FishLength::everyLengthTypedWithOneDecimalIsShownAsTyped()
{
    QFETCH(LengthUnit, unit);
    QFETCH(QLocale, locale);
    QFETCH(int, longestInTenths);
    // Otherwise toString would write 1,000.0 for the last centimetre value. QFETCH made a local
    // copy, so the shared locale keeps its options.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Starts at 0.1, since zero is refused.
    for (int tenths = 1; tenths <= longestInTenths; ++tenths) {
        const QString typed = locale.toString(tenths / 10.0, 'f', 1);
        const LengthReading reading = readLength(typed, unit, locale);
        // Must come before the dereference below: it ends the test when there is no value, and
        // names the text that failed.
        QVERIFY2(reading.millimetres, qPrintable(typed));
        QCOMPARE(lengthNumber(*reading.millimetres, unit, locale), typed);
    }
}

QTEST_APPLESS_MAIN(tst_FishLength)
#include "tst_FishLength.moc"
