/*
 * Builds the form for one catch and moves a record through it, as either the add panel or the
 * update panel depending on the kind given. The constructor lays out the rows and fills the arrays
 * of text boxes, lists and option pairs; the other methods reach the controls by their fixed index
 * in those arrays. A stored record comes in through showRecord, validate checks what is typed, and
 * arguments turns it into values to store. arguments relies on validate having passed, because it
 * reads an unchosen option as the second of its pair. Weight, temperatures and depth also have
 * metric boxes, which stand in for the imperial ones when metric units are in use. The stored date
 * is remembered beside the picker so that an untouched one goes back exactly as it came.
 */
#include "CatchPanel.h"

#include "CatchVocabularies.h"
#include "NotesBox.h"

#include "AccessibleNames.h"
#include "DateTyping.h"
#include "EntryLimit.h"
#include "Pointer.h"
#include "ReadableColours.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// Grid rows from top to bottom, so the order here is the order on screen. NotesRow and ButtonRow
// must stay next to each other: the notes box spans both in column 1, while the button area sits
// under the notes caption in column 0.
enum Row {
    TopRow,
    WaterTypeRow,
    LocationRow,
    CatchDateRow,
    CatchTypeRow,
    WeightRow,
    SpeciesRow,
    TimeOfDayRow,
    RodRow,
    ReelRow,
    BaitRow,
    BoatRow,
    WeatherRow,
    WindRow,
    OSTempRow,
    WaterTempRow,
    QtyRow,
    NotesRow,
    ButtonRow,
};

const QColor focusCueColour(0, 0, 255);

// The figure is used as a limit in characters, not pixels; numberBox derives a pixel width from
// it.
int boxWidth(CatchField field)
{
    return fieldInfo(field).boxWidth;
}
// The picker's ordinary range. showStoredDate widens it for a single record and clear brings it
// back.
const QDate firstPickerDate(2000, 1, 1);
const QDate lastPickerDate(9999, 12, 31);
// Shown as a blank picker for a record stored without a date.
const QDate noDate(1752, 9, 14);
const QColor titleColour(0, 0, 255);

