/*
 * Pins down two free functions of the catch entry rules. One table feeds texts to textToInteger
 * and expects a whole number of the 16-bit range, or 0 where the text is unusable. The other
 * starts from an entry that passes, applies named breakages to it, and compares the number,
 * message and focus field that firstFailedCheck reports. The current day is handed in as a fixed
 * date, so the results do not depend on when the tests run.
 */
#include "CatchRules.h"

#include <QMap>
#include <QVariant>
#include <QtTest>

#include <functional>

class tst_CatchRules : public QObject
{
    Q_OBJECT

private slots:
    void numericBoxTextBecomesA16BitWholeNumber_data();
    void numericBoxTextBecomesA16BitWholeNumber();
    void firstFailingCheckInTheirOrderDecides_data();
    void firstFailingCheckInTheirOrderDecides();
};

// Qt Test calls a slot ending in _data before the slot of the same name and then runs that slot
// once per row. The column names and types declared here must therefore match its QFETCH lines.
void tst_CatchRules::numericBoxTextBecomesA16BitWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("whole") << QStringLiteral("7") << 7;
    QTest::newRow("empty") << QString() << 0;
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and becomes 2, while 3.5 lies
    // between 3 and 4 and becomes 4. Plain rounding away from zero would give 3 here.
    QTest::newRow("half to even, down") << QStringLiteral("2.5") << 2;
    QTest::newRow("half to even, up") << QStringLiteral("3.5") << 4;
    QTest::newRow("half to even, zero") << QStringLiteral("0.5") << 0;
    QTest::newRow("negative half to even") << QStringLiteral("-2.5") << -2;
    QTest::newRow("negative half up") << QStringLiteral("-3.5") << -4;
    QTest::newRow("just above a half") << QStringLiteral("2.51") << 3;
    // Read as a double this text is exactly 0.5, and the tie would go to 0. The expected 1 means
    // the decision has to be taken on the decimal digits, not on a converted double.
    QTest::newRow("above a half beyond double precision") << QStringLiteral("0.50000000000000001") << 1;
    QTest::newRow("just below a half") << QStringLiteral("2.4999") << 2;
    QTest::newRow("fraction only") << QStringLiteral(".6") << 1;
    QTest::newRow("trailing point") << QStringLiteral("5.") << 5;
    QTest::newRow("plus sign") << QStringLiteral("+12") << 12;
    QTest::newRow("minus sign") << QStringLiteral("-5") << -5;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("largest") << QStringLiteral("32767") << 32767;
    QTest::newRow("smallest") << QStringLiteral("-32768") << -32768;
    // A number outside -32768 to 32767 gives 0. It is neither clamped to the nearest limit nor
    // wrapped round to a negative value.
    QTest::newRow("one above the range") << QStringLiteral("32768") << 0;
    QTest::newRow("one below the range") << QStringLiteral("-32769") << 0;
    // The range counts after rounding. 32767.5 ties to the even 32768, which is out of range and
    // gives 0, while -32768.5 ties to the even -32768, which still fits.
    QTest::newRow("rounds out of the range") << QStringLiteral("32767.5") << 0;
    QTest::newRow("rounds to the smallest") << QStringLiteral("-32768.5") << -32768;
    QTest::newRow("far out of range") << QStringLiteral("70000") << 0;
    QTest::newRow("twenty digits") << QStringLiteral("99999999999999999999") << 0;
    QTest::newRow("letters") << QStringLiteral("ten") << 0;
    // The whole text has to be a number; a leading part that could be read, here 12, is not used.
    QTest::newRow("number then letters") << QStringLiteral("12lb") << 0;
    QTest::newRow("exponent is not a plain number") << QStringLiteral("1e3") << 0;
    QTest::newRow("thousands separator") << QStringLiteral("1,000") << 0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << 0;
    // U+0663 is the Arabic-Indic digit three. Unicode counts it as a digit, yet the expected
    // result is 0, so a test such as QChar::isDigit would be too generous here.
    QTest::newRow("other script digits") << QStringLiteral("\u0663") << 0;
    QTest::newRow("blanks around") << QStringLiteral(" 42 ") << 42;
}

