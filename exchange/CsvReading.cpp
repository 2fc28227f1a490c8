/*
 * Turns the raw bytes of a CSV file into a table of text cells, after working out how the file was
 * written. Detection looks at the bytes for the encoding, then parses a sample once with each
 * delimiter and keeps the one that splits it best; reading parses the whole file with the format
 * found. Both go through parse(), which hands libcsv the bytes in blocks while two callbacks fill
 * a Collector, the only state they share. Functions that can fail return false and put a text for
 * the user in *problem.
 */
#include "CsvReading.h"

#include "ValueRules.h"

#include "FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Windows-1252 is Latin-1 except for 0x80 to 0x9F, where it keeps printable characters.
QString fromWindows1252(const char *data, size_t size)
{
    // Indexed by byte minus 0x80, so byte 0x85 takes entry 5, U+2026. Codes that have no character
    // become U+FFFD.
    static constexpr std::array<char16_t, 32> high = { 0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178 };
    QString text(qsizetype(size), Qt::Uninitialized);
    QChar *out = text.data();
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// UTF-8 unless its bytes above 127 mostly fail to read as UTF-8: one bad byte in a UTF-8 file
// must not turn every "é" of the rest into "Ã©".
bool isUtf8(const QByteArray &bytes)
{
    qsizetype wellFormed = 0;
    qsizetype badBytes = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(at));
        // The length a lead byte promises. 0x80 to 0xC1 cannot start a character (continuation
        // bytes and overlong forms), nor can 0xF5 and above, so they get 0 and count as bad.
        const int length = lead < 0x80    ? 1
            : lead >= 0xC2 && lead < 0xE0 ? 2
            : lead >= 0xE0 && lead < 0xF0 ? 3
            : lead >= 0xF0 && lead < 0xF5 ? 4
                                          : 0;
        bool formed = length > 0 && at + length <= bytes.size();
        for (int next = 1; formed && next < length; ++next)
            formed = (static_cast<unsigned char>(bytes.at(at + next)) & 0xC0) == 0x80;
        // Stepping on by one byte only lets the scan fall back into step: after a lone 0xE9
        // followed by "t", the "t" is looked at again as a character of its own.
        if (!formed) {
            ++badBytes;
            ++at;
            continue;
        }
        wellFormed += length > 1 ? 1 : 0;
        at += length;
    }
    // Plain ASCII has no bad bytes and passes. Five good sequences and one bad byte still pass; a
    // single 0xE9 with no good sequence does not.
    return badBytes == 0 || (wellFormed > 0 && wellFormed >= badBytes);
}

// UTF-16 by its byte-order mark, or by the zero bytes that ASCII text has in every other place.
std::optional<TextEncoding> utf16Encoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    const QByteArray start = bytes.left(4096);
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype at = 0; at < start.size(); ++at)
        (at % 2 == 0 ? evenZeros : oddZeros) += start.at(at) == '\0' ? 1 : 0;
    const qsizetype pairs = start.size() / 2;
    // Little-endian ASCII has its zeros at odd offsets. Of 100 pairs, at least 75 must have a zero
    // there and fewer than 25 at the even offsets; text that meets neither this test nor its
    // mirror image is not taken for UTF-16.
    if (pairs >= 2 && oddZeros * 4 >= pairs * 3 && evenZeros * 4 < pairs)
        return TextEncoding::Utf16LittleEndian;
    if (pairs >= 2 && evenZeros * 4 >= pairs * 3 && oddZeros * 4 < pairs)
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

// The bytes libcsv reads: without a byte-order mark, and UTF-16 made UTF-8 first (its zero bytes
// would otherwise end up inside the cells).
QByteArray csvBody(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
        QStringDecoder decoder(
            encoding == TextEncoding::Utf16LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return QString(decoder(bytes)).toUtf8();
    }
    return bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes;
}

// Collects libcsv's cells and rows into text.
struct Collector {
    TextEncoding encoding;
    QList<QStringList> rows;
    // Cells of the row still being read; takeRow moves them on to rows and empties it.
    QStringList row;
    // Negative means no limit.
    qsizetype rowLimit = -1;
    bool full() const { return rowLimit >= 0 && rows.size() >= rowLimit; }
};

void takeCell(void *cell, size_t size, void *data)
{
    auto *collector = static_cast<Collector *>(data);
    // With CSV_EMPTY_IS_NULL, libcsv passes null for an empty cell without quotes. It becomes a
    // null QString, while a quoted "" becomes an empty one that is not null, so the two stay
    // distinguishable.
    if (cell == nullptr) {
        collector->row << QString();
        return;
    }
    const char *text = static_cast<const char *>(cell);
    if (size == 0)
        collector->row << QString(QLatin1String(""));
    else if (collector->encoding == TextEncoding::Windows1252)
        collector->row << fromWindows1252(text, size);
    else
        collector->row << QString::fromUtf8(text, qsizetype(size));
}

// parse() checks the limit only between blocks, so rows beyond it still arrive here. They are
// dropped, but their cells must be cleared all the same.
void takeRow(int, void *data)
{
    auto *collector = static_cast<Collector *>(data);
    if (!collector->full())
        collector->rows << collector->row;
    collector->row.clear();
}

// Only the blank counts as space around an unquoted cell, so a tab can be the delimiter.
int onlyBlank(unsigned char c)
{
    return c == ' ' ? 1 : 0;
}

