/*
 * Lays reports out on paper measured in twips and checks where sections, texts and lines land,
 * without painting. Most tests store catches through a ReportFolder, read them back with
 * reportCommandData, pass them to layOutReport with a fixed context, and compare the resulting
 * pages with worked-out positions or a short page plan. One test uses a made-up definition of
 * empty bands, so that page breaking is seen without the sizes of a real report. Rows are read
 * from the current folder, so a ReportFolder has to be alive before layOut is called.
 */
#include "ReportActions.h"
#include "ReportData.h"
#include "ReportDefinitions.h"
#include "ReportLayout.h"
#include "dataReport.h"

#include "MarkingTranslator.h"
#include "ReportTestSupport.h"

#include <QFontMetricsF>
#include <QtTest>

// Geometry of the laid-out pages, in twips, without painting.
class tst_ReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void itemsSitAtTheirPlacesOnThePaper_data();
    void itemsSitAtTheirPlacesOnThePaper();
    void sectionsFollowEachOtherPageByPage_data();
    void sectionsFollowEachOtherPageByPage();
    void aMadeUpReportFillsEachBodyToItsLastTwipAndBreaksWhereAsked_data();
    void aMadeUpReportFillsEachBodyToItsLastTwipAndBreaksWhereAsked();
    void everyTextStaysInsideItsBoxAndEveryItemOnThePaper_data();
    void everyTextStaysInsideItsBoxAndEveryItemOnThePaper();
    void emptyBoatAndNotesStillPrintTheNotesBoxAndRuledLines();
    void notesLongerThanTheBoxAreCutAtItsBottomEdge();
    void fieldsPrintInTheirFormats_data();
    void fieldsPrintInTheirFormats();
    void everyCaptionIsFollowedByItsOwnColumnsValue_data();
    void everyCaptionIsFollowedByItsOwnColumnsValue();
    void waterTypeReportsPrintTheBoatNameTopRightAndNoWaterType();
    void fiveDigitPageNumbersPrintWhole();
    void theFixedWordsPrintInTheUsersLanguageAndEverythingElseAsItIs();
};

namespace {

// 11 inches of 1440 twips.
const int letterHeight = 15840;

// The date text and the C locale are fixed, so the expected texts do not depend on the day or on
// the machine's settings.
ReportContext context(const QPageSize &pageSize = QPageSize(QPageSize::Letter))
{
    ReportContext result;
    result.title = QStringLiteral("Ann Lee");
    result.dateText = QStringLiteral("6/2/2007");
    result.locale = QLocale::c();
    result.pageSize = pageSize;
    return result;
}

ReportDocument layOut(ReportKind kind, const QPageSize &pageSize = QPageSize(QPageSize::Letter))
{
    return layOutReport(reportDefinition(kind), reportCommandData(kind), context(pageSize));
}

// The pointer leads into the page passed in, so that page must outlive it. When an item is printed
// on several lines, this is the first one placed.
const PlacedText *findText(const ReportPage &page, const QString &item)
{
    for (const PlacedText &text : page.texts) {
        if (text.item == item)
            return &text;
    }
    return nullptr;
}

// A wrapped item such as the notes gives one entry per printed line, and an item that was not
// printed gives an empty list.
QStringList textsOf(const ReportPage &page, const QString &item)
{
    QStringList texts;
    for (const PlacedText &text : page.texts) {
        if (text.item == item)
            texts << text.text;
    }
    return texts;
}

// What a reader sees right of a caption on its line: the nearest text there, as "caption=value".
QString captionAndValue(const ReportPage &page, const QString &caption)
{
    // A value counts as being on the caption's line only when the tops of their boxes are equal.
    // If the value is missing, the next text to the right is taken instead, or nothing, and the
    // comparison fails either way.
    const PlacedText *label = findText(page, caption);
    if (label == nullptr)
        return caption + QLatin1String(" is missing");
    const PlacedText *nearest = nullptr;
    for (const PlacedText &text : page.texts) {
        if (text.box.top() == label->box.top() && text.box.left() > label->box.left()
            && (nearest == nullptr || text.box.left() < nearest->box.left()))
            nearest = &text;
    }
    return caption + QLatin1Char('=') + (nearest != nullptr ? nearest->text : QString());
}

// Names are kept in the order the lines were placed, so comparing two pages checks the order as
// well as the set.
QStringList lineNames(const ReportPage &page)
{
    QStringList names;
    for (const PlacedLine &line : page.lines)
        names << line.item;
    return names;
}

// A report of plain bands, so the page plan is seen apart from any real report's sizes. On Letter
// (15840 high) the body runs from 1000 + 440 to 15840 - 400 - 400: 13600 twips.
ReportDefinition bandsReport(int detailHeight, bool breakAfterDetail, bool breakAfterHeader)
{
    // The bands hold no texts or lines; name, role, height and break are all the page plan needs.
    const auto band = [](const char *name, SectionRole role, int height, bool breakAfter) {
        ReportSection section;
        section.name = QLatin1String(name);
        section.role = role;
        section.height = height;
        section.pageBreakAfter = breakAfter;
        return section;
    };
    ReportDefinition definition;
    definition.name = QStringLiteral("rptBands");
    // The test that uses this report repeats the heights 2000 and 1000 to work out where each
    // section must start, so they have to change together.
    definition.sections = { band("Header", SectionRole::ReportHeader, 2000, breakAfterHeader),
        band("PageHeader", SectionRole::PageHeader, 440, false),
        band("Detail", SectionRole::Detail, detailHeight, breakAfterDetail),
        band("PageFooter", SectionRole::PageFooter, 400, false),
        band("Footer", SectionRole::ReportFooter, 1000, false) };
    return definition;
}

} // namespace

