#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "Recordset.h"
#include "SqliteFile.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// Crash safety rests on these settings, yet a weakened one (a lighter sync, say) saves and reads
// back just the same: only asking the connection shows it. The library's connection and the one a
// backup reads the log through, or a restore writes it through, hold the same.
class tst_ConnectionSettings : public QObject
{
    Q_OBJECT

private slots:
    void connectionsWritingTheLogHoldItsSafetySettings_data();
    void connectionsWritingTheLogHoldItsSafetySettings();
};

void tst_ConnectionSettings::connectionsWritingTheLogHoldItsSafetySettings_data()
{
    QTest::addColumn<bool>("wholeFile");
    QTest::addColumn<QString>("pragma");
    QTest::addColumn<QString>("expected");

    for (const bool wholeFile : { false, true }) {
        const char *connection = wholeFile ? "whole file" : "library";
        const auto row = [&](const char *setting) -> QTestData & {
            return QTest::addRow("%s: %s", connection, setting) << wholeFile;
        };
        row("rollback journal, even over a file left in WAL")
            << QStringLiteral("journal_mode") << QStringLiteral("delete");
        row("sync extra: the folder is synced too") << QStringLiteral("synchronous") << QStringLiteral("3");
        row("a locked file waits 2 s, no more") << QStringLiteral("busy_timeout") << QStringLiteral("2000");
        row("schema not trusted") << QStringLiteral("trusted_schema") << QStringLiteral("0");
        row("cell sizes checked") << QStringLiteral("cell_size_check") << QStringLiteral("1");
        // The library's own rule for deletes: a whole-file copy takes rows as they are.
        if (!wholeFile)
            row("foreign keys: a catch's photos go with it") << QStringLiteral("foreign_keys") << QStringLiteral("1");
    }
}

void tst_ConnectionSettings::connectionsWritingTheLogHoldItsSafetySettings()
{
    QFETCH(bool, wholeFile);
    QFETCH(QString, pragma);
    QFETCH(QString, expected);

    // WAL stays with the file, so the library must undo it, not merely keep the default.
    TestProgramFolder folder;
    QCOMPARE(folder.scalar(QStringLiteral("PRAGMA journal_mode=WAL")), QStringLiteral("wal"));
    const QByteArray ask = (QLatin1String("PRAGMA ") + pragma).toUtf8();
    if (wholeFile) {
        SqliteFile file;
        QCOMPARE(file.openWritable(folder.databasePath()), QString());
        QCOMPARE(file.firstValue(ask.constData()), expected);
        return;
    }
    ScriptedMessageBoxes boxes;
    Fishbait fishbait;
    DatabaseConnection &connection = *fishbait.conDataBase();

    QVERIFY(connection.open());
    const std::unique_ptr<Recordset> rows = connection.query(QString::fromUtf8(ask));
    QVERIFY2(rows, qPrintable(connection.lastError().description));
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->text(0, 0), expected);
    connection.close();
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(tst_ConnectionSettings)
#include "tst_ConnectionSettings.moc"
