/*
 * Builds the catch reports' layouts as plain data; no rows are read and nothing is drawn. Small
 * helpers make single labels, fields, lines and sections, detail() places them on the catch form,
 * and oneCatchPerPage() sets that form between the header and footer bands. The species and photo
 * reports add sections of their own. Fixed words stay in English inside a definition until
 * shownReportText() translates them. The unit choice is read while the form is built, so a
 * definition has to be built anew to follow a change of units.
 */
#include "ReportDefinitions.h"

#include "ReportDetails.h"

#include "Paper.h"
#include "UnitChoice.h"

#include "AppInfo.h"
#include "CatchFields.h"

#include <QCoreApplication>

namespace {

const ReportFontStyle reportFont {};
const ReportFontStyle captionFont { QStringLiteral("Arial"), 8.25, true };
const ReportFontStyle headingFont { QStringLiteral("Arial"), 14.25, true };
const ReportFontStyle titleFont { QStringLiteral("Arial"), 12, true };

// Heights the layouts leave open: one line of the item's font with room to spare.
const int textHeight = 240;
const int largeTextHeight = 360;

// The detail's two columns of caption-and-value pairs.
const int leftCaption = 144;
const int leftCaptionWidth = 1152;
// The left caption ends exactly where its value begins: 144 + 1152 = 1296. Changing one of the
// three means changing the others.
const int leftValue = 1296;
const int rightCaption = 5904;
const int rightCaptionWidth = 1140;
const int rightValue = 7056;

// The default height of 240 twips is 12 points, enough for a line of the 8.25-point font. Larger
// fonts need a height of their own, as the 14.25-point heading has with 435.
ReportItem label(const QString &name, int left, int top, int width, const QString &text,
    const ReportFontStyle &font = reportFont, Qt::Alignment alignment = Qt::AlignLeft, int height = textHeight)
{
    ReportItem item;
    item.kind = ItemKind::Label;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    return item;
}

// Takes the column from storedName(), so layout and record agree on its spelling, and names the
// item after it with "txt" in front. Two fields of the same column therefore get the same name,
// which rptSpecies() has to undo for its group header.
ReportItem field(CatchField shown, int left, int top, int width, FieldFormat format = FieldFormat::None,
    const ReportFontStyle &font = reportFont, int height = textHeight)
{
    const QString dataField = storedName(shown);
    ReportItem item;
    item.kind = ItemKind::Field;
    item.name = QStringLiteral("txt") + dataField;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.dataField = dataField;
    item.format = format;
    item.font = font;
    return item;
}

// The length goes into width and the height stays 0; verticalLine() does the reverse.
ReportItem horizontalLine(const QString &name, int left, int top, int length)
{
    ReportItem item;
    item.kind = ItemKind::HorizontalLine;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = length;
    return item;
}

ReportItem verticalLine(const QString &name, int left, int top, int length)
{
    ReportItem item;
    item.kind = ItemKind::VerticalLine;
    item.name = name;
    item.left = left;
    item.top = top;
    item.height = length;
    return item;
}

// The section starts without a data member, page breaks or items, and the caller adds what it
// needs. Left at height 0 and without items, it prints nothing.
ReportSection section(const QString &name, SectionRole role, int height)
{
    ReportSection result;
    result.name = name;
    result.role = role;
    result.height = height;
    return result;
}

ReportSection pageHeader(const QString &heading)
{
    ReportSection header = section(QStringLiteral("Section2"), SectionRole::PageHeader, PageBands::headerHeight);
    // The heading's box is centred on the default report width: 3150 + 4320 / 2 = 5310, half of
    // 10620. The rule takes its place from PageBands, as the band takes its height, so both are
    // set there and not here.
    header.items = {
        label(QStringLiteral("lblHeading"), 3150, 0, 4320, heading, headingFont, Qt::AlignHCenter, 435),
        label(QStringLiteral("lblTitle"), 144, 576, 6060, FieldCode::title, titleFont, Qt::AlignLeft, 435),
        label(QStringLiteral("lblDate"), 8784, 720, 1440, FieldCode::date, reportFont, Qt::AlignRight, 285),
        horizontalLine(QStringLiteral("linHeader"), PageBands::ruleLeft, PageBands::ruleTop, PageBands::ruleLength),
    };
    return header;
}

// A label of words that are the same in every language.
ReportItem verbatimLabel(
    const QString &name, int left, int top, int width, const QString &text, Qt::Alignment alignment)
{
    ReportItem item = label(name, left, top, width, text, reportFont, alignment);
    item.verbatim = true;
    return item;
}

// The caller chooses the height because the species report has a band of its own. It must exceed
// 432, where the rule lies, for the rule to fall inside the band.
ReportSection pageFooter(int height)
{
    ReportSection footer = section(QStringLiteral("Section3"), SectionRole::PageFooter, height);
    // The four parts of the page count stand edge to edge: 144 + 432 = 576, 576 + 432 = 1008, 1008
    // + 288 = 1296. Widening one for a longer word means moving those after it. The product label
    // is centred on 5310 like the heading, and the web address ends at 8208 + 1872 = 10080, the
    // right edge of the catch form.
    footer.items = {
        //: Printed before the page number at the foot of a report's page, as in "Page 2 of 7"; its place
        //: holds about five letters
        label(QStringLiteral("lblPage"), 144, 144, 432, QStringLiteral(QT_TRANSLATE_NOOP("Report", "Page"))),
        label(QStringLiteral("lblPageNumber"), 576, 144, 432, FieldCode::page, reportFont, Qt::AlignHCenter),
        //: Printed between the page number and the number of pages, as in "Page 2 of 7"; its place holds
        //: about three letters
        label(QStringLiteral("lblOf"), 1008, 144, 288, QStringLiteral(QT_TRANSLATE_NOOP("Report", "of")), reportFont,
            Qt::AlignHCenter),
        label(QStringLiteral("lblPageCount"), 1296, 144, 432, FieldCode::pages, reportFont, Qt::AlignHCenter),
        verbatimLabel(QStringLiteral("lblProduct"), 4230, 144, 2160,
            AppInfo::title + QStringLiteral(" v") + AppInfo::version(), Qt::AlignHCenter),
        verbatimLabel(QStringLiteral("lblWebAddress"), 8208, 144, 1872, AppInfo::makerWebAddress(), Qt::AlignRight),
        horizontalLine(QStringLiteral("linFooter"), 144, 432, 9930),
    };
    return footer;
}

// A value of the left column that the catch's record does not hold: a photo's facts, a catch's details.
ReportItem fieldBeside(const QString &dataField, int left, int top, int width)
{
    // Starting from an empty label gives the field the usual font and height. The format stays
    // None, so the text is printed as it is supplied.
    ReportItem item = label(QStringLiteral("txt") + dataField, left, top, width, QString());
    item.kind = ItemKind::Field;
    item.dataField = dataField;
    return item;
}

// A caption, marked with QT_TRANSLATE_NOOP("Report", ...), and its value; the caption's label is
// named after its English words.
void addPair(std::vector<ReportItem> &items, const char *caption, int captionLeft, int captionWidth, ReportItem value)
{
    const QString text = QString::fromUtf8(caption);
    // The caption takes its top from the value, which keeps the pair on one row, so this must come
    // before the value is moved away. "Catch Date" gives the name lblCatchDate, whatever language
    // the caption is later shown in.
    items.push_back(label(QStringLiteral("lbl") + QString(text).remove(QLatin1Char(' ')), captionLeft, value.top,
        captionWidth, text, captionFont));
    items.push_back(std::move(value));
}

void addLeft(std::vector<ReportItem> &items, const char *caption, ReportItem value)
{
    addPair(items, caption, leftCaption, leftCaptionWidth, std::move(value));
}

void addRight(std::vector<ReportItem> &items, const char *caption, ReportItem value)
{
    addPair(items, caption, rightCaption, rightCaptionWidth, std::move(value));
}

// The catch form. The reports of one water type leave the water out and print the boat name at the
// top right instead of at the bottom left.
enum class DetailColumns { WithWaterType, WithBoatAtTopRight };

// Rows step down by 432 twips from 144 (144, 576, 1008 and so on) and both columns share these
// tops, so an added field needs a free row in its column. The row set is a parameter because the
// form in the species report reads another command than the one its definition names.
ReportSection detail(DetailColumns columns, const QString &dataMember)
{
    ReportSection body = section(QStringLiteral("Section1"), SectionRole::Detail, 12240);
    body.dataMember = dataMember;
    std::vector<ReportItem> &items = body.items;
    const FieldFormat number = FieldFormat::WholeNumber;

    addLeft(items, QT_TRANSLATE_NOOP("Report", "Catch Date"),
        field(CatchField::CaughtDate, leftValue, 144, 4176, FieldFormat::LongDate));
    if (columns == DetailColumns::WithWaterType)
        addRight(items, QT_TRANSLATE_NOOP("Report", "Water"), field(CatchField::WaterType, rightValue, 144, 3024));
    else
        addRight(items, QT_TRANSLATE_NOOP("Report", "Boat Name"), field(CatchField::Boat, rightValue, 144, 3024));

    addLeft(items, QT_TRANSLATE_NOOP("Report", "Location"), field(CatchField::Location, leftValue, 576, 4176));
    // Weight, temperature and depth each have their own unit choice, so one form can show
    // kilograms beside an imperial depth.
    const MeasureUnits units = chosenUnits();
    const bool metricWeight = units.weight == UnitSystem::Metric;
    const bool metricTemperature = units.temperature == UnitSystem::Metric;
    const bool metricDepth = units.depth == UnitSystem::Metric;
    // A measure in metric units is printed with its unit word, where its imperial value would be.
    const int metricWidth = 1440;
    // The metric field is bound to a DetailField name instead of a record column. That makes
    // printsDetails() true for the report, and detailFieldText() supplies the text.
    if (metricTemperature)
        addRight(items,
            //: The water's temperature
            QT_TRANSLATE_NOOP("Report", "WaterTemp"),
            fieldBeside(DetailField::waterTemperatureC, rightValue, 576, metricWidth));
    else
        addRight(items, QT_TRANSLATE_NOOP("Report", "WaterTemp"),
            field(CatchField::WaterTemperature, rightValue, 576, 585, number));
    addLeft(items, QT_TRANSLATE_NOOP("Report", "Species"), field(CatchField::Species, leftValue, 1008, 3024));
    if (metricDepth)
        addRight(items, QT_TRANSLATE_NOOP("Report", "Depth"),
            fieldBeside(DetailField::depthM, rightValue, 1008, metricWidth));
    else
        addRight(items, QT_TRANSLATE_NOOP("Report", "Depth"), field(CatchField::Depth, rightValue, 1008, 585, number));
    // A metric weight is a single value, while the imperial one is stored in two columns that
    // share this row.
    if (metricWeight) {
        addLeft(
            items, QT_TRANSLATE_NOOP("Report", "Weight"), fieldBeside(DetailField::weightKg, leftValue, 1440, 2016));
    } else {
        addLeft(items, QT_TRANSLATE_NOOP("Report", "Pounds"), field(CatchField::Pounds, leftValue, 1440, 576, number));
        // Ounces sit outside the two standard columns, so their places are given directly: the
        // pounds end at 1296 + 576 = 1872, where this caption starts, and the caption ends at 1872
        // + 720 = 2592, where the value starts.
        addPair(items, QT_TRANSLATE_NOOP("Report", "Ounces"), 1872, 720,
            field(CatchField::Ounces, 2592, 1440, 435, number));
    }
    addRight(
        items, QT_TRANSLATE_NOOP("Report", "Quantity"), field(CatchField::Quantity, rightValue, 1440, 585, number));
    addLeft(items, QT_TRANSLATE_NOOP("Report", "Time Of Day"), field(CatchField::TimeOfDay, leftValue, 1872, 4176));
    addRight(items, QT_TRANSLATE_NOOP("Report", "Rod"), field(CatchField::Rod, rightValue, 1872, 3030));
    if (metricTemperature)
        addLeft(items,
            //: The outside (air) temperature
            QT_TRANSLATE_NOOP("Report", "OS Temp"),
            fieldBeside(DetailField::airTemperatureC, leftValue, 2304, metricWidth));
    else
        addLeft(items, QT_TRANSLATE_NOOP("Report", "OS Temp"),
            field(CatchField::AirTemperature, leftValue, 2304, 576, number));
    addRight(items, QT_TRANSLATE_NOOP("Report", "Reel"), field(CatchField::Reel, rightValue, 2304, 3030));
    addLeft(items, QT_TRANSLATE_NOOP("Report", "Weather"), field(CatchField::Weather, leftValue, 2736, 4176));
    addRight(items, QT_TRANSLATE_NOOP("Report", "Bait"), field(CatchField::Bait, rightValue, 2736, 3030));
    addLeft(items, QT_TRANSLATE_NOOP("Report", "Wind"), field(CatchField::Wind, leftValue, 3168, 4176));
    // In the other layout the boat already stands at the top right, and this row stays blank.
    if (columns == DetailColumns::WithWaterType)
        addLeft(items, QT_TRANSLATE_NOOP("Report", "Boat"), field(CatchField::Boat, leftValue, 3600, 4176));

    // The notes box: a heading row, then the notes, closed at the first ruled line.
    items.push_back(label(QStringLiteral("lblNotes"), rightCaption, 3168, 4176,
        QStringLiteral(QT_TRANSLATE_NOOP("Report", "Notes")), captionFont, Qt::AlignHCenter));
    // The box ends at 3600 + 1872 = 5472, on the first ruled line. Longer notes are cut there and
    // do not run into the lines for handwriting.
    ReportItem notes = field(CatchField::Notes, 6048, 3600, 3885, FieldFormat::None, reportFont, 1872);
    notes.multiLine = true;
    items.push_back(notes);
    items.push_back(horizontalLine(QStringLiteral("linNotesTop"), 5904, 3024, 4176));
    items.push_back(horizontalLine(QStringLiteral("linNotesHeading"), 5904, 3456, 4176));
    // The sides reach 3024 + 2448 = 5472, so the first ruled line serves as the bottom of the box.
    // Moving firstRule means changing these lengths and the height of the notes as well.
    items.push_back(verticalLine(QStringLiteral("linNotesLeft"), 5904, 3024, 2448));
    items.push_back(verticalLine(QStringLiteral("linNotesRight"), 10080, 3024, 2448));

    // Ruled lines for notes written by hand.
    const int firstRule = 5472;
    const int ruleSpacing = 288;
    // The last line falls at 5472 + 22 * 288 = 11808, which leaves 432 twips, one row's step,
    // above the section's bottom at 12240.
    const int rules = 23;
    for (int i = 0; i < rules; ++i) {
        items.push_back(horizontalLine(QStringLiteral("linRule(%1)").arg(i), 144, firstRule + i * ruleSpacing, 9936));
    }
    // Lies on the section's lower edge, so a change of the section's height has to be repeated
    // here.
    items.push_back(horizontalLine(QStringLiteral("linBottom"), 4752, 12240, 5325));
    return body;
}

// A page of one photo: the photo as large as the catch's form, its file name and day below it. The
// photo's place is never printed.
ReportSection photoPage()
{
    // The file name comes at 144 + 11088 + 288 = 11520 and the day at 11808. With a text height of
    // 240 the day ends at 12048, inside the section's 12240.
    const int pictureTop = 144;
    const int pictureHeight = 11088;
    const int nameTop = pictureTop + pictureHeight + 288;
    const int takenTop = nameTop + 288;
    ReportSection page = section(QStringLiteral("Section8"), SectionRole::Photo, 12240);
    // Breaks on both sides give the photo a page to itself. A break before does not apply to the
    // first section of a page, so the break after the catch form and this one leave no blank page
    // between them.
    page.pageBreakBefore = true;
    page.pageBreakAfter = true;
    ReportItem picture;
    picture.kind = ItemKind::Picture;
    picture.name = QStringLiteral("imgPhoto");
    picture.left = leftCaption;
    picture.top = pictureTop;
    picture.width = 9936;
    picture.height = pictureHeight;
    page.items.push_back(picture);
    // FileName and TakenAt are facts of the photo and not columns of the catch record, hence
    // fieldBeside() and not field().
    addLeft(page.items, QT_TRANSLATE_NOOP("Report", "Photo"),
        fieldBeside(QStringLiteral("FileName"), leftValue, nameTop, 8640));
    addLeft(page.items, QT_TRANSLATE_NOOP("Report", "Taken"),
        fieldBeside(QStringLiteral("TakenAt"), leftValue, takenTop, 8640));
    return page;
}

// Width and margins keep their defaults and the sections stay empty; the caller has to fill them.
ReportDefinition report(
    const QString &name, const QString &dataMember, const QString &heading, const QString &titleSuffix)
{
    ReportDefinition definition;
    definition.name = name;
    definition.dataMember = dataMember;
    definition.heading = heading;
    definition.titleSuffix = titleSuffix;
    return definition;
}

ReportDefinition oneCatchPerPage(ReportDefinition definition, DetailColumns columns, bool keepTogether)
{
    ReportSection body = detail(columns, definition.dataMember);
    // Puts each catch on a page of its own. Without it, a second form could follow on the same
    // page wherever the paper has room.
    body.pageBreakAfter = true;
    body.keepTogether = keepTogether;
    // The list is in printing order. The report header and footer have no height and no items, so
    // they print nothing and cause no break.
    definition.sections = {
        section(QStringLiteral("Section4"), SectionRole::ReportHeader, 0),
        pageHeader(definition.heading),
        std::move(body),
        pageFooter(PageBands::footerHeight),
        section(QStringLiteral("Section5"), SectionRole::ReportFooter, 0),
    };
    return definition;
}

// The water's name is part of two identifiers and is not a word to translate: "Saltwater" gives
// the report rptSaltwater and the command cmdSaltwater.
ReportDefinition oneWaterType(const QString &water, const QString &heading, const QString &titleSuffix)
{
    return oneCatchPerPage(report(QStringLiteral("rpt") + water, QStringLiteral("cmd") + water, heading, titleSuffix),
        DetailColumns::WithBoatAtTopRight, true);
}

} // namespace

