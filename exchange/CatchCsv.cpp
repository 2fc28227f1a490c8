#include "CatchCsv.h"

#include "Recordset.h"

#include <QHash>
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

QByteArray csvLine(const QStringList &values)
{
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(values.at(i));
    }
    return line + "\r\n";
}

} // namespace

bool writeCatchesCsv(const QString &fileName, const Recordset &catches, const QStringList &catchIds,
                     QString *reason)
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
    file.write(csvLine(catches.columnNames()));
    QStringList values;
    for (const QString &catchId : catchIds) {
        const int row = rowOf.value(catchId, -1);
        if (row < 0)
            continue;
        values.clear();
        for (int column = 0; column < catches.columnCount(); ++column)
            values << catches.text(row, column);
        file.write(csvLine(values));
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
