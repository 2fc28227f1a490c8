#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "Recordset.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// Crash safety rests on these settings, yet a weakened one (a lighter sync, say) saves and reads
// back just the same: only asking the connection shows it.
class tst_ConnectionSettings : public QObject
{
    Q_OBJECT

private slots:
    void libraryConnectionHoldsItsSafetySettings_data();
    void libraryConnectionHoldsItsSafetySettings();
};

void tst_ConnectionSettings::libraryConnectionHoldsItsSafetySettings_data()
{
    QTest::addColumn<QString>("pragma");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rollback journal, even over a file left in WAL")
        << QStringLiteral("journal_mode") << QStringLiteral("delete");
    QTest::newRow("sync extra: the folder is synced too") << QStringLiteral("synchronous") << QStringLiteral("3");
    QTest::newRow("a locked file waits 2 s, no more") << QStringLiteral("busy_timeout") << QStringLiteral("2000");
    QTest::newRow("schema not trusted") << QStringLiteral("trusted_schema") << QStringLiteral("0");
    QTest::newRow("cell sizes checked") << QStringLiteral("cell_size_check") << QStringLiteral("1");
    QTest::newRow("foreign keys: a catch's photos go with it") << QStringLiteral("foreign_keys") << QStringLiteral("1");
}

void tst_ConnectionSettings::libraryConnectionHoldsItsSafetySettings()
{
    QFETCH(QString, pragma);
    QFETCH(QString, expected);

    // WAL stays with the file, so the library must undo it, not merely keep the default.
    TestProgramFolder folder;
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA journal_mode=WAL")), QStringLiteral("wal"));
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    DatabaseConnection &connection = *fishbait.conDataBase();

    QVERIFY(connection.open());
    const std::unique_ptr<Recordset> rows = connection.query(QLatin1String("PRAGMA ") + pragma);
    QVERIFY2(rows, qPrintable(connection.lastError().description));
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->text(0, 0), expected);
    connection.close();
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(tst_ConnectionSettings)
#include "tst_ConnectionSettings.moc"
