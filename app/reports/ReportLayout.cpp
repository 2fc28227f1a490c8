#include "ReportLayout.h"

#include "ReportDetails.h"

#include "Recordset.h"

#include <QCache>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QtMath>

namespace {

const QString longDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");

// Enough for every caption, species, place and tackle name of a log; notes and dates that do not
// come again fall out, so the cache stays small however long the report is.
const int shapeCacheSize = 4096;

qsizetype lengthWithoutTrailingSpace(const QString &text, qsizetype start, qsizetype length)
{
    while (length > 0 && text.at(start + length - 1).isSpace())
        --length;
    return length;
}

// A section's place on its page. Every section of the report is planned at once, so it is kept small.
struct PlannedSection {
    int section = 0; // index into the definition's sections
    int top = 0;
    int row = -1;
    int group = -1;
    int photo = -1; // a photo section's place among its catch's photos
};

// An item whose text changes from page to page: a bound field or the page number.
struct ChangingItem {
    const ReportItem *item = nullptr;
    int font = 0;
    int column = -1; // a detail field's column in the records
};

// What a section prints, placed once at the section's origin: its lines and its fixed texts, which
// are the same on every page and are only moved to each place; and the items whose text changes.
struct SectionRecording {
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
    std::vector<ChangingItem> changing;
};

using ShapeKey = std::pair<int, QString>;

} // namespace

class PagePlacer
{
public:
    PagePlacer(ReportDefinition definition, ReportData data, ReportContext context)
        : m_definition(std::move(definition))
        , m_data(std::move(data))
        , m_context(std::move(context))
        , m_paper(m_context.pageSize.size(QPageSize::Inch) * 1440.0)
        , m_shapes(shapeCacheSize)
    {
        const auto indexOf = [this](SectionRole role) {
            const ReportSection *section = m_definition.section(role);
            return section == nullptr ? -1 : int(section - m_definition.sections.data());
        };
        m_pageHeader = indexOf(SectionRole::PageHeader);
        m_pageFooter = indexOf(SectionRole::PageFooter);
        m_bodyTop = m_definition.margins.top + heightOf(m_pageHeader);
        m_bodyBottom = qFloor(m_paper.height()) - m_definition.margins.bottom - heightOf(m_pageFooter);
        if (m_data.photos != nullptr && m_data.records != nullptr)
            m_idColumn = m_data.records->columnIndex(QStringLiteral("ID"));
        plan();
        record();
    }

    const ReportDefinition &definition() const { return m_definition; }
    const ReportData &data() const { return m_data; }
    const ReportContext &context() const { return m_context; }
    QSizeF paper() const { return m_paper; }
    int pageCount() const { return int(m_pageStarts.size()); }
    const QFont &font(int index) const { return m_fonts.at(std::size_t(index)); }

    void placePage(int index, ReportPage &page) const
    {
        page.sections.clear();
        page.texts.clear();
        page.lines.clear();
        page.pictures.clear();
        if (index < 0 || index >= pageCount())
            return;
        const QString pageNumber = QString::number(index + 1);
        if (m_pageHeader >= 0)
            placeSection({ m_pageHeader, m_definition.margins.top }, pageNumber, page);
        const std::size_t end
            = index + 1 < pageCount() ? std::size_t(m_pageStarts.at(std::size_t(index) + 1)) : m_planned.size();
        for (std::size_t planned = std::size_t(m_pageStarts.at(std::size_t(index))); planned < end; ++planned)
            placeSection(m_planned.at(planned), pageNumber, page);
        if (m_pageFooter >= 0)
            placeSection({ m_pageFooter, m_bodyBottom }, pageNumber, page);
    }

private:
    int heightOf(int section) const { return section < 0 ? 0 : m_definition.sections.at(std::size_t(section)).height; }

