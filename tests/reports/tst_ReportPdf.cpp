/*
 * Fills a report folder with sample catches, turns them into a report, saves it as PDF and checks
 * what came out. The simpler tests go through render(), which lays the report out directly with a
 * fixed title, date and locale. The photo, position and unit tests call createReport() instead,
 * because the question about positions and the chosen units take effect there. Either way the
 * catches, units and scripted answers must be in place before the report is made. Text, page
 * counts, fonts and pictures are then read from the file, and some tests compare them with the
 * laid-out document, which counts in twips where the PDF counts in points.
 */
#include "ReportActions.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "ReportPreview.h"
#include "dataReport.h"

#include "ScriptedMessageBoxes.h"
#include "TestPhotos.h"
#include "UnitChoice.h"

#include "ReportTestSupport.h"

#include "modGlobal.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The reports as printed: rendered to PDF and read back with the poppler tools.
class tst_ReportPdf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: a slot ending in _data runs first and fills a table, then its
    // partner runs once per row. Renaming one without the other breaks the pair.
    void printsEachReportPageByPage_data();
    void printsEachReportPageByPage();
    void textLandsWhereTheLayoutPutsItAtItsSize();
    void emptyNameLeavesTheTitleBlank_data();
    void emptyNameLeavesTheTitleBlank();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void fontsAreTheEmbeddedSubstitutes();
    void eachPhotoFollowsItsCatchsPage();
    void eachCatchsPagePrintsItsDetailsAndPositionsOnlyWhenAsked_data();
    void eachCatchsPagePrintsItsDetailsAndPositionsOnlyWhenAsked();
    void theFormPrintsMeasuresInTheChosenUnits();
};

namespace {

// The date text is fixed, so the expected page text does not depend on the day of the run. Paper
// size is derived from the same locale the context carries, so the two cannot disagree.
ReportContext contextFor(const QString &title, const QLocale &locale = QLocale::c())
{
    ReportContext context;
    context.title = title;
    context.dateText = QStringLiteral("6/2/2007");
    context.locale = locale;
    context.pageSize = localePageSize(locale);
    return context;
}

// Keeps the layout beside the path of the PDF written from it, so a test can compare where an item
// was placed with where it landed.
struct Rendered {
    ReportDocument document;
    QString pdf;
};

// The catches must be inserted before this call, as the report data is read here. The file lies
// inside dir and vanishes with it, so the caller's QTemporaryDir has to outlive the reading of the
// result. The name is fixed: a second render into the same dir writes to the same path.
Rendered render(ReportKind kind, const QTemporaryDir &dir, const ReportContext &context = contextFor("Ann Lee"))
{
    Rendered result { layOutReport(reportDefinition(kind), reportCommandData(kind), context),
        dir.filePath(QStringLiteral("report.pdf")) };
    QString error;
    // QVERIFY2 returns without a value on failure, which a function returning Rendered cannot do,
    // so a failed save ends the whole run through qFatal.
    if (!saveReportPdf(result.document, result.pdf, QStringLiteral("test"), &error))
        qFatal("the PDF was not written: %s", qPrintable(error));
    return result;
}

// Three catches: one of each water type and one of neither, three species.
void insertThreeCatches(const ReportFolder &env)
{
    // The four lists run in parallel: index i describes one catch. The first boat is empty, so a
    // report has to cope with a catch without one, and catches 1 and 3 share a species, so the
    // species report has to bring them together past catch 2.
    const QStringList waters = { "Freshwater", "Saltwater", "Brackish" };
    const QStringList locations = { "Mill Pond", "Salt Bay", "Odd Marsh" };
    const QStringList boats = { "", "Sea Witch", "Marsh Hen" };
    const QStringList species = { "Bluegill", "Striped Bass", "Bluegill" };
    for (int i = 0; i < 3; ++i) {
        CatchRow row;
        // Gives C-1 to C-3. Tests below find catches by these IDs in their SQL, and by the row
        // numbers 1 to 3 when they attach photos or details.
        row.catchId = QStringLiteral("C-%1").arg(i + 1);
        row.waterType = waters.at(i);
        row.location = locations.at(i);
        row.boat = boats.at(i);
        row.species = species.at(i);
        env.insert(row);
    }
}

} // namespace