bool parse(const QByteArray &bytes, char delimiter, Collector *collector, QString *problem)
{
    csv_parser parser;
    // Strict: a cell quoted only in part could be read more than one way, and a quote never
    // closed would swallow the rest of the file.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
        *problem = QCoreApplication::translate("CsvReading", "there is not enough memory to read it");
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, onlyBlank);
    const QByteArray body = csvBody(bytes, collector->encoding);
    // In blocks, so a look at the first rows stops early.
    constexpr qsizetype block = 1 << 16;
    bool ok = true;
    for (qsizetype at = 0; at < body.size() && !collector->full(); at += block) {
        const size_t size = size_t(qMin(block, body.size() - at));
        // libcsv returns how many bytes it took, and fewer than given means it stopped at an
        // error. The row at fault is the one after those already collected.
        if (csv_parse(&parser, body.constData() + at, size, takeCell, takeRow, collector) != size) {
            *problem = csv_error(&parser) == CSV_EPARSE ? QCoreApplication::translate("CsvReading",
                           "row %1 has a quote inside a cell that is not quoted, or text after a closing quote")
                                                              .arg(collector->rows.size() + 1)
                                                        : QString::fromLatin1(csv_strerror(csv_error(&parser)));
            ok = false;
            break;
        }
    }
    // Delivers a last row that has no line end, and in strict mode fails if a quote is still open.
    // Skipped once the limit is reached, as the parser may then be in the middle of a row.
    if (ok && !collector->full() && csv_fini(&parser, takeCell, takeRow, collector) != 0) {
        *problem = QCoreApplication::translate("CsvReading", "a quoted cell is never closed");
        ok = false;
    }
    csv_free(&parser);
    return ok;
}

// Blank cells do not count as values, so a header with an unnamed column is still a header.
bool readsAsValue(const QString &cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return false;
    return readWholeNumber(text, 12).value.has_value()
        || readDate(text, DateOrder::DayFirst, QLocale::c()).value.has_value();
}

} // namespace

// UTF-16 is tested before UTF-8 because zero bytes are valid UTF-8: unmarked UTF-16 of ASCII text
// would pass isUtf8().
CsvFormat detectCsvFormat(const QByteArray &bytes)
{
    CsvFormat format;
    if (bytes.startsWith(byteOrderMark))
        format.encoding = TextEncoding::Utf8WithByteOrderMark;
    else if (const std::optional<TextEncoding> utf16 = utf16Encoding(bytes))
        format.encoding = *utf16;
    else if (!isUtf8(bytes))
        format.encoding = TextEncoding::Windows1252;

    // The delimiter that splits the first rows into the same number of cells, the most of them.
    int bestScore = -1;
    QList<QStringList> firstRows;
    for (const char delimiter : { ',', ';', '\t' }) {
        Collector collector { format.encoding, {}, {}, 50 };
        QString ignored;
        // A failure is ignored on purpose: the sample may end inside a quoted cell, and the rows
        // collected before that still count. Its size is even, so it splits no UTF-16 unit.
        parse(bytes.left(1 << 16), delimiter, &collector, &ignored);
        const qsizetype width = collector.rows.isEmpty() ? 0 : collector.rows.first().size();
        int alike = 0;
        for (const QStringList &row : std::as_const(collector.rows))
            alike += row.size() == width ? 1 : 0;
        // Agreement between rows outweighs width: 50 rows of 3 cells score 50003, 49 matching rows
        // of 20 cells only 49020. A delimiter that leaves the first row whole scores 0.
        const int score = width > 1 ? alike * 1000 + int(width) : 0;
        // A tie keeps the earlier delimiter, so a file with a single column ends up with the
        // comma.
        if (score > bestScore) {
            bestScore = score;
            format.delimiter = delimiter;
            firstRows = std::move(collector.rows);
        }
    }
    // A header row names columns: none of its cells reads as a number or a date.
    format.headerRow
        = !firstRows.isEmpty() && std::none_of(firstRows.first().cbegin(), firstRows.first().cend(), readsAsValue);
    return format;
}

// The table is emptied first, so after a failure it holds nothing of an earlier file.
bool readCsv(const QByteArray &bytes, const CsvFormat &format, CsvTable *table, QString *problem)
{
    *table = {};
    Collector collector { format.encoding, {}, {}, -1 };
    if (!parse(bytes, format.delimiter, &collector, problem))
        return false;
    if (format.headerRow && !collector.rows.isEmpty())
        table->header = collector.rows.takeFirst();
    table->rows = std::move(collector.rows);
    // The widest row sets the column count: a header of 5 and a row of 7 give 7. Shorter rows are
    // not padded, so check a row's size before indexing it by column.
    qsizetype width = table->header.size();
    for (const QStringList &row : std::as_const(table->rows))
        width = qMax(width, row.size());
    table->columnCount = int(width);
    return true;
}

bool readFileBytes(const QString &fileName, QByteArray *bytes, QString *problem)
{
    return readWholeFile(fileName, largestCsvFile, bytes, problem);
}

bool readCsvFile(const QString &fileName, CsvTable *table, QString *problem)
{
    QByteArray bytes;
    // The order matters: the format is detected only from bytes that were read successfully, and
    // *problem comes from the step that failed.
    return readFileBytes(fileName, &bytes, problem) && readCsv(bytes, detectCsvFormat(bytes), table, problem);
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithByteOrderMark:
        return QCoreApplication::translate("CsvReading", "UTF-8 with byte-order mark");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf16LittleEndian:
        return QCoreApplication::translate("CsvReading", "UTF-16 (little-endian)");
    case TextEncoding::Utf16BigEndian:
        return QCoreApplication::translate("CsvReading", "UTF-16 (big-endian)");
    }
    return {};
}

QString delimiterName(char delimiter)
{
    switch (delimiter) {
    case ',':
        return QCoreApplication::translate("CsvReading", "Comma");
    case ';':
        return QCoreApplication::translate("CsvReading", "Semicolon");
    case '\t':
        return QCoreApplication::translate("CsvReading", "Tab");
    // Any other delimiter is shown as itself, such as "|".
    default:
        return QString(QLatin1Char(delimiter));
    }
}