void tst_ReportLayout::itemsSitAtTheirPlacesOnThePaper_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("place"); // a text's box, or a line as (x1, y1, dx, dy)

    // Left margin 500, top margin 1000; the page header is 1011 high, the group header 579; the page
    // footer sits on the bottom margin of 400 (Letter is 15840 high).
    const auto catchRecords = ReportKind::CatchRecords;
    // Page header items are measured from the top margin: the heading sits at the header's very
    // top, 1000, and the header rule at 1000 + 1008 = 2008.
    QTest::newRow("heading") << catchRecords << 0 << "lblHeading" << QRect(3650, 1000, 4320, 435);
    QTest::newRow("user's name") << catchRecords << 0 << "lblTitle" << QRect(644, 1576, 6060, 435);
    QTest::newRow("date") << catchRecords << 0 << "lblDate" << QRect(9284, 1720, 1440, 285);
    QTest::newRow("header rule") << catchRecords << 0 << "linHeader" << QRect(644, 2008, 10080, 0);
    // The detail starts below the page header at 1000 + 1011 = 2011, and the caption is 144
    // further down: 2155. Across, it is 500 + 144 = 644.
    QTest::newRow("first caption") << catchRecords << 0 << "lblCatchDate" << QRect(644, 2155, 1152, 240);
    QTest::newRow("ounces") << catchRecords << 0 << "txtOunces" << QRect(3092, 3451, 435, 240);
    QTest::newRow("water") << catchRecords << 0 << "txtWaterType" << QRect(7556, 2155, 3024, 240);
    QTest::newRow("notes box left") << catchRecords << 0 << "linNotesLeft" << QRect(6404, 5035, 0, 2448);
    // The first rule lies on the bottom of the notes box, 5035 + 2448 = 7483. The rules are 288
    // apart, so rule 22 is at 7483 + 22 x 288 = 13819.
    QTest::newRow("first ruled line") << catchRecords << 0 << "linRule(0)" << QRect(644, 7483, 9936, 0);
    QTest::newRow("last ruled line") << catchRecords << 0 << "linRule(22)" << QRect(644, 13819, 9936, 0);
    QTest::newRow("detail's bottom line") << catchRecords << 0 << "linBottom" << QRect(5252, 14251, 5325, 0);
    // Pages are counted from 0 here. The footer is 444 high and starts at 15840 - 400 - 444 =
    // 14996, which puts the number at 15140.
    QTest::newRow("page number, second page")
        << catchRecords << 1 << "lblPageNumber" << QRect(1076, letterHeight - 400 - 444 + 144, 432, 240);
    QTest::newRow("footer rule") << catchRecords << 2 << "linFooter"
                                 << QRect(644, letterHeight - 400 - 444 + 432, 9930, 0);
    QTest::newRow("boat name, saltwater") << ReportKind::Saltwater << 0 << "txtBoat" << QRect(7556, 2155, 3024, 240);
    QTest::newRow("group header") << ReportKind::Species << 0 << "txtGroupSpecies" << QRect(1796, 2155, 4464, 360);
    QTest::newRow("group rule") << ReportKind::Species << 0 << "linGroup" << QRect(644, 2587, 9648, 0);
    // The group header pushes the detail down by its 579 twips: 2011 + 579 + 144 = 2734. On the
    // next page of the same group there is no group header, and the caption is back at 2155.
    QTest::newRow("species detail under its group header")
        << ReportKind::Species << 0 << "lblCatchDate" << QRect(644, 2734, 1152, 240);
    QTest::newRow("species detail on a page of its own")
        << ReportKind::Species << 1 << "lblCatchDate" << QRect(644, 2155, 1152, 240);
    // This report's page footer is 450 high, not 444, so its items sit 6 twips higher than those
    // of Catch Records.
    QTest::newRow("species footer") << ReportKind::Species << 1 << "lblPage"
                                    << QRect(644, letterHeight - 400 - 450 + 144, 432, 240);
}

