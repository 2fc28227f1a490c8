/*
 * Checks that a CSV file's delimiter, encoding and header row can be worked out from its bytes
 * alone, and that reading then gives the right cells or refuses the file and leaves no rows. The
 * first two tests pass raw bytes to detectCsvFormat and hand its answer to readCsv, so a wrong
 * guess shows up in the format or in the cells. The last test sets the format itself and looks
 * just at how absent and quoted empty cells come out.
 */
#include "CsvReading.h"

#include <QtTest>

class tst_CsvReading : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills a table, then
    // the test runs once for each row. The two names have to change together.
    void findsTheFormatByItself_data();
    void findsTheFormatByItself();
    void badInputIsReadOrRefusedWhole_data();
    void badInputIsReadOrRefusedWhole();
    void aMissingCellIsToldFromAnEmptyOne();
};

void tst_CsvReading::findsTheFormatByItself_data()
{
    // Values streamed into a row must match these column types exactly. A bare string literal
    // would arrive as a QString, so the bytes are wrapped in QByteArray.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<QString>("secondCell"); // empty: not looked at

    const QString accented = QStringLiteral("S\u00E9e \u2013 north");
    // The encoder returns a lazy result that does its work on conversion, so it is turned into a
    // QByteArray here, while the encoder and the text still exist.
    const auto utf16 = [&](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder(QStringLiteral("Species,Location\nWalleye,") + accented + QLatin1Char('\n')));
    };

    QTest::newRow("comma, UTF-8") << QByteArray("Date,Species\n2024-06-15,Walleye\n") << ',' << TextEncoding::Utf8
                                  << true << QStringLiteral("2024-06-15") << QString();
    // The mark is a literal of its own because a hex escape takes in the hex digits that follow
    // it, and the D of Datum is one. The comma in 3,2 must not win over the semicolons.
    QTest::newRow("semicolon with a decimal comma and a byte-order mark")
        << QByteArray("\xEF\xBB\xBF"
                      "Datum;Gewicht;Art\n15.06.2024;3,2 kg;Zander\n")
        << ';' << TextEncoding::Utf8WithByteOrderMark << true << QStringLiteral("15.06.2024") << QString();
    QTest::newRow("tab") << QByteArray("Date\tSpecies\tNotes\n2024-06-15\tWalleye\tby the dock, at dusk\n") << '\t'
                         << TextEncoding::Utf8 << true << QStringLiteral("2024-06-15") << QString();
    // Neither 0xFC before an l nor a lone 0x96 is valid UTF-8; in Windows-1252 they are ü and an
    // en dash.
    QTest::newRow("Windows-1252") << QByteArray("Species,Location\nWalleye,M\xFCller's Teich \x96 north\n") << ','
                                  << TextEncoding::Windows1252 << true << QStringLiteral("Walleye")
                                  << QStringLiteral("M\u00FCller's Teich \u2013 north");
    // The é and the dash are valid multi-byte sequences, so a single 0xFF must not turn the whole
    // file into Windows-1252.
    QTest::newRow("UTF-8 with one bad byte further on")
        << (QByteArray("Species,Location\nWalleye,") + accented.toUtf8() + "\nPerch,bad \xFF byte\n") << ','
        << TextEncoding::Utf8 << true << QStringLiteral("Walleye") << accented;
    QTest::newRow("UTF-16, little-endian with its mark")
        << utf16(QStringConverter::Utf16LE, true) << ',' << TextEncoding::Utf16LittleEndian << true
        << QStringLiteral("Walleye") << accented;
    QTest::newRow("UTF-16, big-endian without a mark")
        << utf16(QStringConverter::Utf16BE, false) << ',' << TextEncoding::Utf16BigEndian << true
        << QStringLiteral("Walleye") << accented;
    QTest::newRow("no header") << QByteArray("2024-06-15,Walleye,3 lb\n2024-06-16,Perch,1 lb\n") << ','
                               << TextEncoding::Utf8 << false << QStringLiteral("2024-06-15") << QString();
}

void tst_CsvReading::findsTheFormatByItself()
{
    QFETCH(QByteArray, bytes);
    QFETCH(char, delimiter);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, header);
    QFETCH(QString, firstCell);
    QFETCH(QString, secondCell);

    const CsvFormat format = detectCsvFormat(bytes);
    QCOMPARE(format.delimiter, delimiter);
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.headerRow, header);

    CsvTable table;
    QString problem;
    // Has to hold before rows.first(), which needs a non-empty list. A header is not counted among
    // the rows, so first() is the line after it.
    QVERIFY(readCsv(bytes, format, &table, &problem));
    QCOMPARE(table.rows.first().first(), firstCell);
    if (!secondCell.isEmpty())
        QCOMPARE(table.rows.first().at(1), secondCell);
}

void tst_CsvReading::badInputIsReadOrRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("rows");

    QByteArray junk(4096, '\0');
    // 7919 is odd, so each run of 256 bytes holds every byte value once, the quote and the zero
    // byte included.
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("binary junk, with quotes here and there") << junk << false << 0;
    QTest::newRow("empty file") << QByteArray() << true << 0;
    QTest::newRow("a 10 MB cell") << (QByteArray("Notes\n\"") + QByteArray(10 << 20, 'x') + "\"\n") << true << 1;
    QTest::newRow("a quote never closed") << QByteArray("Date,Notes\n2024-06-15,\"open\n2024-06-16,x\n") << false << 0;
    QTest::newRow("a stray quote inside a cell") << QByteArray("Bait,Notes\n5\" grub,ok\n") << false << 0;
}

void tst_CsvReading::badInputIsReadOrRefusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(int, rows);

    CsvTable table;
    QString problem;
    QCOMPARE(readCsv(bytes, detectCsvFormat(bytes), &table, &problem), readable);
    QCOMPARE(problem.isEmpty(), readable);
    QCOMPARE(table.rows.size(), rows);
}

void tst_CsvReading::aMissingCellIsToldFromAnEmptyOne()
{
    CsvTable table;
    QString problem;
    QVERIFY(readCsv("A,B,C\n,\"\",x\n", CsvFormat {}, &table, &problem));
    // isEmpty() is true for a null string too, so isNull() is what tells nothing between two
    // commas from a quoted empty cell.
    QVERIFY(table.rows.first().at(0).isNull());
    QVERIFY(!table.rows.first().at(1).isNull());
    QVERIFY(table.rows.first().at(1).isEmpty());
}

QTEST_MAIN(tst_CsvReading)
#include "tst_CsvReading.moc"
