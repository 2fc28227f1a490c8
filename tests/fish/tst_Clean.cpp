/*
 * Pins down how text is prepared for an SQL statement: apostrophes are doubled, NUL characters
 * dropped and blanks cut from both ends. A table of inputs goes through the free function and, by
 * way of cleanedStoredValue, into a stored value and back. The member of the same name gets one
 * call, to show that its argument stays unchanged.
 */
#include "Clean.h"
#include "Fishbait.h"

#include "TestProgramFolder.h"

#include <QtTest>

class tst_Clean : public QObject
{
    Q_OBJECT

private slots:
    void clean_data();
    void clean();
    void leavesTheCallersTextAlone();
    void servesTextsBeyondSixteenBits();
};

void tst_Clean::clean_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QChar nul(u'\0');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one apostrophe") << QStringLiteral("O'Brien") << QStringLiteral("O''Brien");
    QTest::newRow("two apostrophes") << QStringLiteral("''") << QStringLiteral("''''");
    QTest::newRow("run of three") << QStringLiteral("a'''b") << QStringLiteral("a''''''b");
    QTest::newRow("blanks at the ends") << QStringLiteral(" it's ") << QStringLiteral("it''s");
    QTest::newRow("apostrophe at the ends") << QStringLiteral("'x'") << QStringLiteral("''x''");
    QTest::newRow("NUL anywhere") << (nul + QStringLiteral("a") + nul + QStringLiteral("b") + nul)
                                  << QStringLiteral("ab");
    // NULs have to go before the blanks are trimmed. Trimming first would stop at the NUL and
    // leave a blank in front of the a.
    QTest::newRow("NUL inside blanks") << (QStringLiteral(" ") + nul + QStringLiteral(" a ")) << QStringLiteral("a");
    QTest::newRow("tabs and line breaks kept") << QStringLiteral("\ta\r\n") << QStringLiteral("\ta\r\n");
    QTest::newRow("inner blanks kept") << QStringLiteral("  Mill   Pond  ") << QStringLiteral("Mill   Pond");
    QTest::newRow("only blanks") << QStringLiteral("    ") << QString();
}

void tst_Clean::clean()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Clean(input), expected);
    // What is stored is the statement's value read back: one apostrophe per apostrophe.
    QCOMPARE(cleanedStoredValue(input), QString(expected).replace(QLatin1String("''"), QLatin1String("'")));
}

void tst_Clean::leavesTheCallersTextAlone()
{
    TestProgramFolder folder;
    Fishbait fishbait;
    const QString original = QStringLiteral(" Dan's Landing ");
    QString caller = original;
    QCOMPARE(fishbait.Clean(caller), QStringLiteral("Dan''s Landing"));
    QCOMPARE(caller, original);
}

void tst_Clean::servesTextsBeyondSixteenBits()
{
    // 40000 + 1 + 40000 makes 80001 characters, past the 65535 that a 16-bit count can hold. The
    // one apostrophe brings the result to 80002, with the pair at indexes 40000 and 40001.
    const QString longText = QString(40000, QLatin1Char('a')) + QLatin1Char('\'') + QString(40000, QLatin1Char('b'));
    const QString cleaned = Clean(longText);
    QCOMPARE(cleaned.size(), longText.size() + 1);
    QCOMPARE(cleaned.mid(40000, 2), QStringLiteral("''"));
}

QTEST_MAIN(tst_Clean)
#include "tst_Clean.moc"
