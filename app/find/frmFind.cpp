/*
 * Runs the Find window: filter boxes, the found catches, and the chosen catch's photo. An edit of
 * a box leads to applyFilter, at once or after m_typing's pause; it reads the boxes into a new
 * FindFilter, hands that to FoundCatchesModel, then refreshes the summary, the captions and the
 * photo. When the log changes, the catalogue's aboutToChange stores the chosen row and scroll
 * position, and its changed signal puts them back once the list is refilled. Changes of units,
 * spots or the user's own species update the boxes first and search again where needed.
 */
#include "frmFind.h"

#include "DetailColumns.h"
#include "DetailFilters.h"
#include "FoundCatchesModel.h"

#include "AccessibleNames.h"
#include "DateTyping.h"
#include "CatchListColumns.h"
#include "CatchListModel.h"
#include "CatchVocabularies.h"

#include "PhotoViewer.h"
#include "Pictures.h"
#include "Pointer.h"
#include "ShellHooks.h"
#include "Twips.h"
#include "UnitChoice.h"
#include "WindowPlacement.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include "CatchDetails.h"
#include "Fishbait.h"
#include "OwnSpecies.h"
#include "Recordset.h"
#include "ValueRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The entry of a pick list that asks for nothing.
QString anyEntry()
{
    // Named through frmFind because a free function has no tr of its own.
    return frmFind::tr("(any)");
}
// The stored thumbnails' long side.
const int thumbnailSide = 160;

// A name the log stores, shown in the user's language.
QString shownName(const QString &stored)
{
    // translate gives the stored text back when the language has no entry for it, so a name
    // without a translation still shows.
    return QCoreApplication::translate("CatchVocabularies", stored.toUtf8().constData());
}

QComboBox *pickList(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItem(anyEntry());
    // The stored name goes along as the entry's data, so what is read back from it does not depend
    // on the language shown.
    for (const QString &entry : entries)
        box->addItem(shownName(entry), entry);
    return box;
}

// The chosen entry as the log stores it, or empty text for "(any)".
QString chosen(const QComboBox *box)
{
    // No entry (-1) and "(any)" (0) both ask for nothing.
    return box->currentIndex() <= 0 ? QString() : box->currentData().toString();
}

// A species' stored name: the list shows it in the user's language.
QString storedName(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toString();
}

// Enter opens the catch on the list, as a double click does, and takes the search box's words at
// once.
class EnterOpens final : public QObject
{
public:
    EnterOpens(QObject *parent, std::function<void()> open)
        : QObject(parent)
        , m_open(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt has separate codes for the main Enter key and the keypad's, so both are tested.
            // Returning true ends the event here: the watched box does not handle the key as well.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};

// What "Weight at least" finds from: pounds with a fraction in either decimal mark, and ounces, read
// as an imported weight is; nothing when the boxes are empty or say no weight.
std::optional<int> leastOunces(const QString &pounds, const QString &ounces)
{
    // Boxes holding "5" and "3" make "5 lb 3 oz", 83 ounces; an empty box adds no part, so "12" in
    // the ounces alone gives "12 oz". Both boxes empty is no filter, not a minimum of 0.
    QStringList parts;
    if (!pounds.trimmed().isEmpty())
        parts << pounds.trimmed() + QStringLiteral(" lb");
    if (!ounces.trimmed().isEmpty())
        parts << ounces.trimmed() + QStringLiteral(" oz");
    if (parts.isEmpty())
        return std::nullopt;
    const Reading<Weight> weight = readWeight(parts.join(QLatin1Char(' ')), WeightUnit::Pounds);
    if (!weight.value)
        return std::nullopt;
    return int(totalOunces(weight.value->pounds, weight.value->ounces));
}

// What "Weight at least" finds from in metric units: kilograms with either decimal mark, or a weight
// with its own unit ("1500 g", "5 lb"); nothing when the box is empty or says no weight.
std::optional<TypedMeasure> leastWeight(const QString &kilograms)
{
    QString text = kilograms.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The locale's decimal point is one whatever follows it ("1,500" is 1.5 kg where ',' is one).
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(point, QLatin1String("."));
    // Kilograms are the unit when the text names none; a text that does not read leaves value
    // empty and so sets no minimum.
    return readTypedWeight(text, WeightUnit::Kilograms).value;
}

} // namespace

frmFind::frmFind(QWidget *parent)
    : QWidget(parent)
    , m_found(new FoundCatchesModel(CatchCatalogue::ofLog(), this))
    , m_typing(new QTimer(this))
    , m_foldingAhead(new QTimer(this))
    , m_readPhoto([](const QString &catchId) {
        Fishbait fishbait;
        return CatchPhotos(fishbait.conDataBase()).firstPhotoOf(catchId);
    })
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find Catches"));
    setFont(layoutFont(QStringLiteral("Verdana"), 8.25));
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    if (!icon.isNull())
        setWindowIcon(icon);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvFound"));
    m_list->setModel(m_found);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setAlternatingRowColors(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    // Column -1 means no sort column. It is set before setSortingEnabled, which sorts at once by
    // the header's indicator, so the list starts in the file's order.
    m_list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setSortingEnabled(true);
    // Tab leaves the list for the buttons; the arrows walk it.
    m_list->setTabKeyNavigation(false);
    fitCatchListColumns(*m_list->horizontalHeader(), QFontMetrics(font()));
    fitDetailColumns(*m_list->horizontalHeader(), QFontMetrics(font()));
    m_list->setToolTip(tr(" Double-click a catch to open it in the catch window "));
    m_list->setAccessibleName(tr("Found catches"));
    // installEventFilter does not take ownership; the window as parent deletes the filter object.
    m_list->installEventFilter(new EnterOpens(this, [this] { openCurrentCatch(); }));
    connect(m_list, &QTableView::doubleClicked, this, &frmFind::openCurrentCatch);
    // The selection model comes with setModel above. Setting another model later would bring a new
    // one, and this connection would have to be made again.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmFind::showPhotoOfCurrent);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));

    auto *preview = new QPushButton(tr("&Preview..."), this);
    preview->setObjectName(QStringLiteral("cmdPreview"));
    auto *exportButton = new QPushButton(tr("&Export..."), this);
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *button : { preview, exportButton, close })
        button->setAutoDefault(false);
    connect(preview, &QPushButton::clicked, this, &frmFind::previewFound);
    connect(exportButton, &QPushButton::clicked, this, &frmFind::cmdExport_Click);
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window while the focus is in it or in one of its children, and leaves the
    // key alone elsewhere.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeWindow(this); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(preview);
    buttons->addWidget(exportButton);
    buttons->addWidget(close);