// The context "Report" has to be the one used in the QT_TRANSLATE_NOOP marks, or the words would
// not be found. Where there is no translation, Qt returns the English text.
QString shownReportText(const QString &text)
{
    return QCoreApplication::translate("Report", text.toUtf8().constData());
}

// The pointer leads into the definition's own sections, so it holds only while the definition
// lives and its sections are neither replaced nor moved by an insertion.
const ReportSection *ReportDefinition::section(SectionRole role) const
{
    for (const ReportSection &candidate : sections) {
        if (candidate.role == role)
            return &candidate;
    }
    return nullptr;
}

ReportDefinition rptCatchRecords()
{
    //: The heading of a report's every page
    const QString heading = QStringLiteral(QT_TRANSLATE_NOOP("Report", "Catch Record"));
    //: Follows the program's name in the report window's title bar
    const QString titleSuffix = QStringLiteral(QT_TRANSLATE_NOOP("Report", "  -  Catch Records"));
    return oneCatchPerPage(report(QStringLiteral("rptCatchRecords"), QStringLiteral("cmdCatch"), heading, titleSuffix),
        DetailColumns::WithWaterType, false);
}

ReportDefinition rptSaltwater()
{
    //: The heading of a report's every page
    return oneWaterType(QStringLiteral("Saltwater"),
        QStringLiteral(QT_TRANSLATE_NOOP("Report", "Saltwater Catch Record")),
        //: Follows the program's name in the report window's title bar
        QStringLiteral(QT_TRANSLATE_NOOP("Report", "  -  Saltwater Catch Record")));
}