void tst_CatchRules::numericBoxTextBecomesA16BitWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(int(textToInteger(text)), number);
}

namespace {

// The day passed as the current date. The breakage "tomorrow" is counted from it and gives 3 June
// 2007.
const QDate today(2007, 6, 2);

// A single fish that passes every check.
CatchEntry validEntry()
{
    CatchEntry entry;
    entry.waterTypeChosen = true;
    entry.singleFish = true;
    entry.location = QStringLiteral("Mill Pond");
    // The latest date that passes: the check refuses a day after the current one, not the current
    // day itself.
    entry.catchDate = today;
    entry.speciesPicked = true;
    entry.pounds = QStringLiteral("3");
    entry.timeOfDay = QStringLiteral("Morning");
    entry.weatherPicked = true;
    return entry;
}

// Each breakage fails exactly one check on its own.
CatchEntry broken(const QStringList &breakages)
{
    // Each function takes the entry by reference, so several breakages add up on the same entry. A
    // new check needs a new name here before a table row can use it.
    const QMap<QString, std::function<void(CatchEntry &)>> breaking = {
        { QStringLiteral("no water type"), [](CatchEntry &e) { e.waterTypeChosen = false; } },
        { QStringLiteral("no location"), [](CatchEntry &e) { e.location.clear(); } },
        { QStringLiteral("no catch type"), [](CatchEntry &e) { e.singleFish = false; } },
        { QStringLiteral("tomorrow"), [](CatchEntry &e) { e.catchDate = today.addDays(1); } },
        { QStringLiteral("no species"), [](CatchEntry &e) { e.speciesPicked = false; } },
        { QStringLiteral("no pounds"), [](CatchEntry &e) { e.pounds.clear(); } },
        { QStringLiteral("no time of day"), [](CatchEntry &e) { e.timeOfDay.clear(); } },
        { QStringLiteral("no weather"), [](CatchEntry &e) { e.weatherPicked = false; } },
        { QStringLiteral("multiple, no quantity"),
            [](CatchEntry &e) {
                // Both flags change together so that a catch type is still chosen and check 3
                // passes. No quantity was filled in by validEntry(), which leaves check 9 to fail.
                e.singleFish = false;
                e.multipleFish = true;
            } },
    };
    CatchEntry entry = validEntry();
    for (const QString &breakage : breakages) {
        // A misspelt name stops the program with that name. Without this test, value() would hand
        // back an empty std::function, and calling it throws an exception that says nothing about
        // the row.
        if (!breaking.contains(breakage))
            qFatal("unknown breakage %s", qPrintable(breakage));
        breaking.value(breakage)(entry);
    }
    return entry;
}

} // namespace