    auto *results = new QVBoxLayout;
    results->addWidget(m_list, 1);
    results->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(makeFilters());
    layout->addLayout(results, 1);
    // Made after m_list, as makePhotoArea ends by asking the list for its current row.
    layout->addWidget(makePhotoArea());
    // The search box first: opening Find, or Ctrl+F, is to type what to find.
    setFocusProxy(m_words);
    // setTabOrder puts its second widget right after its first, so these calls form one chain and
    // must keep their sequence. The list and the buttons come between "Clear All" and "Has
    // photos".
    QWidget::setTabOrder(m_words, m_waterType);
    QWidget::setTabOrder(m_clearAll, m_list);
    QWidget::setTabOrder(m_list, preview);
    QWidget::setTabOrder(preview, exportButton);
    QWidget::setTabOrder(exportButton, close);
    QWidget::setTabOrder(close, m_withPhotos);
    // Then the filters below it, in their order, before the photo.
    QWidget *previous = m_withPhotos;
    for (QWidget *box : m_details->boxes()) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    QWidget::setTabOrder(previous, m_photoButton);

    // Typing is taken in once it pauses, so a fast typist never waits on a search per key.
    m_typing->setSingleShot(true);
    m_typing->setInterval(120);
    connect(m_typing, &QTimer::timeout, this, &frmFind::applyFilter);
    // Changes of the log reach the list through the log's catalogue, which reads them once for every
    // window; the list has followed by the time `changed` comes here.
    const CatchCatalogue *catalogue = &m_found->list()->catalogue();
    connect(catalogue, &CatchCatalogue::aboutToChange, this, &frmFind::rememberThePlace);
    connect(catalogue, &CatchCatalogue::changed, this, &frmFind::followCatalogue);
    connect(catalogue, &CatchCatalogue::detailsChanged, this, &frmFind::applyFilter);
    connect(&CatchChanges::instance(), &CatchChanges::wholeLogChanged, this, &frmFind::reload);
    connect(&CatchChanges::instance(), &CatchChanges::ownSpeciesChanged, this, &frmFind::offerOwnSpecies);
    // The list redraws itself; the filters, the summary and the details' lengths follow here.
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, [this] {
        // useUnits converts the typed numbers with their signals blocked, so the search has to be
        // started here.
        useUnits(chosenUnits());
        applyFilter();
    });
    // A spot is the position of every catch at its location that has none of its own.
    connect(&CatchChanges::instance(), &CatchChanges::spotsChanged, this, [this] {
        // The spots' pick list is filled again either way; a search follows only when the spots
        // read differ from those held.
        if (readSpots())
            applyFilter();
    });
    // While the user looks, the catches' words are folded a slice at a time, so the first search
    // does not have to fold a whole log at once.
    m_foldingAhead->setInterval(0);
    connect(m_foldingAhead, &QTimer::timeout, this, [this] {
        if (!m_found->foldAhead(2000))
            m_foldingAhead->stop();
    });

    // The boxes are brought to their starting state before the log is followed: the units first,
    // then the dates, which also run a first applyFilter. reload then offers the species and spots
    // and fills the list.
    useUnits(chosenUnits());
    applyDatePreset(DatePreset::All);
    reload();
    WindowPlacement::keep(*this, QStringLiteral("find"))
        ->alsoKeep(*m_list->horizontalHeader(), QStringLiteral("columns"));
}

