#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program folder as the package installs it: the schema in schema/fish.sql and no bait/. The
// user's $XDG_DATA_HOME points at a private temporary folder, and both deliverables at this program
// folder, while it lives.
class InstalledProgramFolder
{
public:
    InstalledProgramFolder();
    ~InstalledProgramFolder();
    InstalledProgramFolder(const InstalledProgramFolder &) = delete;
    InstalledProgramFolder &operator=(const InstalledProgramFolder &) = delete;

    QString path() const { return m_program.path(); }
    QString schemaPath() const { return path() + QLatin1String("/schema/fish.sql"); }
    QString userDataHome() const { return m_userData.path(); }
    // Where the user's log belongs, named here apart from the program's own rule.
    QString dataFolder() const { return userDataHome() + QLatin1String("/creelix"); }
    QString databasePath() const { return dataFolder() + QLatin1String("/bait/fish.tfn"); }
    QString errorLogPath() const { return dataFolder() + QLatin1String("/error.log"); }

    // Every entry under a folder with its size and modification time, to show nothing was written.
    static QStringList listing(const QString &folder);

private:
    QTemporaryDir m_program;
    QTemporaryDir m_userData;
    QByteArray m_previousDataHome;
    bool m_hadDataHome = false;
};
