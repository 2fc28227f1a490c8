/*
 * Shows, checks and writes the length, released fish and position that go with the catch on a
 * CatchPanel. showCatch fills the boxes and remembers the stored release and position;
 * typedDetails turns the boxes back into CatchDetails with the help of those two, for both
 * validate and write. validate has to pass before write is called, because write does not look at
 * reading problems. A length is kept in millimetres and shown in the user's unit, and m_lengthUnit
 * is the unit of the text now in the box.
 */
#include "CatchDetailsBox.h"

#include "MapLink.h"
#include "ShellHooks.h"
#include "UnitChoice.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include "Fishbait.h"
#include "Spots.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A position this far from its location's spot is asked about, never taken silently.
constexpr double farFromSpotKm = 5.0;

// A count of fish in the panel's own box width, as Qty Caught is typed.
constexpr int countLength = 5;

// Empty text is a proper answer, "not recorded": nothing is returned, with read left true. "12"
// gives 12 and "0" gives 0, while "-3" and "two" set read to false, and the returned number must
// then not be used.
std::optional<int> readCount(const QString &text, bool *read)
{
    *read = true;
    if (text.isEmpty())
        return std::nullopt;
    const int count = text.toInt(read);
    *read = *read && count >= 0;
    return count;
}

} // namespace

// Keeps the panel's pointer without owning it, so the panel has to live as long as this box is in
// use.
CatchDetailsBox::CatchDetailsBox(CatchPanel *panel, const QString &word, const QString &caption, QWidget *parent)
    : QGroupBox(tr("Length and Place: %1").arg(caption), parent)
    , m_panel(panel)
    , m_lengthUnit(chosenLengthUnit())
{
    setObjectName(QStringLiteral("fraDetails") + word);
    // word keeps object names apart when there are several such boxes, and caption does the same
    // for the names a screen reader speaks.
    const auto named = [&](QWidget *widget, const QString &name, const QString &accessible) {
        widget->setObjectName(name + word);
        widget->setAccessibleName(tr("%1, %2").arg(accessible, caption));
    };
    m_lengthCaption = new QLabel(this);
    m_length = new QLineEdit(this);
    named(m_length, QStringLiteral("txtLength"), tr("Length"));
    m_length->setMaxLength(12);
    m_released = new QCheckBox(tr("Released"), this);
    named(m_released, QStringLiteral("chkReleased"), tr("Released"));
    m_releasedCaption = new QLabel(tr("Released:"), this);
    m_releasedCount = new QLineEdit(this);
    named(m_releasedCount, QStringLiteral("txtReleased"), tr("Fish released"));
    m_releasedCount->setMaxLength(countLength);
    m_releasedCaption->setBuddy(m_releasedCount);
    auto *positionCaption = new QLabel(tr("Position:"), this);
    m_position = new QLineEdit(this);
    named(m_position, QStringLiteral("txtPosition"), tr("Position"));
    // Long enough for a pasted map link, not only for two numbers.
    m_position->setMaxLength(300);
    m_position->setToolTip(tr("Latitude and longitude, e.g. 41.5012, -81.6944, or a map link"));
    positionCaption->setBuddy(m_position);
    m_cmdMap = new QPushButton(tr("Show on Map"), this);
    named(m_cmdMap, QStringLiteral("cmdShowOnMap"), tr("Show on Map"));
    // Otherwise Enter in a dialog could press this button and open the map.
    m_cmdMap->setAutoDefault(false);

    // Wide enough for five digits, the same number that countLength lets the user type, plus some
    // room for the frame.
    const int countWidth = m_releasedCount->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    m_releasedCount->setFixedWidth(countWidth);
    m_length->setFixedWidth(m_length->fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) + 12);
    auto *layout = new QGridLayout(this);
    auto *released = new QHBoxLayout;
    released->addWidget(m_released);
    released->addWidget(m_releasedCaption);
    released->addWidget(m_releasedCount);
    released->addStretch(1);
    layout->addWidget(m_lengthCaption, 0, 0);
    layout->addWidget(m_length, 0, 1);
    layout->addLayout(released, 0, 2);
    layout->addWidget(positionCaption, 1, 0);
    layout->addWidget(m_position, 1, 1, 1, 2);
    layout->addWidget(m_cmdMap, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    layout->setVerticalSpacing(2);

    // A change of type sends toggled twice, from the button going off and the one going on.
    // followCatchType works from the current state alone, so the second run changes nothing.
    for (QRadioButton *type : m_panel->optCatch())
        connect(type, &QRadioButton::toggled, this, &CatchDetailsBox::followCatchType);
    // Waits until the location is finished, so the database is not asked at each key.
    connect(m_panel->txt()[0], &QLineEdit::editingFinished, this, &CatchDetailsBox::showSpotOfLocation);
    connect(m_cmdMap, &QPushButton::clicked, this, &CatchDetailsBox::showOnMap);
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, &CatchDetailsBox::followLengthUnit);
    followCatchType();
}

