#include "CatchCsv.h"

#include "Fishbait.h"
#include "Recordset.h"

#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include <csv.h>

namespace {

// One field quoted by the library, so commas, quotes and line breaks in notes survive.
QByteArray csvField(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    QByteArray field(qsizetype(2 * utf8.size() + 2), Qt::Uninitialized);
    const size_t written = csv_write(field.data(), size_t(field.size()), utf8.constData(), size_t(utf8.size()));
    field.truncate(qsizetype(written));
    return field;
}

// A missing value stays an empty unquoted field; a real number keeps every digit it has.
QByteArray csvCell(const Recordset &catches, int row, int column)
{
    if (catches.isNull(row, column))
        return {};
    const QVariant value = catches.value(row, column);
    if (value.typeId() == QMetaType::Double)
        return csvField(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    return csvField(catches.text(row, column));
}

void endLine(QByteArray &line)
{
    line.chop(1);
    line += "\r\n";
}

} // namespace

CsvDialect spreadsheetDialect(const QLocale &locale)
{
    return {locale.decimalPoint() == QLatin1String(",") ? ';' : ',', true};
}

bool writeCatchesCsv(const QString &fileName, const Recordset &catches, const QStringList &catchIds,
                     QString *reason, const CsvDialect &dialect)
{
    const int idColumn = catches.columnIndex(QStringLiteral("CatchID"));
    QHash<QString, int> rowOf;
    for (int row = 0; row < catches.rowCount(); ++row)
        rowOf.insert(catches.text(row, idColumn), row);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    QByteArray line;
    if (dialect.byteOrderMark)
        line += "\xEF\xBB\xBF";
    for (const QString &name : catches.columnNames())
        line += csvField(name) + dialect.delimiter;
    endLine(line);
    for (const QString &catchId : catchIds) {
        const int row = rowOf.value(catchId, -1);
        if (row < 0)
            continue;
        for (int column = 0; column < catches.columnCount(); ++column)
            line += csvCell(catches, row, column) + dialect.delimiter;
        endLine(line);
        // Written in blocks: one write per line costs more than the quoting.
        if (line.size() > (1 << 16)) {
            file.write(line);
            line.clear();
        }
    }
    file.write(line);
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

bool exportCatchLog(Fishbait &fishbait, const QString &fileName, const CsvDialect &dialect, int *exported,
                    QString *reason)
{
    const std::unique_ptr<Recordset> catches = fishbait.LoadCatchesInOrder();
    if (catches == nullptr) {
        *reason = QStringLiteral("The catches could not be read from the database.");
        return false;
    }
    const int idColumn = catches->columnIndex(QStringLiteral("CatchID"));
    QStringList catchIds;
    catchIds.reserve(catches->rowCount());
    for (int row = 0; row < catches->rowCount(); ++row)
        catchIds << catches->text(row, idColumn);
    *exported = catches->rowCount();
    return writeCatchesCsv(fileName, *catches, catchIds, reason, dialect);
}
