/*
 * Exports catches to a CSV file, either the whole log or the catches named by ID. exportCatches
 * refuses an empty choice and asks for file and type, then hands over to exportCatchesTo, which
 * settles whether positions go in, writes the file and reports the outcome. An absent ID list
 * means the whole log, while a list that is present but empty means nothing to export.
 */
#include "CatchExport.h"

#include "Pointer.h"
#include "StartFolder.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include "CatchCsv.h"
#include "CatchDetails.h"
#include "Fishbait.h"
#include "Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {

// Reads the stored catches once, for the count and for the file. IDs no longer stored are not
// counted: of C-1 and C-9 with just C-1 in the log, the count is 1. The count is set before
// writing, so it means something only when the result is true.
bool writeNamedCatches(Fishbait &fishbait, const QString &fileName, const CsvDialect &dialect, Positions positions,
    const QStringList &catchIds, int *exported, QString *reason)
{
    const std::unique_ptr<Recordset> all = DetailsOfCatches(fishbait.conDataBase()).catchesInOrder(positions);
    if (all == nullptr) {
        *reason = QCoreApplication::translate("CatchExport", "The catches could not be read from the database.");
        return false;
    }
    const int idColumn = all->columnIndex(QStringLiteral("CatchID"));
    QSet<QString> stored;
    for (int row = 0; row < all->rowCount(); ++row)
        stored.insert(all->text(row, idColumn));
    *exported = int(
        std::count_if(catchIds.cbegin(), catchIds.cend(), [&](const QString &id) { return stored.contains(id); }));
    return writeCatchesCsv(fileName, *all, catchIds, reason, dialect);
}

// Where the angler fishes is private: asked only when the log holds a position, and left out but for a Yes.
Positions positionsChosen(Fishbait &fishbait)
{
    const std::optional<bool> held = DetailsOfCatches(fishbait.conDataBase()).holdsPositions();
    // No answer from the log counts as no position held, so positions are left out without a
    // question.
    if (!held.value_or(false))
        return Positions::LeftOut;
    const MessageAnswer answer = askYesNo(
        QCoreApplication::translate("CatchExport",
            "Include where each fish was caught in the file?\n\nAnyone who reads the file will see your spots."),
        AppInfo::title);
    return answer == MessageAnswer::Yes ? Positions::Included : Positions::LeftOut;
}

// A count that could not be read is not taken for an empty log; the export then goes ahead.
bool logIsEmpty()
{
    const std::unique_ptr<Recordset> counted = Fishbait().CountCatches();
    return counted != nullptr && counted->rowCount() > 0 && counted->integer(0, 0) == 0;
}

} // namespace

bool exportCatchesTo(const QString &fileName, ExportType type, const std::optional<QStringList> &catchIds)
{
    const CsvDialect dialect = type == ExportType::CsvForSpreadsheets ? spreadsheetDialect(QLocale()) : CsvDialect {};
    Fishbait fishbait;
    // Asked before the busy pointer appears, since the question waits for the user.
    const Positions positions = positionsChosen(fishbait);
    BusyPointer busy;
    int exported = 0;
    QString reason;
    const bool written = catchIds
        ? writeNamedCatches(fishbait, fileName, dialect, positions, *catchIds, &exported, &reason)
        : exportCatchLog(fishbait, fileName, dialect, positions, &exported, &reason);
    // Ended here rather than at the end of the scope, because the message boxes below wait for the
    // user.
    busy.end();
    if (!written) {
        showCritical(QCoreApplication::translate("CatchExport", "The catches were NOT exported! \n\n%1\n%2")
                         .arg(QDir::toNativeSeparators(fileName), reason),
            AppInfo::title);
        return false;
    }
    // English has one word for one catch and another for every other count; other languages may
    // have more forms, chosen from the count.
    const QString exportedTo = exported == 1
        ? QCoreApplication::translate("CatchExport", "1 catch was exported to\n\n%1")
        : QCoreApplication::translate("CatchExport", "%n catches were exported to\n\n%1", nullptr, exported);
    showInformation(exportedTo.arg(QDir::toNativeSeparators(fileName)), AppInfo::title);
    return true;
}

void exportCatches(QWidget &owner, const std::optional<QStringList> &catchIds)
{
    // A file of column names alone is of no use to anyone; Preview refuses the same way.
    if (catchIds ? catchIds->isEmpty() : logIsEmpty()) {
        showExclamation(QCoreApplication::translate("CatchExport", "No Catch records were found! "), AppInfo::title);
        return;
    }
    const QString plain = QCoreApplication::translate("CatchExport", "CSV files (*.csv)");
    const QString forSpreadsheets = QCoreApplication::translate("CatchExport", "CSV for spreadsheets (*.csv)");
    // Starts as the plain type and is compared after the dialog with the same translated filter
    // text, so both must come from these variables.
    QString chosenType = plain;
    const QString fileName = saveFileDialog(&owner, QCoreApplication::translate("CatchExport", "Export Catches"),
        FileKind::Csv, QStringLiteral("catches.csv"), plain + QStringLiteral(";;") + forSpreadsheets, &chosenType);
    // No file name means the dialog was cancelled; nothing is written or reported.
    if (fileName.isEmpty())
        return;
    exportCatchesTo(
        fileName, chosenType == forSpreadsheets ? ExportType::CsvForSpreadsheets : ExportType::Csv, catchIds);
}