// Gives object names such as "txtAdd(3)", from the name "txtAdd" and index 3.
QString indexed(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// An option pair in which at most one is chosen, and which can be set back to none chosen.
QButtonGroup *optionPair(QObject *parent, QRadioButton *first, QRadioButton *second)
{
    auto *group = new QButtonGroup(parent);
    group->addButton(first, 0);
    group->addButton(second, 1);
    return group;
}

// Exclusivity has to be switched on again at the end, or both options of the pair could then be
// chosen together.
void chooseNone(QButtonGroup *group)
{
    // An exclusive group refuses to have its chosen button unchecked.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

// Reads the untranslated name kept as the entry's data, not the text on screen, so what is stored
// does not depend on the user's language. With nothing picked the result is a null string.
QString storedChoice(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentData().toString() : QString();
}

// Looks for the stored name, case included. A name the list does not hold gives index -1, which
// leaves the list with nothing picked; a species of the user's own is therefore found only if
// offerOwnSpecies has added it beforehand.
void pickExactly(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// The order of the steps matters: the row height is worked out before any caption or box uses it,
// a box is made before labelBox ties its caption to it, and the units are set last, when the
// imperial and metric boxes exist.
CatchPanel::CatchPanel(CatchPanelKind kind, const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_kind(kind)
    , m_word(kind == CatchPanelKind::Add ? QStringLiteral("Add") : QStringLiteral("Edit"))
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(8, 6, 8, 8);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(2);

    const QFontMetrics metrics(font());
    // At least 21 pixels, more for a larger font: a font 12 pixels high gives 20 and so 21, one of
    // 16 pixels gives 24.
    m_rowHeight = std::max(21, metrics.height() + 8);
    // The widest caption sets the column; in English that is " Wind Direction".
    int widestCaption = 0;
    for (const QString &caption : { tr(" Wind Direction"), tr(" Water Type"), tr(" Catch Date"), tr(" Catch Type"),
             tr(" Fish Species"), tr(" Time Of Day"), tr(" Charter Boat"), tr(" Water Depth"), tr(" Qty Caught") })
        widestCaption = std::max(widestCaption, QFontMetrics(boldFont(this)).horizontalAdvance(caption));
    const int captionWidth = widestCaption + 14;
    // Room for 37 letters "n" in the panel's font, so the column grows with the font size.
    const int entryWidth = metrics.horizontalAdvance(QLatin1Char('n')) * 37;
    m_grid->setColumnMinimumWidth(0, captionWidth);
    m_grid->setColumnMinimumWidth(1, entryWidth);
    m_grid->setColumnStretch(1, 1);

    // Twins share their captions: each box's name says which panel it stands in.
    const QString place = QString(title).remove(QLatin1Char('[')).remove(QLatin1Char(']')).trimmed();
    // Makes a text box just wide enough for its limit, with one digit to spare. With a limit of 3
    // and digits 7 pixels wide that is 7 * 4 + 14 = 42 pixels. The box goes into m_txt through
    // makeTextBox, so it can also be reached by its index afterwards.
    const auto numberBox = [&](int index, int maxLength, Qt::Alignment alignment, const QString &toolTip) {
        QLineEdit *box = makeTextBox(index, maxLength, alignment, toolTip);
        box->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('0')) * (maxLength + 1) + 14);
        return box;
    };
    // The closing stretch takes up the spare width and keeps the widgets at the left. Anything
    // added to the returned row later lands beyond the stretch, at the right edge.
    const auto leftAligned = [](std::initializer_list<QWidget *> widgets) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        row->addStretch(1);
        return row;
    };

    // Water type: its own borderless frame, so its pair and the catch type pair never clear each other.
    addCaption(WaterTypeRow, tr(" Water Type"), QString());
    auto *waterFrame = new QFrame(this);
    waterFrame->setObjectName(kind == CatchPanelKind::Add ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    waterFrame->setFrameShape(QFrame::NoFrame);
    auto *waterRow = new QHBoxLayout(waterFrame);
    waterRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        // The stored words' own translations, which the lists show too.
        const QString caption = i == 0 ? QCoreApplication::translate("CatchVocabularies", "Freshwater")
                                       : QCoreApplication::translate("CatchVocabularies", "Saltwater");
        m_optWater.at(std::size_t(i)) = new QRadioButton(caption, waterFrame);
        m_optWater.at(std::size_t(i))->setObjectName(indexed(QLatin1String("optWater") + m_word, i));
        m_optWater.at(std::size_t(i))->setAccessibleName(nameWithPlace(caption, place));
        waterRow->addWidget(m_optWater.at(std::size_t(i)));
    }
    waterRow->addStretch(1);
    m_grid->addWidget(waterFrame, WaterTypeRow, 1);
    // The ids 0 and 1 given by optionPair match the indexes in m_optWater.
    m_waterGroup = optionPair(this, m_optWater[0], m_optWater[1]);

    const QString locationTip = tr(" Lake or waterway where this catch was recorded ");
    // The caption's tip differs from its box's.
    QLabel *locationCaption
        = addCaption(LocationRow, tr(" Location"), tr(" Lake - River - Creek - Bayou - Pond - Ocean"));
    m_grid->addWidget(makeTextBox(0, boxWidth(CatchField::Location), Qt::AlignLeft, locationTip), LocationRow, 1);
    // m_txt[0] is filled by the makeTextBox call just before, so the caption can be tied to its
    // box only now. The same order holds for the other boxes and lists below.
    labelBox(locationCaption, m_txt[0], place);

    const QString dateTip = tr(" Select date from the drop-down calendar ");
    QLabel *dateCaption = addCaption(CatchDateRow, tr(" Catch Date"), dateTip);
    m_datBox = new QDateEdit(this);
    labelBox(dateCaption, m_datBox, place);
    m_datBox->setObjectName(QLatin1String("datBox") + m_word);
    m_datBox->setCalendarPopup(true);
    m_datBox->setDateRange(firstPickerDate, lastPickerDate);
    m_datBox->setDisplayFormat(UserFormats::shortDateFormat());
    keepTypedDatesWhole(m_datBox);
    m_datBox->setToolTip(dateTip);
    // Wide enough for a date of ten characters and one more digit, with 40 pixels added. The width
    // is fixed, so a longer display format would be cut off.
    m_datBox->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    m_datBox->setFixedHeight(m_rowHeight);
    m_grid->addLayout(leftAligned({ m_datBox }), CatchDateRow, 1);

    addCaption(CatchTypeRow, tr(" Catch Type"), QString());
    for (int i = 0; i < 2; ++i) {
        const QString caption = i == 0 ? QCoreApplication::translate("CatchVocabularies", "Single Fish")
                                       : QCoreApplication::translate("CatchVocabularies", "Multiple Fish");
        m_optCatch.at(std::size_t(i)) = new QRadioButton(caption, this);
        m_optCatch.at(std::size_t(i))->setObjectName(indexed(QLatin1String("optCatch") + m_word, i));
        m_optCatch.at(std::size_t(i))->setAccessibleName(nameWithPlace(caption, place));
    }
    m_grid->addLayout(leftAligned({ m_optCatch[0], m_optCatch[1] }), CatchTypeRow, 1);
    m_catchGroup = optionPair(this, m_optCatch[0], m_optCatch[1]);

    addCaption(WeightRow, tr(" Weight"), QString());
    auto *pounds = new QLabel(tr("Pounds"), this);
    auto *ounces = new QLabel(tr("Ounces"), this);
    QLineEdit *poundsBox = numberBox(1, boxWidth(CatchField::Pounds), Qt::AlignHCenter, QString());
    QLineEdit *ouncesBox = numberBox(2, boxWidth(CatchField::Ounces), Qt::AlignHCenter, QString());
    labelBox(pounds, poundsBox, place);
    labelBox(ounces, ouncesBox, place);
    m_weightCaptions = { pounds, ounces };
    QLineEdit *kilogramsBox = makeMetricBox(MetricWeight, metricUnitWord(Measure::Weight), 12, place);
    m_grid->addLayout(
        leftAligned({ poundsBox, pounds, ouncesBox, ounces, kilogramsBox, m_metric[MetricWeight].unit }), WeightRow, 1);

    const QString speciesTip = tr(" Scroll list to select species ");
    QLabel *speciesCaption = addCaption(SpeciesRow, tr(" Fish Species"), speciesTip);
    m_grid->addWidget(makePickList(0, CatchVocabularies::species(), speciesTip), SpeciesRow, 1);
    labelBox(speciesCaption, m_cboBox[0], place);

    const QString timeTip = tr(" Morning - Noon - Afternoot - Evening or time (AM/PM) ");
    QLabel *timeOfDayCaption = addCaption(TimeOfDayRow, tr(" Time Of Day"), timeTip);
    m_grid->addWidget(makeTextBox(3, boxWidth(CatchField::TimeOfDay), Qt::AlignLeft, timeTip), TimeOfDayRow, 1);
    labelBox(timeOfDayCaption, m_txt[3], place);
    QLabel *rodCaption = addCaption(RodRow, tr(" Rod Used"), QString());
    m_grid->addWidget(makeTextBox(4, boxWidth(CatchField::Rod), Qt::AlignLeft, QString()), RodRow, 1);
    labelBox(rodCaption, m_txt[4], place);
    QLabel *reelCaption = addCaption(ReelRow, tr(" Reel Used"), QString());
    m_grid->addWidget(makeTextBox(5, boxWidth(CatchField::Reel), Qt::AlignLeft, QString()), ReelRow, 1);
    labelBox(reelCaption, m_txt[5], place);
    QLabel *baitCaption = addCaption(BaitRow, tr(" Bait Used"), QString());
    m_grid->addWidget(makeTextBox(6, boxWidth(CatchField::Bait), Qt::AlignLeft, QString()), BaitRow, 1);
    labelBox(baitCaption, m_txt[6], place);
    const QString boatTip = tr(" Name of charter boat ");
    QLabel *boatCaption = addCaption(BoatRow, tr(" Charter Boat"), boatTip);
    m_grid->addWidget(makeTextBox(7, boxWidth(CatchField::Boat), Qt::AlignLeft, boatTip), BoatRow, 1);
    labelBox(boatCaption, m_txt[7], place);

    QLabel *weatherCaption = addCaption(WeatherRow, tr(" Weather"), QString());
    m_grid->addWidget(makePickList(1, CatchVocabularies::weather(), QString()), WeatherRow, 1);
    labelBox(weatherCaption, m_cboBox[1], place);
    QLabel *windCaption = addCaption(WindRow, tr(" Wind Direction"), QString());
    m_grid->addWidget(makePickList(2, CatchVocabularies::windDirections(), QString()), WindRow, 1);
    labelBox(windCaption, m_cboBox[2], place);

    const QString outsideTip = tr(" Outside temperature");
    QLabel *oSTempCaption = addCaption(OSTempRow, tr(" OS Temp"), outsideTip);
    QLineEdit *outsideBox = numberBox(8, boxWidth(CatchField::AirTemperature), Qt::AlignHCenter, outsideTip);
    labelBox(oSTempCaption, m_txt[8], place);
    QLineEdit *outsideCelsiusBox = makeMetricBox(MetricAir, metricUnitWord(Measure::Temperature), 8, place);
    outsideCelsiusBox->setToolTip(outsideTip);
    m_grid->addLayout(leftAligned({ outsideBox, outsideCelsiusBox, m_metric[MetricAir].unit }), OSTempRow, 1);

    const QString waterTip = tr(" Water temperature at which the catch was made ");
    const QString depthTip = tr(" Depth (in feet) at which the catch was made ");
    QLabel *waterTempCaption = addCaption(WaterTempRow, tr(" Water Temp"), waterTip);
    auto *depthCaption = new QLabel(tr(" Water Depth"), this);
    depthCaption->setFont(boldFont(this));
    depthCaption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    depthCaption->setToolTip(depthTip);
    depthCaption->setFixedSize(captionWidth, m_rowHeight);
    // The one layout difference of the twins: depth is left-aligned in the update panel.
    const Qt::Alignment depthAlignment = kind == CatchPanelKind::Add ? Qt::AlignHCenter : Qt::AlignLeft;
    QLineEdit *waterTempBox = numberBox(9, boxWidth(CatchField::WaterTemperature), Qt::AlignHCenter, waterTip);
    labelBox(waterTempCaption, waterTempBox, place);
    QLineEdit *depthBox = numberBox(10, boxWidth(CatchField::Depth), depthAlignment, depthTip);
    labelBox(depthCaption, depthBox, place);
    QLineEdit *waterCelsiusBox = makeMetricBox(MetricWater, metricUnitWord(Measure::Temperature), 8, place);
    waterCelsiusBox->setToolTip(waterTip);
    QLineEdit *depthMetresBox = makeMetricBox(MetricDepth, metricUnitWord(Measure::Depth), 8, place);
    depthMetresBox->setToolTip(depthTip);
    auto *waterTempRow = leftAligned({ waterTempBox, waterCelsiusBox, m_metric[MetricWater].unit });
    // These four come after the row's stretch, so the depth stands at the right edge while the
    // water temperature stays at the left.
    waterTempRow->addWidget(depthCaption);
    waterTempRow->addWidget(depthBox);
    waterTempRow->addWidget(depthMetresBox);
    waterTempRow->addWidget(m_metric[MetricDepth].unit);
    m_grid->addLayout(waterTempRow, WaterTempRow, 1);

    const QString qtyTip = tr(" Number of fish caught ");
    QLabel *qtyCaption = addCaption(QtyRow, tr(" Qty Caught"), qtyTip);
    m_grid->addLayout(
        leftAligned({ numberBox(11, boxWidth(CatchField::Quantity), Qt::AlignHCenter, qtyTip) }), QtyRow, 1);
    labelBox(qtyCaption, m_txt[11], place);

    const QString notesTip = tr(" 250 characters max! ");
    QLabel *notesCaption = addCaption(NotesRow, tr(" Notes"), notesTip);
    m_rtBox = new NotesBox(this);
    m_rtBox->setObjectName(QLatin1String("rtBox") + m_word);
    // Tab leaves the notes for the next control instead of typing a tab character into them.
    m_rtBox->setTabChangesFocus(true);
    m_rtBox->setToolTip(notesTip);
    labelBox(notesCaption, m_rtBox, place);
    // Four rows and the three gaps between them: with rows of 24 pixels and the spacing of 2 that
    // is 4 * 24 + 3 * 2 = 102 pixels.
    m_rtBox->setFixedHeight(4 * m_rowHeight + 3 * m_grid->verticalSpacing());
    m_grid->addWidget(m_rtBox, NotesRow, 1, 2, 1);
    m_buttonArea = new QWidget(this);
    m_grid->addWidget(m_buttonArea, ButtonRow, 0, Qt::AlignTop);
    // Keeps the panel from growing taller than its contents need. setTopWidget lifts this, since a
    // top widget can use the extra height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Each metric box takes the place of its imperial boxes in the Tab order too.
    setTabOrder(ouncesBox, kilogramsBox);
    setTabOrder(outsideBox, outsideCelsiusBox);
    // The depth box was made before the Celsius box, so by order of creation Tab would go from
    // water temperature to depth and only then to Celsius.
    setTabOrder(waterTempBox, waterCelsiusBox);
    setTabOrder(depthBox, depthMetresBox);
    useUnits(imperialUnits);
}

