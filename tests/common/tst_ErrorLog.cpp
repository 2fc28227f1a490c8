/*
 * Checks the text the error log receives, first as a plain list of lines and then as a file on
 * disk. The table-driven part hands errorLogLines a fixed moment and a flag for a new file, so its
 * expected lines depend on neither the clock nor a folder. The other tests call AppendErrorLog
 * inside a TestProgramFolder and look at what is on disk afterwards. They cover the banner of a
 * new file, a log that cannot be opened and several threads appending at once.
 */
#include "ErrorLog.h"

#include "TestProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QtTest>

#include <latch>
#include <thread>
#include <vector>

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data fills the
// table for the slot it is named after.
class tst_ErrorLog : public QObject
{
    Q_OBJECT

private slots:
    void entryLines_data();
    void entryLines();
    void appendsBannerOnlyToANewFile();
    void unwritableLogIsLostSilently();
    void writersAtOnceLeaveOneBannerAndWholeEntries();
};

namespace {
const QString dash = QStringLiteral("%---------------------------------------------------%");
const QString blank = QStringLiteral("%                                                   %");
const QString shortDash = QStringLiteral("%---------------------------------%");
const QString libraryBanner = QStringLiteral("              Creelix - Error Log");
const QString mainBanner = QStringLiteral("           Creelix - Error Log");
// Already ends in a space, so a row that adds " Error: 14" expects two spaces before the word and
// one that adds "Error: 14" expects a single one.
const QString when = QStringLiteral("8/28/2007 8:24:09 PM ");
} // namespace

void tst_ErrorLog::entryLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fileIsNew");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QStringList>("expected");

    const auto method = int(ErrorLogEntry::Method);
    const auto construction = int(ErrorLogEntry::Construction);
    const auto startUp = int(ErrorLogEntry::StartUp);
    const QString add = QStringLiteral("AddCatch - DLL Function");
    const QString init = QStringLiteral("Initialize Database Connection");

    // A new file gets three banner lines ahead of the entry's own six, and its time line has two
    // spaces where the same entry in a present file has one.
    QTest::newRow("method, new file") << method << true << add << qint64(14)
                                      << QStringList { dash, libraryBanner, dash, blank,
                                             when + QLatin1String(" Error: 14"), add, dash, QStringLiteral("boom"),
                                             dash };
    QTest::newRow("method, present file")
        << method << false << add << qint64(14)
        << QStringList { blank, when + QLatin1String("Error: 14"), add, dash, QStringLiteral("boom"), dash };
    QTest::newRow("method, negative number")
        << method << false << add << qint64(-5)
        << QStringList { blank, when + QLatin1String("Error: -5"), add, dash, QStringLiteral("boom"), dash };
    // Construction entries close with the shorter dash line, and in a present file they also carry
    // a heading after the blank line.
    QTest::newRow("construction, new file")
        << construction << true << init << qint64(91)
        << QStringList { dash, libraryBanner, dash, blank, when + QLatin1String(" Error: 91"), init, dash,
               QStringLiteral("boom"), shortDash };
    QTest::newRow("construction, present file")
        << construction << false << init << qint64(91)
        << QStringList { blank, QStringLiteral("% Error Information %"), when + QLatin1String("Error: 91"), init, dash,
               QStringLiteral("boom"), shortDash };
    QTest::newRow("start-up, new file") << startUp << true << startUpLogLabel << qint64(91)
                                        << QStringList { dash, mainBanner, dash, blank,
                                               when + QLatin1String("Error: 91"), startUpLogLabel,
                                               QStringLiteral("---"), QStringLiteral("boom"), dash };
    // The start-up form drops the space before a minus sign: 91 gives "Error: 91" but -5 gives
    // "Error:-5". The method form keeps the space for both.
    QTest::newRow("start-up, negative number")
        << startUp << false << startUpLogLabel << qint64(-5)
        << QStringList { blank, when + QLatin1String("Error:-5"), startUpLogLabel, QStringLiteral("---"),
               QStringLiteral("boom"), dash };
}