QToolButton *frmFind::clearButton(const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(QStringLiteral("x"));
    button->setToolTip(tr(" Clear this filter "));
    button->setAutoRaise(true);
    return button;
}

QWidget *frmFind::makeFilters()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Adds one captioned row and records it in m_filterRows. showActiveFilters matches those
    // records by position with its own flags, so a row added, removed or moved here needs the same
    // change there. Controls placed straight into the grid further down take a grid row but no
    // record.
    const auto addRow = [&](const QString &caption, QWidget *control, const char *clearName,
                            const std::function<void()> &clear) {
        auto *label = new QLabel(caption, panel);
        QToolButton *button = clearButton(QLatin1String(clearName));
        button->setAccessibleName(tr("Clear %1", "a filter's clear button; %1 is the filter's caption").arg(caption));
        labelBox(label, control);
        connect(button, &QToolButton::clicked, this, clear);
        label->setBuddy(control);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(control, row, 1);
        grid->addWidget(button, row, 2, Qt::AlignTop);
        m_filterRows.push_back({ label, button, clear });
        ++row;
    };

    m_words = new QLineEdit(panel);
    m_words->setObjectName(QStringLiteral("txtSearch"));
    m_words->setPlaceholderText(tr("Words to find"));
    // Calling start on a running timer begins the 120 ms anew, so the search waits for a pause in
    // the typing.
    connect(m_words, &QLineEdit::textChanged, this, [this] { m_typing->start(); });
    // Enter skips the pause: filterChanged searches at once. With something found the focus moves
    // to the list, where the first row is chosen if none is; with nothing found it stays in the
    // box for more typing.
    m_words->installEventFilter(new EnterOpens(this, [this] {
        filterChanged();
        if (m_found->rowCount() > 0) {
            m_list->setFocus(Qt::TabFocusReason);
            if (!m_list->currentIndex().isValid())
                m_list->setCurrentIndex(m_found->index(0, 0));
        }
    }));
    addRow(tr("Search"), m_words, "cmdClearSearch", [this] { m_words->clear(); });

    m_waterType = pickList(
        panel, QStringLiteral("cboWaterType"), { QStringLiteral("Freshwater"), QStringLiteral("Saltwater") });
    addRow(tr("Water Type"), m_waterType, "cmdClearWaterType", [this] { m_waterType->setCurrentIndex(0); });

    m_catchType = pickList(
        panel, QStringLiteral("cboCatchType"), { QStringLiteral("Single Fish"), QStringLiteral("Multiple Fish") });
    addRow(tr("Catch Type"), m_catchType, "cmdClearCatchType", [this] { m_catchType->setCurrentIndex(0); });

    m_species = new QListWidget(panel);
    m_species->setObjectName(QStringLiteral("lstSpecies"));
    for (const QString &name : CatchVocabularies::species()) {
        auto *item = new QListWidgetItem(shownName(name), m_species);
        item->setData(Qt::UserRole, name);
        // Selection is left out of the flags, so a name is ticked or not and has no second,
        // highlighted state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Six names at least; the list takes the height the window gives, and what is ticked shows
    // under it however the list is scrolled.
    m_species->setMinimumHeight(m_species->sizeHintForRow(0) * 6 + 2 * m_species->frameWidth());
    m_speciesTicked = new QLabel(panel);
    m_speciesTicked->setObjectName(QStringLiteral("lblSpeciesTicked"));
    m_speciesTicked->setWordWrap(true);
    auto *species = new QWidget(panel);
    auto *speciesRows = new QVBoxLayout(species);
    speciesRows->setContentsMargins(0, 0, 0, 0);
    speciesRows->addWidget(m_species, 1);
    speciesRows->addWidget(m_speciesTicked);
    const int speciesRow = row;
    addRow(tr("Species"), species, "cmdClearSpecies", [this] {
        for (int i = 0; i < m_species->count(); ++i)
            m_species->item(i)->setCheckState(Qt::Unchecked);
    });
    // addRow was given the wrapper; the caption is passed on here for the list inside it, the box
    // the user works in.
    labelBox(m_filterRows.back().caption, m_species);

    auto *dates = new QWidget(panel);
    auto *dateRows = new QGridLayout(dates);
    dateRows->setContentsMargins(0, 0, 0, 0);
    m_datePreset = new QComboBox(dates);
    m_datePreset->setObjectName(QStringLiteral("cboDates"));
    // The entries stand in the order of DatePreset, since their index is cast to that type and
    // back. A new preset needs the same place in both.
    m_datePreset->addItems({
        //: the dates filter: every date
        tr("All"),
        tr("This year"),
        tr("Last year"),
        tr("Last 12 months"),
        tr("From - To"),
    });
    m_from = new QDateEdit(dates);
    m_from->setObjectName(QStringLiteral("datFrom"));
    m_to = new QDateEdit(dates);
    m_to->setObjectName(QStringLiteral("datTo"));
    for (QDateEdit *edit : { m_from, m_to }) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(UserFormats::shortDateFormat());
        keepTypedDatesWhole(edit);
        edit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
        // Set before userDateChanged is connected further down; otherwise it would turn the dates
        // to "From - To".
        edit->setDate(QDate::currentDate());
    }
    dateRows->addWidget(m_datePreset, 0, 0, 1, 2);
    dateRows->addWidget(m_from, 1, 0);
    dateRows->addWidget(m_to, 1, 1);
    addRow(tr("Dates"), dates, "cmdClearDates", [this] { applyDatePreset(DatePreset::All); });
    labelBox(m_filterRows.back().caption, m_datePreset);
    m_from->setAccessibleName(tr("Dates from"));
    m_to->setAccessibleName(tr("Dates to"));
    // activated comes from the user's choice and not from setCurrentIndex, so applyDatePreset can
    // set the index itself without being called again.
    connect(m_datePreset, &QComboBox::activated, this, [this](int index) { applyDatePreset(DatePreset(index)); });

    auto *weight = new QWidget(panel);
    auto *weightRow = new QHBoxLayout(weight);
    weightRow->setContentsMargins(0, 0, 0, 0);
    m_pounds = new QLineEdit(weight);
    m_pounds->setObjectName(QStringLiteral("txtPounds"));
    m_ounces = new QLineEdit(weight);
    m_ounces->setObjectName(QStringLiteral("txtOunces"));
    // Whole pounds or a fraction ("5.5", "5,5"), and ounces, as the catch window's boxes hold them.
    m_pounds->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}([.,]\\d{0,2})?")), m_pounds));
    m_ounces->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}([.,]\\d?)?")), m_ounces));
    m_kilograms = new QLineEdit(weight);
    m_kilograms->setObjectName(QStringLiteral("txtKilograms"));
    m_kilograms->setMaxLength(20);
    auto *poundsWord = new QLabel(tr("lb", "pounds"), weight);
    auto *ouncesWord = new QLabel(tr("oz", "ounces"), weight);
    auto *kilogramsWord = new QLabel(metricUnitWord(Measure::Weight), weight);
    weightRow->addWidget(m_pounds);
    weightRow->addWidget(poundsWord);
    weightRow->addWidget(m_ounces);
    weightRow->addWidget(ouncesWord);
    weightRow->addWidget(m_kilograms);
    weightRow->addWidget(kilogramsWord);
    // The boxes of both systems share one row, and useUnits swaps which set shows. The metric set
    // starts hidden.
    m_imperialWeight = { m_pounds, poundsWord, m_ounces, ouncesWord };
    m_metricWeight = { m_kilograms, kilogramsWord };
    for (QWidget *metric : std::as_const(m_metricWeight))
        metric->hide();
    addRow(tr("Weight at least"), weight, "cmdClearWeight", [this] {
        m_pounds->clear();
        m_ounces->clear();
        m_kilograms->clear();
    });
    m_pounds->setAccessibleName(tr("Weight at least, pounds"));
    m_ounces->setAccessibleName(tr("Weight at least, ounces"));
    m_kilograms->setAccessibleName(tr("Weight at least, kilograms"));

    m_location = pickList(panel, QStringLiteral("cboLocation"), {});
    addRow(tr("Location"), m_location, "cmdClearLocation", [this] { m_location->setCurrentIndex(0); });
    m_weather = pickList(panel, QStringLiteral("cboWeather"), CatchVocabularies::weather());
    addRow(tr("Weather"), m_weather, "cmdClearWeather", [this] { m_weather->setCurrentIndex(0); });
    m_wind = pickList(panel, QStringLiteral("cboWind"), CatchVocabularies::windDirections());
    addRow(tr("Wind"), m_wind, "cmdClearWind", [this] { m_wind->setCurrentIndex(0); });

    m_clearAll = new QPushButton(tr("Clear All"), panel);
    m_clearAll->setObjectName(QStringLiteral("cmdClearAll"));
    m_clearAll->setAutoDefault(false);
    connect(m_clearAll, &QPushButton::clicked, this, &frmFind::clearAll);
    grid->addWidget(m_clearAll, row++, 1);
    m_withPhotos = new QCheckBox(tr("Has photos"), panel);
    m_withPhotos->setObjectName(QStringLiteral("chkHasPhotos"));
    connect(m_withPhotos, &QCheckBox::toggled, this, &frmFind::filterChanged);
    grid->addWidget(m_withPhotos, row++, 1);

    // The filters by a catch's details, below every control that was there before them.
    m_details = new DetailFilters(panel);
    connect(m_details, &DetailFilters::changed, this, &frmFind::filterChanged);
    addRow(tr("Length at least"), m_details->lengthRow(), "cmdClearLength", [this] { m_details->clearLength(); });
    grid->addWidget(m_details->lengthProblem(), row++, 1, 1, 2);
    //: a filter: the catches within some kilometres of a spot
    addRow(tr("Within"), m_details->nearRow(), "cmdClearNear", [this] { m_details->clearNear(); });
    grid->addWidget(m_details->releasedOnly(), row++, 1);
    // The species list takes the height left over; the other rows keep theirs.
    grid->setRowStretch(speciesRow, 1);
    // A caption turns bold while its filter is on; the column is as wide as the boldest caption
    // from the start, so nothing beside it moves.
    int widest = 0;
    for (const FilterRow &filterRow : m_filterRows) {
        QFont bold = filterRow.caption->font();
        bold.setBold(true);
        widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(filterRow.caption->text()) + 2);
    }
    grid->setColumnMinimumWidth(0, widest);

    // Connected once the lists are filled: filling them changes the index, and that would run
    // applyFilter before the photo button it updates has been made.
    for (QComboBox *box : { m_waterType, m_catchType, m_location, m_weather, m_wind })
        connect(box, &QComboBox::currentIndexChanged, this, &frmFind::filterChanged);
    connect(m_species, &QListWidget::itemChanged, this, &frmFind::filterChanged);
    connect(m_species, &QListWidget::itemChanged, this, &frmFind::showTickedSpecies);
    for (QDateEdit *edit : { m_from, m_to }) {
        connect(edit, &QDateEdit::userDateChanged, this, [this] {
            // A day changed by hand no longer belongs to a named period.
            m_datePreset->setCurrentIndex(int(DatePreset::Custom));
            filterChanged();
        });
    }
    for (QLineEdit *box : { m_pounds, m_ounces, m_kilograms })
        connect(box, &QLineEdit::textChanged, this, &frmFind::filterChanged);
    panel->setFixedWidth(320);
    return panel;
}

