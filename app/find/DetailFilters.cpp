/*
 * Builds the length, distance and released-only boxes and turns what they hold into part of a
 * FindFilter. Edits of the boxes send changed, and whoever listens calls fillIn to read them at
 * that moment; no filter is kept here. The unit and the spots come in through setLengthUnit and
 * setSpots, which alter the boxes without sending changed, so their caller applies the filter
 * afterwards. m_unit says how the length text is read, and m_spots must stay in step with the pick
 * list, as fillIn finds a spot by its place there.
 */
#include "DetailFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

QHBoxLayout *rowOf(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Kilometres with a fraction in either decimal mark; nothing when the box is empty.
std::optional<double> readKm(const QString &text)
{
    bool read = false;
    const double km = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&read);
    return read ? std::optional<double>(km) : std::nullopt;
}

} // namespace

DetailFilters::DetailFilters(QWidget *panel)
    : QObject(panel)
    , m_lengthRow(new QWidget(panel))
    , m_nearRow(new QWidget(panel))
{
    m_length = new QLineEdit(m_lengthRow);
    m_length->setObjectName(QStringLiteral("txtLength"));
    m_length->setMaxLength(20);
    m_length->setAccessibleName(tr("Length at least"));
    m_lengthUnit = new QLabel(m_lengthRow);
    m_lengthUnit->setObjectName(QStringLiteral("lblLengthUnit"));
    QHBoxLayout *length = rowOf(m_lengthRow);
    length->addWidget(m_length);
    length->addWidget(m_lengthUnit);
    length->addStretch(1);
    // Its line is kept whether or not it says anything, so nothing below it moves.
    m_lengthProblem = new QLabel(panel);
    m_lengthProblem->setObjectName(QStringLiteral("lblLengthProblem"));
    m_lengthProblem->setFixedHeight(m_lengthProblem->fontMetrics().height());

    m_km = new QLineEdit(m_nearRow);
    m_km->setObjectName(QStringLiteral("txtNearKm"));
    m_km->setAccessibleName(tr("Within, kilometres"));
    m_km->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}([.,]\\d{0,2})?")), m_km));
    m_km->setMaximumWidth(m_km->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 12);
    m_spot = new QComboBox(m_nearRow);
    m_spot->setObjectName(QStringLiteral("cboNearSpot"));
    m_spot->setAccessibleName(tr("Within, of the spot"));
    m_spot->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_spot->setMinimumContentsLength(8);
    QHBoxLayout *near = rowOf(m_nearRow);
    near->addWidget(m_km);
    //: between the kilometres and the spot: "Within [5] km of [Mill Pond]"
    near->addWidget(new QLabel(tr("km of"), m_nearRow));
    near->addWidget(m_spot, 1);
    setSpots({});

    m_releasedOnly = new QCheckBox(tr("Released only"), panel);
    m_releasedOnly->setObjectName(QStringLiteral("chkReleasedOnly"));

    // Connected first, so the message under the box already fits the text when the listeners of
    // changed run.
    connect(m_length, &QLineEdit::textChanged, this, &DetailFilters::showLengthProblem);
    connect(m_length, &QLineEdit::textChanged, this, &DetailFilters::changed);
    connect(m_km, &QLineEdit::textChanged, this, &DetailFilters::changed);
    connect(m_spot, &QComboBox::currentIndexChanged, this, &DetailFilters::changed);
    connect(m_releasedOnly, &QCheckBox::toggled, this, &DetailFilters::changed);
}

QList<QWidget *> DetailFilters::boxes() const
{
    return { m_length, m_km, m_spot, m_releasedOnly };
}

void DetailFilters::setLengthUnit(LengthUnit unit)
{
    // A length typed goes over into the new unit; text that does not read stays as typed.
    const std::optional<int> typed = readLength(m_length->text(), m_unit).millimetres;
    if (unit != m_unit && typed) {
        // Unblocked, the new text would run showLengthProblem while m_unit still names the old
        // unit.
        const QSignalBlocker quiet(m_length);
        m_length->setText(lengthNumber(*typed, unit));
    }
    m_unit = unit;
    m_lengthUnit->setText(lengthUnitWord(unit));
    showLengthProblem();
}

void DetailFilters::setSpots(const QList<Spot> &spots)
{
    // Kept by name, since a new list may put the same spot at another index. findText gives -1 for
    // a spot that is gone, which falls back to 0, the "(any)" entry.
    const QString chosen = m_spot->currentIndex() > 0 ? m_spot->currentText() : QString();
    const QSignalBlocker quiet(m_spot);
    m_spots = spots;
    m_spot->clear();
    m_spot->addItem(tr("(any)"));
    for (const Spot &spot : spots)
        m_spot->addItem(spot.location);
    m_spot->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(0, m_spot->findText(chosen)));
}

void DetailFilters::fillIn(FindFilter &filter) const
{
    filter.releasedOnly = m_releasedOnly->isChecked();
    filter.minimumLengthMm = readLength(m_length->text(), m_unit).millimetres;
    const std::optional<double> km = readKm(m_km->text());
    // "(any)" takes index 0, so index 3 means m_spots.at(2), and "(any)" itself gives -1. Distance
    // and spot count only together: one without the other leaves near empty.
    const int spot = m_spot->currentIndex() - 1;
    filter.near = km && spot >= 0 && spot < m_spots.size() ? std::optional<NearSpot>({ m_spots.at(spot).position, *km })
                                                           : std::nullopt;
}

void DetailFilters::clearLength()
{
    m_length->clear();
}

void DetailFilters::clearNear()
{
    m_km->clear();
    m_spot->setCurrentIndex(0);
}

void DetailFilters::clearReleased()
{
    m_releasedOnly->setChecked(false);
}

void DetailFilters::showLengthProblem()
{
    m_lengthProblem->setText(readLength(m_length->text(), m_unit).problem);
}
