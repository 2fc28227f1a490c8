#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// Exit statuses every command shares; import also uses 1 for rows it rejected.
inline constexpr int exitDone = 0;
inline constexpr int exitPartly = 1;
inline constexpr int exitFailed = 2;

// One command's arguments: its own options plus --database, read from what follows the command's
// name. Problems are said on standard error.
class CommandLine
{
public:
    CommandLine(const QString &command, const QString &synopsis);

    QCommandLineParser &parser() { return m_parser; }
    // False (having said why) when the arguments do not fit the command.
    bool parse(const QStringList &arguments, int positionalCount);
    QString positional(int index) const { return m_parser.positionalArguments().value(index); }
    // The database named by --database, or the program folder's.
    QString database() const;
    // False, having said why, when the database is not a sound catch database of this program.
    bool checkDatabase() const;
    // Before a command writes to it: a database of an older version brought up to this one, after a
    // backup of it; false, having said why, when it could not be.
    bool upgradeDatabase() const;

private:
    QString m_command;
    QString m_synopsis;
    QCommandLineParser m_parser;
};

// Lines for the user of a command, on standard output and standard error.
void sayOut(const QString &line);
void sayError(const QString &line);
