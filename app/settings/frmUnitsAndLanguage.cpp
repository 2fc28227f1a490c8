/*
 * Lets the user choose imperial or metric for each of four measures, and the language, and hands
 * the choices on when OK is pressed. The radio buttons themselves hold the pending units:
 * showUnits ticks them from a MeasureUnits, shownUnits reads them back, and accept passes the
 * result on. The two preset buttons go through showUnits too, so Cancel drops what they set. Both
 * directions rely on one row order and on id 0 for imperial, 1 for metric.
 */
#include "frmUnitsAndLanguage.h"

#include "LanguageChoice.h"
#include "UnitChoice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

struct MeasureRow {
    const char *name;
    const char *caption;
    const char *imperial;
    const char *metric;
};

// The order is that of m_systems, showUnits and shownUnits: a row moved here alone would tie its
// caption to another measure. The macro only marks the texts for translation; tr looks them up in
// the constructor, under the class name given here as context.
const MeasureRow measureRows[] = {
    { "Weight", QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "&Weight:"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Pounds and ounces"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Kilograms") },
    { "Length", QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "&Length:"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Inches"), QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Centimetres") },
    { "Temperature", QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "&Temperature:"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Degrees Fahrenheit"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Degrees Celsius") },
    { "Depth", QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "&Depth:"), QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Feet"),
        QT_TRANSLATE_NOOP("frmUnitsAndLanguage", "Metres") },
};

// Length has an enum of its own, unlike the other three; this maps it to the system its row of
// buttons works with.
UnitSystem systemOf(LengthUnit unit)
{
    return unit == LengthUnit::Centimetres ? UnitSystem::Metric : UnitSystem::Imperial;
}

} // namespace

frmUnitsAndLanguage::frmUnitsAndLanguage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUnitsAndLanguage"));
    setWindowTitle(tr("Units and Language"));
    auto *layout = new QGridLayout(this);
    auto *intro = new QLabel(tr("Measures are shown and typed in these units. The log keeps them either way."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro, 0, 0, 1, 3);
    for (int row = 0; row < int(std::size(measureRows)); ++row) {
        const MeasureRow &measure = measureRows[row];
        auto *caption = new QLabel(tr(measure.caption), this);
        // One group per row, as radio buttons under the same parent would otherwise exclude one
        // another across all four measures.
        auto *group = new QButtonGroup(this);
        auto *line = new QHBoxLayout;
        for (int system = 0; system < 2; ++system) {
            auto *option = new QRadioButton(tr(system == 0 ? measure.imperial : measure.metric), this);
            // Metric weight becomes "optWeight(1)"; the same number is the button's id in the
            // group.
            option->setObjectName(QStringLiteral("opt%1(%2)").arg(QLatin1String(measure.name)).arg(system));
            group->addButton(option, system);
            line->addWidget(option);
            if (system == 0)
                caption->setBuddy(option);
        }
        line->addStretch(1);
        m_systems.at(std::size_t(row)) = group;
        layout->addWidget(caption, row + 1, 0);
        layout->addLayout(line, row + 1, 1, 1, 2);
    }
    auto *imperial = new QPushButton(tr("All &Imperial"), this);
    imperial->setObjectName(QStringLiteral("cmdAllImperial"));
    auto *metric = new QPushButton(tr("All &Metric"), this);
    metric->setObjectName(QStringLiteral("cmdAllMetric"));
    auto *presets = new QHBoxLayout;
    presets->addWidget(imperial);
    presets->addWidget(metric);
    presets->addStretch(1);
    layout->addLayout(presets, 5, 1, 1, 2);
    connect(imperial, &QPushButton::clicked, this, [this] { showUnits(imperialUnits); });
    connect(metric, &QPushButton::clicked, this, [this] { showUnits(metricUnits); });

    auto *languageCaption = new QLabel(tr("L&anguage:"), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cboLanguage"));
    languageCaption->setBuddy(m_language);
    m_language->addItem(tr("The system's language"), QString());
    for (const OfferedLanguage &language : offeredLanguages())
        m_language->addItem(language.name, language.code);
    // A chosen code that is not in the list makes findData return -1, which becomes 0, the
    // system's language.
    m_language->setCurrentIndex(std::max(0, m_language->findData(chosenLanguage())));
    auto *languageNote = new QLabel(tr("A new language is spoken from the next start."), this);
    languageNote->setWordWrap(true);
    layout->addWidget(languageCaption, 6, 0);
    layout->addWidget(m_language, 6, 1);
    layout->addWidget(languageNote, 7, 1, 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 8, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmUnitsAndLanguage::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmUnitsAndLanguage::reject);
    showUnits(chosenUnits());
}

void frmUnitsAndLanguage::showUnits(const MeasureUnits &units)
{
    const UnitSystem systems[] = { units.weight, systemOf(units.length), units.temperature, units.depth };
    for (int row = 0; row < int(m_systems.size()); ++row)
        m_systems.at(std::size_t(row))->button(systems[row] == UnitSystem::Metric ? 1 : 0)->setChecked(true);
}

// The reverse of showUnits: an id other than 1 counts as imperial, and row 1 goes back to inches
// or centimetres.
MeasureUnits frmUnitsAndLanguage::shownUnits() const
{
    const auto system = [this](int row) {
        return m_systems.at(std::size_t(row))->checkedId() == 1 ? UnitSystem::Metric : UnitSystem::Imperial;
    };
    return { system(0), system(1) == UnitSystem::Metric ? LengthUnit::Centimetres : LengthUnit::Inches, system(2),
        system(3) };
}

void frmUnitsAndLanguage::accept()
{
    // Units are handed on only when they differ, so OK without a change does not disturb the open
    // windows. The language is handed on each time.
    if (shownUnits() != chosenUnits())
        chooseUnits(shownUnits());
    chooseLanguage(m_language->currentData().toString());
    QDialog::accept();
}