void tst_ReportLayout::itemsSitAtTheirPlacesOnThePaper()
{
    QFETCH(ReportKind, kind);
    QFETCH(int, page);
    QFETCH(QString, item);
    QFETCH(QRect, place);
    ReportFolder env;
    // Three saltwater catches of one species serve all the rows: Catch Records gets the third page
    // it needs, Saltwater has something to print, and Species has a single group running on over
    // several pages.
    env.insertCatches({ "Salt Bay", "Salt Bay", "Salt Bay" }, QStringLiteral("Saltwater"));

    const ReportDocument document = layOut(kind);

    // Checked before page() is called, so a report with too few pages fails here instead of being
    // read past its end.
    QVERIFY(page < document.pageCount());
    const ReportPage &placed = document.page(page);
    if (const PlacedText *text = findText(placed, item)) {
        QCOMPARE(text->box, place);
        return;
    }
    for (const PlacedLine &line : placed.lines) {
        if (line.item == item) {
            // A line is packed into a QRect as start point and extent, so a horizontal one has
            // height 0 and a vertical one width 0, matching the places in the table.
            QCOMPARE(QRect(line.line.x1(), line.line.y1(), line.line.dx(), line.line.dy()), place);
            return;
        }
    }
    QFAIL("the item is not on the page");
}

void tst_ReportLayout::sectionsFollowEachOtherPageByPage_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QStringList>("species");
    QTest::addColumn<QString>("plan"); // per page, "|" between pages: section:row or section:group

    QTest::newRow("three catches, three pages")
        << ReportKind::CatchRecords << QStringList { "Bass", "Perch", "Bass" } << "1:0 | 1:1 | 1:2";
    // Bass is met first and becomes group 0 with rows 0 and 2; Perch is group 1 with rows 1 and 3.
    // Section 6 opens a group, 7 closes it and 1 is a detail. Each detail takes a page, so a
    // group's opening and closing fall on different pages.
    QTest::newRow("two species with two catches each")
        << ReportKind::Species << QStringList { "Bass", "Perch", "Bass", "Perch" }
        << "6:0 1:0 | 1:2 7:0 | 6:1 1:1 | 1:3 7:1";
    // A group with a single catch opens and closes on the same page.
    QTest::newRow("one catch of each of three species")
        << ReportKind::Species << QStringList { "Bass", "Perch", "Carp" } << "6:0 1:0 7:0 | 6:1 1:1 7:1 | 6:2 1:2 7:2";
}

void tst_ReportLayout::sectionsFollowEachOtherPageByPage()
{
    QFETCH(ReportKind, kind);
    QFETCH(QStringList, species);
    QFETCH(QString, plan);
    ReportFolder env;
    for (int i = 0; i < species.size(); ++i) {
        CatchRow row;
        row.catchId = QStringLiteral("C-%1").arg(i + 1);
        row.species = species.at(i);
        env.insert(row);
    }

    const ReportDocument document = layOut(kind);

    QStringList pages;
    for (const ReportPage &page : allPages(document)) {
        QStringList sections;
        // The page header comes first and the page footer last on every page.
        QCOMPARE(page.sections.front().name, QStringLiteral("Section2"));
        QCOMPARE(page.sections.back().name, QStringLiteral("Section3"));
        for (const PlacedSection &section : page.sections) {
            // The first and last sections are the page header and footer checked above. They are
            // left out by address, so a body section that wrongly had one of their names would
            // still show up in the plan.
            if (&section == &page.sections.front() || &section == &page.sections.back())
                continue;
            const int number = section.name.mid(QStringLiteral("Section").size()).toInt();
            // A detail is identified by its data row, the other body sections by their group
            // number.
            sections << QStringLiteral("%1:%2").arg(number).arg(number == 1 ? section.row : section.group);
        }
        pages << sections.join(QLatin1Char(' '));
        QCOMPARE(textsOf(page, QStringLiteral("lblHeading")).size(), 1);
        QCOMPARE(textsOf(page, QStringLiteral("lblPage")), QStringList { QStringLiteral("Page") });
    }
    QCOMPARE(pages.join(QStringLiteral(" | ")), plan);
}