// Returns the label so that the caller can tie it to its box. Aligned to the top, the caption
// keeps its one-row height beside a taller field such as the notes.
QLabel *CatchPanel::addCaption(int row, const QString &text, const QString &toolTip)
{
    auto *caption = new QLabel(text, this);
    caption->setFont(boldFont(this));
    caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caption->setToolTip(toolTip);
    caption->setFixedHeight(m_rowHeight);
    m_grid->addWidget(caption, row, 0, Qt::AlignTop);
    return caption;
}

// The index decides both the object name and the slot in m_txt, and other methods count on it: 0
// is the location, 1 and 2 are pounds and ounces, 3 to 7 run from time of day to boat, 8 and 9 are
// the temperatures, 10 is depth and 11 the quantity. An index outside the array makes at() throw.
QLineEdit *CatchPanel::makeTextBox(int index, int maxLength, Qt::Alignment alignment, const QString &toolTip)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(indexed(QLatin1String("txt") + m_word, index));
    setEntryLimit(box, maxLength);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setToolTip(toolTip);
    box->setFixedHeight(m_rowHeight);
    m_txt.at(std::size_t(index)) = box;
    return box;
}

QComboBox *CatchPanel::makePickList(int index, const QStringList &entries, const QString &toolTip)
{
    auto *box = new QComboBox(this);
    box->setObjectName(indexed(QLatin1String("cboBox") + m_word, index));
    box->setEditable(false);
    // Sizes the list for 12 characters rather than for its longest entry, so a long name does not
    // widen the panel.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    box->setMaxVisibleItems(16);
    // Each entry shows in the user's language and is stored as the log's own name.
    for (const QString &entry : entries)
        box->addItem(QCoreApplication::translate("CatchVocabularies", entry.toUtf8().constData()), entry);
    // A list box makes its first entry current when it is filled, which would look like a choice
    // the user never made.
    box->setCurrentIndex(-1);
    box->setToolTip(toolTip);
    box->setFixedHeight(m_rowHeight);
    m_cboBox.at(std::size_t(index)) = box;
    return box;
}

