#pragma once

#include "ReportData.h"
#include "ReportDefinition.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QLine>
#include <QLocale>
#include <QPageSize>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class Recordset;

// What a report takes at the moment it is created.
struct ReportContext {
    QString title; // "%i": the user's full name
    QString dateText; // "%d": today in the user's short date format
    QLocale locale = QLocale::system();
    QPageSize pageSize = localePageSize();
};

// A text's glyphs, shaped once and drawn alike on every device.
struct ShapedText {
    QList<QGlyphRun> runs; // positions relative to the line's top left
    qreal ascent = 0;
    qreal advance = 0;
};

// A laid-out page: every item at its final place on the paper, in twips from the paper's corner.
struct PlacedText {
    QString item; // the definition item's name
    QRect box; // the item's box
    QPointF origin; // where the text's baseline starts
    QString text;
    int font = 0; // see ReportDocument::font
    ShapedText shaped;
};

struct PlacedLine {
    QString item;
    QLine line;
};

// A photo fitted into its item's box, read when its page was laid out; null when it cannot be read.
struct PlacedPicture {
    QString item;
    QRect box; // the photo's place, inside the item's box
    QImage image;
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
    std::vector<PlacedPicture> pictures;
};

class PagePlacer;

// A paginated report. Which sections go on which page is planned at once from the sections' heights
// alone (a few bytes a section), so the page count is known at once; a page's texts and lines are
// placed only when that page is asked for. A report of any length opens at once and stays small.
class ReportDocument
{
public:
    // Sections in printing order, a section never split across pages, the page header at the top
    // margin and the page footer at the bottom margin of every page.
    ReportDocument(ReportDefinition definition, ReportData data, ReportContext context);
    ~ReportDocument();
    ReportDocument(ReportDocument &&) noexcept;
    ReportDocument &operator=(ReportDocument &&) noexcept;

    // The same report paginated anew on other paper.
    ReportDocument onPaper(const QPageSize &pageSize) const;

    const QString &name() const;
    const QPageSize &pageSize() const;
    QSizeF paper() const; // twips
    int pageCount() const;
    const QFont &font(int index) const;

    // Places one page (from 0) into `page`, reusing its storage.
    void placePage(int index, ReportPage &page) const;
    ReportPage page(int index) const;

private:
    std::unique_ptr<PagePlacer> m_placer;
};

// The font a report item asks for, sized in twips: under a painter scaled to twips a font's pixel
// size is its point size times 20.
QFont reportFont(const ReportFontStyle &style);

// A bound field's printed text; a null value prints as nothing.
QString formatField(const Recordset &records, int row, int column, FieldFormat format, const QLocale &locale);

ReportDocument layOutReport(const ReportDefinition &definition, const ReportData &data, const ReportContext &context);
