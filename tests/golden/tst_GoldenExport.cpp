/*
 * Exports the golden log to CSV in two ways, by calling the window's export function and by
 * running the command line program, and compares the bytes with the golden files. Each data row
 * starts with a fresh folder holding the golden log, while the output directory is kept for the
 * whole run. The three exports of all catches name the same golden files in both tests, which ties
 * the two ways together.
 */
#include "CatchExport.h"

#include "GoldenFile.h"
#include "GoldenLog.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

// The CSV files of the golden log byte for byte, from the window's export and from creelix-cli:
// both must write the same file for the same choice.
class tst_GoldenExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theWindowsExportWritesTheGoldenFile_data();
    void theWindowsExportWritesTheGoldenFile();
    void theCommandLineWritesTheGoldenFile_data();
    void theCommandLineWritesTheGoldenFile();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    // Shared by all rows of both tests, so the file names must not clash.
    QTemporaryDir m_out;
};

namespace {

// A file that cannot be opened counts as empty, so the comparison reports it.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_GoldenExport::init()
{
    // The old folder goes first: assignment alone would build the new one while the old one still
    // exists, and destroy the old one last.
    m_folder.reset();
    m_folder = std::make_unique<TestProgramFolder>();
    storeGoldenLog(*m_folder);
}

void tst_GoldenExport::cleanup()
{
    // The default locale belongs to the whole process; without this the German row would carry
    // over into the rows after it. It runs after a failed row too.
    QLocale::setDefault(QLocale::c());
}

void tst_GoldenExport::theWindowsExportWritesTheGoldenFile_data()
{
    QTest::addColumn<ExportType>("type");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("chosen"); // Find's catches in its order; empty for every catch
    QTest::addColumn<QString>("golden");

    QTest::newRow("CSV") << ExportType::Csv << QLocale::c() << QStringList {} << "export.csv";
    QTest::newRow("spreadsheets, decimal point")
        << ExportType::CsvForSpreadsheets << QLocale::c() << QStringList {} << "export-spreadsheets.csv";
    QTest::newRow("spreadsheets, decimal comma") << ExportType::CsvForSpreadsheets << QLocale(QLocale::German)
                                                 << QStringList {} << "export-spreadsheets-semicolon.csv";
    QTest::newRow("found catches") << ExportType::Csv << QLocale::c()
                                   << QStringList { "C-23", "C-7", "C-10", "C-3", "C-12", "C-5" } << "export-found.csv";
    QTest::newRow("found catches, spreadsheets")
        << ExportType::CsvForSpreadsheets << QLocale::c() << QStringList { "C-6", "C-13", "C-9", "C-11" }
        << "export-found-spreadsheets.csv";
}

void tst_GoldenExport::theWindowsExportWritesTheGoldenFile()
{
    QFETCH(ExportType, type);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, chosen);
    QFETCH(QString, golden);
    ScriptedMessageBoxes boxes;
    // The answer is set before the export runs, so that a message box does not wait for a user.
    boxes.answer(MessageAnswer::Ok);
    QLocale::setDefault(locale);
    const QString file = m_out.filePath(golden);

    // An empty choice takes the call without a list, which exports all catches.
    QVERIFY(chosen.isEmpty() ? exportCatchesTo(file, type) : exportCatchesTo(file, type, chosen));

    COMPARE_GOLDEN(golden, contents(file));
}

void tst_GoldenExport::theCommandLineWritesTheGoldenFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("golden");

    QTest::newRow("CSV") << QStringList {} << "C"
                         << "export.csv";
    QTest::newRow("spreadsheets, decimal point") << QStringList { "--for-spreadsheets" } << "C"
                                                 << "export-spreadsheets.csv";
    QTest::newRow("spreadsheets, decimal comma") << QStringList { "--for-spreadsheets" } << "de_DE.UTF-8"
                                                 << "export-spreadsheets-semicolon.csv";
}

void tst_GoldenExport::theCommandLineWritesTheGoldenFile()
{
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QString, golden);
    // The prefix keeps this output apart from the window's; the golden file is looked up without
    // it.
    const QString file = m_out.filePath(QStringLiteral("cli-") + golden);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process takes its locale from its environment, not from QLocale::setDefault.
    // LC_ALL outranks LANG and the other LC_ variables, so the tester's own settings have no say.
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess cli;
    cli.setProcessEnvironment(environment);

    cli.start(QStringLiteral(CREELIX_CLI),
        QStringList { QStringLiteral("export"), file }
            << options << QStringList { QStringLiteral("--database"), m_folder->databasePath() });
    // Also false when the program could not be started.
    QVERIFY(cli.waitForFinished(60000));

    // Checked before the file, so that a failed run shows the program's own error text and not
    // just a difference.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    COMPARE_GOLDEN(golden, contents(file));
}

QTEST_MAIN(tst_GoldenExport)
#include "tst_GoldenExport.moc"