FindFilter frmFind::filter() const
{
    // Read afresh from the boxes on each call, so no stored filter has to be kept in step with
    // them.
    FindFilter filter;
    filter.words = m_words->text();
    filter.waterType = chosen(m_waterType);
    filter.catchType = chosen(m_catchType);
    for (int i = 0; i < m_species->count(); ++i) {
        if (m_species->item(i)->checkState() == Qt::Checked)
            filter.species.insert(storedName(m_species->item(i)));
    }
    // "All" leaves from and to empty, though the day boxes still hold days.
    if (m_datePreset->currentIndex() != int(DatePreset::All)) {
        filter.from = m_from->date();
        filter.to = m_to->date();
    }
    if (m_weightUnit == UnitSystem::Metric) {
        // Typed in kilograms or grams it finds by the kilograms shown; in pounds, by the ounces stored.
        const std::optional<TypedMeasure> least = leastWeight(m_kilograms->text());
        if (least && least->metric)
            filter.minimumGrams = least->metric;
        else if (least)
            filter.minimumOunces = int(least->imperial);
    } else {
        filter.minimumOunces = leastOunces(m_pounds->text(), m_ounces->text());
    }
    filter.location = chosen(m_location);
    filter.weather = chosen(m_weather);
    filter.wind = chosen(m_wind);
    filter.withPhotos = m_withPhotos->isChecked();
    m_details->fillIn(filter);
    return filter;
}