ReportDefinition rptFreshwater()
{
    //: The heading of a report's every page
    return oneWaterType(QStringLiteral("Freshwater"),
        QStringLiteral(QT_TRANSLATE_NOOP("Report", "Freshwater Catch Record")),
        //: Follows the program's name in the report window's title bar
        QStringLiteral(QT_TRANSLATE_NOOP("Report", "  -  Freshwater Catch Record")));
}

// Starts from the plain report, so a change to that form, its heading or its row set shows here
// too. Only the name, the title suffix and the added items and section differ.
ReportDefinition rptCatchRecordsWithPhotos()
{
    ReportDefinition definition = rptCatchRecords();
    definition.name = QStringLiteral("rptCatchRecordsWithPhotos");
    //: Follows the program's name in the report window's title bar
    definition.titleSuffix = QStringLiteral(QT_TRANSLATE_NOOP("Report", "  -  Catch Records with Photos"));
    // Relies on oneCatchPerPage() having put a detail section in the list.
    const auto detail = std::find_if(definition.sections.begin(), definition.sections.end(),
        [](const ReportSection &section) { return section.role == SectionRole::Detail; });
    // Below the left column: the catch's details, its position only where the user asks for it.
    addLeft(
        detail->items, QT_TRANSLATE_NOOP("Report", "Length"), fieldBeside(DetailField::length, leftValue, 4032, 4176));
    // The added rows continue the step of 432 below the boat at 3600: 4032, 4464 and 4896. The
    // last ends at 4896 + 240 = 5136, above the first ruled line at 5472.
    addLeft(detail->items, QT_TRANSLATE_NOOP("Report", "Released"),
        fieldBeside(DetailField::released, leftValue, 4464, 4176));
    addLeft(detail->items, QT_TRANSLATE_NOOP("Report", "Position"),
        fieldBeside(DetailField::position, leftValue, 4896, 4176));
    // The insertion invalidates the iterator, so the fields above must be added first. The photo
    // section has to follow the detail directly, since it prints the photos of the catch just
    // printed.
    definition.sections.insert(detail + 1, photoPage());
    return definition;
}