void tst_ReportPdf::printsEachReportPageByPage_data()
{
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QStringList>("pages"); // what each page shows besides what all show, "/" between
    QTest::addColumn<QString>("nowhere"); // a pattern no page matches

    QTest::newRow("catch records: every catch, numbered pages")
        << ReportKind::CatchRecords
        << QStringList { "Catch Record/Page 1 of 3/Freshwater/Mill Pond/Boat",
               "Catch Record/Page 2 of 3/Saltwater/Salt Bay/Sea Witch",
               "Catch Record/Page 3 of 3/Brackish/Odd Marsh/Marsh Hen" }
        << "Boat Name";
    // The pattern forbids "Boat" as a word of its own but lets "Boat Name" through, thanks to the
    // lookahead. The word boundaries keep "\bWater\b" from matching inside "WaterTemp" or
    // "Saltwater". The other catches' water type and location show that they were filtered out.
    QTest::newRow("saltwater: boat name at the top, no water type")
        << ReportKind::Saltwater << QStringList { "Saltwater Catch Record/Page 1 of 1/Boat Name/Sea Witch/Salt Bay" }
        << "\\bWater\\b|\\bBoat\\b(?! Name)|Brackish|Mill Pond";
    QTest::newRow("freshwater: boat name at the top, no water type")
        << ReportKind::Freshwater << QStringList { "Freshwater Catch Record/Page 1 of 1/Boat Name/Mill Pond" }
        << "\\bWater\\b|\\bBoat\\b(?! Name)|Brackish|Salt Bay";
    // Catches are grouped by species, not kept in log order: C-1 and C-3 (Bluegill) come before
    // C-2 (Striped Bass).
    QTest::newRow("species: each species from a new page")
        << ReportKind::Species
        << QStringList { "Species Catch Record/Page 1 of 3/Bluegill/Mill Pond",
               "Species Catch Record/Page 2 of 3/Bluegill/Odd Marsh",
               "Species Catch Record/Page 3 of 3/Striped Bass/Salt Bay" }
        << "Boat Name";
}

void tst_ReportPdf::printsEachReportPageByPage()
{
    QFETCH(ReportKind, kind);
    QFETCH(QStringList, pages);
    QFETCH(QString, nowhere);
    ReportFolder env;
    insertThreeCatches(env);
    QTemporaryDir dir;

    const Rendered rendered = render(kind, dir);

    // Checked before the loop, since QCOMPARE leaves the test on a mismatch and the loop then
    // reads only pages that exist.
    QCOMPARE(pdfPageCount(rendered.pdf), int(pages.size()));
    const QRegularExpression absent(nowhere);
    for (int page = 1; page <= pages.size(); ++page) {
        const QString text = pdfPageText(rendered.pdf, page);
        for (const QString &piece : pages.at(page - 1).split(QLatin1Char('/')))
            QVERIFY2(text.contains(piece),
                qPrintable(QStringLiteral("page %1 lacks \"%2\": %3").arg(page).arg(piece, text)));
        // Expected on each page of each report. The date has to be listed here, not in the rows,
        // because the rows are split at "/" and "6/2/2007" would fall apart.
        for (const char *piece :
            { "Ann Lee", "6/2/2007", "Creelix v2.0", "Saturday, June 02, 2007", "Notes", "Near the dam" })
            QVERIFY2(
                text.contains(QLatin1String(piece)), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        QVERIFY2(!absent.match(text).hasMatch(), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
    }
}

void tst_ReportPdf::textLandsWhereTheLayoutPutsItAtItsSize()
{
    ReportFolder env;
    insertThreeCatches(env);
    QTemporaryDir dir;
    const Rendered rendered = render(ReportKind::CatchRecords, dir);
    const ReportPage &page = rendered.document.page(0);
    const std::vector<PdfWord> words = pdfWords(rendered.pdf, 1);

    // Each one-word item of the first page, found in the PDF at its place (points are 20 twips).
    int compared = 0;
    for (const QString item : { "lblHeading", "lblLocation", "lblPage", "lblNotes", "txtDepth", "lblDate" }) {
        const auto text = std::find_if(
            page.texts.begin(), page.texts.end(), [&](const PlacedText &placed) { return placed.item == item; });
        QVERIFY(text != page.texts.end());
        // PdfWord holds single words, so an item with several is looked up by its first.
        const QString firstWord = text->text.section(QLatin1Char(' '), 0, 0);
        // Text alone is not enough, as the same word may stand elsewhere on the page; the left
        // edge must also agree to within one point. An origin at 1440 twips, for example, is
        // expected near 72 points.
        const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord &candidate) {
            return candidate.text == firstWord && qAbs(candidate.box.left() - text->origin.x() / 20) < 1.0;
        });
        QVERIFY2(word != words.end(), qPrintable(item));
        // The baseline lies between the word box's top and bottom, and its height is the font's.
        const qreal fontPoints = rendered.document.font(text->font).pixelSize() / 20.0;
        QVERIFY2(
            word->box.top() < text->origin.y() / 20 && text->origin.y() / 20 < word->box.bottom(), qPrintable(item));
        // Accepts a word box between 1.0 and 1.3 times the font size: a 10 point font may give a
        // box of 10 to 13 points. A font drawn at the wrong scale falls outside.
        QVERIFY2(qAbs(word->box.height() / fontPoints - 1.15) < 0.15,
            qPrintable(QStringLiteral("%1: %2 pt high for %3 pt").arg(item).arg(word->box.height()).arg(fontPoints)));
        ++compared;
    }
    QCOMPARE(compared, 6);
}

