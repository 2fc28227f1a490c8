// The catch panel's measures in the chosen units: the metric boxes that stand in for the record's
// imperial boxes, and how what they hold becomes the record's values.
#include "CatchPanel.h"

#include "AccessibleNames.h"
#include "EntryLimit.h"
#include "Pointer.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The captions of each metric box's measure, as its row names it.
const char *const measureCaptions[]
    = { QT_TRANSLATE_NOOP("CatchPanel", "Weight"), QT_TRANSLATE_NOOP("CatchPanel", "OS Temp"),
          QT_TRANSLATE_NOOP("CatchPanel", "Water Temp"), QT_TRANSLATE_NOOP("CatchPanel", "Water Depth") };

// The imperial boxes of each metric box: pounds and ounces, outside and water temperature, depth.
constexpr int imperialBoxOf[] = { 1, 8, 9, 10 };

// Picks the reader by measure and hands it the metric unit that stands for a bare number; outside
// and water temperature share the Celsius reader.
Reading<TypedMeasure> readTyped(Measure measure, const QString &text)
{
    switch (measure) {
    case Measure::Weight:
        return readTypedWeight(text, WeightUnit::Kilograms, Wording::UsersLanguage);
    case Measure::Temperature:
        return readTypedTemperature(text, TemperatureUnit::Celsius, Wording::UsersLanguage);
    case Measure::Depth:
        return readTypedDepth(text, DepthUnit::Metres, Wording::UsersLanguage);
    }
    return {};
}

