/*
 * Checks that settings survive a round trip and that a broken settings file does no harm. A
 * TestProgramFolder comes first in each test, because the settings path lies inside it and its
 * error log shows what was reported. The failure rows put an obstacle where the file belongs, read
 * and write several times, then look for an untouched obstacle and a single message.
 */
#include "UserSettings.h"

#include "TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class tst_UserSettings : public QObject
{
    Q_OBJECT

private slots:
    void keptInTheTestsOwnConfigFolder();
    void aFileThatCannotBeReadOrWrittenIsIgnoredAndSaidOnce_data();
    void aFileThatCannotBeReadOrWrittenIsIgnoredAndSaidOnce();
};

void tst_UserSettings::keptInTheTestsOwnConfigFolder()
{
    TestProgramFolder folder;

    UserSettings::setValue(QStringLiteral("find/geometry"), QRect(10, 20, 300, 200));

    QCOMPARE(UserSettings::filePath(), folder.path() + QStringLiteral("/config/Creelix/Creelix.conf"));
    QCOMPARE(UserSettings::value(QStringLiteral("find/geometry")).toRect(), QRect(10, 20, 300, 200));
    // This key was never written, so the default of 7 comes back.
    QCOMPARE(UserSettings::value(QStringLiteral("find/columns"), 7).toInt(), 7);
    QVERIFY(folder.errorLog().isEmpty());
}

void tst_UserSettings::aFileThatCannotBeReadOrWrittenIsIgnoredAndSaidOnce_data()
{
    QTest::addColumn<QString>("place"); // what stands where the file goes
    QTest::addColumn<QString>("said");
    QTest::newRow("lines it cannot make out") << "unreadable file"
                                              << "The settings file cannot be read: ";
    QTest::newRow("a folder in its place") << "folder"
                                           << "The settings file cannot be read: ";
    // Here the settings file cannot exist at all, so reading finds nothing to complain of and the
    // write is the first to fail.
    QTest::newRow("a file where its folder goes") << "file for folder"
                                                  << "The settings file cannot be written: ";
}

void tst_UserSettings::aFileThatCannotBeReadOrWrittenIsIgnoredAndSaidOnce()
{
    QFETCH(QString, place);
    QFETCH(QString, said);
    TestProgramFolder folder;
    const QString path = UserSettings::filePath();
    // In that row the obstacle takes the path of the directory that should hold the settings file.
    const QString inPlace = place == QLatin1String("file for folder") ? QFileInfo(path).absolutePath() : path;
    // The rectangle in it is well formed and differs from the one written below, so a reader that
    // salvaged part of the file would be caught by the empty default expected in the loop.
    const QByteArray unreadable("[find\ngeometry=@Rect(10 20 300 200)\nnot a setting at all\n");
    if (place == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(inPlace).absolutePath()));
        QFile file(inPlace);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unreadable);
    }

    // Every window that opens asks and tells.
    for (int window = 0; window < 3; ++window) {
        QCOMPARE(UserSettings::value(QStringLiteral("find/geometry"), QRect()).toRect(), QRect());
        UserSettings::setValue(QStringLiteral("find/geometry"), QRect(1, 2, 3, 4));
    }

    // Left as it was, for the user to mend; said once.
    if (place == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile file(inPlace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), unreadable);
    }
    const QString log = folder.errorLog();
    QCOMPARE(log.count(said + path), 1);
    // Counts messages of either wording, so a failed read followed by a failed write must still
    // leave one line in total.
    QCOMPARE(log.count(QStringLiteral("settings file")), 1);
}

QTEST_MAIN(tst_UserSettings)
#include "tst_UserSettings.moc"