ReportDefinition rptSpecies()
{
    //: The heading of a report's every page
    const QString heading = QStringLiteral(QT_TRANSLATE_NOOP("Report", "Species Catch Record"));
    //: Follows the program's name in the report window's title bar
    const QString titleSuffix = QStringLiteral(QT_TRANSLATE_NOOP("Report", "  -  Catch By Species"));
    // The definition and its group header read the grouping command, while the form further down
    // reads cmdSpecies, the rows within a group.
    ReportDefinition definition
        = report(QStringLiteral("rptSpecies"), QStringLiteral("cmdSpecies_Grouping"), heading, titleSuffix);

    ReportSection groupHeader = section(QStringLiteral("Section6"), SectionRole::GroupHeader, 579);
    groupHeader.dataMember = definition.dataMember;
    groupHeader.keepTogether = true;
    // Page breaks belong to the group here: one before its header and one after its footer. The
    // form itself gets none, unlike in oneCatchPerPage().
    groupHeader.pageBreakBefore = true;
    groupHeader.items = {
        label(QStringLiteral("lblGroupSpecies"), 144, 144, 1152, QStringLiteral(QT_TRANSLATE_NOOP("Report", "Species")),
            titleFont, Qt::AlignLeft, largeTextHeight),
        field(CatchField::Species, 1296, 144, 4464, FieldFormat::None, titleFont, largeTextHeight),
        horizontalLine(QStringLiteral("linGroup"), 144, 576, 9648),
    };
    // field() named this item txtSpecies, which the form's own species field is called too; the
    // new name keeps them apart. The index counts on the field being second in the list above.
    groupHeader.items[1].name = QStringLiteral("txtGroupSpecies");

    // The small height is what lets the break below take effect, because an empty section of no
    // height causes none.
    ReportSection groupFooter = section(QStringLiteral("Section7"), SectionRole::GroupFooter, 30);
    groupFooter.pageBreakAfter = true;

    // The group's header and footer enclose the form. The page footer's 450 leaves 18 twips below
    // its rule at 432.
    definition.sections = {
        section(QStringLiteral("Section4"), SectionRole::ReportHeader, 0),
        pageHeader(definition.heading),
        std::move(groupHeader),
        detail(DetailColumns::WithWaterType, QStringLiteral("cmdSpecies")),
        std::move(groupFooter),
        pageFooter(450),
        section(QStringLiteral("Section5"), SectionRole::ReportFooter, 0),
    };
    return definition;
}