// An empty cell or one that is not a whole number gives none rather than 0, so a measure the
// record lacks stays distinct from a stored 0.
std::optional<qint64> storedNumber(const QString &cell)
{
    bool ok = false;
    const qint64 number = cell.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

// Fills the measure's slot in m_metric and returns the box; the unit label stays in the slot.
// useUnits uses both without a null check, and the methods that load and read use the box the same
// way, so all four slots must be filled before any of these run.
QLineEdit *CatchPanel::makeMetricBox(MetricBox which, const QString &unitWord, int maxLength, const QString &place)
{
    // Indexed by MetricBox, like measureCaptions, imperialBoxOf and the local arrays below: the
    // order weight, outside temperature, water temperature, depth must be the same in all of them.
    static constexpr Measure measures[]
        = { Measure::Weight, Measure::Temperature, Measure::Temperature, Measure::Depth };
    MetricEntry &entry = m_metric.at(std::size_t(which));
    entry.measure = measures[which];
    entry.box = new QLineEdit(this);
    entry.box->setObjectName(QStringLiteral("txtMetric%1(%2)").arg(m_word).arg(int(which)));
    setEntryLimit(entry.box, maxLength);
    entry.box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    entry.box->setFixedHeight(m_rowHeight);
    // Room for eight digits in the box's own font plus 14 pixels: with digits 7 pixels wide that
    // is 7 * 8 + 14 = 70.
    entry.box->setFixedWidth(entry.box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 14);
    entry.unit = new QLabel(unitWord, this);
    entry.box->setAccessibleName(nameWithPlace(tr("%1 in %2").arg(tr(measureCaptions[which]), unitWord), place));
    return entry.box;
}

std::array<QLineEdit *, 4> CatchPanel::metricBoxes() const
{
    return { m_metric[0].box, m_metric[1].box, m_metric[2].box, m_metric[3].box };
}

// The system is chosen per measure, not per box, so outside and water temperature switch together.
bool CatchPanel::isMetric(MetricBox which) const
{
    return systemOf(m_units, m_metric.at(std::size_t(which)).measure) == UnitSystem::Metric;
}

Reading<TypedMeasure> CatchPanel::metricReading(MetricBox which) const
{
    const MetricEntry &entry = m_metric.at(std::size_t(which));
    const QString text = entry.box->text().trimmed();
    if (text.isEmpty())
        return {};
    // Left as loaded, the record's value stays exactly as stored.
    if (entry.loadedImperial && text == entry.shownText)
        return { TypedMeasure { *entry.loadedImperial, entry.loadedMetric }, {} };
    // Once the text differs from what was shown at loading, it is read afresh and the loaded
    // values no longer count.
    return readTyped(entry.measure, text);
}

// Unreadable text still counts as a value here, because textToInteger turns it into 0; only blank
// boxes give none.
std::optional<qint64> CatchPanel::imperialTyped(MetricBox which) const
{
    const int box = imperialBoxOf[which];
    // One filled box is enough for a weight: "2" pounds with blank ounces becomes totalOunces(2,
    // 0), since blank text reads as 0.
    if (which == MetricWeight) {
        if (m_txt[1]->text().trimmed().isEmpty() && m_txt[2]->text().trimmed().isEmpty())
            return std::nullopt;
        return totalOunces(textToInteger(m_txt[1]->text()), textToInteger(m_txt[2]->text()));
    }
    if (m_txt.at(std::size_t(box))->text().trimmed().isEmpty())
        return std::nullopt;
    return textToInteger(m_txt.at(std::size_t(box))->text());
}

// The reverse of imperialTyped: none empties the boxes. For a weight, the 0 passed to weightOf in
// that case is never shown.
void CatchPanel::showImperial(MetricBox which, const std::optional<qint64> &imperial)
{
    if (which == MetricWeight) {
        const Weight weight = weightOf(imperial.value_or(0));
        m_txt[1]->setText(imperial ? QString::number(weight.pounds) : QString());
        m_txt[2]->setText(imperial ? QString::number(weight.ounces) : QString());
        return;
    }
    m_txt.at(std::size_t(imperialBoxOf[which]))->setText(imperial ? QString::number(*imperial) : QString());
}

void CatchPanel::useUnits(const MeasureUnits &units)
{
    const MeasureUnits before = m_units;
    // Set before the loop because isMetric reads m_units; the old units live on in `before` to
    // tell which measures really switch.
    m_units = units;
    for (int index = 0; index < int(m_metric.size()); ++index) {
        const auto which = MetricBox(index);
        MetricEntry &entry = m_metric.at(std::size_t(index));
        const bool metric = isMetric(which);
        const bool wasMetric = systemOf(before, entry.measure) == UnitSystem::Metric;
        // Only a measure that switches is carried over. Otherwise the hidden box's older content
        // would overwrite what was just typed in the shown one.
        if (metric != wasMetric) {
            // What is typed goes over into the other boxes; text that does not read stays as typed.
            if (metric) {
                const std::optional<qint64> imperial = imperialTyped(which);
                // When the imperial boxes still hold the loaded value and the record has a metric
                // value typed for it, that number is shown again instead of one converted from the
                // imperial value.
                const bool asLoaded = imperial && imperial == entry.loadedImperial && entry.loadedMetric;
                entry.box->setText(!imperial ? QString()
                        : asLoaded           ? metricNumber(entry.measure, *entry.loadedMetric)
                                             : metricNumber(entry.measure, metricImage(entry.measure, *imperial)));
                // Keeps metricReading able to see the box as untouched, so it returns the loaded
                // value instead of converting the displayed number back. An imperial value edited
                // since loading does not get this treatment.
                if (imperial && imperial == entry.loadedImperial)
                    entry.shownText = entry.box->text();
            } else {
                const Reading<TypedMeasure> reading = metricReading(which);
                // A value that reads is shown, an empty box empties the imperial boxes, and text
                // that does not read leaves them as they were.
                if (reading.value || entry.box->text().trimmed().isEmpty())
                    showImperial(which, reading.value ? std::optional(reading.value->imperial) : std::nullopt);
            }
        }
        // Set for every measure on each call, switched or not, so the first call also brings the
        // boxes in line with the units.
        entry.box->setVisible(metric);
        entry.unit->setVisible(metric);
        m_txt.at(std::size_t(imperialBoxOf[index]))->setVisible(!metric);
    }
    // The ounces box and the weight row's "Pounds" and "Ounces" belong to the imperial boxes too.
    m_txt[2]->setVisible(!isMetric(MetricWeight));
    for (QLabel *caption : m_weightCaptions)
        caption->setVisible(!isMetric(MetricWeight));
}

// Fills the metric boxes even while they are hidden, so a later change of units finds the loaded
// values in place. The row must have at least 18 cells.
void CatchPanel::showLoadedMeasures(const QStringList &cells)
{
    // The list's cells of pounds and ounces, outside and water temperature, depth.
    const std::optional<qint64> pounds = storedNumber(cells.at(5));
    const std::optional<qint64> ounces = storedNumber(cells.at(6));
    const std::optional<qint64> loaded[] = { storedOunces(pounds, ounces), storedNumber(cells.at(15)),
        storedNumber(cells.at(16)), storedNumber(cells.at(17)) };
    for (int index = 0; index < int(m_metric.size()); ++index) {
        MetricEntry &entry = m_metric.at(std::size_t(index));
        entry.loadedImperial = loaded[index];
        // Drops the previous record's typed metric value; showMetricValues has to run after this
        // method, or its values are lost here.
        entry.loadedMetric.reset();
        entry.box->setText(
            loaded[index] ? metricNumber(entry.measure, metricImage(entry.measure, *loaded[index])) : QString());
        entry.shownText = entry.box->text();
    }
}

// Replaces the converted numbers from showLoadedMeasures with those typed in metric units, and so
// relies on the loadedImperial values set there.
void CatchPanel::showMetricValues(const MetricValues &values)
{
    const std::optional<qint64> typed[]
        = { values.weightGrams, values.airTenthsC, values.waterTenthsC, values.depthCm };
    for (int index = 0; index < int(m_metric.size()); ++index) {
        MetricEntry &entry = m_metric.at(std::size_t(index));
        // A metric value without an imperial one in the record is passed over, and the box stays
        // as it was loaded.
        if (!typed[index] || !entry.loadedImperial)
            continue;
        entry.loadedMetric = typed[index];
        entry.box->setText(metricNumber(entry.measure, *typed[index]));
        entry.shownText = entry.box->text();
    }
}

MetricValues CatchPanel::metricValues() const
{
    const auto value = [this](MetricBox which) -> std::optional<qint64> {
        if (!isMetric(which))
            return m_metric.at(std::size_t(which)).loadedMetric;
        const Reading<TypedMeasure> reading = metricReading(which);
        // None both for an empty box and for text that does not read; metricBoxesRead is what
        // tells the user about the latter.
        return reading.value ? reading.value->metric : std::nullopt;
    };
    return { value(MetricWeight), value(MetricAir), value(MetricWater), value(MetricDepth) };
}

// Stops at the first shown metric box whose text does not read, names the measure and puts the
// focus there. An empty box passes, as its reading has neither value nor problem.
bool CatchPanel::metricBoxesRead()
{
    for (int index = 0; index < int(m_metric.size()); ++index) {
        const auto which = MetricBox(index);
        if (!isMetric(which))
            continue;
        const Reading<TypedMeasure> reading = metricReading(which);
        if (reading.value || reading.problem.isEmpty())
            continue;
        ScreenPointer::normal();
        showCritical(tr("%1 cannot be stored: %2.").arg(tr(measureCaptions[index]), reading.problem), AppInfo::title);
        moveFocus(m_metric.at(std::size_t(index)).box);
        return false;
    }
    return true;
}

// Leads from an imperial box to the metric box standing in its place; any other widget comes back
// unchanged. The ounces box is not in imperialBoxOf and is tested by itself: with a metric weight,
// m_txt[1] and m_txt[2] both lead to the weight's metric box.
QWidget *CatchPanel::shownBoxFor(QWidget *box) const
{
    for (int index = 0; index < int(m_metric.size()); ++index) {
        const bool imperialBox = box == m_txt.at(std::size_t(imperialBoxOf[index])) || (index == 0 && box == m_txt[2]);
        if (imperialBox && isMetric(MetricBox(index)))
            return m_metric.at(std::size_t(index)).box;
    }
    return box;
}
