#include "CatchCsv.h"

#include "Fishbait.h"
#include "Recordset.h"

#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include <numeric>

#include <csv.h>

namespace {

// One field quoted by the library, so commas, quotes and line breaks in notes survive.
void appendField(QByteArray &line, const QByteArray &utf8)
{
    const qsizetype at = line.size();
    line.resize(at + 2 * utf8.size() + 2);
    const size_t written = csv_write(line.data() + at, size_t(2 * utf8.size() + 2), utf8.constData(), size_t(utf8.size()));
    line.truncate(at + qsizetype(written));
}

// A missing value stays an empty unquoted field; every other value is quoted.
void appendCell(QByteArray &line, const Recordset &catches, int row, int column)
{
    if (!catches.isNull(row, column))
        appendField(line, catches.utf8(row, column));
}

void endLine(QByteArray &line)
{
    line.chop(1);
    line += "\r\n";
}


bool writeRows(const QString &fileName, const Recordset &catches, const QList<int> &rows, QString *reason,
               const CsvDialect &dialect)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    QByteArray line;
    if (dialect.byteOrderMark)
        line += "\xEF\xBB\xBF";
    for (const QString &name : catches.columnNames()) {
        appendField(line, name.toUtf8());
        line += dialect.delimiter;
    }
    endLine(line);
    for (const int row : rows) {
        for (int column = 0; column < catches.columnCount(); ++column) {
            appendCell(line, catches, row, column);
            line += dialect.delimiter;
        }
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
    QList<int> rows;
    for (const QString &catchId : catchIds) {
        const int row = rowOf.value(catchId, -1);
        if (row >= 0)
            rows << row;
    }
    return writeRows(fileName, catches, rows, reason, dialect);
}

bool exportCatchLog(Fishbait &fishbait, const QString &fileName, const CsvDialect &dialect, int *exported,
                    QString *reason)
{
    const std::unique_ptr<Recordset> catches = fishbait.LoadCatchesInOrder();
    if (catches == nullptr) {
        *reason = QStringLiteral("The catches could not be read from the database.");
        return false;
    }
    QList<int> rows(catches->rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    *exported = catches->rowCount();
    return writeRows(fileName, *catches, rows, reason, dialect);
}