void tst_ReportLayout::aMadeUpReportFillsEachBodyToItsLastTwipAndBreaksWhereAsked_data()
{
    QTest::addColumn<int>("detailHeight");
    QTest::addColumn<bool>("breakAfterDetail");
    QTest::addColumn<bool>("breakAfterHeader");
    QTest::addColumn<int>("details");
    QTest::addColumn<QString>("plan"); // per page, "|" between pages: H header, row numbers, F footer

    // 2000 + 2 x 5800 = 13600: the second detail ends on the body's last twip, and the footer
    // goes on.
    QTest::newRow("ends exactly at the bottom") << 5800 << false << false << 3 << "H 0 1 | 2 F";
    // 2000 + 2 x 5801 = 13602 is more than the 13600 available, so the second detail moves on. The
    // next page then holds 2 x 5801 + 1000 = 12602 and has room for the footer.
    QTest::newRow("one twip over the bottom") << 5801 << false << false << 3 << "H 0 | 1 2 F";
    // The break also applies after the last detail, which leaves the footer on a page of its own.
    QTest::newRow("a page break after each detail") << 1000 << true << false << 3 << "H 0 | 1 | 2 | F";
    // After the header's break the rest fits on one page: 3 x 1000 + 1000 = 4000.
    QTest::newRow("a page break after the header alone") << 1000 << false << true << 3 << "H | 0 1 2 F";
    // 2 x 6800 = 13600 fills a body exactly. Rows 2 and 3 fill the next one, and the footer needs
    // a fourth page; no empty page may come between.
    QTest::newRow("two details fill a page after the break") << 6800 << false << true << 4 << "H | 0 1 | 2 3 | F";
}

void tst_ReportLayout::aMadeUpReportFillsEachBodyToItsLastTwipAndBreaksWhereAsked()
{
    QFETCH(int, detailHeight);
    QFETCH(bool, breakAfterDetail);
    QFETCH(bool, breakAfterHeader);
    QFETCH(int, details);
    QFETCH(QString, plan);
    ReportFolder env;
    // The bands print no values, so only the number of rows matters.
    env.insertCatches(QStringList(details, QStringLiteral("Mill Pond")));

    const ReportDocument document = layOutReport(bandsReport(detailHeight, breakAfterDetail, breakAfterHeader),
        reportCommandData(ReportKind::CatchRecords), context());

    const int bodyTop = 1000 + 440;
    const int bodyBottom = letterHeight - 400 - 400;
    QStringList pages;
    for (const ReportPage &page : allPages(document)) {
        QStringList sections;
        // Each page starts over at the top of its body. The expected position then grows by the
        // height of each section, so a gap, an overlap or a section placed too low is caught at
        // the first place it occurs.
        int next = bodyTop;
        for (const PlacedSection &section : page.sections) {
            if (section.name == QLatin1String("PageHeader") || section.name == QLatin1String("PageFooter"))
                continue;
            // Each body section follows the one before it without a gap, and none runs into the footer.
            QCOMPARE(section.top, next);
            next += section.name == QLatin1String("Header") ? 2000
                : section.name == QLatin1String("Footer")   ? 1000
                                                            : detailHeight;
            QVERIFY2(next <= bodyBottom, qPrintable(section.name));
            // Header and Footer shrink to H and F, and a detail to its row number, which gives the
            // notation of the plan column.
            sections << (section.name == QLatin1String("Detail") ? QString::number(section.row) : section.name.left(1));
        }
        pages << sections.join(QLatin1Char(' '));
    }
    QCOMPARE(pages.join(QStringLiteral(" | ")), plan);
}

void tst_ReportLayout::everyTextStaysInsideItsBoxAndEveryItemOnThePaper_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QPageSize>("pageSize");

    for (const auto &[name, kind] : std::vector<std::pair<const char *, ReportKind>> {
             { "catch records", ReportKind::CatchRecords }, { "saltwater", ReportKind::Saltwater },
             { "freshwater", ReportKind::Freshwater }, { "species", ReportKind::Species } }) {
        QTest::addRow("%s, Letter", name) << kind << QPageSize(QPageSize::Letter);
        QTest::addRow("%s, A4", name) << kind << QPageSize(QPageSize::A4);
    }
}