void frmFind::applyDatePreset(DatePreset preset)
{
    const QDate today = QDate::currentDate();
    // Setting a day sends userDateChanged, whose handler would turn the preset to "From - To" and
    // search. With both boxes held back there is one search, at the end.
    const QSignalBlocker fromQuiet(m_from);
    const QSignalBlocker toQuiet(m_to);
    switch (preset) {
    case DatePreset::All:
    // The days in the boxes are kept, so going from "Last year" to "From - To" starts with last
    // year's days.
    case DatePreset::Custom:
        break;
    case DatePreset::ThisYear:
        m_from->setDate(QDate(today.year(), 1, 1));
        m_to->setDate(QDate(today.year(), 12, 31));
        break;
    case DatePreset::LastYear:
        m_from->setDate(QDate(today.year() - 1, 1, 1));
        m_to->setDate(QDate(today.year() - 1, 12, 31));
        break;
    case DatePreset::Last12Months:
        // On 10 March this runs from 11 March of last year to today, so the same day is not in the
        // period at both ends.
        m_from->setDate(today.addYears(-1).addDays(1));
        m_to->setDate(today);
        break;
    }
    m_datePreset->setCurrentIndex(int(preset));
    // The days of "All" mean nothing; picking one turns the dates to "From - To".
    m_from->setEnabled(preset != DatePreset::All);
    m_to->setEnabled(preset != DatePreset::All);
    filterChanged();
}

