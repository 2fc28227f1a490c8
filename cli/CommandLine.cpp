/*
 * Gives the commands one way to read their arguments, find their database and speak to the user. A
 * command adds its own options through parser(), calls parse(), and then asks for positionals and
 * the database. checkDatabase() and upgradeDatabase() work on the path that database() gives, and
 * each says its problem before returning false, so a caller need only return a failure status.
 */
#include "CommandLine.h"

#include "DatabaseCheck.h"
#include "LogUpgrade.h"
#include "PrivateFiles.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString databaseOption = QStringLiteral("database");

void say(FILE *stream, const QString &line)
{
    // Flushing after each line keeps standard output and standard error in the order they were
    // said when both go to one place.
    const QByteArray text = line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fflush(stream);
}

} // namespace

void sayOut(const QString &line)
{
    say(stdout, line);
}

void sayError(const QString &line)
{
    say(stderr, line);
}

CommandLine::CommandLine(const QString &command, const QString &synopsis)
    : m_command(command)
    , m_synopsis(synopsis)
{
    // Makes -database mean the same as --database instead of a row of one-letter options.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption({ databaseOption, QStringLiteral("The catch database to use instead of the program's."),
        QStringLiteral("PATH") });
}

bool CommandLine::parse(const QStringList &arguments, int positionalCount)
{
    QStringList all = arguments;
    // The parser skips the first entry as the program's name, so the command's name takes that
    // place; otherwise the first real argument would be lost.
    all.prepend(m_command);
    if (!m_parser.parse(all)) {
        sayError(m_parser.errorText());
        sayError(QCoreApplication::translate("CommandLine", "Usage: creelix-cli %1").arg(m_synopsis));
        return false;
    }
    if (m_parser.positionalArguments().size() != positionalCount) {
        sayError(QCoreApplication::translate("CommandLine", "Usage: creelix-cli %1").arg(m_synopsis));
        return false;
    }
    if (m_parser.isSet(databaseOption))
        useErrorLogOfDatabase(database());
    else
        keepLogPrivate(dataFolder());
    return true;
}

QString CommandLine::database() const
{
    // Made absolute, so a relative PATH is read against the current folder.
    if (m_parser.isSet(databaseOption))
        return QFileInfo(m_parser.value(databaseOption)).absoluteFilePath();
    return databasePath();
}

bool CommandLine::checkDatabase() const
{
    const QString path = database();
    if (path.isEmpty()) {
        sayError(QCoreApplication::translate(
            "CommandLine", "The program's folder cannot be found, so neither can its database."));
        return false;
    }
    const QString problem = databaseFileProblem(path);
    if (!problem.isEmpty()) {
        sayError(path + QStringLiteral(": ") + problem);
        return false;
    }
    return true;
}

bool CommandLine::upgradeDatabase() const
{
    const UpgradeOutcome outcome = upgradeLog(backupPlaceFor(database()), QDateTime::currentDateTime());
    if (!outcome.problem.isEmpty()) {
        sayError(QCoreApplication::translate("CommandLine", "%1 could not be brought up to this version of Creelix: %2")
                     .arg(database(), outcome.problem));
        return false;
    }
    // Goes to standard error, leaving standard output to the command's result.
    if (!outcome.backup.isEmpty())
        sayError(QCoreApplication::translate(
            "CommandLine", "%1 was brought up to this version of Creelix; as it was, it is kept in %2")
                     .arg(database(), outcome.backup));
    return true;
}