void tst_ReportPdf::emptyNameLeavesTheTitleBlank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("wordsInTitleSpace");

    // This row proves that the rectangle really covers the title. Without it the blank case would
    // pass wherever the rectangle lay.
    QTest::newRow("a name") << "Ann Lee" << QStringList { "Ann", "Lee" };
    QTest::newRow("no name") << "" << QStringList {};
}

void tst_ReportPdf::emptyNameLeavesTheTitleBlank()
{
    QFETCH(QString, name);
    QFETCH(QStringList, wordsInTitleSpace);
    ReportFolder env;
    env.insertCatches({ "Mill Pond", "Salt Bay" });
    QTemporaryDir dir;

    const Rendered rendered = render(ReportKind::CatchRecords, dir, contextFor(name));

    // The title's space: left 500 + 144, from 1000 + 576 to the header rule at 1000 + 1008.
    const QRectF titleSpace(644 / 20.0, 1576 / 20.0, 6060 / 20.0, 432 / 20.0);
    // Two catches give two pages, so the title is checked on a later page as well as the first.
    for (int page = 1; page <= 2; ++page) {
        QStringList found;
        for (const PdfWord &word : pdfWords(rendered.pdf, page)) {
            if (titleSpace.intersects(word.box))
                found << word.text;
        }
        QCOMPARE(found, wordsInTitleSpace);
    }
}

void tst_ReportPdf::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");

    // The paper is matched against pdfinfo's own wording. Letter is 8.5 by 11 inches, which at 72
    // points to the inch makes 612 by 792.
    QTest::newRow("C") << "C"
                       << "612 x 792 pts (letter)";
    QTest::newRow("United States") << "en_US"
                                   << "612 x 792 pts (letter)";
    QTest::newRow("United Kingdom") << "en_GB"
                                    << "(A4)";
    QTest::newRow("Germany") << "de_DE"
                             << "(A4)";
}

void tst_ReportPdf::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    ReportFolder env;
    env.insertCatches({ "Mill Pond" });
    QTemporaryDir dir;

    const Rendered rendered = render(ReportKind::Species, dir, contextFor("Ann Lee", QLocale(locale)));

    const QString info = runTool(QStringLiteral("pdfinfo"), { rendered.pdf });
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + paper) || info.contains(paper), qPrintable(info));
    // The footer still prints above the bottom margin on either paper.
    QVERIFY(pdfPageText(rendered.pdf, 1).contains(QStringLiteral("Page 1 of 1")));
}

