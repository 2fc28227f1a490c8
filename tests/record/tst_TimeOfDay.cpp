/*
 * Gives free text to readTimeOfDay and compares the whole reading. A reading is a clock time on
 * the 24-hour scale, a named part of the day, or not given. The helpers build the expected
 * readings for the table, and toString turns a reading into text when a comparison fails.
 */
#include "TimeOfDay.h"

#include <QtTest>

class tst_TimeOfDay : public QObject
{
    Q_OBJECT

private slots:
    void readsClockTimesAndPartsOfTheDay_data();
    void readsClockTimesAndPartsOfTheDay();
};

namespace {

TimeOfDay clock(int hour, int minute = 0)
{
    // Morning just fills the place before minute in the positional initialiser; kind says that the
    // hour and minute count.
    return { TimeOfDay::Kind::Hour, hour, TimeOfDay::DayPart::Morning, minute };
}

TimeOfDay part(TimeOfDay::DayPart value)
{
    return { TimeOfDay::Kind::DayPart, 0, value };
}

const TimeOfDay notGiven;

} // namespace

// Found by QCOMPARE through the argument's type, so it stays outside the unnamed namespace. The
// minute is padded: hour 6, minute 5 prints 6:05.
char *toString(const TimeOfDay &reading)
{
    switch (reading.kind) {
    case TimeOfDay::Kind::Hour:
        return QTest::toString(QStringLiteral("%1:%2").arg(reading.hour).arg(reading.minute, 2, 10, QLatin1Char('0')));
    case TimeOfDay::Kind::DayPart:
        return QTest::toString(dayPartName(reading.part));
    case TimeOfDay::Kind::NotGiven:
        break;
    }
    return QTest::toString(QStringLiteral("not given"));
}

void tst_TimeOfDay::readsClockTimesAndPartsOfTheDay_data()
{
    using Part = TimeOfDay::DayPart;
    QTest::addColumn<QString>("text");
    QTest::addColumn<TimeOfDay>("reading");

    QTest::newRow("6:10 AM") << "6:10 AM" << clock(6, 10);
    QTest::newRow("6:10 pm") << "6:10 pm" << clock(18, 10);
    QTest::newRow("18:10") << "18:10" << clock(18, 10);
    QTest::newRow("6am") << "6am" << clock(6);
    QTest::newRow("7.45p.m.") << "7.45p.m." << clock(19, 45);
    // Twelve is the special case: 12 AM is hour 0 and 12 pm stays 12, while 6:10 pm becomes 18:10.
    QTest::newRow("12:30 AM is past midnight") << "12:30 AM" << clock(0, 30);
    QTest::newRow("12 pm is noon") << "12 pm" << clock(12);
    QTest::newRow("0:05") << "0:05" << clock(0, 5);
    QTest::newRow("a clock time in words") << "around 5:45 PM, dusk" << clock(17, 45);
    QTest::newRow("noon") << "noon" << part(Part::Noon);
    QTest::newRow("Morning") << "Morning" << part(Part::Morning);
    QTest::newRow("Dawn") << "Dawn" << part(Part::Morning);
    QTest::newRow("early morning") << "early morning" << part(Part::Morning);
    // "afternoon" ends in "noon", so a plain substring search would give the wrong part.
    QTest::newRow("late afternoon is not noon") << "late afternoon" << part(Part::Afternoon);
    QTest::newRow("Dusk") << "Dusk" << part(Part::Evening);
    QTest::newRow("EVENING") << "EVENING" << part(Part::Evening);
    QTest::newRow("midnight") << "midnight" << part(Part::Night);
    // Position in the text decides, with "Morning" standing before "Noon".
    QTest::newRow("the first word names it") << "Morning - Noon" << part(Part::Morning);
    QTest::newRow("empty") << "" << notGiven;
    QTest::newRow("???") << "???" << notGiven;
    QTest::newRow("a bare number is no time") << "about 6" << notGiven;
    QTest::newRow("no such hour") << "25:00" << notGiven;
    QTest::newRow("no such minute") << "6:75" << notGiven;
    QTest::newRow("13 pm") << "13 pm" << notGiven;
    QTest::newRow("a word inside another") << "nighttime" << notGiven;
}

void tst_TimeOfDay::readsClockTimesAndPartsOfTheDay()
{
    QFETCH(QString, text);
    QFETCH(TimeOfDay, reading);
    QCOMPARE(readTimeOfDay(text), reading);
}

QTEST_APPLESS_MAIN(tst_TimeOfDay)
#include "tst_TimeOfDay.moc"