bool CatchDetailsBox::isSingleFish() const
{
    // Button 1 stands for several fish; whichever other one is checked, or none, counts as a
    // single fish.
    return !m_panel->optCatch()[1]->isChecked();
}

// The tick box and the count box share one row of the layout, and only one of them is visible. The
// hidden one keeps its content, so switching back and forth loses nothing.
void CatchDetailsBox::followCatchType()
{
    const bool single = isSingleFish();
    const QString unit = lengthUnitWord(m_lengthUnit);
    m_lengthCaption->setText(single ? tr("Length (%1):").arg(unit) : tr("Longest (%1):").arg(unit));
    m_lengthCaption->setBuddy(m_length);
    m_released->setVisible(single);
    m_releasedCaption->setVisible(!single);
    m_releasedCount->setVisible(!single);
}

// The text is read in the old unit before m_lengthUnit changes. The other way round, a 10 typed in
// one unit would be taken for 10 of the other.
void CatchDetailsBox::followLengthUnit()
{
    const LengthUnit chosen = chosenLengthUnit();
    const LengthReading length = readLength(m_length->text().trimmed(), m_lengthUnit);
    // An empty or unreadable length is left as typed; an unreadable one is refused later by
    // typedDetails.
    if (length.millimetres)
        m_length->setText(lengthNumber(*length.millimetres, chosen));
    m_lengthUnit = chosen;
    followCatchType();
}

// Gives nothing for a blank location or when there is no objFishbait to ask for its database.
std::optional<GeoPosition> CatchDetailsBox::spotOfLocation(const QString &location) const
{
    if (location.trimmed().isEmpty() || !objFishbait)
        return std::nullopt;
    return Spots(objFishbait->conDataBase()).of(location.trimmed());
}

void CatchDetailsBox::showSpotOfLocation()
{
    const std::optional<GeoPosition> spot = spotOfLocation(m_panel->txt()[0]->text());
    // A placeholder shows only while the box is empty and is not part of its text, so the spot is
    // a hint and is not saved as the catch's own position.
    m_position->setPlaceholderText(spot ? tr("Spot: %1").arg(positionText(*spot)) : QString());
}

void CatchDetailsBox::clear()
{
    m_length->clear();
    m_released->setChecked(false);
    m_releasedCount->clear();
    m_position->clear();
    m_position->setPlaceholderText(QString());
    // The remembered values go too; otherwise the next catch would be compared with those of the
    // one before.
    m_storedReleased.reset();
    m_storedPosition.reset();
    followCatchType();
}

void CatchDetailsBox::showCatch(const QString &catchId)
{
    // Cleared first, so a catch without details shows empty boxes and not the previous catch's.
    clear();
    const std::optional<ShownDetails> shown
        = objFishbait ? DetailsOfCatches(objFishbait->conDataBase()).ofCatch(catchId) : std::nullopt;
    if (!shown)
        return;
    const CatchDetails &details = shown->details;
    if (details.lengthMm)
        m_length->setText(lengthNumber(*details.lengthMm, m_lengthUnit));
    // Remembered because a tick box cannot tell "none released" from "not recorded".
    m_storedReleased = details.released;
    // Both boxes are filled whatever the type, since it may be switched later: 3 released gives a
    // tick and "3", 0 gives no tick and "0".
    if (details.released) {
        m_released->setChecked(*details.released > 0);
        m_releasedCount->setText(QString::number(*details.released));
    }
    m_storedPosition = details.position;
    if (details.position)
        m_position->setText(positionText(*details.position));
    if (shown->spot)
        m_position->setPlaceholderText(tr("Spot: %1").arg(positionText(*shown->spot)));
}

