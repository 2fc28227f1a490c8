#include "DatabaseCheck.h"

#include "TestProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

class tst_DatabaseCheck : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotASoundCatchDatabase_data();
    void refusesWhatIsNotASoundCatchDatabase();
};

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

void tst_DatabaseCheck::refusesWhatIsNotASoundCatchDatabase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem"); // start of the expected words; empty: accepted

    QTest::newRow("sound catch database") << QStringLiteral("none") << QString();
    QTest::newRow("random bytes") << QStringLiteral("random") << QStringLiteral("it is not a database");
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("it is not a Creelix catch database");
    QTest::newRow("truncated copy") << QStringLiteral("truncated") << QStringLiteral("it is damaged");
    QTest::newRow("another program's database") << QStringLiteral("foreign")
                                                << QStringLiteral("it is not a Creelix catch database");
    QTest::newRow("newer schema") << QStringLiteral("newer")
                                  << QStringLiteral("it was made by a newer version of Creelix (schema version 2)");
}

void tst_DatabaseCheck::refusesWhatIsNotASoundCatchDatabase()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    TestProgramFolder folder;
    const QString path = folder.databasePath();
    // Enough rows to spread the table over many pages, so a cut-off copy misses some.
    folder.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                               "INSERT INTO tblMain (CatchID, Notes) SELECT 'C-' || i, printf('%.500c', 'x') FROM n"));

    if (damage == QLatin1String("random")) {
        QByteArray bytes(8192, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        overwrite(path, bytes);
    } else if (damage == QLatin1String("empty")) {
        overwrite(path, {});
    } else if (damage == QLatin1String("truncated")) {
        overwrite(path, contents(path).left(contents(path).size() / 2));
    } else if (damage == QLatin1String("foreign")) {
        QFile::remove(path);
        overwrite(path, {});
        folder.exec(QStringLiteral("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('hello')"));
    } else if (damage == QLatin1String("newer")) {
        folder.exec(QStringLiteral("PRAGMA user_version = 2"));
    }
    const QByteArray checksum = QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256);

    const QString found = databaseFileProblem(path);

    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.startsWith(problem), qPrintable(found));
    QCOMPARE(QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256), checksum);
}

QTEST_MAIN(tst_DatabaseCheck)
#include "tst_DatabaseCheck.moc"
