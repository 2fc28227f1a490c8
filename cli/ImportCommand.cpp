/*
 * Imports a CSV file into the catch database in two stages: a plan is made from the file, the
 * settings and the catches already stored, and then the plan is stored or merely reported.
 * Settings come from the options first, with guesses from the file filling what they leave open.
 * Everything that can be refused beforehand, from the options to the file and the stored log, is
 * tested before the first write.
 */
#include "ImportCommand.h"

#include "CatchImport.h"
#include "CommandLine.h"
#include "DatabaseConnection.h"
#include "Fishbait.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <functional>

namespace {

// "Fish=Species" or "3=Species": a column by its header name or its number from 1.
bool applyMap(const QString &map, const QStringList &header, QList<ColumnChoice> *columns)
{
    // Split at the last equals sign, so a column name may hold one itself: "Size=big=Species" is
    // column "Size=big" and field "Species". The test for equals > 0 refuses both a missing sign
    // and an empty column.
    const qsizetype equals = map.lastIndexOf(QLatin1Char('='));
    const QString column = map.left(equals);
    const std::optional<ColumnTarget> field = equals > 0 ? targetFromKey(map.mid(equals + 1)) : std::nullopt;
    if (!field) {
        QStringList keys;
        for (const ColumnTarget &each : columnTargets())
            keys << targetKey(each);
        sayError(QCoreApplication::translate("CommandLine", "--map %1: the field must be one of %2")
                     .arg(map, keys.join(QStringLiteral(", "))));
        return false;
    }
    bool isNumber = false;
    // Numbers count from 1, so "3" becomes index 2 and "0" becomes -1, which the range test
    // refuses. A number is taken as a position even when a header has the same text.
    int index = column.toInt(&isNumber) - 1;
    // indexOf gives -1 for an unknown name, caught by the same range test, and the first match
    // when a name occurs twice.
    if (!isNumber)
        index = int(header.indexOf(column));
    if (index < 0 || index >= columns->size()) {
        sayError(QCoreApplication::translate("CommandLine", "--map %1: the file has no column %2").arg(map, column));
        return false;
    }
    (*columns)[index] = { *field, unitsFromName(header.value(index)) };
    return true;
}

// The value an option gives every row, or none when it is not given; false when it names none of
// `names`.
bool readWholeFileChoice(const QCommandLineParser &parser, const QString &option, const QStringList &names,
    const std::function<std::optional<QString>(const QString &)> &match, std::optional<QString> *choice)
{
    // An option not given is no error: *choice is left as it was, which for fresh settings means
    // none.
    if (!parser.isSet(option))
        return true;
    *choice = match(parser.value(option));
    if (!*choice)
        sayError(QCoreApplication::translate("CommandLine", "--%1 must be %2.")
                     .arg(option, names.join(QStringLiteral(" or "))));
    return choice->has_value();
}

} // namespace

int runImportCommand(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("import"), QLatin1String(importSynopsis));
    QCommandLineParser &parser = command.parser();
    const QString dryRun = QStringLiteral("dry-run");
    const QString strict = QStringLiteral("strict");
    const QString map = QStringLiteral("map");
    const QString dayFirst = QStringLiteral("day-first");
    const QString monthFirst = QStringLiteral("month-first");
    const QString waterType = QStringLiteral("water-type");
    const QString catchType = QStringLiteral("catch-type");
    parser.addOption({ dryRun, QStringLiteral("Say what would be imported; store nothing.") });
    parser.addOption({ strict, QStringLiteral("Store nothing when any row is rejected.") });
    parser.addOption(
        { map, QStringLiteral("Read a column (name or number) as a catch field."), QStringLiteral("COLUMN=FIELD") });
    parser.addOption({ dayFirst, QStringLiteral("Dates such as 03/04/2024 are the 3rd of April.") });
    parser.addOption({ monthFirst, QStringLiteral("Dates such as 03/04/2024 are the 4th of March.") });
    parser.addOption({ waterType, QStringLiteral("The water type of every row."), QStringLiteral("TYPE") });
    parser.addOption({ catchType, QStringLiteral("The catch type of every row."), QStringLiteral("TYPE") });
    if (!command.parse(arguments, 1) || !command.checkDatabase())
        return exitFailed;
    if (parser.isSet(dayFirst) && parser.isSet(monthFirst)) {
        sayError(QCoreApplication::translate("CommandLine", "--day-first and --month-first cannot both be given."));
        return exitFailed;
    }
    ImportSettings settings;
    // Stops at the first option with a bad value, so one message is shown at a time.
    if (!readWholeFileChoice(parser, waterType, waterTypeNames(), matchWaterType, &settings.waterType)
        || !readWholeFileChoice(parser, catchType, catchTypeNames(), matchCatchType, &settings.catchType))
        return exitFailed;

    const QString file = command.positional(0);
    CsvTable table;
    QString problem;
    // Only a table that could be read is asked whether it can be imported; either failure ends up
    // in problem.
    if (readCsvFile(file, &table, &problem))
        problem = unimportableTable(table);
    if (!problem.isEmpty()) {
        sayError(QCoreApplication::translate("CommandLine", "%1 could not be read: %2").arg(file, problem));
        return exitFailed;
    }

    // The guesses come first and each --map then replaces one column's choice, so for a column
    // mapped twice the last one counts.
    settings.columns = guessColumns(table.header, table.columnCount);
    for (const QString &each : parser.values(map)) {
        if (!applyMap(each, table.header, &settings.columns))
            return exitFailed;
    }
    bool needsAnswer = false;
    // An option settles the order without looking at the file; needsAnswer can turn true only when
    // neither is given.
    settings.dateOrder = parser.isSet(dayFirst) ? DateOrder::DayFirst
        : parser.isSet(monthFirst)              ? DateOrder::MonthFirst
                                                : dateOrderOfFile(table, settings.columns, &needsAnswer);
    // This is a warning and not a refusal: the import goes on with the order that dateOrderOfFile
    // returned.
    if (needsAnswer)
        sayError(QCoreApplication::translate("CommandLine",
            "Some dates, such as %1, read either day first or month first: say which with "
            "--day-first or --month-first.")
                     .arg(firstSwappableDate(table, settings.columns)));
    settings.today = QDate::currentDate();

    Fishbait fishbait;
    fishbait.conDataBase()->setDatabasePath(command.database());
    // The log is read before any upgrade, so a dry run can plan against an older database without
    // changing it.
    StoredLog log;
    if (!readStoredLog(fishbait, &log)) {
        sayError(
            QCoreApplication::translate("CommandLine", "The catches in %1 could not be read.").arg(command.database()));
        return exitFailed;
    }
    const ImportPlan plan = planImport(table, settings, log);
    // With --strict, 2 rejected rows out of 50 keep the other 48 from being stored as well; the
    // report is still printed and the exit status is 1.
    const bool store = !parser.isSet(dryRun) && !(parser.isSet(strict) && plan.rejected > 0);
    // The upgrade waits until something is really going to be stored.
    if (store && !command.upgradeDatabase())
        return exitFailed;
    if (store && !storeImport(fishbait, table, settings, plan, &problem)) {
        // Passing false makes the report speak of an import that was not stored.
        sayOut(importReport(plan, file, false).trimmed());
        sayError(QCoreApplication::translate("CommandLine", "Nothing was imported: %1").arg(problem));
        return exitFailed;
    }
    sayOut(importReport(plan, file, store).trimmed());
    // Rejected rows give exitPartly even on a dry run, so a script can test a file beforehand.
    return plan.rejected > 0 ? exitPartly : exitDone;
}