// Stops at the first box that cannot be read and names it in problem and wrong, which are
// otherwise left alone. The details are then incomplete, so callers start with an empty problem
// and test it before using them.
CatchDetails CatchDetailsBox::typedDetails(QString *problem, QWidget **wrong) const
{
    CatchDetails details;
    const LengthReading length = readLength(m_length->text().trimmed(), m_lengthUnit);
    details.lengthMm = length.millimetres;
    if (!length.problem.isEmpty()) {
        *problem = length.problem;
        *wrong = m_length;
        return details;
    }
    // Two states of a tick box have to stand for three stored ones. Ticked is 1; unticked is 0
    // only when 0 was stored before; else the value stays unset, so a new catch left unticked is
    // saved as not recorded.
    if (isSingleFish()) {
        if (m_released->isChecked())
            details.released = 1;
        else if (m_storedReleased == 0)
            details.released = 0;
    } else {
        bool read = false;
        details.released = readCount(m_releasedCount->text().trimmed(), &read);
        if (!read) {
            *problem = tr("Fish released must be a whole number.");
            *wrong = m_releasedCount;
            return details;
        }
    }
    const QString typed = m_position->text().trimmed();
    // Shown to five decimals, a stored position left as shown keeps all six.
    if (m_storedPosition && typed == positionText(*m_storedPosition)) {
        // Reading the text back would turn 41.501234, shown as 41.50123, into 41.501230.
        details.position = m_storedPosition;
        return details;
    }
    const PositionReading position = readPosition(typed);
    details.position = position.position;
    if (!position.problem.isEmpty()) {
        *problem = position.problem;
        *wrong = m_position;
    }
    return details;
}

// The result is false each time, so validate can show the message and fail in one statement.
bool CatchDetailsBox::refuse(const QString &problem, QWidget *box)
{
    showExclamation(problem, AppInfo::title);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks run from plain misreadings to the question about distance, so the user is asked only
// about input that is otherwise in order.
bool CatchDetailsBox::validate(const CatchArguments &catchArgs)
{
    QString problem;
    QWidget *wrong = nullptr;
    const CatchDetails details = typedDetails(&problem, &wrong);
    if (!problem.isEmpty())
        return refuse(problem, wrong);
    // 5 released of 4 caught is refused, 4 of 4 passes, and an empty count is not checked.
    if (!isSingleFish() && details.released && *details.released > catchArgs.intQty)
        return refuse(tr("More fish released than caught."), m_releasedCount);
    const QString location = catchArgs.strText.at(1);
    // Compared as shown text, so a position left as it was does not bring the question up again at
    // each save. Only a new one has its location's spot looked up.
    const bool newPosition
        = details.position && (!m_storedPosition || positionText(*m_storedPosition) != positionText(*details.position));
    const std::optional<GeoPosition> spot = newPosition ? spotOfLocation(location) : std::nullopt;
    if (spot) {
        const double distance = distanceKm(*spot, *details.position);
        // Exactly 5 km passes without a question; only a greater distance asks.
        if (distance > farFromSpotKm
            && askYesNo(tr("This position is %1 km from the spot of %2. Save it for this catch?")
                            .arg(QLocale().toString(distance, 'f', 1), location),
                   AppInfo::title)
                != MessageAnswer::Yes) {
            m_position->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Writes nothing itself: it returns a function to be run later with the connection and the
// record's number. The values are read from the boxes now, so later typing does not change what is
// stored.
CatchAddition CatchDetailsBox::write(const CatchArguments &catchArgs) const
{
    QString problem;
    QWidget *wrong = nullptr;
    const CatchDetails details = typedDetails(&problem, &wrong);
    const CatchAddition detailsWritten = DetailsOfCatches::written(details);
    if (!details.position)
        return detailsWritten;
    const CatchAddition spotGiven = Spots::firstPositionOf(catchArgs.strText.at(1), *details.position);
    // Both parts are captured by copy, since the locals are gone when this runs. The spot is given
    // only after the details were written, and a failure of either makes the whole addition fail.
    return [detailsWritten, spotGiven](DatabaseConnection &connection, qint64 record) {
        return detailsWritten(connection, record) && spotGiven(connection, record);
    };
}

// Fills an empty box only, so a position already typed or stored is not overwritten by an offered
// one.
void CatchDetailsBox::offerPosition(const GeoPosition &position)
{
    if (m_position->text().trimmed().isEmpty())
        m_position->setText(positionText(position));
}

void CatchDetailsBox::showOnMap()
{
    // A position that cannot be read is reported; it does not fall back on the location's spot,
    // which would show a place the user did not type.
    const PositionReading typed = readPosition(m_position->text().trimmed());
    if (!typed.problem.isEmpty()) {
        refuse(typed.problem, m_position);
        return;
    }
    const std::optional<GeoPosition> where
        = typed.position ? typed.position : spotOfLocation(m_panel->txt()[0]->text());
    if (!where) {
        showExclamation(tr("Type a position, or give this location one, to show it on a map."), AppInfo::title);
        return;
    }
    showPositionOnMap(*where);
}