// Replaces the user's own species, which always follow the fixed ones. With 30 fixed entries and 2
// own ones, entries 31 and 30 are removed and the fixed ones keep their places. Names that match a
// fixed species in any letter case are left out.
void CatchPanel::offerOwnSpecies(const QStringList &names)
{
    QComboBox *box = m_cboBox[0];
    const QString picked = storedChoice(box);
    const QStringList &fixed = CatchVocabularies::species();
    while (box->count() > fixed.size())
        box->removeItem(box->count() - 1);
    for (const QString &name : names) {
        if (!fixed.contains(name, Qt::CaseInsensitive))
            box->addItem(name, name);
    }
    // Picked again by name, since removing entries can shift the current index to another species.
    // If the name is no longer offered, nothing is left picked.
    pickExactly(box, picked);
}

// The top row spans both columns and takes the spare height, so the entry rows below keep theirs.
void CatchPanel::setTopWidget(QWidget *widget)
{
    m_grid->addWidget(widget, TopRow, 0, 1, 2);
    m_grid->setRowStretch(TopRow, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CatchPanel::clear()
{
    for (QComboBox *box : m_cboBox)
        box->setCurrentIndex(-1);
    chooseNone(m_waterGroup);
    chooseNone(m_catchGroup);
    for (QLineEdit *box : m_txt)
        box->clear();
    for (MetricEntry &entry : m_metric) {
        // The remembered values go together with the text, so that nothing of the last record
        // stays behind an empty metric box.
        entry.box->clear();
        entry.loadedImperial.reset();
        entry.loadedMetric.reset();
        entry.shownText.clear();
    }
    // With no valid remembered day, dateToStore takes the day in the picker instead of the last
    // record's date.
    m_storedDate = {};
    m_storedDateAsShown = {};
    // A picker shows its special text in place of its lowest date. If the blank from an undated
    // record stayed set, 1 January 2000 would appear empty once the ordinary range is back.
    m_datBox->setSpecialValueText(QString());
    m_datBox->setDateRange(firstPickerDate, lastPickerDate);
    m_datBox->setDate(QDate::currentDate());
    m_rtBox->clear();
}

// The date is left out because clear sets it to today, so it never tells whether the user has
// begun. A lone space in a text box already counts as typed.
bool CatchPanel::isBlank() const
{
    const auto chosen = [](const auto &controls, const auto &isSet) {
        return std::any_of(controls.cbegin(), controls.cend(), isSet);
    };
    return !chosen(m_cboBox, [](const QComboBox *box) { return box->currentIndex() >= 0; })
        && !chosen(m_optWater, [](const QRadioButton *option) { return option->isChecked(); })
        && !chosen(m_optCatch, [](const QRadioButton *option) { return option->isChecked(); })
        && !chosen(m_txt, [](const QLineEdit *box) { return !box->text().isEmpty(); })
        && !chosen(m_metric, [](const MetricEntry &entry) { return !entry.box->text().isEmpty(); })
        && m_rtBox->document()->isEmpty();
}

void CatchPanel::showTakenMoment(const QDateTime &taken)
{
    m_datBox->setDate(taken.date());
    // Written with the C locale, so the text is the same in each language: 14:05 becomes "2:05
    // PM".
    m_txt[3]->setText(QLocale::c().toString(taken.time(), QStringLiteral("h:mm AP")));
}

CatchEntry CatchPanel::entry() const
{
    CatchEntry entry;
    entry.waterTypeChosen = m_optWater[0]->isChecked() || m_optWater[1]->isChecked();
    entry.location = m_txt[0]->text();
    entry.singleFish = m_optCatch[0]->isChecked();
    entry.multipleFish = m_optCatch[1]->isChecked();
    entry.catchDate = m_datBox->date();
    entry.speciesPicked = m_cboBox[0]->currentIndex() >= 0;
    // Carries the text of whichever weight box is in use, so in metric units the checks see the
    // kilograms under the name of pounds.
    entry.pounds = isMetric(MetricWeight) ? m_metric[MetricWeight].box->text() : m_txt[1]->text();
    entry.timeOfDay = m_txt[3]->text();
    entry.weatherPicked = m_cboBox[1]->currentIndex() >= 0;
    entry.quantity = m_txt[11]->text();
    return entry;
}

bool CatchPanel::validate()
{
    // Comes first because arguments takes the metric readings as given and has no way to report
    // one that fails.
    if (!metricBoxesRead())
        return false;
    const std::optional<FailedCheck> failed = firstFailedCheck(entry(), QDate::currentDate(), m_kind);
    if (!failed)
        return true;
    ScreenPointer::normal();
    showCritical(failed->message, AppInfo::title);
    // Some failed checks name no field; the message is then all the user gets, and the focus stays
    // where it was.
    if (!failed->focus)
        return false;
    switch (*failed->focus) {
    case CatchField::Location:
        moveFocus(m_txt[0]);
        break;
    case CatchField::CaughtDate:
        moveFocus(m_datBox);
        break;
    case CatchField::Species:
        moveFocus(m_cboBox[0]);
        break;
    case CatchField::Pounds:
        // The imperial box is named here in either unit system; moveFocus passes it through
        // shownBoxFor, which gives the box that receives the focus.
        moveFocus(m_txt[1]);
        break;
    case CatchField::TimeOfDay:
        moveFocus(m_txt[3]);
        break;
    case CatchField::Weather:
        moveFocus(m_cboBox[1]);
        break;
    case CatchField::Quantity:
        moveFocus(m_txt[11]);
        break;
    default:
        break;
    }
    return false;
}

// Overwrites whatever quantity was typed when a single fish is chosen. For several fish the number
// is left alone, so a 1 put here earlier stays until it is changed.
void CatchPanel::applySingleFishRule()
{
    if (m_optCatch[0]->isChecked())
        m_txt[11]->setText(QStringLiteral("1"));
}

// Positions in strText are fixed: water type, location, catch type, species, the five text boxes 3
// to 7, weather, notes, the catch's id, and wind last. The type words are written untranslated
// because showRecord compares the stored cells with these same words.
CatchArguments CatchPanel::arguments(const QString &catchId) const
{
    CatchArguments args;
    args.strText = QStringList(13);
    // With neither option chosen this gives "Saltwater", and the catch type likewise gives
    // "Multiple Fish". entry() passes the choices on separately so that the checks can tell.
    args.strText[0] = m_optWater[0]->isChecked() ? QStringLiteral("Freshwater") : QStringLiteral("Saltwater");
    args.strText[1] = m_txt[0]->text();
    args.strText[2] = m_optCatch[0]->isChecked() ? QStringLiteral("Single Fish") : QStringLiteral("Multiple Fish");
    args.strText[3] = storedChoice(m_cboBox[0]);
    // Text boxes 3 to 7 go one place further on, since species takes place 3: the time of day in
    // box 3 lands in strText[4], the boat in box 7 in strText[8].
    for (int i = 3; i <= 7; ++i)
        args.strText[i + 1] = m_txt.at(std::size_t(i))->text();
    args.strText[9] = storedChoice(m_cboBox[1]);
    args.strText[10] = m_rtBox->notes();
    args.strText[11] = catchId;
    args.strText[12] = storedChoice(m_cboBox[2]);
    args.datDate = dateToStore();
    // The imperial boxes are read first in any case; the values of measures in metric use are
    // replaced further down. Outside temperature comes first in the pair, water temperature
    // second.
    args.intTemp = { textToInteger(m_txt[8]->text()), textToInteger(m_txt[9]->text()) };
    args.intWeight = { textToInteger(m_txt[1]->text()), textToInteger(m_txt[2]->text()) };
    args.intQty = textToInteger(m_txt[11]->text());
    args.intDepth = textToInteger(m_txt[10]->text());
    // A measure typed in metric units is stored as its imperial image; the checks made sure it reads.
    const auto image = [this](MetricBox which) {
        return isMetric(which) ? metricReading(which).value.value_or(TypedMeasure {}).imperial : 0;
    };
    if (isMetric(MetricWeight)) {
        // The weight is converted as one imperial figure and then split, so pounds and ounces come
        // from the same reading.
        const Weight weight = weightOf(image(MetricWeight));
        args.intWeight = { qint16(weight.pounds), qint16(weight.ounces) };
    }
    if (isMetric(MetricAir))
        args.intTemp[0] = qint16(image(MetricAir));
    if (isMetric(MetricWater))
        args.intTemp[1] = qint16(image(MetricWater));
    if (isMetric(MetricDepth))
        args.intDepth = qint16(image(MetricDepth));
    return args;
}

void CatchPanel::showRecord(const QStringList &cells, const QDateTime &caughtDate)
{
    // The highest cell read is 19, so a shorter row is refused before anything changes and the
    // panel keeps what it showed. Water type and catch type have only two outcomes: any word other
    // than "Freshwater" or "Single Fish" selects the second option.
    if (cells.size() < 20)
        return;
    (cells.at(1) == QLatin1String("Freshwater") ? m_optWater[0] : m_optWater[1])->setChecked(true);
    showStoredText(m_txt[0], cells.at(2));
    showStoredDate(caughtDate);
    (cells.at(4) == QLatin1String("Single Fish") ? m_optCatch[0] : m_optCatch[1])->setChecked(true);
    showStoredText(m_txt[1], cells.at(5));
    showStoredText(m_txt[2], cells.at(6));
    pickExactly(m_cboBox[0], cells.at(7));
    // Cells 8 to 12 hold time of day, rod, reel, bait and boat, so box 3 takes cell 8 and box 7
    // takes cell 12.
    for (int i = 3; i <= 7; ++i)
        showStoredText(m_txt.at(std::size_t(i)), cells.at(i + 5));
    pickExactly(m_cboBox[1], cells.at(13));
    pickExactly(m_cboBox[2], cells.at(14));
    // The same with another offset, because weather and wind stand between: box 8 takes cell 15
    // and box 11, the quantity, takes cell 18.
    for (int i = 8; i <= 11; ++i)
        showStoredText(m_txt.at(std::size_t(i)), cells.at(i + 7));
    m_rtBox->setNotes(cells.at(19));
    showLoadedMeasures(cells);
}

void CatchPanel::showStoredDate(const QDateTime &stored)
{
    const QDate day = stored.date();
    // A day outside the picker's range widens it for this record rather than being moved into it.
    const QDate shown = day.isValid() ? day : noDate;
    // Works together with the range set next: for an undated record noDate becomes the lowest
    // date, and the special text shows it as blank. For a catch of 5 June 1995 that day is the
    // lowest, so the special text must be empty or the date would vanish.
    m_datBox->setSpecialValueText(day.isValid() ? QString() : QStringLiteral(" "));
    // The range has to be widened before the date is set, or the picker would move the date into
    // the old range.
    m_datBox->setDateRange(std::min(shown, firstPickerDate), std::max(shown, lastPickerDate));
    m_datBox->setDate(shown);
    m_storedDate = stored;
    // Read back from the picker, so dateToStore compares like with like.
    m_storedDateAsShown = m_datBox->date();
}

// A date left as shown returns the stored value whole, with its time of day, or still without a
// date if it had none. A record of 3 May at 14:30 keeps 14:30 when untouched; moved to 4 May it
// becomes 4 May at midnight UTC.
QDateTime CatchPanel::dateToStore() const
{
    if (m_storedDateAsShown.isValid() && m_datBox->date() == m_storedDateAsShown)
        return m_storedDate;
    // A day as picked, at no particular hour of any time zone.
    return QDateTime(m_datBox->date(), QTime(0, 0), Qt::UTC);
}

// Enter moves on through the form in reading order. Setting keyAscii to 0 tells the caller the key
// is used up; other keys and unknown indexes pass through unchanged.
void CatchPanel::textBoxKeyPress(int index, int &keyAscii)
{
    if (keyAscii != '\r' || index < 0 || index >= int(m_txt.size()))
        return;
    keyAscii = 0;
    switch (index) {
    case 0:
        moveFocus(m_datBox);
        break;
    case 2:
        moveFocus(m_cboBox[0]);
        break;
    case 7:
        moveFocus(m_cboBox[1]);
        break;
    case 11:
        moveFocus(m_rtBox);
        break;
    default:
        // Box 11, the last one, has its own case above, so index + 1 stays inside the array.
        moveFocus(m_txt.at(std::size_t(index + 1)));
        break;
    }
}

// Enter leads from species to time of day, from weather to wind, and from wind to the outside
// temperature.
void CatchPanel::pickListKeyPress(int index, int &keyAscii)
{
    if (keyAscii != '\r' || index < 0 || index >= int(m_cboBox.size()))
        return;
    keyAscii = 0;
    switch (index) {
    case 0:
        moveFocus(m_txt[3]);
        break;
    case 1:
        moveFocus(m_cboBox[2]);
        break;
    default:
        moveFocus(m_txt[8]);
        break;
    }
}

// Losing the focus sets the text to black, adjusted to the background, rather than restoring the
// colour the option had before.
void CatchPanel::showFocusCue(Pair pair, int index, bool hasFocus)
{
    if (index < 0 || index > 1)
        return;
    QRadioButton *option = (pair == Pair::Water ? m_optWater : m_optCatch).at(std::size_t(index));
    QPalette palette = option->palette();
    // Blue and black as long as they read on the window's colour; a dark palette gets lighter ones.
    const QColor background = palette.color(option->backgroundRole());
    palette.setColor(option->foregroundRole(), readableOn(hasFocus ? focusCueColour : QColor(Qt::black), background));
    option->setPalette(palette);
}

// Gives -1 for an object that is not one of these boxes, a metric box included. textBoxKeyPress
// ignores that value, so the result can be handed to it directly.
int CatchPanel::textBoxIndex(const QObject *object) const
{
    const auto found = std::find(m_txt.begin(), m_txt.end(), object);
    return found == m_txt.end() ? -1 : int(found - m_txt.begin());
}

int CatchPanel::pickListIndex(const QObject *object) const
{
    const auto found = std::find(m_cboBox.begin(), m_cboBox.end(), object);
    return found == m_cboBox.end() ? -1 : int(found - m_cboBox.begin());
}

int CatchPanel::optionIndex(Pair pair, const QObject *object) const
{
    const auto &options = pair == Pair::Water ? m_optWater : m_optCatch;
    const auto found = std::find(options.begin(), options.end(), object);
    return found == options.end() ? -1 : int(found - options.begin());
}

// Covers the imperial text boxes, the lists and the options. The date picker, the notes and the
// metric boxes do not get the filter here.
void CatchPanel::installInputFilter(QObject *filter)
{
    for (QLineEdit *box : m_txt)
        box->installEventFilter(filter);
    for (QComboBox *box : m_cboBox)
        box->installEventFilter(filter);
    for (QRadioButton *option : m_optWater)
        option->installEventFilter(filter);
    for (QRadioButton *option : m_optCatch)
        option->installEventFilter(filter);
}

void CatchPanel::moveFocus(QWidget *to)
{
    shownBoxFor(to)->setFocus(Qt::OtherFocusReason);
}

void CatchPanel::paintEvent(QPaintEvent *)
{
    // The frame as the style draws it, and its title in bold blue over it; a style's own title
    // colour and weight would carry over to every field of the panel.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Measured while the option still holds the title, because the place of the label depends on
    // its text. The text is cleared afterwards so that the style draws the frame alone.
    const QRect titleArea = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_GroupBox, option);

    const QFont bold = boldFont(this);
    // Bold text is wider than the style allowed for, so only the position and height are taken
    // from it and the width is measured anew.
    const QRect titleRect(
        titleArea.topLeft(), QSize(QFontMetrics(bold).horizontalAdvance(title()) + 2, titleArea.height()));
    // With no title to leave a gap for, the style may run the frame line through this spot;
    // filling it first keeps the line from crossing the letters.
    painter.fillRect(titleRect, palette().window());
    painter.setFont(bold);
    painter.setPen(readableOn(titleColour, palette().color(QPalette::Window)));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title());
}