void tst_ReportLayout::everyTextStaysInsideItsBoxAndEveryItemOnThePaper()
{
    QFETCH(ReportKind, kind);
    QFETCH(QPageSize, pageSize);
    ReportFolder env;
    // GIVEN values far too long for their boxes, in both water types
    for (const QString &water : { QStringLiteral("Saltwater"), QStringLiteral("Freshwater") }) {
        CatchRow row;
        row.catchId = QStringLiteral("C-") + water;
        row.waterType = water;
        // One unbroken run of letters, so the text cannot be made to fit by wrapping at a space;
        // the species and boat below try separate words and very wide letters.
        row.location = QString(300, QLatin1Char('M'));
        row.species = QStringLiteral("Very Long Species Name With Many Words In It");
        row.boat = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        row.pounds = QStringLiteral("32767");
        row.notes = QString(5000, QLatin1Char('n'));
        env.insert(row);
    }
    ReportContext wide = context(pageSize);
    // The angler's name comes from the context, not from the catch, so it has to be made too long
    // separately.
    wide.title = QString(200, QLatin1Char('W'));

    const ReportDocument document = layOutReport(reportDefinition(kind), reportCommandData(kind), wide);

    const QRectF paper(QPointF(0, 0), document.paper());
    // The paper less its margins: 500 left and right, 1000 at the top and 400 at the bottom.
    const QRectF printable = paper.adjusted(500, 1000, -500, -400);
    for (const ReportPage &page : allPages(document)) {
        for (const PlacedText &text : page.texts) {
            // The origin is on the baseline, so the text reaches from one ascent above it to one
            // descent below and is as wide as its advance. This is measured with the font the
            // document itself uses.
            const QFontMetricsF metrics(document.font(text.font));
            const QRectF inked(text.origin.x(), text.origin.y() - metrics.ascent(),
                metrics.horizontalAdvance(text.text), metrics.ascent() + metrics.descent());
            // Half a twip is allowed at the left and right for fractional positions; above and
            // below there is no allowance.
            QVERIFY2(QRectF(text.box).adjusted(-0.5, 0, 0.5, 0).contains(inked),
                qPrintable(text.item + QLatin1String(" overflows its box")));
            QVERIFY2(printable.contains(inked), qPrintable(text.item + QLatin1String(" is off the page")));
        }
        for (const PlacedLine &line : page.lines) {
            QVERIFY2(printable.contains(QPointF(line.line.p1())) && printable.contains(QPointF(line.line.p2())),
                qPrintable(line.item + QLatin1String(" is off the page")));
        }
        // The page header sits on the top margin and everything else ends above the page footer.
        const ReportDefinition definition = reportDefinition(kind);
        QCOMPARE(page.sections.front().top, 1000);
        const PlacedSection &footer = page.sections.back();
        // The page footer must end on the bottom margin. The paper height is rounded down to whole
        // twips first, since section places are whole numbers.
        QCOMPARE(
            footer.top + definition.section(SectionRole::PageFooter)->height, qFloor(document.paper().height()) - 400);
        for (const PlacedSection &section : page.sections) {
            // A placed section knows its top but its height comes from the definition, found by
            // name. The page footer is left out because it cannot end above its own top.
            for (const ReportSection &defined : definition.sections) {
                if (defined.name == section.name && &section != &footer)
                    QVERIFY2(section.top + defined.height <= footer.top, qPrintable(section.name));
            }
        }
    }
}

void tst_ReportLayout::emptyBoatAndNotesStillPrintTheNotesBoxAndRuledLines()
{
    ReportFolder env;
    CatchRow filled;
    filled.catchId = QStringLiteral("C-1");
    // The second catch differs from the first only in its ID and the two blank fields, so any
    // difference between the pages comes from those.
    CatchRow empty = filled;
    empty.catchId = QStringLiteral("C-2");
    // The boat is stored as an empty text and the notes as NULL, so both kinds of missing value
    // are tried.
    empty.boat = QStringLiteral("");
    empty.notes = QString();
    env.insert(filled);
    env.insert(empty);

    const ReportDocument document = layOut(ReportKind::CatchRecords);

    QCOMPARE(document.pageCount(), 2);
    const ReportPage &emptyPage = document.page(1);
    // A field without a value places no text at all, while its caption stays.
    QVERIFY(findText(emptyPage, QStringLiteral("txtBoat")) == nullptr);
    QVERIFY(findText(emptyPage, QStringLiteral("txtNotes")) == nullptr);
    QVERIFY(findText(emptyPage, QStringLiteral("lblBoat")) != nullptr);
    QVERIFY(findText(emptyPage, QStringLiteral("lblNotes")) != nullptr);
    const QStringList lines = lineNames(emptyPage);
    QCOMPARE(lines, lineNames(document.page(0)));
    for (const char *box : { "linNotesTop", "linNotesHeading", "linNotesLeft", "linNotesRight" })
        QVERIFY2(lines.contains(QLatin1String(box)), box);
    // The rules are numbered 0 to 22, which makes 23. The filter looks for plain text, so the
    // bracket needs no escaping.
    QCOMPARE(lines.filter(QStringLiteral("linRule(")).size(), 23);
    QVERIFY(lines.contains(QStringLiteral("linRule(22)")));
}