    // Sections are never split: one that does not fit in what is left of the page starts the next,
    // so a catch is always printed whole on one page.
    void plan()
    {
        int y = 0;
        bool pageHasBody = false;
        bool breakPending = false;
        const auto place = [&](const ReportSection *section, int row, int group, int photo = -1) {
            if (section == nullptr || section->printsNothing())
                return;
            if (m_pageStarts.empty()
                || (pageHasBody && (breakPending || section->pageBreakBefore || y + section->height > m_bodyBottom))) {
                m_pageStarts.push_back(int(m_planned.size()));
                y = m_bodyTop;
            }
            m_planned.push_back({ int(section - m_definition.sections.data()), y, row, group, photo });
            y += section->height;
            pageHasBody = true;
            breakPending = section->pageBreakAfter;
        };

        const ReportSection *groupHeader = m_definition.section(SectionRole::GroupHeader);
        const ReportSection *detail = m_definition.section(SectionRole::Detail);
        const ReportSection *groupFooter = m_definition.section(SectionRole::GroupFooter);
        const ReportSection *photo = m_definition.section(SectionRole::Photo);
        // A catch, then a page for each of its photos where the report prints them.
        const auto placeCatch = [&](int row, int group) {
            place(detail, row, group);
            if (photo == nullptr)
                return;
            const int photos = int(photosOf(row).size());
            for (int index = 0; index < photos; ++index)
                place(photo, row, group, index);
        };
        place(m_definition.section(SectionRole::ReportHeader), -1, -1);
        if (m_data.records != nullptr) {
            if (groupHeader != nullptr || groupFooter != nullptr) {
                for (int group = 0; group < int(m_data.groups.size()); ++group) {
                    place(groupHeader, -1, group);
                    for (int row : m_data.groups.at(std::size_t(group)).rows)
                        placeCatch(row, group);
                    place(groupFooter, -1, group);
                }
            } else if (!m_data.order.empty()) {
                for (int row : m_data.order)
                    placeCatch(row, -1);
            } else {
                for (int row = 0; row < m_data.records->rowCount(); ++row)
                    placeCatch(row, -1);
            }
        }
        place(m_definition.section(SectionRole::ReportFooter), -1, -1);
        // A report without rows still shows one page with its header and footer.
        if (m_pageStarts.empty())
            m_pageStarts.push_back(0);
    }

    // Places what every page prints alike once; after the plan, since the page count is one of them.
    void record()
    {
        m_recordings.resize(m_definition.sections.size());
        for (std::size_t index = 0; index < m_definition.sections.size(); ++index) {
            const ReportSection &section = m_definition.sections.at(index);
            SectionRecording &recording = m_recordings.at(index);
            ReportPage fixed;
            for (const ReportItem &item : section.items) {
                switch (item.kind) {
                case ItemKind::HorizontalLine:
                    recording.lines.push_back(
                        { item.name, QLine(item.left, item.top, item.left + item.width, item.top) });
                    break;
                case ItemKind::VerticalLine:
                    recording.lines.push_back(
                        { item.name, QLine(item.left, item.top, item.left, item.top + item.height) });
                    break;
                case ItemKind::Picture:
                    recording.changing.push_back({ &item, 0, -1 });
                    break;
                case ItemKind::Label:
                    if (item.text != FieldCode::page) {
                        placeText(item, fontIndex(item.font), QPoint(), fixedText(item), fixed);
                        break;
                    }
                    [[fallthrough]];
                case ItemKind::Field:
                    recording.changing.push_back({ &item, fontIndex(item.font), columnOf(section, item) });
                    break;
                }
            }
            recording.texts = std::move(fixed.texts);
        }
    }

    QString fixedText(const ReportItem &item) const
    {
        const QString &text = item.text;
        if (item.verbatim)
            return text;
        if (text == FieldCode::title)
            return m_context.title;
        if (text == FieldCode::date)
            return m_context.dateText;
        if (text == FieldCode::pages)
            return QString::number(pageCount());
        return shownReportText(text);
    }

    int columnOf(const ReportSection &section, const ReportItem &item) const
    {
        if (item.kind != ItemKind::Field || section.role != SectionRole::Detail || m_data.records == nullptr)
            return -1;
        return m_data.records->columnIndex(item.dataField);
    }

    int fontIndex(const ReportFontStyle &style)
    {
        for (std::size_t i = 0; i < m_fontStyles.size(); ++i) {
            if (m_fontStyles.at(i) == style)
                return int(i);
        }
        m_fontStyles.push_back(style);
        m_fonts.push_back(reportFont(style));
        m_metrics.emplace_back(m_fonts.back());
        return int(m_fontStyles.size()) - 1;
    }

    void placeSection(const PlannedSection &planned, const QString &pageNumber, ReportPage &page) const
    {
        const ReportSection &section = m_definition.sections.at(std::size_t(planned.section));
        const SectionRecording &recording = m_recordings.at(std::size_t(planned.section));
        page.sections.push_back({ section.name, planned.top, planned.row, planned.group });
        const QPoint origin(m_definition.margins.left, planned.top);
        for (const PlacedLine &line : recording.lines)
            page.lines.push_back({ line.item, line.line.translated(origin) });
        // The texts under a photo follow it up when it is shorter than its box.
        const QPoint textOrigin = origin - QPoint(0, placePictures(recording, origin, planned, page));
        for (const PlacedText &text : recording.texts) {
            page.texts.push_back(text);
            page.texts.back().box.translate(textOrigin);
            page.texts.back().origin += textOrigin;
        }
        for (const ChangingItem &changing : recording.changing) {
            const ReportItem &item = *changing.item;
            if (item.kind == ItemKind::Picture)
                continue;
            const QString text = item.kind == ItemKind::Label ? pageNumber : fieldText(section, changing, planned);
            placeText(item, changing.font, textOrigin, text, page);
        }
    }

