/*
 * Finds the catches that a backup holds and the log has lost or changed, and hands the chosen ones
 * on to be added back. The log's rows go into a hash by catch ID, and each backup row is looked up
 * there and compared value by value. Each find carries its whole row and its file, which is what
 * bringing it back takes.
 */
#include "CatchesBack.h"

#include "Fishbait.h"
#include "Recordset.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// A cell as it is stored: a number as a number, a date as the text it is kept as.
QVariant storedValue(const Recordset &rows, int row, int column)
{
    if (rows.isNull(row, column))
        return {};
    const QVariant value = rows.value(row, column);
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double)
        return value;
    const QByteArray text = rows.utf8(row, column);
    // An empty text stays an empty string, not a null one, so it differs from the invalid QVariant
    // that a null cell gives.
    return text.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(text);
}

// A catch's values apart from its record number, which a restore or an import may have changed.
QVariantList valuesOf(const Recordset &rows, int row)
{
    QVariantList values;
    for (int column = 1; column < rows.columnCount(); ++column)
        values << storedValue(rows, row, column);
    return values;
}

} // namespace

bool findLostCatches(const QString &backupFile, QList<LostCatch> *lost, QString *problem)
{
    const std::unique_ptr<Recordset> backup = Fishbait::LoadCatchesOf(backupFile, problem);
    if (backup == nullptr)
        return false;
    const std::unique_ptr<Recordset> log = Fishbait().LoadCatchesInOrder();
    if (log == nullptr) {
        *problem = QCoreApplication::translate("Backup", "the catch log cannot be read");
        return false;
    }
    // Rows are compared by position, and the log's CatchID column number is used on the backup
    // too, so both need the same columns in the same order.
    if (backup->columnNames() != log->columnNames()) {
        *problem = QCoreApplication::translate("Backup", "its catches are not kept as the log keeps them");
        return false;
    }
    const int catchId = log->columnIndex(QStringLiteral("CatchID"));
    QHash<QString, QVariantList> inLog;
    inLog.reserve(log->rowCount());
    for (int row = 0; row < log->rowCount(); ++row)
        inLog.insert(log->text(row, catchId), valuesOf(*log, row));

    // Cleared only here, so an earlier failure leaves the caller's list as it was.
    lost->clear();
    for (int row = 0; row < backup->rowCount(); ++row) {
        const auto found = inLog.constFind(backup->text(row, catchId));
        const QVariantList values = valuesOf(*backup, row);
        if (found != inLog.constEnd() && *found == values)
            continue;
        LostCatch catchBack;
        catchBack.changedInLog = found != inLog.constEnd();
        catchBack.backupFile = backupFile;
        catchBack.values = values;
        // Puts back column 0, which valuesOf skips, so the row is whole again.
        catchBack.values.prepend(storedValue(*backup, row, 0));
        lost->append(catchBack);
    }
    return true;
}

bool bringBackCatches(const QList<LostCatch> &chosen, QStringList *catchIds, QString *problem)
{
    QList<QVariantList> rows;
    rows.reserve(chosen.size());
    for (const LostCatch &each : chosen)
        rows << each.values;
    // One file name goes with all the rows, the first one's, so the chosen must come from a single
    // backup.
    return Fishbait().BringBackCatches(
        rows, chosen.isEmpty() ? QString() : chosen.first().backupFile, catchIds, problem);
}