void frmFind::filterChanged()
{
    // A search still waiting in m_typing is dropped, as this one reads the search box too.
    m_typing->stop();
    applyFilter();
}

void frmFind::applyFilter()
{
    // setFilter resets the model, which drops the current row, so the photo is looked up last. The
    // summary counts the rows just found and has to follow setFilter as well.
    m_found->setFilter(filter());
    m_summary->setText(summary());
    showActiveFilters();
    showPhotoOfCurrent();
}

void frmFind::showActiveFilters()
{
    // The flags stand in the order of the addRow calls in makeFilters. A row counts as on when the
    // filter read from it is set, not when its box holds something: 5 km with no spot chosen sets
    // no near, so "Within" stays plain.
    const FindFilter current = filter();
    const std::array<bool, 11> active = {
        !current.words.trimmed().isEmpty(),
        !current.waterType.isEmpty(),
        !current.catchType.isEmpty(),
        !current.species.isEmpty(),
        current.from.has_value(),
        current.minimumOunces.has_value() || current.minimumGrams.has_value(),
        !current.location.isEmpty(),
        !current.weather.isEmpty(),
        !current.wind.isEmpty(),
        current.minimumLengthMm.has_value(),
        current.near.has_value(),
    };
    for (std::size_t i = 0; i < m_filterRows.size() && i < active.size(); ++i) {
        QFont font = m_filterRows[i].caption->font();
        font.setBold(active[i]);
        m_filterRows[i].caption->setFont(font);
        m_filterRows[i].clear->setEnabled(active[i]);
    }
}

QString frmFind::summary() const
{
    return summaryText(m_found->summary());
}

void frmFind::reload()
{
    BusyPointer busy;
    // Species and spots are offered before the log is followed, since following it ends in a
    // search that reads their boxes.
    offerOwnSpecies();
    readSpots();
    // Read only when the log's catalogue does not hold the log as it is now; then the change
    // comes back here through followCatalogue.
    CatchCatalogue &catalogue = m_found->list()->catalogue();
    // When follow reads nothing, no signal brings the change here, so the two steps that the
    // signals would run are called directly, in the same order.
    if (!catalogue.follow()) {
        rememberThePlace();
        followCatalogue(QString());
    }
}

void frmFind::followCatalogue(const QString &catchId)
{
    // An empty ID means the whole log was read again, so the folding ahead starts over as well.
    if (catchId.isEmpty()) {
        refreshLocations();
        m_foldingAhead->start();
    } else {
        // A location no longer stored may stay offered a while: choosing it finds nothing. A catch
        // taken in is the newest record.
        const CatchCatalogue &catalogue = m_found->list()->catalogue();
        const int newest = catalogue.recordCount() - 1;
        const QString location = newest >= 0 && catalogue.catchId(newest) == catchId
            ? catalogue.text(newest, CatchListModel::Location)
            : QString();
        // refreshLocations walks all the listed catches, so after a change of one catch it runs
        // only when that catch's location is not offered yet.
        if (!location.isEmpty() && m_location->findText(location) < 0)
            refreshLocations();
    }
    // applyFilter resets the model and loses the current row, so the place is restored after it.
    applyFilter();
    returnToThePlace();
}

void frmFind::rememberThePlace()
{
    // Taken before the list changes: afterwards the current row would be gone or belong to another
    // catch. The ID finds the catch again wherever it has moved; the row number serves when the
    // catch itself is no longer listed.
    const QModelIndex current = m_list->currentIndex();
    m_placeCatchId = current.isValid() ? m_found->catchIdAt(current.row()) : QString();
    m_placeRow = current.isValid() ? current.row() : -1;
    m_placeColumn = current.isValid() ? current.column() : 0;
    m_placeScrolled = m_list->verticalScrollBar()->value();
}

