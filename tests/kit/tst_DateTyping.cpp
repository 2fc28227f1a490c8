#include "DateTyping.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class tst_DateTyping : public QObject
{
    Q_OBJECT

private slots:
    void aDateTypedAsWrittenLandsAsWritten_data();
    void aDateTypedAsWrittenLandsAsWritten();
};

void tst_DateTyping::aDateTypedAsWrittenLandsAsWritten_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");

    const QString us = QStringLiteral("M/d/yyyy");
    // Qt alone made these 6/16/2026, 6/16/2026 and 12/16/2023: the part after a full one was skipped.
    QTest::newRow("month and day that fill their parts") << us << QStringLiteral("6/15/2024") << QDate(2024, 6, 15);
    QTest::newRow("with leading zeros") << us << QStringLiteral("06/15/2024") << QDate(2024, 6, 15);
    QTest::newRow("two-digit month") << us << QStringLiteral("12/25/2023") << QDate(2023, 12, 25);
    // A month of 1 may yet become 10 to 12, so Qt waits for the "/": that one still moves on.
    QTest::newRow("a part Qt waits on") << us << QStringLiteral("1/5/2024") << QDate(2024, 1, 5);
    QTest::newRow("digits alone") << us << QStringLiteral("6152024") << QDate(2024, 6, 15);
    QTest::newRow("day first, dots") << QStringLiteral("dd.MM.yyyy") << QStringLiteral("15.06.2024")
                                     << QDate(2024, 6, 15);
}

void tst_DateTyping::aDateTypedAsWrittenLandsAsWritten()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QWidget window;
    auto *rows = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *edit = new QDateEdit(&window);
    rows->addWidget(before);
    rows->addWidget(edit);
    edit->setDisplayFormat(format);
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    edit->setDate(QDate(2026, 12, 16));
    keepTypedDatesWhole(edit);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());

    // As a user reaches it: Tab from the box before, then the date as it is written.
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);

    QCOMPARE(edit->date(), date);
}

QTEST_MAIN(tst_DateTyping)
#include "tst_DateTyping.moc"