void tst_ReportPdf::fontsAreTheEmbeddedSubstitutes()
{
    ReportFolder env;
    env.insertCatches({ "Mill Pond" });
    QTemporaryDir dir;
    const Rendered rendered = render(ReportKind::Species, dir);

    // The first two lines of pdffonts output are the column titles and a rule of dashes, so mid(2)
    // leaves one row per font.
    const QStringList rows
        = runTool(QStringLiteral("pdffonts"), { rendered.pdf }).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QStringList names;
    for (const QString &row : rows) {
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        // An embedded subset is listed with a tag before its name, as in "ABCDEF+LiberationSans".
        // Taking the last section after "+" drops the tag, and a name without one stays whole.
        names << columns.first().section(QLatin1Char('+'), -1);
        QVERIFY2(row.contains(QStringLiteral(" yes ")), qPrintable(row)); // embedded
    }
    // Sorting makes the check independent of the order in which the fonts are listed. The lists
    // must then be equal, so a third font, or the same font listed twice, fails.
    names.sort();
    QCOMPARE(names, (QStringList { "LiberationSans", "LiberationSans-Bold" }));
}

void tst_ReportPdf::eachPhotoFollowsItsCatchsPage()
{
    // GIVEN two photos of the first catch, none of the second and one of the third
    ReportFolder env;
    insertThreeCatches(env);
    const QDateTime taken(QDate(2024, 6, 1), QTime(6, 15), Qt::UTC);
    // Only the first catch's photos get a time, which is why a date is expected on pages 2 and 3
    // but not asked for on page 6.
    QVERIFY(TestPhotos::attach(1, { QStringLiteral("dawn.jpg"), QStringLiteral("release.jpg") }, taken));
    QVERIFY(TestPhotos::attach(3, { QStringLiteral("marsh.jpg") }));

    // WHEN the report is made as the Reports menu makes it, and written as PDF
    const std::unique_ptr<ReportPreview> preview(
        createReport(ReportKind::CatchRecordsWithPhotos, reportCommandData(ReportKind::CatchRecordsWithPhotos)));
    QVERIFY(preview != nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("photos.pdf"));
    QString error;
    QVERIFY2(saveReportPdf(preview->document(), pdf, QStringLiteral("test"), &error), qPrintable(error));

    // THEN each catch's page is followed by a page for each of its photos, and nothing else
    const QStringList pages = { "Catch Record/Page 1 of 6/Mill Pond/Near the dam",
        "Page 2 of 6/Photo/dawn.jpg/Taken/Saturday, June 01, 2024", "Page 3 of 6/release.jpg/Saturday, June 01, 2024",
        "Catch Record/Page 4 of 6/Salt Bay", "Catch Record/Page 5 of 6/Odd Marsh", "Page 6 of 6/marsh.jpg" };
    QCOMPARE(pdfPageCount(pdf), int(pages.size()));
    for (int page = 1; page <= pages.size(); ++page) {
        const QString text = pdfPageText(pdf, page);
        for (const QString &piece : pages.at(page - 1).split(QLatin1Char('/')))
            QVERIFY2(text.contains(piece),
                qPrintable(QStringLiteral("page %1 lacks \"%2\": %3").arg(page).arg(piece, text)));
        // No position is printed, in any form.
        QVERIFY2(!text.contains(QLatin1String("51")) && !text.contains(QLatin1String("0005")), qPrintable(text));
    }

    // AND the pictures are on the photos' pages, whole
    QStringList pictures;
    // pdfimages -list also starts with two heading lines. Its columns are padded with runs of
    // spaces, hence SkipEmptyParts; columns 0, 3 and 4 are then page, width and height.
    const QStringList listed = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf })
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    for (const QString &line : listed) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        pictures << QStringLiteral("page %1: %2 x %3").arg(columns.at(0), columns.at(3), columns.at(4));
    }
    QCOMPARE(pictures, (QStringList { "page 2: 640 x 480", "page 3: 640 x 480", "page 6: 640 x 480" }));

    // AND a photo is as wide as the page lets it be, in its shape, with its file name right below it
    const ReportPage second = preview->document().page(1);
    QCOMPARE(second.pictures.size(), std::size_t(1));
    const QRect photo = second.pictures.front().box;
    QCOMPARE(photo.width(), 9936);
    // The pictures are 640 x 480, a 4:3 shape, so a width of 9936 twips calls for a height of
    // 7452.
    QCOMPARE(photo.height(), 9936 * 3 / 4);
    const auto name = std::find_if(second.texts.begin(), second.texts.end(),
        [](const PlacedText &text) { return text.item == QLatin1String("txtFileName"); });
    QVERIFY(name != second.texts.end());
    // The name must start below the photo, less than 400 twips (20 points) down.
    QVERIFY2(name->box.top() > photo.bottom() && name->box.top() < photo.bottom() + 400,
        qPrintable(QStringLiteral("photo bottom %1, name top %2").arg(photo.bottom()).arg(name->box.top())));
}