void tst_CatchRules::firstFailingCheckInTheirOrderDecides_data()
{
    QTest::addColumn<QStringList>("breakages");
    QTest::addColumn<CatchPanelKind>("panel");
    QTest::addColumn<int>("check"); // 0: every check passes
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<CatchField>>("focus");

    const auto add = CatchPanelKind::Add;
    const QString water = QStringLiteral("Select Freshwater or Saltwater! ");
    const QString location = QStringLiteral("Enter the location (lake, waterway, etc.) of this catch! ");
    const QString catchType = QStringLiteral("Select Single Fish or Multiple Fish Catch! ");
    const QString date = QStringLiteral("Catch Date is later than current date! ");
    const QString species = QStringLiteral("Select a Fish Species! ");
    const QString weight = QStringLiteral("Enter Weight of this fish! ");
    const QString time = QStringLiteral("Enter Time of Day this fish was caught! ");
    const QString weather = QStringLiteral("Select Weather condition! ");
    const QString quantity = QStringLiteral("Enter number of fish caught! ");

    QTest::newRow("all pass") << QStringList() << add << 0 << QString() << std::optional<CatchField>();
    // Pounds and time of day are missing here as well. Had checks 6 and 7 applied to several fish,
    // the answer would be 6; it is 9 because they concern a single fish.
    QTest::newRow("multiple fish need no weight or time of day") << QStringList { "multiple, no quantity", "no pounds",
        "no time of day" } << add << 9 << quantity << std::optional(CatchField::Quantity);

    // Each check alone.
    QTest::newRow("1 alone") << QStringList { "no water type" } << add << 1 << water << std::optional<CatchField>();
    QTest::newRow("2 alone") << QStringList { "no location" } << add << 2 << location
                             << std::optional(CatchField::Location);
    // The one row for the update panel: its location message lacks the word "the" of the add
    // panel's, which is why the panel kind is an argument of the function.
    QTest::newRow("2 alone, update panel") << QStringList { "no location" } << CatchPanelKind::Update << 2
                                           << QStringLiteral("Enter location (lake, waterway, etc.) of this catch! ")
                                           << std::optional(CatchField::Location);
    QTest::newRow("3 alone") << QStringList { "no catch type" } << add << 3 << catchType << std::optional<CatchField>();
    QTest::newRow("4 alone") << QStringList { "tomorrow" } << add << 4 << date << std::optional(CatchField::CaughtDate);
    QTest::newRow("5 alone") << QStringList { "no species" } << add << 5 << species
                             << std::optional(CatchField::Species);
    QTest::newRow("6 alone") << QStringList { "no pounds" } << add << 6 << weight << std::optional(CatchField::Pounds);
    QTest::newRow("7 alone") << QStringList { "no time of day" } << add << 7 << time
                             << std::optional(CatchField::TimeOfDay);
    QTest::newRow("8 alone") << QStringList { "no weather" } << add << 8 << weather
                             << std::optional(CatchField::Weather);
    QTest::newRow("9 alone") << QStringList { "multiple, no quantity" } << add << 9 << quantity
                             << std::optional(CatchField::Quantity);

    // Two broken at once: the earlier check speaks. Neighbours pin the whole order.
    QTest::newRow("1 before 2") << QStringList { "no water type", "no location" } << add << 1 << water
                                << std::optional<CatchField>();
    QTest::newRow("2 before 3") << QStringList { "no location", "no catch type" } << add << 2 << location
                                << std::optional(CatchField::Location);
    QTest::newRow("3 before 4") << QStringList { "no catch type", "tomorrow" } << add << 3 << catchType
                                << std::optional<CatchField>();
    QTest::newRow("4 before 5") << QStringList { "tomorrow", "no species" } << add << 4 << date
                                << std::optional(CatchField::CaughtDate);
    QTest::newRow("5 before 6") << QStringList { "no species", "no pounds" } << add << 5 << species
                                << std::optional(CatchField::Species);
    QTest::newRow("6 before 7") << QStringList { "no pounds", "no time of day" } << add << 6 << weight
                                << std::optional(CatchField::Pounds);
    QTest::newRow("7 before 8") << QStringList { "no time of day", "no weather" } << add << 7 << time
                                << std::optional(CatchField::TimeOfDay);
    // The weather check applies to both catch types, so a multiple fish entry still reaches it
    // before the quantity check.
    QTest::newRow("8 before 9") << QStringList { "no weather", "multiple, no quantity" } << add << 8 << weather
                                << std::optional(CatchField::Weather);
    QTest::newRow("5 before 8") << QStringList { "no species", "no weather" } << add << 5 << species
                                << std::optional(CatchField::Species);
}

void tst_CatchRules::firstFailingCheckInTheirOrderDecides()
{
    QFETCH(QStringList, breakages);
    QFETCH(CatchPanelKind, panel);
    QFETCH(int, check);
    QFETCH(QString, message);
    QFETCH(std::optional<CatchField>, focus);

    const std::optional<FailedCheck> failed = firstFailedCheck(broken(breakages), today, panel);

    // 0 in the table stands for an empty result. This is compared before the result is opened,
    // because reading an empty optional is undefined; the return below guards the three
    // comparisons after it.
    QCOMPARE(failed.has_value(), check != 0);
    if (!failed)
        return;
    QCOMPARE(failed->number, check);
    QCOMPARE(failed->message, message);
    QCOMPARE(failed->focus, focus);
}

// The rules need no window, so the test runs on a QCoreApplication and works without a display.
QTEST_GUILESS_MAIN(tst_CatchRules)
#include "tst_CatchRules.moc"
