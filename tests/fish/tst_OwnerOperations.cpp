/*
 * Checks how Fishbait stores and rewrites the owner's profile, each test with a TestProgramFolder
 * and ScriptedMessageBoxes of its own, set up before the Fishbait that uses them. profile builds
 * the ten texts that AddOwner and UpdateOwner take by position; results are read back through
 * LoadOwner or by direct SQL on the folder's database. Adding a profile and updating an empty
 * table must also pass without a message box.
 */
#include "Fishbait.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

class tst_OwnerOperations : public QObject
{
    Q_OBJECT

private slots:
    void addStoresTheProfileByItsRules();
    void updateRewritesEveryRowAndOnlyModDate();
    void updateOnAnEmptyTableChangesNothing();
};

namespace {

QStringList profile(const QString &last, const QString &first)
{
    // Position decides the meaning: index 6 is the email and 8 the owner ID, which the add test
    // relies on. The blanks around the address are deliberate, to show that it is stored trimmed.
    return { last, first, QStringLiteral(" 12 Main St "), QStringLiteral("Dover"), QStringLiteral("DE"),
        QStringLiteral("19901"), QString(), first + QLatin1Char(' ') + last, last + QLatin1String(" - 431"),
        QString() };
}

} // namespace

void tst_OwnerOperations::addStoresTheProfileByItsRules()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    // Set back by one second because a stamp kept in whole seconds can precede the call: an add at
    // 12:00:00.7 stored as 12:00:00 would otherwise fall below the lower bound.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    QStringList text = profile(QStringLiteral("O'Neil"), QStringLiteral("Ann"));
    text[8] = QStringLiteral(" O'Neil - 431 "); // the owner ID keeps its blanks
    text[6] = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("@b.example");
    QVERIFY(fishbait.AddOwner(text));

    std::unique_ptr<Recordset> rows = fishbait.LoadOwner();
    QVERIFY(rows && !rows->Eof());
    QCOMPARE(rows->Fields(QStringLiteral("OwnerID")).toString(), QStringLiteral(" O'Neil - 431 "));
    QCOMPARE(rows->Fields(QStringLiteral("LName")).toString(), QStringLiteral("O'Neil"));
    QCOMPARE(rows->Fields(QStringLiteral("Address")).toString(), QStringLiteral("12 Main St"));
    QCOMPARE(rows->Fields(QStringLiteral("Email")).toString(), QStringLiteral("a@b.example"));
    QCOMPARE(rows->Fields(QStringLiteral("FullName")).toString(), QStringLiteral("Ann O'Neil"));
    const QDateTime added = rows->Fields(QStringLiteral("AddDate")).toDateTime();
    QVERIFY(added >= before && added <= QDateTime::currentDateTime());
    QVERIFY(rows->Fields(QStringLiteral("ModDate")).isNull());
    QVERIFY(boxes.shown.isEmpty());
}

void tst_OwnerOperations::updateRewritesEveryRowAndOnlyModDate()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    folder.exec(
        QStringLiteral("INSERT INTO tblOwner (OwnerID, LName, AddDate) VALUES "
                       "('Lee - 431', 'Lee', '2007-08-28 20:24:09'), ('Roe - 431', 'Roe', '2007-09-01 07:00:00')"));
    Fishbait fishbait;

    QVERIFY(fishbait.UpdateOwner(profile(QStringLiteral("Lee"), QStringLiteral("Anne"))));
    QCOMPARE(
        folder.scalar(QStringLiteral("SELECT COUNT(DISTINCT FullName || ModDate) FROM tblOwner")), QStringLiteral("1"));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT FullName FROM tblOwner")), QStringLiteral("Anne Lee"));
    // The profile carries the ID Lee - 431; had the update written it too, Roe's row would show it
    // here.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(OwnerID || '@' || AddDate, ',') FROM tblOwner")),
        QStringLiteral("Lee - 431@2007-08-28 20:24:09,Roe - 431@2007-09-01 07:00:00"));
    const QDateTime modified = QDateTime::fromString(
        folder.scalar(QStringLiteral("SELECT ModDate FROM tblOwner")), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(qAbs(modified.secsTo(QDateTime::currentDateTime())) <= 2);
}

void tst_OwnerOperations::updateOnAnEmptyTableChangesNothing()
{
    TestProgramFolder folder;
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    QVERIFY(fishbait.UpdateOwner(profile(QStringLiteral("Lee"), QStringLiteral("Ann"))));
    std::unique_ptr<Recordset> rows = fishbait.LoadOwner();
    // Eof and Bof together mean there is no row at all: the update succeeded without inserting
    // one.
    QVERIFY(rows->Eof() && rows->Bof());
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(tst_OwnerOperations)
#include "tst_OwnerOperations.moc"