    // A section's pictures; how far the shortest falls short of its box's bottom.
    int placePictures(
        const SectionRecording &recording, QPoint origin, const PlannedSection &planned, ReportPage &page) const
    {
        int shortOfBox = 0;
        for (const ChangingItem &changing : recording.changing) {
            if (changing.item->kind == ItemKind::Picture)
                shortOfBox = std::max(shortOfBox, placePicture(*changing.item, origin, planned, page));
        }
        return shortOfBox;
    }

    QString fieldText(const ReportSection &section, const ChangingItem &changing, const PlannedSection &planned) const
    {
        if (section.role == SectionRole::GroupHeader || section.role == SectionRole::GroupFooter) {
            if (planned.group < 0 || changing.item->dataField.compare(m_data.groupColumn, Qt::CaseInsensitive) != 0)
                return {};
            return m_data.groups.at(std::size_t(planned.group)).value.toString();
        }
        if (section.role == SectionRole::Photo)
            return photoFieldText(*changing.item, planned);
        if (planned.row >= 0 && changing.column < 0 && m_data.details != nullptr)
            return detailFieldText(
                *m_data.details, changing.item->dataField, *m_data.records, planned.row, m_context.locale);
        if (planned.row < 0 || changing.column < 0)
            return {};
        return formatField(*m_data.records, planned.row, changing.column, changing.item->format, m_context.locale);
    }

    // The photos printed after a catch; none where the report prints none.
    QList<PhotoFacts> photosOf(int row) const
    {
        if (m_idColumn < 0)
            return {};
        return m_data.photos->byCatch.value(m_data.records->integer(row, m_idColumn));
    }

    PhotoFacts photoAt(const PlannedSection &planned) const
    {
        const QList<PhotoFacts> photos = photosOf(planned.row);
        return planned.photo >= 0 && planned.photo < photos.size() ? photos.at(planned.photo) : PhotoFacts();
    }

    QString photoFieldText(const ReportItem &item, const PlannedSection &planned) const
    {
        const PhotoFacts photo = photoAt(planned);
        if (item.dataField == QLatin1String("FileName"))
            return photo.fileName;
        if (item.dataField == QLatin1String("TakenAt") && photo.taken.isValid())
            return m_context.locale.toString(photo.taken.date(), longDateFormat);
        return {};
    }

