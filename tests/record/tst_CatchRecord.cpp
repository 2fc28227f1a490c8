/*
 * Checks the catch field table against the SQL schema, then the box limits, the weight text and
 * the text folding used for searching. The first test reads the real schema file, so a column
 * added, renamed or moved there fails until the field table follows. The other tests compare
 * helper results with fixed texts and numbers and share no state.
 */
#include "CatchFields.h"
#include "TextFolding.h"
#include "Weight.h"

#include <QRegularExpression>
#include <QtTest>

class tst_CatchRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreTheStoredColumnsInTheirOrder();
    void boxLimitsFollowTheBoxWidths();
    void weightTextShowsPoundsAndOunces();
    void foldingIgnoresCaseAccentsAndPunctuation();
    void foldingUtf8FoldsAsTheWholeTextIsFolded();
    void oneLineReplacesEveryKindOfLineBreak();
};

void tst_CatchRecord::fieldsAreTheStoredColumnsInTheirOrder()
{
    QFile file(QStringLiteral(CREELIX_SCHEMA_SQL));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString schema = QString::fromUtf8(file.readAll());
    // The lazy group stops at the first line that starts with the closing bracket and semicolon.
    // Without the dot option the pattern could not cross line ends and would find no table.
    const QRegularExpression table(
        QStringLiteral("CREATE TABLE tblMain \\((.*?)\\n\\);"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = table.match(schema);
    QVERIFY(found.hasMatch());
    QStringList columns;
    // The first word of each line is taken as a column name, so the schema must keep one column to
    // a line and no other lines inside tblMain.
    for (const QString &line : found.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        columns << line.trimmed().section(QLatin1Char(' '), 0, 0);
    QStringList fields;
    // Casting the counter needs field values that run from 0 without gaps, in column order.
    for (int field = 0; field < tblMainColumnCount; ++field)
        fields << storedName(CatchField(field));
    QCOMPARE(fields, columns);
    for (const CatchFieldInfo &info : catchFields())
        QCOMPARE(fieldFromStoredName(QString::fromLatin1(info.storedName)), std::optional(info.field));
    QCOMPARE(fieldFromStoredName(QStringLiteral("Length")), std::optional<CatchField>());
}

void tst_CatchRecord::boxLimitsFollowTheBoxWidths()
{
    // The minus sign uses up one character: four give 9999 but only -999.
    QCOMPARE(widestBoxValue(CatchField::Pounds), 9999);
    QCOMPARE(lowestBoxValue(CatchField::Pounds), -999);
    QCOMPARE(widestBoxValue(CatchField::Ounces), 99);
    QCOMPARE(widestBoxValue(CatchField::Depth), 999);
    QCOMPARE(lowestBoxValue(CatchField::WaterTemperature), -99);
    QCOMPARE(fieldInfo(CatchField::Location).boxWidth, 35);
}

void tst_CatchRecord::weightTextShowsPoundsAndOunces()
{
    QCOMPARE(weightText(qint64(0)), QStringLiteral("0 lb 0 oz"));
    QCOMPARE(weightText(qint64(15)), QStringLiteral("0 lb 15 oz"));
    QCOMPARE(weightText(qint64(16)), QStringLiteral("1 lb 0 oz"));
    // 7 lb 20 oz is 132 oz in all, and 132 = 8 * 16 + 4.
    QCOMPARE(weightText(totalOunces(7, 20)), QStringLiteral("8 lb 4 oz"));
    // A stored weight is shown as stored, its ounces not carried.
    QCOMPARE(weightText(Weight { 7, 20 }), QStringLiteral("7 lb 20 oz"));
}

void tst_CatchRecord::foldingIgnoresCaseAccentsAndPunctuation()
{
    QCOMPARE(foldForSearch(QStringLiteral("Brochet Doré")), foldForSearch(QStringLiteral("brochet dore")));
    // Unlike é, the letters Æ and Ø have no Unicode decomposition into a base letter and a mark,
    // so they are only lower-cased.
    QCOMPARE(foldForSearch(QStringLiteral("ÆRØ")), QStringLiteral("ærø"));
    QCOMPARE(foldForSearch(QStringLiteral("Walleye")), QStringLiteral("walleye"));
    QCOMPARE(lettersAndDigitsKey(u"Single-Fish 2"), QStringLiteral("singlefish2"));
}

void tst_CatchRecord::foldingUtf8FoldsAsTheWholeTextIsFolded()
{
    // Runs of other characters beside ASCII letters: marks apart from their letter, compatibility
    // forms, Greek and Cyrillic capitals, a final sigma, a line break.
    const QStringList texts = { QStringLiteral("Brochet DORÉ near Rivière-du-Loup"),
        QStringLiteral("Lago Peñuelas, Ⅻ ﬁsh"), QStringLiteral("ΠΈΣΤΡΟΦΑ Ψάρι ς and ЩУКА"),
        QStringLiteral("e\u0301t\u00e9\nFULLWIDTH ＡＢＣ"), QString() };
    for (const QString &text : texts)
        QCOMPARE(foldUtf8ForSearch(text.toUtf8()), foldForSearch(text).toUtf8());
}

void tst_CatchRecord::oneLineReplacesEveryKindOfLineBreak()
{
    // A carriage return with its line feed is one break and gives one blank, not two.
    QCOMPARE(oneLine(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a b c d"));
    QCOMPARE(oneLine(QStringLiteral("a\r\nb"), QStringLiteral(" / ")), QStringLiteral("a / b"));
}

QTEST_APPLESS_MAIN(tst_CatchRecord)
#include "tst_CatchRecord.moc"