void tst_ErrorLog::entryLines()
{
    QFETCH(int, kind);
    QFETCH(bool, fileIsNew);
    QFETCH(QString, label);
    QFETCH(qint64, number);
    QFETCH(QStringList, expected);

    const QDateTime moment(QDate(2007, 8, 28), QTime(20, 24, 9));
    const ErrorLogEvent event { ErrorLogEntry(kind), label, number, QStringLiteral("boom") };
    QCOMPARE(errorLogLines(event, fileIsNew, moment), expected);
}

void tst_ErrorLog::appendsBannerOnlyToANewFile()
{
    TestProgramFolder folder;
    // This entry takes indexes 0 to 8, three of banner and six of its own. The method entry
    // therefore starts at 9 with its blank line, and has its time at 10 and its label at 11.
    AppendErrorLog({ ErrorLogEntry::StartUp, startUpLogLabel, 91, QStringLiteral("Object variable not set") });
    AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("AddOwner - DLL Function"), 14, QStringLiteral("x") });

    const QStringList lines = folder.errorLog().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(1), mainBanner);
    QCOMPARE(folder.errorLog().count(QLatin1String("Error Log")), 1);
    QVERIFY(lines.at(4).endsWith(QLatin1String(" Error: 91")));
    // The time comes from the real clock, so either half of the day may stand before the single
    // space.
    QVERIFY(
        lines.at(10).endsWith(QLatin1String("PM Error: 14")) || lines.at(10).endsWith(QLatin1String("AM Error: 14")));
    QCOMPARE(lines.at(11), QStringLiteral("AddOwner - DLL Function"));
    QCOMPARE(lines.last(), QString()); // every line, the last too, ends with CR LF
}

void tst_ErrorLog::unwritableLogIsLostSilently()
{
    TestProgramFolder folder;
    // A folder under the log's name cannot be opened as a file, even by a user whose rights would
    // get past a read-only mark.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("error.log")));
    AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("AddCatch - DLL Function"), 14, QStringLiteral("x") });
    QVERIFY(QFileInfo(folder.errorLogPath()).isDir());
}

void tst_ErrorLog::writersAtOnceLeaveOneBannerAndWholeEntries()
{
    // The program's threads and a command line run may each find the log missing at the same moment.
    TestProgramFolder folder;
    constexpr int writers = 8;
    constexpr int entries = 5;
    for (int round = 0; round < 20; ++round) {
        // Removing the log puts every round back at the moment where the banner is still to be
        // written.
        QFile::remove(folder.errorLogPath());
        // Holds the threads back until all eight have started, so that their first appends meet.
        // They use it by reference, so it must live until they are joined.
        std::latch start(writers);
        std::vector<std::thread> threads;
        for (int writer = 0; writer < writers; ++writer) {
            threads.emplace_back([&start, writer] {
                start.arrive_and_wait();
                for (int entry = 0; entry < entries; ++entry) {
                    const QString name = QStringLiteral("writer %1 entry %2").arg(writer).arg(entry);
                    AppendErrorLog({ ErrorLogEntry::Method, name, 14, name + QLatin1String(" said") });
                }
            });
        }
        // Joined before any check: a failing QCOMPARE returns from the function, and destroying a
        // thread that is still joinable ends the process.
        for (std::thread &thread : threads)
            thread.join();

        const QStringList lines = folder.errorLog().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.mid(0, 3), QStringList({ dash, libraryBanner, dash }));
        // Three banner lines, 40 entries of six lines and the empty piece after the last CR LF
        // make 3 + 240 + 1 = 244.
        QCOMPARE(lines.size(), 3 + writers * entries * 6 + 1);
        for (int at = 3; at + 6 < lines.size(); at += 6) {
            const QString name = lines.at(at + 2);
            QVERIFY2(name.startsWith(QLatin1String("writer ")), qPrintable(name));
            // Compares just the end, since the time varies and the entry that created the file has
            // two spaces before the word.
            QVERIFY2(lines.at(at + 1).endsWith(QLatin1String("Error: 14")), qPrintable(lines.at(at + 1)));
            QCOMPARE(lines.mid(at, 6),
                QStringList({ blank, lines.at(at + 1), name, dash, name + QLatin1String(" said"), dash }));
        }
    }
}

QTEST_MAIN(tst_ErrorLog)
#include "tst_ErrorLog.moc"
