#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class TextEncoding { Utf8, Utf8WithByteOrderMark, Windows1252, Utf16LittleEndian, Utf16BigEndian };

// What a CSV file looks like: found by itself from the file's first lines, and changeable.
struct CsvFormat {
    char delimiter = ',';
    TextEncoding encoding = TextEncoding::Utf8;
    bool headerRow = true;
};

// A file's cells as text. A cell left empty without quotes is a null QString; "" is an empty one.
struct CsvTable {
    QStringList header; // the first row when it is a header, else empty
    QList<QStringList> rows;
    int columnCount = 0;
};

// Files larger than this are refused before they are read.
inline constexpr qint64 largestCsvFile = qint64(1) << 30;

CsvFormat detectCsvFormat(const QByteArray &bytes);
// False, with the problem in words, when the bytes cannot be read as CSV (a quoted cell never
// closed, too little memory): then the table holds nothing.
bool readCsv(const QByteArray &bytes, const CsvFormat &format, CsvTable *table, QString *problem);
// Reads the whole file; false, with the problem, when it cannot be read.
bool readFileBytes(const QString &fileName, QByteArray *bytes, QString *problem);
// The file read in the format found in it.
bool readCsvFile(const QString &fileName, CsvTable *table, QString *problem);

QString encodingName(TextEncoding encoding);
QString delimiterName(char delimiter);