void tst_ReportPdf::eachCatchsPagePrintsItsDetailsAndPositionsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("positionsKept"); // whether the log holds any position
    QTest::addColumn<QString>("answer"); // "yes", "no", or "" for no box service at all
    QTest::addColumn<bool>("printed");

    // Positions are printed in this row alone: they need both a position in the log and a Yes.
    QTest::newRow("asked, yes") << true << "yes" << true;
    QTest::newRow("asked, no") << true << "no" << false;
    QTest::newRow("nobody to ask") << true << "" << false;
    QTest::newRow("no position in the log: not asked") << false << "" << false;
}

void tst_ReportPdf::eachCatchsPagePrintsItsDetailsAndPositionsOnlyWhenAsked()
{
    QFETCH(bool, positionsKept);
    QFETCH(QString, answer);
    QFETCH(bool, printed);
    // GIVEN a fish let go with its length and its own position, 3 of 5 fish let go, and a catch
    // at a location whose spot is known
    ReportFolder env;
    insertThreeCatches(env);
    // Fixes the unit the length prints in: 546 mm / 25.4 is 21.496, shown as "21.5 in".
    chooseLengthUnit(LengthUnit::Inches);
    // The second catch has no length and let go 3 of its 5 fish, so it must print "Released 3 of
    // 5", where the first prints a plain "yes".
    env.folder.exec(QStringLiteral("UPDATE tblMain SET CatchType = 'Multiple Fish', Qty = 5 WHERE CatchID = 'C-2';"
                                   "INSERT INTO tblCatchDetails (MainID, LengthMm, Released) VALUES (1, 546, 1), "
                                   "(2, NULL, 3);"));
    if (positionsKept)
        env.folder.exec(
            QStringLiteral("UPDATE tblCatchDetails SET Latitude = 41.5012, Longitude = -81.6944 "
                           "WHERE MainID = 1;"
                           "INSERT INTO tblSpots (Location, Latitude, Longitude) VALUES ('odd marsh', 29.5, -89.9);"));
    // Optional, so that with an empty answer no scripted boxes exist while the report is made.
    // When there are some, they are set up before createReport(), which asks the question, and
    // stay alive until what was shown has been checked.
    std::optional<ScriptedMessageBoxes> boxes;
    if (!answer.isEmpty()) {
        boxes.emplace();
        boxes->answer(answer == QLatin1String("yes") ? MessageAnswer::Yes : MessageAnswer::No);
    }

    // WHEN the report is made as the Reports menu makes it, and written as PDF
    const std::unique_ptr<ReportPreview> preview(
        createReport(ReportKind::CatchRecordsWithPhotos, reportCommandData(ReportKind::CatchRecordsWithPhotos)));
    QVERIFY(preview != nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("details.pdf"));
    QString error;
    QVERIFY2(saveReportPdf(preview->document(), pdf, QStringLiteral("test"), &error), qPrintable(error));

    // THEN the question, asked once, leaves positions out unless the answer is Yes
    if (boxes) {
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(describe(boxes->shown.first()),
            QStringLiteral("[Creelix|question|yesno|default no] Print the catches' positions in this report?"));
    }
    const QStringList pages = { pdfPageText(pdf, 1), pdfPageText(pdf, 2), pdfPageText(pdf, 3) };
    QCOMPARE(pdfPageCount(pdf), 3);
    QVERIFY2(pages[0].contains(QLatin1String("Length 21.5 in")) && pages[0].contains(QLatin1String("Released yes")),
        qPrintable(pages[0]));
    QVERIFY2(pages[1].contains(QLatin1String("Released 3 of 5")), qPrintable(pages[1]));
    // Comparing with printed checks both ways: the position must be there after a Yes and missing
    // otherwise. Coordinates print with five decimals, so 41.5012 becomes 41.50120.
    QCOMPARE(pages[0].contains(QLatin1String("Position 41.50120, -81.69440")), printed);
    QCOMPARE(pages[2].contains(QLatin1String("Position 29.50000, -89.90000")), printed);
    // When positions are withheld, a looser pattern is used, because the exact text above would
    // miss a coordinate printed with fewer decimals, such as 41.50.
    for (const QString &page : pages)
        QVERIFY2(printed || !page.contains(QRegularExpression(QStringLiteral("41\\.5|29\\.5"))), qPrintable(page));
}