void tst_ReportLayout::notesLongerThanTheBoxAreCutAtItsBottomEdge()
{
    ReportFolder env;
    CatchRow row;
    row.catchId = QStringLiteral("C-1");
    QStringList words;
    // 400 words are far more than the box holds, so the notes have to be cut somewhere among them.
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("word%1").arg(i);
    row.notes = QStringLiteral("First line\nSecond line\n\n") + words.join(QLatin1Char(' '))
        + QStringLiteral(" Unbrokenwordthatislongerthanthewholewidthofthenotesboxandmustwraps");
    env.insert(row);

    const ReportDocument document = layOut(ReportKind::CatchRecords);

    const ReportPage &page = document.page(0);
    const QStringList notes = textsOf(page, QStringLiteral("txtNotes"));
    // Line breaks in the notes are kept: the first two lines stand alone although there is room
    // beside them. mid() on a shorter list just gives fewer entries, so the comparison fails
    // without reading past the end.
    QCOMPARE(notes.mid(0, 2), (QStringList { "First line", "Second line" }));
    // Makes sure wrapped words were printed after the two short lines, and that last() below has
    // something to return.
    QVERIFY2(notes.size() >= 6, qPrintable(notes.join(QLatin1Char('/'))));
    QVERIFY(notes.last().startsWith(QStringLiteral("word")));
    // If linRule(0) were missing this would stay 0, and the check against it below would fail for
    // the first line of notes.
    int firstRule = 0;
    for (const PlacedLine &line : page.lines) {
        if (line.item == QStringLiteral("linRule(0)"))
            firstRule = line.line.y1();
    }
    qreal previousBaseline = 0;
    for (const PlacedText &text : page.texts) {
        if (text.item != QStringLiteral("txtNotes"))
            continue;
        const QFontMetricsF metrics(document.font(text.font));
        // Each line's baseline must be lower than the one before, so no two lines are printed over
        // each other.
        QVERIFY(text.origin.y() > previousBaseline);
        previousBaseline = text.origin.y();
        // The descent is included, so the tails of letters in the last line must also stay inside
        // the box; cutting by baseline alone would let them cross its edge.
        QVERIFY(text.origin.y() + metrics.descent() <= text.box.top() + text.box.height());
        QVERIFY(text.origin.y() + metrics.descent() <= firstRule);
        QVERIFY(metrics.horizontalAdvance(text.text) <= text.box.width());
    }
}

void tst_ReportLayout::fieldsPrintInTheirFormats_data()
{
    QTest::addColumn<QString>("caughtDate");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("printedDate");
    QTest::addColumn<QString>("printedPounds");

    // Zero pounds is a value and prints as 0, unlike a missing one.
    QTest::newRow("June 2, 2007") << "2007-06-02"
                                  << "0"
                                  << "Saturday, June 02, 2007"
                                  << "0";
    QTest::newRow("leap day, negative") << "2008-02-29"
                                        << "-5"
                                        << "Friday, February 29, 2008"
                                        << "-5";
    // A null date and null pounds are stored as NULL, and nothing is printed for either.
    QTest::newRow("nulls print nothing") << QString() << QString() << QString() << QString();
    // Pounds print as whole numbers, rounded instead of cut off: 2.6 gives 3.
    QTest::newRow("a fraction rounds") << "1999-12-31"
                                       << "2.6"
                                       << "Friday, December 31, 1999"
                                       << "3";
    // The time after the date must neither be printed nor stop the date from being read.
    QTest::newRow("stored with a time") << "2007-06-02 13:05:00"
                                        << "12"
                                        << "Saturday, June 02, 2007"
                                        << "12";
}