void frmFind::returnToThePlace()
{
    // After a change of the log the chosen catch's photo is read again.
    m_photoCatchId.clear();
    // The list is listed afresh: the same catch chosen again, the view where it was; a catch that
    // moved out of sight is followed.
    m_list->doItemsLayout();
    // The layout above gives the scroll bar its new range; without it the value would be cut to
    // the old one.
    m_list->verticalScrollBar()->setValue(m_placeScrolled);
    if (m_placeRow >= 0 && m_found->rowCount() > 0) {
        // A catch that is gone, or no longer found, leaves the choice at its old row, or at the
        // last row if there are fewer now: old row 9 with 5 rows left becomes row 4.
        int row = m_found->rowOf(m_placeCatchId);
        if (row < 0)
            row = std::min(m_placeRow, m_found->rowCount() - 1);
        m_list->selectionModel()->setCurrentIndex(
            m_found->index(row, m_placeColumn), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showPhotoOfCurrent();
}

void frmFind::refreshLocations()
{
    const QString location = chosen(m_location);
    const QSignalBlocker quiet(m_location);
    m_location->clear();
    m_location->addItem(anyEntry());
    m_location->addItems(m_found->locations());
    m_location->setCurrentIndex(std::max(0, m_location->findText(location)));
}

void frmFind::clearAll()
{
    for (const FilterRow &row : m_filterRows)
        row.clearFilter();
    // The two check boxes have no entry in m_filterRows and are cleared by hand. Their signals are
    // held back, so the one filterChanged below takes in both.
    const QSignalBlocker quiet(m_withPhotos);
    m_withPhotos->setChecked(false);
    const QSignalBlocker quietReleased(m_details->releasedOnly());
    m_details->clearReleased();
    filterChanged();
}

void frmFind::openCurrentCatch()
{
    const QModelIndex current = m_list->currentIndex();
    // A hook is a function that may not be set; without it nothing happens here, and the same goes
    // for the preview and the export.
    if (!current.isValid() || !shellHooks().openCatchRecord)
        return;
    shellHooks().openCatchRecord(m_found->catchIdAt(current.row()));
}

void frmFind::previewFound()
{
    if (m_found->rowCount() == 0) {
        showExclamation(tr("No Catch records were found! "), AppInfo::title);
        return;
    }
    if (shellHooks().previewCatches)
        shellHooks().previewCatches(m_found->catchIds());
}

void frmFind::cmdExport_Click()
{
    if (shellHooks().exportFoundCatches)
        shellHooks().exportFoundCatches(*this, m_found->catchIds());
}

void frmFind::showTickedSpecies()
{
    // Collects the names as shown in the user's language, whereas filter() takes the stored ones
    // from the items' data.
    QStringList ticked;
    for (int i = 0; i < m_species->count(); ++i) {
        if (m_species->item(i)->checkState() == Qt::Checked)
            ticked << m_species->item(i)->text();
    }
    m_speciesTicked->setText(ticked.isEmpty() ? QString() : tr("Ticked: %1").arg(ticked.join(QStringLiteral(", "))));
}

QSize frmFind::sizeHint() const
{
    // The work area opens a child window at its size hint; the list and charts need the room. The
    // photo beside the list, the row of "Has photos" and the rows of the details' filters widen and
    // heighten it, so the list and the filters keep the room they had.
    const auto *filters = static_cast<const QGridLayout *>(m_withPhotos->parentWidget()->layout());
    int detailRows = 0;
    for (const QWidget *row : std::initializer_list<const QWidget *> {
             m_details->lengthRow(), m_details->lengthProblem(), m_details->nearRow(), m_details->releasedOnly() })
        detailRows += row->sizeHint().height() + filters->verticalSpacing();
    return QSize(1040, 640)
        + QSize(m_photoButton->parentWidget()->sizeHint().width(), m_withPhotos->sizeHint().height() + detailRows)
        + QSize(layout()->spacing(), 0);
}

void frmFind::useUnits(const MeasureUnits &units)
{
    m_found->setLengthUnit(units.length);
    m_details->setLengthUnit(units.length);
    // The lengths are dealt with above this return, since their unit can change while the weight's
    // stays.
    if (units.weight == m_weightUnit)
        return;
    const QSignalBlocker quietPounds(m_pounds);
    const QSignalBlocker quietOunces(m_ounces);
    const QSignalBlocker quietKilograms(m_kilograms);
    if (units.weight == UnitSystem::Metric) {
        // A minimum already typed is carried over: 5 lb 8 oz is 88 ounces, which the metric box
        // then shows as about 2.5 kg. Boxes that say no weight leave the new one empty.
        const std::optional<int> ounces = leastOunces(m_pounds->text(), m_ounces->text());
        m_kilograms->setText(ounces ? metricNumber(Measure::Weight, metricImage(Measure::Weight, *ounces)) : QString());
        m_pounds->clear();
        m_ounces->clear();
    } else {
        const std::optional<TypedMeasure> least = leastWeight(m_kilograms->text());
        // 88 ounces become 5 and 8; 80 ounces become 5 and an empty ounces box. With no weight
        // typed the 0 is not shown and both boxes are left empty.
        const Weight weight = weightOf(least ? least->imperial : 0);
        m_pounds->setText(least ? QString::number(weight.pounds) : QString());
        m_ounces->setText(least && weight.ounces > 0 ? QString::number(weight.ounces) : QString());
        m_kilograms->clear();
    }
    // From here filter() reads the other set of boxes, so the unit changes together with their
    // texts.
    m_weightUnit = units.weight;
    for (QWidget *imperial : std::as_const(m_imperialWeight))
        imperial->setVisible(units.weight == UnitSystem::Imperial);
    for (QWidget *metric : std::as_const(m_metricWeight))
        metric->setVisible(units.weight == UnitSystem::Metric);
}

QWidget *frmFind::makePhotoArea()
{
    auto *area = new QWidget(this);
    auto *rows = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(tr("Photo"), area);
    m_photoButton = new QPushButton(area);
    m_photoButton->setObjectName(QStringLiteral("cmdPhoto"));
    m_photoButton->setAccessibleName(tr("Photo of the chosen catch"));
    m_photoButton->setToolTip(tr(" Click to see the photo large "));
    m_photoButton->setAutoDefault(false);
    m_photoButton->setFlat(true);
    m_photoButton->setIconSize(QSize(thumbnailSide, thumbnailSide));
    m_photoButton->setFixedSize(thumbnailSide + 12, thumbnailSide + 12);
    connect(m_photoButton, &QPushButton::clicked, this, &frmFind::openPhotoShown);
    rows->addWidget(caption);
    rows->addWidget(m_photoButton);
    rows->addStretch(1);
    // With no row chosen yet, this sets the button to "No photo" and disables it.
    showPhotoOfCurrent();
    return area;
}

bool frmFind::readSpots()
{
    Fishbait fishbait;
    // A reading that gives no list is taken as no spots, which leaves only "(any)" to pick.
    const QList<Spot> spots = Spots(fishbait.conDataBase()).every().value_or(QList<Spot>());
    // Compared before m_spots is replaced below. Given both ends of both lists, std::equal also
    // tells lists of different lengths apart; the same spots in another order count as a change
    // too.
    const bool same = std::equal(spots.begin(), spots.end(), m_spots.begin(), m_spots.end(),
        [](const Spot &a, const Spot &b) { return a.location == b.location && a.position == b.position; });
    m_spots = spots;
    m_details->setSpots(spots);
    return !same;
}

void frmFind::offerOwnSpecies()
{
    Fishbait fishbait;
    const QStringList names = OwnSpecies(fishbait.conDataBase()).names().value_or(QStringList());
    // m_species lists the fixed names first and the user's own after them, so the number of fixed
    // names marks where the own ones begin.
    const QStringList &fixed = CatchVocabularies::species();
    QSet<QString> ticked;
    {
        // Putting a tick back would send itemChanged and start a search while the list is only
        // half filled.
        const QSignalBlocker quiet(m_species);
        while (m_species->count() > fixed.size()) {
            // takeItem hands the item over to the caller, so the unique_ptr deletes it once its
            // tick has been noted.
            const std::unique_ptr<QListWidgetItem> own(m_species->takeItem(m_species->count() - 1));
            if (own->checkState() == Qt::Checked)
                ticked.insert(storedName(own.get()));
        }
        for (const QString &name : names) {
            // An own name equal to a fixed one but for its case, such as "pike" beside a fixed
            // "Pike", is not listed a second time.
            if (fixed.contains(name, Qt::CaseInsensitive))
                continue;
            auto *item = new QListWidgetItem(name, m_species);
            item->setData(Qt::UserRole, name);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // remove is true when the name was ticked before, and takes it out of the set. What is
            // left after the loop are ticked names that are no longer offered.
            item->setCheckState(ticked.remove(name) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // A ticked name that went is a filter that changed.
    if (!ticked.isEmpty()) {
        showTickedSpecies();
        filterChanged();
    }
}

void frmFind::showPhotoOfCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    const QString catchId = current.isValid() ? m_found->catchIdAt(current.row()) : QString();
    // applyFilter comes here after each search, so a photo already shown is not read again. An
    // empty ID goes on, to clear the button, and returnToThePlace empties m_photoCatchId to have
    // the photo read anew.
    if (!catchId.isEmpty() && catchId == m_photoCatchId)
        return;
    m_photoCatchId = catchId;
    m_photo = catchId.isEmpty() ? std::nullopt : m_readPhoto(catchId);
    // Stays null when there is no photo or its bytes do not read as a JPEG, and the button then
    // has no icon.
    QPixmap thumbnail;
    if (m_photo)
        thumbnail.loadFromData(m_photo->thumbnail, "JPEG");
    m_photoButton->setIcon(QIcon(thumbnail));
    m_photoButton->setText(m_photo ? QString() : tr("No photo"));
    m_photoButton->setEnabled(m_photo.has_value());
    m_photoButton->setAccessibleDescription(m_photo ? m_photo->facts.fileName : QString());
}

void frmFind::openPhotoShown()
{
    // m_photo is what showPhotoOfCurrent read last, so the photo opened is the one on the button,
    // with no second look at the list.
    if (m_photo)
        PhotoViewer::showStored(m_photo->facts.photoId, m_photo->facts.fileName, this);
}
