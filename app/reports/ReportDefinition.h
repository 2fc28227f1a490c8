#pragma once

#include "Paper.h"

#include <QString>
#include <Qt>

#include <vector>

// A report layout is data: banded sections holding labels, bound fields and lines, every position
// in twips (1440 to the inch) measured from the left edge of the report width and the top of the
// section.

struct ReportFontStyle {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;

    friend bool operator==(const ReportFontStyle &, const ReportFontStyle &) = default;
};

// A picture is the photo of a photo section, fitted into the item's box without changing its shape.
enum class ItemKind { Label, Field, HorizontalLine, VerticalLine, Picture };

enum class FieldFormat {
    None, // the stored text unchanged
    LongDate, // "dddd, MMMM dd, yyyy"
    WholeNumber, // "0"
};

// Field codes a label may hold instead of fixed text.
namespace FieldCode {
inline const QString title = QStringLiteral("%i");
inline const QString date = QStringLiteral("%d");
inline const QString page = QStringLiteral("%p");
inline const QString pages = QStringLiteral("%P");
} // namespace FieldCode

struct ReportItem {
    ItemKind kind = ItemKind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0; // a horizontal line's length
    int height = 0; // a vertical line's length
    QString text; // a label's text or field code
    QString dataField; // a bound field's column
    FieldFormat format = FieldFormat::None;
    ReportFontStyle font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool multiLine = false; // wraps inside its box and is cut at the box's bottom edge
    bool verbatim = false; // a label printed as it is, never translated: the program's name, a web address
};

// A photo section prints once for each photo of the catch the detail before it printed; its fields
// read the photo's facts, and its texts, below its picture, follow a photo shorter than its box up.
enum class SectionRole { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter, Photo };

struct ReportSection {
    QString name;
    SectionRole role = SectionRole::Detail;
    int height = 0;
    bool pageBreakBefore = false; // not before the first section of a page
    bool pageBreakAfter = false; // not after the last section of the report
    // The layout's own setting. The renderer never splits a section across pages, so every section
    // is in effect kept together: a catch's form is never broken.
    bool keepTogether = false;
    QString dataMember; // the row set a group header or detail reads
    std::vector<ReportItem> items;

    // An empty section of no height prints nothing and causes no page break.
    bool printsNothing() const { return height == 0 && items.empty(); }
};

// A label's text (unless verbatim), the heading and the title suffix are the report's fixed words:
// held in English, marked with QT_TRANSLATE_NOOP("Report", ...), and translated where they are drawn
// or shown.
struct ReportDefinition {
    QString name; // "rptCatchRecords"
    QString dataMember; // the command whose rows it prints
    QString heading; // the page header's heading
    QString titleSuffix; // follows the program's title in the preview's title bar
    int width = 10620;
    PageMargins margins;
    std::vector<ReportSection> sections; // printing order

    // The first section in that role, or null.
    const ReportSection *section(SectionRole role) const;
};

// A report's fixed words as the user reads them.
QString shownReportText(const QString &text);
