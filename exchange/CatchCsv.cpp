#include "CatchCsv.h"

#include "Fishbait.h"
#include "Recordset.h"

#include "FileAccess.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <numeric>

#include <csv.h>

namespace {

// One field quoted by the library, so commas, quotes and line breaks in notes survive.
void appendField(QByteArray &line, const QByteArray &utf8)
{
    const qsizetype at = line.size();
    line.resize(at + 2 * utf8.size() + 2);
    const size_t written
        = csv_write(line.data() + at, size_t(2 * utf8.size() + 2), utf8.constData(), size_t(utf8.size()));
    line.truncate(at + qsizetype(written));
}

// A spreadsheet runs a cell that starts like a formula, even a quoted one; the usual leading
// apostrophe makes it text. Numbers (a negative temperature or longitude) stay numbers.
QByteArray withoutFormula(const QByteArray &utf8)
{
    static const QByteArray formulaStarts("=+-@\t\r");
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?$"));
    if (utf8.isEmpty() || !formulaStarts.contains(utf8.front()))
        return utf8;
    return number.match(QString::fromLatin1(utf8)).hasMatch() ? utf8 : "'" + utf8;
}

// A missing value stays an empty unquoted field; every other value is quoted.
void appendCell(QByteArray &line, const Recordset &catches, int row, int column, const CsvDialect &dialect)
{
    if (catches.isNull(row, column))
        return;
    const QByteArray utf8 = catches.utf8(row, column);
    appendField(line, dialect.neutralizeFormulas ? withoutFormula(utf8) : utf8);
}

void endLine(QByteArray &line)
{
    line.chop(1);
    line += "\r\n";
}

bool writeRows(const QString &fileName, const Recordset &catches, const QList<int> &rows, QString *reason,
    const CsvDialect &dialect)
{
    *reason = notWritableFileProblem(fileName);
    if (!reason->isEmpty())
        return false;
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
            appendCell(line, catches, row, column, dialect);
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
        // A write that failed on the way leaves QSaveFile with no words of its own.
        *reason = file.errorString().isEmpty() || file.errorString() == QLatin1String("Unknown error")
            ? QCoreApplication::translate("CatchCsv", "the file could not be written in full; the disk may be full")
            : file.errorString();
        return false;
    }
    return true;
}

} // namespace

CsvDialect spreadsheetDialect(const QLocale &locale)
{
    return { locale.decimalPoint() == QLatin1String(",") ? ';' : ',', true, true };
}

bool writeCatchesCsv(const QString &fileName, const Recordset &catches, const QStringList &catchIds, QString *reason,
    const CsvDialect &dialect)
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

bool exportCatchLog(Fishbait &fishbait, const QString &fileName, const CsvDialect &dialect, Positions positions,
    int *exported, QString *reason)
{
    const std::unique_ptr<Recordset> catches = DetailsOfCatches(fishbait.conDataBase()).catchesInOrder(positions);
    if (catches == nullptr) {
        *reason = QCoreApplication::translate("CatchCsv", "The catches could not be read from the database.");
        return false;
    }
    QList<int> rows(catches->rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    *exported = catches->rowCount();
    return writeRows(fileName, *catches, rows, reason, dialect);
}
