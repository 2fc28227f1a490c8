#include "BackupCommand.h"
#include "CleanCommand.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "ImportCommand.h"
#include "PhotosCommand.h"
#include "RestoreCommand.h"

#include "Catalogues.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>

namespace {

// The library speaks in boxes; here nobody can click them, so they become lines on standard error
// and every question is answered No.
class StandardErrorBoxes final : public MessageBoxService
{
public:
    MessageAnswer show(const MessageBoxRequest &request) override
    {
        sayError(request.title + QStringLiteral(": ")
            + QString(request.text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

struct Command {
    QString name;
    QString synopsis;
    std::function<int(const QStringList &)> run;
};

const QList<Command> &commands()
{
    static const QList<Command> all = {
        { QStringLiteral("export"), QLatin1String(exportSynopsis), runExportCommand },
        { QStringLiteral("backup"), QLatin1String(backupSynopsis), runBackupCommand },
        { QStringLiteral("restore"), QLatin1String(restoreSynopsis), runRestoreCommand },
        { QStringLiteral("import"), QLatin1String(importSynopsis), runImportCommand },
        { QStringLiteral("clean"), QLatin1String(cleanSynopsis), runCleanCommand },
        { QStringLiteral("photos"), QLatin1String(photosSynopsis), runPhotosCommand },
    };
    return all;
}

// Asked for, the usage is the answer, on standard output as scripts read it; after a wrong command
// it is the complaint, in the user's language.
void sayUsage(const std::function<void(const QString &)> &say, const QString &heading)
{
    say(heading);
    for (const Command &command : commands())
        say(QStringLiteral("  creelix-cli ") + command.synopsis);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("creelix-cli"));
    // Messages on standard error in the user's language; what goes to standard output stays as
    // scripts read it.
    installCatalogues(QLocale::system().uiLanguages());
    StandardErrorBoxes boxes;
    installMessageBoxService(&boxes);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
    for (const Command &command : commands()) {
        if (command.name == name)
            return command.run(arguments);
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        sayUsage(sayOut, QStringLiteral("Usage:"));
        return exitDone;
    }
    sayUsage(sayError, QCoreApplication::translate("CommandLine", "Usage:"));
    return exitFailed;
}
