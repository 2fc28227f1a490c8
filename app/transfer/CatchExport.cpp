/*
 * Writes the stored catches to a CSV file and tells the user in a message box how it went.
 * exportCatches asks for a file and type and hands both to exportCatchesTo, which exports and
 * reports; cancelling the dialog ends it there, with nothing written or said.
 */
#include "CatchExport.h"

#include "StartFolder.h"
#include "Pointer.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include "CatchCsv.h"
#include "Fishbait.h"

#include <QDir>
#include <QFileDialog>
#include <QLocale>

bool exportCatchesTo(const QString &fileName, ExportType type)
{
    // Only the spreadsheet type follows the user's locale; the other takes the defaults of
    // CsvDialect.
    const CsvDialect dialect = type == ExportType::CsvForSpreadsheets ? spreadsheetDialect(QLocale()) : CsvDialect{};
    ScreenPointer::busy();
    Fishbait fishbait;
    int exported = 0;
    QString reason;
    const bool written = exportCatchLog(fishbait, fileName, dialect, &exported, &reason);
    // Set back before either box opens, so no busy pointer shows while a box waits.
    ScreenPointer::normal();
    if (!written) {
        showCritical(QStringLiteral("The catches were NOT exported! \n\n") + QDir::toNativeSeparators(fileName)
                         + QLatin1Char('\n') + reason,
                     AppInfo::title);
        return false;
    }
    const QString count = exported == 1 ? QStringLiteral("1 catch was") : QStringLiteral("%1 catches were").arg(exported);
    showInformation(count + QStringLiteral(" exported to\n\n") + QDir::toNativeSeparators(fileName), AppInfo::title);
    return true;
}

void exportCatches(QWidget &owner)
{
    const QString plain = QStringLiteral("CSV files (*.csv)");
    const QString forSpreadsheets = QStringLiteral("CSV for spreadsheets (*.csv)");
    QString chosenType = plain;
    const QString fileName =
        QFileDialog::getSaveFileName(&owner, QStringLiteral("Export Catches"), startFolder() + QStringLiteral("/catches.csv"),
                                     plain + QStringLiteral(";;") + forSpreadsheets, &chosenType);
    if (fileName.isEmpty())
        return;
    // Both filters end in *.csv, so the file name cannot tell the types apart; the filter text the
    // dialog leaves in chosenType decides.
    exportCatchesTo(fileName, chosenType == forSpreadsheets ? ExportType::CsvForSpreadsheets : ExportType::Csv);
}