    // The picture is read only now, when its page is laid out to be shown, printed or written.
    // Returns how far the photo falls short of its box's bottom.
    int placePicture(const ReportItem &item, QPoint origin, const PlannedSection &planned, ReportPage &page) const
    {
        const PhotoFacts photo = photoAt(planned);
        QImage image;
        if (photo.photoId != 0 && m_data.photos->picture)
            image = QImage::fromData(m_data.photos->picture(photo.photoId), "JPEG");
        const QRect box(origin.x() + item.left, origin.y() + item.top, item.width, item.height);
        QRect fitted(QPoint(), image.isNull() ? QSize() : image.size().scaled(box.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(box.center());
        fitted.moveTop(box.top());
        const int shortOfBox = image.isNull() ? 0 : box.bottom() - fitted.bottom();
        page.pictures.push_back({ item.name, fitted, std::move(image) });
        return shortOfBox;
    }

    // Each distinct text of a font is shaped once while it keeps coming: the values of a thousand
    // pages cost one shaping each.
    ShapedText shape(int font, const QString &text) const
    {
        const ShapeKey key { font, text };
        if (const ShapedText *known = m_shapes.object(key))
            return *known;
        QTextLayout layout(text, m_fonts.at(std::size_t(font)));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e9);
        layout.endLayout();
        auto *shaped = new ShapedText { layout.glyphRuns(), line.ascent(), line.naturalTextWidth() };
        const ShapedText result = *shaped;
        m_shapes.insert(key, shaped);
        return result;
    }

    void placeText(const ReportItem &item, int font, QPoint origin, QString text, ReportPage &page) const
    {
        if (text.isEmpty())
            return;
        const QRect box(origin.x() + item.left, origin.y() + item.top, item.width, item.height);
        if (item.multiLine) {
            placeWrapped(item, box, text, font, page);
            return;
        }
        // A single line that is too long for its box is cut with an ellipsis at the box's edge; a
        // page number never is (page 10000 is not "10..."), and stands out of its box evenly.
        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        const QFontMetricsF &metrics = m_metrics.at(std::size_t(font));
        ShapedText shaped = shape(font, text);
        const bool pageNumber = item.text == FieldCode::page || item.text == FieldCode::pages;
        if (shaped.advance > item.width && !pageNumber) {
            text = metrics.elidedText(text, Qt::ElideRight, item.width);
            shaped = shape(font, text);
        }
        qreal x = box.left();
        if (item.alignment & Qt::AlignHCenter)
            x += (item.width - shaped.advance) / 2;
        else if (item.alignment & Qt::AlignRight)
            x += item.width - shaped.advance;
        const QPointF baseline(x, box.top() + metrics.ascent());
        page.texts.push_back({ item.name, box, baseline, std::move(text), font, std::move(shaped) });
    }

    // Wraps at word boundaries and prints only the lines that fit whole inside the box: text that
    // does not fit is cut at the box's bottom edge, never drawn over what lies below. Each line keeps
    // the glyphs the wrapping shaped, so a note is shaped once.
    void placeWrapped(const ReportItem &item, const QRect &box, QString text, int font, ReportPage &page) const
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, m_fonts.at(std::size_t(font)));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const qreal ascent = m_metrics.at(std::size_t(font)).ascent();
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setLeadingIncluded(true);
            if (y + line.height() > box.height())
                break;
            const qsizetype length = lengthWithoutTrailingSpace(text, line.textStart(), line.textLength());
            if (length > 0) {
                // Lines keep their layout position 0, so their glyphs sit relative to the line's top.
                ShapedText shaped { line.glyphRuns(line.textStart(), int(length)), line.ascent(),
                    line.naturalTextWidth() };
                page.texts.push_back({ item.name, box, QPointF(box.left() + line.x(), box.top() + y + ascent),
                    text.mid(line.textStart(), length), font, std::move(shaped) });
            }
            y += line.height();
        }
        layout.endLayout();
    }

    const ReportDefinition m_definition;
    const ReportData m_data;
    const ReportContext m_context;
    const QSizeF m_paper;
    int m_pageHeader = -1;
    int m_pageFooter = -1;
    int m_bodyTop = 0;
    int m_bodyBottom = 0;
    int m_idColumn = -1; // the catches' record numbers, where the report prints photos

    std::vector<PlannedSection> m_planned;
    std::vector<int> m_pageStarts; // each page's first planned section
    std::vector<ReportFontStyle> m_fontStyles;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<SectionRecording> m_recordings; // one per section of the definition
    mutable QCache<ShapeKey, ShapedText> m_shapes;
};

ReportDocument::ReportDocument(ReportDefinition definition, ReportData data, ReportContext context)
    : m_placer(std::make_unique<PagePlacer>(std::move(definition), std::move(data), std::move(context)))
{
}

ReportDocument::~ReportDocument() = default;
ReportDocument::ReportDocument(ReportDocument &&) noexcept = default;
ReportDocument &ReportDocument::operator=(ReportDocument &&) noexcept = default;

ReportDocument ReportDocument::onPaper(const QPageSize &pageSize) const
{
    ReportContext context = m_placer->context();
    context.pageSize = pageSize;
    return ReportDocument(m_placer->definition(), m_placer->data(), std::move(context));
}

const QString &ReportDocument::name() const
{
    return m_placer->definition().name;
}

const QPageSize &ReportDocument::pageSize() const
{
    return m_placer->context().pageSize;
}

QSizeF ReportDocument::paper() const
{
    return m_placer->paper();
}

int ReportDocument::pageCount() const
{
    return m_placer->pageCount();
}

const QFont &ReportDocument::font(int index) const
{
    return m_placer->font(index);
}

void ReportDocument::placePage(int index, ReportPage &page) const
{
    m_placer->placePage(index, page);
}

ReportPage ReportDocument::page(int index) const
{
    ReportPage page;
    placePage(index, page);
    return page;
}

QFont reportFont(const ReportFontStyle &style)
{
    return paperFont(style.family, style.points, style.bold);
}

QString formatField(const Recordset &records, int row, int column, FieldFormat format, const QLocale &locale)
{
    if (records.isNull(row, column))
        return {};
    switch (format) {
    case FieldFormat::LongDate: {
        const QDate date = records.date(row, column);
        if (date.isValid())
            return locale.toString(date, longDateFormat);
        break;
    }
    case FieldFormat::WholeNumber: {
        const QVariant value = records.value(row, column);
        if (value.typeId() == QMetaType::Double)
            return QString::number(qRound64(value.toDouble()));
        break;
    }
    case FieldFormat::None:
        break;
    }
    return records.text(row, column);
}

ReportDocument layOutReport(const ReportDefinition &definition, const ReportData &data, const ReportContext &context)
{
    return ReportDocument(definition, data, context);
}