void tst_ReportPdf::theFormPrintsMeasuresInTheChosenUnits()
{
    // GIVEN a catch typed in metric units and one stored in imperial units only
    ReportFolder env;
    insertThreeCatches(env);
    // The imperial and metric figures of C-1 differ slightly on purpose of the check: converting
    // 28 °F, 58 °F and 14 ft would give -2.2 °C, 14.4 °C and 4.3 m, while the metric row holds
    // -2.5, 14.5 and 4.2. Seeing the latter proves that the typed values were printed. The metric
    // row keeps whole numbers: 2350 for 2.35 kg, -25 for -2.5 °C, 420 for 4.2 m.
    env.folder.exec(QStringLiteral(
        "UPDATE tblMain SET Pounds = 5, Ounces = 3, OSTemp = 28, WaterTemp = 58, Depth = 14 WHERE CatchID = 'C-1';"
        "UPDATE tblMain SET Pounds = 1, Ounces = 4, OSTemp = 78, WaterTemp = 71, Depth = 6 WHERE CatchID = 'C-2';"
        "INSERT INTO tblMetricMeasures VALUES (1, 2350, -25, 145, 420);"));
    chooseUnits(metricUnits);

    // WHEN the catch records are printed
    const std::unique_ptr<ReportPreview> preview(
        createReport(ReportKind::CatchRecords, reportCommandData(ReportKind::CatchRecords)));
    // Set back before the first check, because a failing QVERIFY returns at once and would leave
    // metric units to the tests that follow. The PDF saved later must still be metric, so the
    // units have to be applied while the report is created.
    chooseUnits(imperialUnits);
    QVERIFY(preview != nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("metric.pdf"));
    QString error;
    QVERIFY2(saveReportPdf(preview->document(), pdf, QStringLiteral("test"), &error), qPrintable(error));

    // THEN the one typed in metric units prints as typed, the other its metric image, each with its unit
    const QString typed = pdfPageText(pdf, 1);
    // The degree sign takes two bytes in UTF-8, so the text is decoded with fromUtf8;
    // QLatin1String would read it as two characters.
    for (const char *printed : { "Weight 2.35 kg", "WaterTemp 14.5 °C", "Depth 4.2 m", "OS Temp -2.5 °C" })
        QVERIFY2(typed.contains(QString::fromUtf8(printed)), qPrintable(typed));
    QVERIFY2(!typed.contains(QLatin1String("Pounds")) && !typed.contains(QLatin1String("Ounces")), qPrintable(typed));
    const QString image = pdfPageText(pdf, 2);
    // C-2 has no metric row, so its values are converted: 1 lb 4 oz is 0.567 kg, 71 °F is 21.67
    // °C, 6 ft is 1.829 m and 78 °F is 25.56 °C, each then rounded.
    for (const char *printed : { "Weight 0.57 kg", "WaterTemp 21.7 °C", "Depth 1.8 m", "OS Temp 25.6 °C" })
        QVERIFY2(image.contains(QString::fromUtf8(printed)), qPrintable(image));
}

// The test class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be
// included after it, as the next line does; otherwise the build fails at linking.
QTEST_MAIN(tst_ReportPdf)
#include "tst_ReportPdf.moc"
