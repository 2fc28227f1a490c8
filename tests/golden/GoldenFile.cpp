/*
 * Compares test output with stored golden files, and renders PDFs and table cells as text steady
 * enough for such a comparison. matchesGolden finds the stored file by name, and on a mismatch
 * prints a shortened diff and fails the running test. With CREELIX_UPDATE_GOLDEN set to 1 it
 * rewrites the stored file instead and passes. pdfLayout and escapedCell only build text;
 * comparing it is up to their caller.
 */
#include "GoldenFile.h"

#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QString goldenPath(const QString &name)
{
    return QStringLiteral(CREELIX_GOLDEN_DIR "/") + name;
}

// Flushes so that a failed write shows in the result instead of passing unnoticed when the file
// closes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// diff's own output, cut short: a broken layout moves every word after it.
QString unifiedDiff(const QString &goldenFile, const QByteArray &actual)
{
    QTemporaryDir dir;
    const QString actualFile = dir.filePath(QStringLiteral("actual"));
    if (!writeFile(actualFile, actual))
        return QStringLiteral("(the output could not be written for diff)");
    QProcess diff;
    // The labels replace the file paths in the diff's header. With the golden file first, minus
    // lines are the expected text and plus lines the actual one.
    diff.start(QStringLiteral("diff"),
        { QStringLiteral("-u"), QStringLiteral("--label"), QStringLiteral("golden"), QStringLiteral("--label"),
            QStringLiteral("actual"), goldenFile, actualFile });
    diff.waitForFinished(60000);
    const QStringList lines = QString::fromUtf8(diff.readAllStandardOutput()).split(QLatin1Char('\n'));
    constexpr int shown = 120;
    QString text = lines.mid(0, shown).join(QLatin1Char('\n'));
    if (lines.size() > shown)
        text += QStringLiteral("\n... %1 more lines of diff").arg(lines.size() - shown);
    return text;
}

} // namespace

// qFail records the failure but does not leave the test function, so the caller has to act on
// false.
bool matchesGolden(const QString &name, const QByteArray &actual)
{
    const QString path = goldenPath(name);
    if (qgetenv("CREELIX_UPDATE_GOLDEN") == "1") {
        if (!writeFile(path, actual)) {
            QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
            return false;
        }
        qInfo("rewrote %s", qPrintable(path));
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("no golden file %1; CREELIX_UPDATE_GOLDEN=1 makes it").arg(path)),
            __FILE__, __LINE__);
        return false;
    }
    if (file.readAll() == actual)
        return true;
    qWarning("%s", qPrintable(unifiedDiff(path, actual)));
    QTest::qFail(qPrintable(QStringLiteral("the output differs from %1 (diff above)").arg(path)), __FILE__, __LINE__);
    return false;
}

QString pdfLayout(const QString &pdf)
{
    QStringList lines;
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
    // pdfinfo also prints facts such as the creation date, which differ from run to run, so only
    // the page size is kept.
    lines << QRegularExpression(QStringLiteral("^Page size:.*$"), QRegularExpression::MultilineOption)
                 .match(info)
                 .captured(0)
                 .simplified();
    // A subset's name carries a random prefix ("ABCDEF+LiberationSans").
    QStringList fonts;
    // The first two rows are the table's heading and the rule below it.
    const QStringList fontRows
        = runTool(QStringLiteral("pdffonts"), { pdf }).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    for (const QString &row : fontRows)
        fonts << row.simplified().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    fonts.sort();
    lines << QStringLiteral("Fonts: ") + fonts.join(QStringLiteral(", "));

    const int pages = pdfPageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        lines << QStringLiteral("-- page %1 of %2").arg(page).arg(pages);
        for (const PdfWord &word : pdfWords(pdf, page)) {
            const QRectF &box = word.box;
            // Rounding to whole numbers hides tiny shifts: 72.4 becomes 72. The word goes in last,
            // so a %1 inside it is not taken for a placeholder.
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(std::lround(box.left()))
                         .arg(std::lround(box.top()))
                         .arg(std::lround(box.right()))
                         .arg(std::lround(box.bottom()))
                         .arg(word.text);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString escapedCell(const QString &text)
{
    QString escaped = text;
    // The backslash goes first, or those added below would be doubled. A real line break becomes
    // \n, while a typed backslash and n become \\n, so the two stay distinct.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    escaped.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return escaped;
}
