#include "ReportLayout.h"

#include "ErrorLog.h"
#include "UserFormats.h"

#include <QDateTime>
#include <QtTest>

// The user's locale reaches the program from the environment alone, never from where it is
// installed. This test runs under a day-first locale whose paper is A4 (en_GB).
class tst_UserLocale : public QObject
{
    Q_OBJECT

private slots:
    void datesAreDayFirstAndPaperIsA4();
};

void tst_UserLocale::datesAreDayFirstAndPaperIsA4()
{
    const QDateTime moment(QDate(2007, 8, 28), QTime(20, 24, 9));

    QCOMPARE(UserFormats::shortDate(moment.date()), QStringLiteral("28/08/2007"));
    QCOMPARE(UserFormats::longTime(moment), QStringLiteral("20:24:09"));
    const QStringList entry
        = errorLogLines({ ErrorLogEntry::StartUp, startUpLogLabel, 91, QStringLiteral("x") }, false, moment);
    QCOMPARE(entry.at(1), QStringLiteral("28/08/2007 20:24:09 Error: 91"));
    QCOMPARE(ReportContext().pageSize.id(), QPageSize::A4);
}

QTEST_MAIN(tst_UserLocale)
#include "tst_UserLocale.moc"
