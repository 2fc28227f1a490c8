#pragma once

#include "ReportDefinition.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QLine>
#include <QLocale>
#include <QPageSize>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <vector>

struct ReportData;
class Recordset;

// What a report takes at the moment it is created.
struct ReportContext {
    QString title; // "%i": the user's full name
    QString dateText; // "%d": today in the user's short date format
    QLocale locale = QLocale::system();
    QPageSize pageSize = localePageSize();
};

// A text shaped once for all pages that show it: its glyphs, drawn alike on every device.
struct ShapedText {
    QList<QGlyphRun> runs; // positions relative to the line's top left
    qreal ascent = 0;
    qreal advance = 0;
};

// Laid-out pages: every item at its final place on the paper, in twips from the paper's corner.
struct PlacedText {
    QString item; // the definition item's name
    QRect box; // the item's box
    QPointF origin; // where the text's baseline starts
    QString text;
    int font = 0; // index into ReportDocument::fonts
    int shape = 0; // index into ReportDocument::shapes
};

struct PlacedLine {
    QString item;
    QLine line;
};

struct PlacedSection {
    QString name;
    int top = 0;
    int row = -1; // the record a detail prints
    int group = -1; // the parent row a group header or footer belongs to
};

struct ReportPage {
    std::vector<PlacedSection> sections;
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
};

struct ReportDocument {
    QString name;
    QPageSize pageSize;
    QSizeF paper; // twips
    std::vector<QFont> fonts;
    std::vector<ShapedText> shapes;
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};

// The font a report item asks for, sized in twips: under a painter scaled to twips a font's pixel
// size is its point size times 20.
QFont reportFont(const ReportFontStyle &style);

// A bound field's printed text; a null value prints as nothing.
QString formatField(const Recordset &records, int row, int column, FieldFormat format, const QLocale &locale);

// Paginates a report: sections in printing order, a section never split across pages, the page
// header at the top margin and the page footer at the bottom margin of every page.
ReportDocument layOutReport(const ReportDefinition &definition, const ReportData &data, const ReportContext &context);
