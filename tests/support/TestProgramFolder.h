#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder in a temporary directory, with bait/fish.tfn made from the schema the
// build uses. Both deliverables are pointed at it while it lives.
class TestProgramFolder
{
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString databasePath() const { return m_dir.path() + QLatin1String("/bait/fish.tfn"); }
    QString errorLogPath() const { return m_dir.path() + QLatin1String("/error.log"); }
    QString errorLog() const; // the log's text, empty when absent

    // Runs SQL straight on the database, bypassing the program (fixtures and checks).
    void exec(const QString &sql) const;
    QString scalar(const QString &sql) const;

    static QString schemaPath();
    // A new catch log at `path`, and SQL run straight on any log, for files beside the folder's.
    static void makeCatchLog(const QString &path);
    // A new catch log of an older schema version, from the schema text the library keeps for it.
    static void makeCatchLogOfVersion(const QString &path, int version);
    static void execOn(const QString &path, const QString &sql);
    static QString scalarOn(const QString &path, const QString &sql);
    // One value of any file, opened read-only so that nothing is written to it, not even a crash's
    // journal rolled back; "<error>" when it cannot be read.
    static QString readOnlyScalarOn(const QString &path, const char *sql);

private:
    QTemporaryDir m_dir;
    QByteArray m_configBefore;
};
