#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Runs a tool with an argument list (never a shell); its standard output.
QString runTool(const QString &program, const QStringList &arguments);

// pdftotext of one page (from 1) in its physical layout, blanks and line ends folded to single blanks.
QString pdfPageText(const QString &pdf, int page);
int pdfPageCount(const QString &pdf);

// Every word of one page (from 1) with its box, as pdftotext -bbox gives them.
struct PdfWord {
    QString text;
    QRectF box; // points
};
std::vector<PdfWord> pdfWords(const QString &pdf, int page);