void tst_ReportLayout::fieldsPrintInTheirFormats()
{
    QFETCH(QString, caughtDate);
    QFETCH(QString, pounds);
    QFETCH(QString, printedDate);
    QFETCH(QString, printedPounds);
    ReportFolder env;
    CatchRow row;
    row.catchId = QStringLiteral("C-1");
    row.caughtDate = caughtDate;
    row.pounds = pounds;
    env.insert(row);

    // The page is held by value because the document is a temporary that ends with this statement.
    const ReportPage page = layOut(ReportKind::CatchRecords).page(0);

    // Joining an empty list gives an empty text, so a field that printed nothing equals the empty
    // value expected in the row of nulls.
    QCOMPARE(textsOf(page, QStringLiteral("txtCaughtDate")).join(QString()), printedDate);
    QCOMPARE(textsOf(page, QStringLiteral("txtPounds")).join(QString()), printedPounds);
    // The ounces and the report date are the same in all rows, which shows that an odd date or
    // weight does not disturb the other fields.
    QCOMPARE(textsOf(page, QStringLiteral("txtOunces")), QStringList { QStringLiteral("4") });
    QCOMPARE(textsOf(page, QStringLiteral("lblDate")), QStringList { QStringLiteral("6/2/2007") });
}

void tst_ReportLayout::everyCaptionIsFollowedByItsOwnColumnsValue_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QStringList>("captionsAndValues");

    // The fixture's catch: every printed column holds a value no other column holds.
    const QStringList common
        = { "lblCatchDate=Saturday, June 02, 2007", "lblLocation=Mill Pond", "lblWaterTemp=71", "lblSpecies=Bluegill",
              "lblDepth=6", "lblPounds=2", "lblOunces=4", "lblQuantity=1", "lblTimeOfDay=Morning", "lblRod=Ultralight",
              "lblOSTemp=78", "lblReel=Spinning", "lblWeather=Clear - Warm", "lblBait=Cricket", "lblWind=North" };
    QTest::newRow("catch records") << ReportKind::CatchRecords << "Freshwater"
                                   << common + QStringList { "lblWater=Freshwater", "lblBoat=Sea Witch" };
    QTest::newRow("species") << ReportKind::Species << "Freshwater"
                             << common
            + QStringList { "lblWater=Freshwater", "lblBoat=Sea Witch", "lblGroupSpecies=Bluegill" };
    // The water type reports have no water type caption and name the boat under lblBoatName, where
    // the other reports use lblBoat.
    QTest::newRow("saltwater") << ReportKind::Saltwater << "Saltwater"
                               << common + QStringList { "lblBoatName=Sea Witch" };
    QTest::newRow("freshwater") << ReportKind::Freshwater << "Freshwater"
                                << common + QStringList { "lblBoatName=Sea Witch" };
}

void tst_ReportLayout::everyCaptionIsFollowedByItsOwnColumnsValue()
{
    QFETCH(ReportKind, kind);
    QFETCH(QString, water);
    QFETCH(QStringList, captionsAndValues);
    ReportFolder env;
    CatchRow row;
    row.catchId = QStringLiteral("C-1");
    row.waterType = water;
    env.insert(row);

    const ReportPage page = layOut(kind).page(0);

    QStringList printed;
    // The part before "=" is the caption to look up, and the value found on the page is put in
    // place of the expected one. All captions are gathered before comparing.
    for (const QString &expected : captionsAndValues)
        printed << captionAndValue(page, expected.section(QLatin1Char('='), 0, 0));
    QCOMPARE(printed, captionsAndValues);
    // The notes are not among the caption pairs, so they are checked under their own name.
    QCOMPARE(textsOf(page, QStringLiteral("txtNotes")), QStringList { QStringLiteral("Near the dam") });
}

