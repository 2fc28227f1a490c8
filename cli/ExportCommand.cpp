/*
 * Writes the catches of a checked database to a CSV file, in the dialect and with the positions
 * that the options choose. The options are added before parse(), which refuses those it does not
 * know.
 */
#include "ExportCommand.h"

#include "CatchCsv.h"
#include "CommandLine.h"
#include "DatabaseConnection.h"
#include "Fishbait.h"

#include <QCoreApplication>
#include <QLocale>

int runExportCommand(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("export"), QLatin1String(exportSynopsis));
    const QString forSpreadsheets = QStringLiteral("for-spreadsheets");
    const QString withPositions = QStringLiteral("with-positions");
    command.parser().addOption(
        { forSpreadsheets, QStringLiteral("A byte-order mark, and the locale's list separator.") });
    command.parser().addOption(
        { withPositions, QStringLiteral("Where each fish was caught too; left out without it.") });
    // The file argument is counted and the database checked before anything is written.
    if (!command.parse(arguments, 1) || !command.checkDatabase())
        return exitFailed;

    Fishbait fishbait;
    // The connection is told its path before exportCatchLog uses it, so that --database is obeyed.
    fishbait.conDataBase()->setDatabasePath(command.database());
    const CsvDialect dialect = command.parser().isSet(forSpreadsheets) ? spreadsheetDialect(QLocale()) : CsvDialect {};
    const QString file = command.positional(0);
    int exported = 0;
    QString reason;
    // Positions are put in only on request, so a plain export does not give away fishing places.
    const Positions positions = command.parser().isSet(withPositions) ? Positions::Included : Positions::LeftOut;
    if (!exportCatchLog(fishbait, file, dialect, positions, &exported, &reason)) {
        sayError(QCoreApplication::translate("CommandLine", "The catches were NOT exported: %1: %2").arg(file, reason));
        return exitFailed;
    }
    sayOut(QStringLiteral("%1 catches exported to %2").arg(exported).arg(file));
    return exitDone;
}
