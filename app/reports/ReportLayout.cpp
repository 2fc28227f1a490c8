#include "ReportLayout.h"

#include "ReportData.h"

#include "Recordset.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QtMath>

namespace {

const QString longDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");

QString withoutTrailingSpace(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

class Paginator
{
public:
    Paginator(const ReportDefinition &definition, const ReportData &data, const ReportContext &context)
        : m_definition(definition)
        , m_data(data)
        , m_context(context)
    {
        m_document.name = definition.name;
        m_document.pageSize = context.pageSize;
        m_document.paper = context.pageSize.size(QPageSize::Inch) * 1440.0;
        m_pageHeader = definition.section(SectionRole::PageHeader);
        m_pageFooter = definition.section(SectionRole::PageFooter);
        m_bodyTop = definition.margins.top + (m_pageHeader != nullptr ? m_pageHeader->height : 0);
        m_bodyBottom = qFloor(m_document.paper.height()) - definition.margins.bottom
            - (m_pageFooter != nullptr ? m_pageFooter->height : 0);
    }

    ReportDocument run()
    {
        const ReportSection *groupHeader = m_definition.section(SectionRole::GroupHeader);
        const ReportSection *detail = m_definition.section(SectionRole::Detail);
        const ReportSection *groupFooter = m_definition.section(SectionRole::GroupFooter);
        const bool grouped = groupHeader != nullptr || groupFooter != nullptr;

        place(m_definition.section(SectionRole::ReportHeader), -1, -1);
        if (m_data.records != nullptr) {
            if (grouped) {
                for (int group = 0; group < int(m_data.groups.size()); ++group) {
                    place(groupHeader, -1, group);
                    for (int row : m_data.groups.at(std::size_t(group)).rows)
                        place(detail, row, group);
                    place(groupFooter, -1, group);
                }
            } else if (!m_data.order.empty()) {
                for (int row : m_data.order)
                    place(detail, row, -1);
            } else {
                for (int row = 0; row < m_data.records->rowCount(); ++row)
                    place(detail, row, -1);
            }
        }
        place(m_definition.section(SectionRole::ReportFooter), -1, -1);

        // A report without rows still shows one page with its header and footer.
        if (m_document.pages.empty())
            startPage();
        const QString pageCount = QString::number(m_document.pageCount());
        for (int page = 0; page < m_document.pageCount(); ++page) {
            m_page = &m_document.pages.at(std::size_t(page));
            const QString pageNumber = QString::number(page + 1);
            if (m_pageHeader != nullptr) {
                m_page->sections.insert(m_page->sections.begin(), { m_pageHeader->name, m_definition.margins.top });
                placeItems(*m_pageHeader, m_definition.margins.top, -1, -1, pageNumber, pageCount);
            }
            if (m_pageFooter != nullptr) {
                m_page->sections.push_back({ m_pageFooter->name, m_bodyBottom });
                placeItems(*m_pageFooter, m_bodyBottom, -1, -1, pageNumber, pageCount);
            }
        }
        return std::move(m_document);
    }

private:
    void startPage()
    {
        m_document.pages.emplace_back();
        m_page = &m_document.pages.back();
        m_y = m_bodyTop;
        m_pageHasBody = false;
        m_breakPending = false;
    }

    // Sections are never split: one that does not fit in what is left of the page starts the next,
    // so a catch is always printed whole on one page.
    void place(const ReportSection *section, int row, int group)
    {
        if (section == nullptr || section->printsNothing())
            return;
        const bool newPage = m_page == nullptr
            || (m_pageHasBody && (m_breakPending || section->pageBreakBefore || m_y + section->height > m_bodyBottom));
        if (newPage)
            startPage();
        m_page->sections.push_back({ section->name, m_y, row, group });
        placeItems(*section, m_y, row, group, {}, {});
        m_y += section->height;
        m_pageHasBody = true;
        m_breakPending = section->pageBreakAfter;
    }

    void placeItems(
        const ReportSection &section, int top, int row, int group, const QString &pageNumber, const QString &pageCount)
    {
        const QPoint origin(m_definition.margins.left, top);
        for (const ReportItem &item : section.items) {
            switch (item.kind) {
            case ItemKind::HorizontalLine:
                m_page->lines.push_back({ item.name,
                    QLine(origin.x() + item.left, origin.y() + item.top, origin.x() + item.left + item.width,
                        origin.y() + item.top) });
                break;
            case ItemKind::VerticalLine:
                m_page->lines.push_back({ item.name,
                    QLine(origin.x() + item.left, origin.y() + item.top, origin.x() + item.left,
                        origin.y() + item.top + item.height) });
                break;
            case ItemKind::Label:
                placeText(item, origin, labelText(item.text, pageNumber, pageCount));
                break;
            case ItemKind::Field:
                placeText(item, origin, fieldText(section, item, row, group));
                break;
            }
        }
    }

    QString labelText(const QString &text, const QString &pageNumber, const QString &pageCount) const
    {
        if (text == FieldCode::title)
            return m_context.title;
        if (text == FieldCode::date)
            return m_context.dateText;
        if (text == FieldCode::page)
            return pageNumber;
        if (text == FieldCode::pages)
            return pageCount;
        return text;
    }

    QString fieldText(const ReportSection &section, const ReportItem &item, int row, int group)
    {
        if (section.role == SectionRole::GroupHeader || section.role == SectionRole::GroupFooter) {
            if (group < 0 || item.dataField.compare(m_data.groupColumn, Qt::CaseInsensitive) != 0)
                return {};
            return m_data.groups.at(std::size_t(group)).value.toString();
        }
        if (row < 0)
            return {};
        const int column = columnOf(item.dataField);
        if (column < 0)
            return {};
        return formatField(*m_data.records, row, column, item.format, m_context.locale);
    }

    int columnOf(const QString &dataField)
    {
        const auto known = m_columns.constFind(dataField);
        if (known != m_columns.constEnd())
            return *known;
        const int column = m_data.records->columnIndex(dataField);
        m_columns.insert(dataField, column);
        return column;
    }

    int fontIndex(const ReportFontStyle &style)
    {
        for (std::size_t i = 0; i < m_fontStyles.size(); ++i) {
            if (m_fontStyles.at(i) == style)
                return int(i);
        }
        m_fontStyles.push_back(style);
        m_document.fonts.push_back(reportFont(style));
        m_metrics.emplace_back(m_document.fonts.back());
        return int(m_fontStyles.size()) - 1;
    }

    // Shapes each distinct text of a font once: the captions, header and footer of a thousand pages
    // cost one shaping each.
    int shape(int font, const QString &text)
    {
        const auto known = m_shapes.constFind({ font, text });
        if (known != m_shapes.constEnd())
            return *known;
        QTextLayout layout(text, m_document.fonts.at(std::size_t(font)));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e9);
        layout.endLayout();
        m_document.shapes.push_back({ layout.glyphRuns(), line.ascent(), line.naturalTextWidth() });
        const int index = int(m_document.shapes.size()) - 1;
        m_shapes.insert({ font, text }, index);
        return index;
    }

    void placeText(const ReportItem &item, QPoint origin, QString text)
    {
        if (text.isEmpty())
            return;
        const int font = fontIndex(item.font);
        const QRect box(origin.x() + item.left, origin.y() + item.top, item.width, item.height);
        if (item.multiLine) {
            placeWrapped(item, box, text, font);
            return;
        }
        // A single line that is too long for its box is cut with an ellipsis at the box's edge.
        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        int shaped = shape(font, text);
        if (m_document.shapes.at(std::size_t(shaped)).advance > item.width) {
            text = m_metrics.at(std::size_t(font)).elidedText(text, Qt::ElideRight, item.width);
            shaped = shape(font, text);
        }
        const qreal advance = m_document.shapes.at(std::size_t(shaped)).advance;
        qreal x = box.left();
        if (item.alignment & Qt::AlignHCenter)
            x += (item.width - advance) / 2;
        else if (item.alignment & Qt::AlignRight)
            x += item.width - advance;
        const qreal baseline = box.top() + m_metrics.at(std::size_t(font)).ascent();
        m_page->texts.push_back({ item.name, box, QPointF(x, baseline), text, font, shaped });
    }

    // Wraps at word boundaries and prints only the lines that fit whole inside the box: text that
    // does not fit is cut at the box's bottom edge, never drawn over what lies below.
    void placeWrapped(const ReportItem &item, const QRect &box, QString text, int font)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, m_document.fonts.at(std::size_t(font)));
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
            const QString part = withoutTrailingSpace(text.mid(line.textStart(), line.textLength()));
            if (!part.isEmpty()) {
                m_page->texts.push_back({ item.name, box, QPointF(box.left() + line.x(), box.top() + y + ascent), part,
                    font, shape(font, part) });
            }
            y += line.height();
        }
        layout.endLayout();
    }

    const ReportDefinition &m_definition;
    const ReportData &m_data;
    const ReportContext &m_context;
    const ReportSection *m_pageHeader = nullptr;
    const ReportSection *m_pageFooter = nullptr;
    int m_bodyTop = 0;
    int m_bodyBottom = 0;

    ReportDocument m_document;
    std::vector<ReportFontStyle> m_fontStyles;
    std::vector<QFontMetricsF> m_metrics;
    QHash<QString, int> m_columns;
    QHash<std::pair<int, QString>, int> m_shapes;
    ReportPage *m_page = nullptr;
    int m_y = 0;
    bool m_pageHasBody = false;
    bool m_breakPending = false;
};

} // namespace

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
    return Paginator(definition, data, context).run();
}