void tst_ReportLayout::waterTypeReportsPrintTheBoatNameTopRightAndNoWaterType()
{
    ReportFolder env;
    env.insertCatches({ "Salt Bay" }, QStringLiteral("Saltwater"));
    // Both catches are stored together, so a page count of 1 for each report also shows that the
    // other water type was left out.
    env.insertCatches({ "Mill Pond" }, QStringLiteral("Freshwater"));

    for (const ReportKind kind : { ReportKind::Saltwater, ReportKind::Freshwater }) {
        const ReportDocument document = layOut(kind);
        QCOMPARE(document.pageCount(), 1);
        const ReportPage &page = document.page(0);
        QCOMPARE(textsOf(page, QStringLiteral("lblBoatName")), QStringList { QStringLiteral("Boat Name") });
        QCOMPARE(textsOf(page, QStringLiteral("txtBoat")), QStringList { QStringLiteral("Sea Witch") });
        // The left margin plus the field's own offset, 7556, the same place the saltwater row of
        // the position test expects. The comparison above has already shown that the item exists,
        // so the pointer is not null.
        QCOMPARE(findText(page, QStringLiteral("txtBoat"))->box.left(), 500 + 7056);
        QVERIFY(findText(page, QStringLiteral("lblWater")) == nullptr);
        QVERIFY(findText(page, QStringLiteral("txtWaterType")) == nullptr);
        QVERIFY(findText(page, QStringLiteral("lblBoat")) == nullptr);
    }
}

void tst_ReportLayout::fiveDigitPageNumbersPrintWhole()
{
    ReportFolder env;
    // A single statement counts from 1 to 10000 and stores a catch for each number, instead of
    // 10000 separate inserts. Columns not named stay NULL.
    env.folder.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                   "INSERT INTO tblMain (CatchID, WaterType, Location, Species, CaughtDate) "
                                   "SELECT 'C-' || i, 'Freshwater', 'Mill Pond', 'Bluegill', '2007-06-02' FROM n;"));

    const ReportDocument document = layOut(ReportKind::CatchRecords);

    QCOMPARE(document.pageCount(), 10000);
    // Pages are counted from 0, so index 9999 is the one that prints the number 10000.
    const ReportPage last = document.page(9999);
    QCOMPARE(textsOf(last, QStringLiteral("lblPageNumber")), QStringList { QStringLiteral("10000") });
    QCOMPARE(textsOf(last, QStringLiteral("lblPageCount")), QStringList { QStringLiteral("10000") });
    // Still centred on its box, so it stays clear of "of" beside it.
    const PlacedText *number = findText(last, QStringLiteral("lblPageNumber"));
    const qreal advance = QFontMetricsF(document.font(number->font)).horizontalAdvance(number->text);
    // Start plus half the width is the middle of the printed number, which may be off by less than
    // one twip. The box is turned into a QRectF because QRect's center() gives whole numbers only.
    QVERIFY(qAbs(number->origin.x() + advance / 2 - QRectF(number->box).center().x()) < 1);
}

QTEST_MAIN(tst_ReportLayout)
// A report is a printed form: its captions, heading and page words are the user's language, while
// the catch's values, the angler's name, the date, the page numbers and the program's name are
// printed as they are.
void tst_ReportLayout::theFixedWordsPrintInTheUsersLanguageAndEverythingElseAsItIs()
{
    ReportFolder env;
    CatchRow row;
    row.catchId = QStringLiteral("C-1");
    env.insert(row);
    // Has to exist before the layout is made. While it does, translated words come out in square
    // brackets, so brackets tell them apart from texts printed as they are.
    const MarkingTranslator catalogue;

    const ReportPage page = layOut(ReportKind::CatchRecords).page(0);

    const QStringList words = { "lblHeading=[Catch Record]", "lblCatchDate=[Catch Date]", "lblOSTemp=[OS Temp]",
        "lblWaterTemp=[WaterTemp]", "lblNotes=[Notes]" };
    const QStringList asTheyAre = { "lblTitle=Ann Lee", "lblDate=6/2/2007", "lblPageNumber=1", "lblPageCount=1",
        "txtSpecies=Bluegill", "txtWaterType=Freshwater", "txtNotes=Near the dam" };
    QStringList printed;
    for (const QString &expected : words + asTheyAre) {
        const QString item = expected.section(QLatin1Char('='), 0, 0);
        // An item printed on several lines would show a "|" between them and fail, as would one
        // that is missing and gives nothing after the "=".
        printed << item + QLatin1Char('=') + textsOf(page, item).join(QLatin1Char('|'));
    }
    QCOMPARE(printed, words + asTheyAre);
    // The page words' places are narrow: a longer word is cut at their edge.
    QVERIFY(textsOf(page, QStringLiteral("lblPage")).join(QString()).startsWith(QLatin1Char('[')));
    // Only the opening bracket is checked, because the closing one may be lost where the word is
    // cut.
    QVERIFY(textsOf(page, QStringLiteral("lblOf")).join(QString()).startsWith(QLatin1Char('[')));
    QVERIFY(!textsOf(page, QStringLiteral("lblProduct")).join(QString()).contains(QLatin1Char('[')));
}

#include "tst_ReportLayout.moc"
