/*
 * Copies the chosen log into the one new file named as an argument and tells the user how to
 * restore from it.
 */
#include "CleanCommand.h"

#include "CommandLine.h"
#include "SoundCopy.h"

#include <QCoreApplication>
#include <QFileInfo>

int runCleanCommand(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("clean"), QLatin1String(cleanSynopsis));
    if (!command.parse(arguments, 1))
        return exitFailed;
    // An absolute path keeps the restore command printed below usable from another folder.
    const QString copy = QFileInfo(command.positional(0)).absoluteFilePath();
    qint64 catches = 0;
    const QString problem = makeSoundCopy(command.database(), copy, &catches);
    if (!problem.isEmpty()) {
        sayError(QCoreApplication::translate("CommandLine", "The sound copy was NOT made: %1").arg(problem));
        return exitFailed;
    }
    sayOut(QStringLiteral("Sound copy made: %1 (%2 catches); restore it with: creelix-cli restore %1")
               .arg(copy)
               .arg(catches));
    return exitDone;
}
