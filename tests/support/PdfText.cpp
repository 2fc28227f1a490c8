/*
 * Reads test PDFs by running pdftotext and pdfinfo: runTool() hands back what a tool printed, and
 * the other functions turn that text into a page's words, boxes or page count. A tool that fails
 * leaves a warning, and whatever it did print still goes through the same parsing.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfPageText(const QString &pdf, int page)
{
    return runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-") })
        .simplified();
}

// Gives -1 when no count is found, as after a pdfinfo that printed nothing; "Pages:   12" gives
// 12.
int pdfPageCount(const QString &pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::vector<PdfWord> pdfWords(const QString &pdf, int page)
{
    const QString html = runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-") });
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // The tool gives corners, not sizes: xMin 72, yMin 90, xMax 100, yMax 102 become a box 28
        // wide and 12 high.
        words.push_back({ match.captured(5), QRectF(topLeft, bottomRight) });
    }
    return words;
}
