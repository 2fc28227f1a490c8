/*
 * Works out the statistics of a fishing log for a chosen period and water type, and shows them as
 * charts or tables, bests and detail tables, with printing, PDF and PNG output. A changed log goes
 * through showLog, which rebuilds m_log and the period list; a changed choice goes through
 * refresh, which works out m_figures and reads the bests' photos. showFigures then only draws what
 * those two hold, so a change of units needs nothing more. Printing and PDF start from the same
 * m_figures, so the paper agrees with the window. The choice widgets' signals lead back to
 * refresh, so code that sets them does it before connecting or behind signal blockers, then
 * refreshes once.
 */
#include "frmStats.h"

#include "BestsTable.h"
#include "DetailTables.h"
#include "StatsPrintout.h"

#include "DateTyping.h"
#include "PhotoViewer.h"
#include "Pictures.h"
#include "Pointer.h"
#include "ShellHooks.h"
#include "UserSettings.h"
#include "StartFolder.h"
#include "Twips.h"
#include "UnitChoice.h"
#include "WindowPlacement.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "FileAccess.h"
#include "MessageBoxes.h"
#include "UserFormats.h"

#include "Paper.h"

#include "CatchPhotos.h"
#include "Fishbait.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QSaveFile>
#include <QHash>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The period list holds the years that have catches between these two.
constexpr int allTimeItem = -1;
// Each item of the period list carries a number as its data: a year stands for itself, and these
// two are negative so that they can't be mistaken for one.
constexpr int rangeItem = -2;

const QString figuresSetting = QStringLiteral("stats/figuresAsTables");
// Said in place of the charts; translated where shown.
const char *const emptyLogText = QT_TRANSLATE_NOOP("frmStats", "There are no catches in your log yet.");
const char *const emptyChoiceText
    = QT_TRANSLATE_NOOP("frmStats", "No catches were made in this period and water type.");
const char *const reversedRangeText
    = QT_TRANSLATE_NOOP("frmStats", "The From date is after the To date. Choose a From date on or before the To date.");
// The days a catch can have: none before 1900, none after next year.
const QDate earliestDay(1900, 1, 1);
// Leaves room for the whole of next year: on any day of 2030 it gives 31 December 2031.
QDate latestDay()
{
    return QDate(QDate::currentDate().year() + 1, 12, 31);
}

// Only a From - To choice can be reversed; the same day in both boxes is a valid range of one day.
// refresh uses this to skip the figures, and showFigures to pick what is said instead.
bool isReversed(const StatsChoice &choice)
{
    return choice.period == StatsChoice::Period::Range && choice.from > choice.to;
}

// The usual chooser behind m_choosePngFile. It gives an empty name when the dialog is cancelled,
// which cmdSavePng_Click takes as nothing to do.
QString askPngFile(QWidget *parent, const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(
        parent, frmStats::tr("Save Chart as PNG"), suggestedName, frmStats::tr("PNG pictures (*.png)"));
}

// What could not be done, then where, in one critical box.
void sayNotDone(const QString &headline, const QString &where, const QString &reason)
{
    // The reason may be empty, as it is after a failed printing; the place then stands alone under
    // the headline.
    showCritical(headline + QStringLiteral("\n\n") + where + QLatin1Char('\n') + reason, AppInfo::title);
}

// A read-only table of one chart's figures, Tab leaving it as it leaves the chart.
QTableWidget *makeFiguresTable(StatsChart chart, QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QStringLiteral("tbl") + chartKey(chart));
    table->setAccessibleName(chartTitle(chart));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // The row height follows the font, with 6 pixels to spare, rather than the style's default.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 6);
    return table;
}

// Replaces the whole content on each refresh. clear() drops the heading items along with the
// cells, so the labels are set again after the column count. The first column keeps its default
// alignment and the others are right-aligned, so that figures line up.
void showTable(QTableWidget *table, const ChartTable &figures)
{
    table->clear();
    table->setColumnCount(int(figures.columns.size()));
    table->setHorizontalHeaderLabels(figures.columns);
    table->setRowCount(int(figures.rows.size()));
    for (int row = 0; row < int(figures.rows.size()); ++row) {
        const QStringList &cells = figures.rows[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

// The window's table of bests shows each best's photo in a column after the printed ones.
const int photoColumn = int(bestsColumns().size());
// Also decides the height of the bests' rows while a photo shows, in showBests.
const QSize photoIconSize(64, 48);
// The same role holds the catch id in column 0 of the bests. The two don't clash, because this one
// is set only on cells of the photo column.
const int photoIdRole = Qt::UserRole;
const int photoFileRole = Qt::UserRole + 1;

// Used both for one chart that has nothing to show and for the text that replaces all the tabs.
QLabel *sentence(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Builds the widgets first, then the connections, and loads the log last, because the first load
// already runs through showFigures and touches nearly every widget made here.
frmStats::frmStats(QWidget *parent)
    : QWidget(parent)
    , m_choosePrinter(runPrintDialog)
    , m_choosePdfFile(askPdfFile)
    , m_choosePngFile(askPngFile)
{
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(tr("Statistics and Personal Bests"));
    setFont(layoutFont(QStringLiteral("Verdana"), 8.25));
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    if (!icon.isNull())
        setWindowIcon(icon);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabStats"));
    for (StatsChart chart : statsCharts) {
        // The chart's enum value is its index in m_pages, m_views, m_tables and m_sentences, so
        // the four arrays stay in step.
        const std::size_t at = std::size_t(chart);
        m_pages[at] = new QStackedWidget(m_tabs);
        m_views[at] = new QChartView(m_pages[at]);
        m_views[at]->setObjectName(QStringLiteral("cht") + chartKey(chart));
        m_views[at]->setRenderHint(QPainter::Antialiasing);
        m_views[at]->setAccessibleName(chartTitle(chart));
        m_tables[at] = makeFiguresTable(chart, m_pages[at]);
        m_sentences[at] = sentence(chartEmptyText(chart), m_pages[at]);
        // A chart's page holds three widgets, of which showFigures brings one forward: the chart,
        // its figures as a table, or the sentence saying there is nothing to draw.
        m_pages[at]->addWidget(m_views[at]);
        m_pages[at]->addWidget(m_tables[at]);
        m_pages[at]->addWidget(m_sentences[at]);
        m_tabs->addTab(m_pages[at], chartTabName(chart));
    }
    m_tabs->addTab(makeBestsTable(), tr("Personal Bests"));
    m_tabs->addTab(makeDetailTables(), tr("Lengths, Releases and Spots"));
    // Connected only after the tabs are added: adding the first tab already emits currentChanged,
    // and updateButtons would then reach for buttons that are made further down.
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmStats::updateButtons);

    m_empty = sentence(QString(), this);
    m_empty->setObjectName(QStringLiteral("lblEmpty"));
    m_body = new QStackedWidget(this);
    m_body->addWidget(m_tabs);
    m_body->addWidget(m_empty);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_print = new QPushButton(tr("&Print..."), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_savePdf = new QPushButton(tr("Save as P&DF..."), this);
    m_savePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    m_savePng = new QPushButton(tr("Save Chart as P&NG..."), this);
    m_savePng->setObjectName(QStringLiteral("cmdSavePng"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *button : { m_print, m_savePdf, m_savePng, close })
        button->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, &frmStats::cmdPrint_Click);
    connect(m_savePdf, &QPushButton::clicked, this, &frmStats::cmdSavePdf_Click);
    connect(m_savePng, &QPushButton::clicked, this, &frmStats::cmdSavePng_Click);
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes this window only while the focus is inside it, so other windows open beside it
    // are left alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeWindow(this); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_savePng);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    // makeChoices also creates the period, date, water and check boxes that choice and showFigures
    // read, so it has to run before reload below.
    layout->addWidget(makeChoices());
    layout->addWidget(m_body, 1);
    layout->addLayout(buttons);

    // The log's catalogue reads each change once for every window; the figures follow it here.
    connect(m_catalogue.get(), &CatchCatalogue::changed, this, &frmStats::showLog);
    connect(m_catalogue.get(), &CatchCatalogue::detailsChanged, this, &frmStats::showLog);
    connect(&CatchChanges::instance(), &CatchChanges::wholeLogChanged, this, &frmStats::reload);
    // A change of units skips refresh: the figures stay as they are, and showFigures asks for the
    // chosen units each time it draws.
    connect(&CatchChanges::instance(), &CatchChanges::unitsChanged, this, &frmStats::showFigures);
    // Comes after the connections because the catalogue may answer by its changed signal, which
    // has to find showLog connected.
    reload();
    setFocusProxy(m_period);
    WindowPlacement::keep(*this, QStringLiteral("stats"))
        ->alsoKeep(*m_bests->horizontalHeader(), QStringLiteral("bests"));
}

// Makes the row of choices and restores the check box. Signals are connected only after a widget
// has its first value, so nothing is worked out until the constructor calls reload.
QWidget *frmStats::makeChoices()
{
    auto *row = new QWidget(this);
    auto *choices = new QHBoxLayout(row);
    choices->setContentsMargins(0, 0, 0, 0);
    m_period = new QComboBox(row);
    m_period->setObjectName(QStringLiteral("cboPeriod"));
    m_from = new QDateEdit(row);
    m_from->setObjectName(QStringLiteral("datFrom"));
    m_to = new QDateEdit(row);
    m_to->setObjectName(QStringLiteral("datTo"));
    for (QDateEdit *edit : { m_from, m_to }) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(UserFormats::shortDateFormat());
        keepTypedDatesWhole(edit);
        edit->setDateRange(earliestDay, latestDay());
        edit->setDate(QDate::currentDate());
        // Connected after the range and date are set. Otherwise setting them would call refresh,
        // and so choice, while the water list doesn't exist yet.
        connect(edit, &QDateEdit::dateChanged, this, &frmStats::refresh);
    }
    m_water = new QComboBox(row);
    m_water->setObjectName(QStringLiteral("cboWater"));
    // The water types as the log names them, in the user's language; chosen by their place.
    m_water->addItems({
        //: both water types
        tr("Both"),
        QCoreApplication::translate("CatchVocabularies", "Freshwater"),
        QCoreApplication::translate("CatchVocabularies", "Saltwater"),
    });
    // The first item added to an empty list changes its current index, so both lists are connected
    // only now, when the widgets that choice reads are all there.
    connect(m_period, &QComboBox::currentIndexChanged, this, &frmStats::periodChosen);
    connect(m_water, &QComboBox::currentIndexChanged, this, &frmStats::refresh);

    const auto caption = [row](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, row);
        label->setBuddy(buddy);
        // Never squeezed below its text: a short caption beside a date box was cut to a letter.
        label->setMinimumWidth(label->sizeHint().width());
        // The fixed width keeps the caption beside its box; spare room goes to the stretch further
        // along the row.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        return label;
    };
    // Access keys clear of the main window's menus (File, Utilities, Reports, Window, Help).
    choices->addWidget(caption(tr("P&eriod"), m_period));
    choices->addWidget(m_period);
    choices->addWidget(caption(tr("Fro&m"), m_from));
    choices->addWidget(m_from);
    choices->addWidget(caption(tr("&To"), m_to));
    choices->addWidget(m_to);
    choices->addSpacing(24);
    choices->addWidget(caption(tr("Water T&ype"), m_water));
    choices->addWidget(m_water);
    choices->addStretch();
    // The charts' figures as tables, for a screen reader or a closer look; the choice lasts.
    m_asTables = new QCheckBox(tr("Show figures as t&ables"), row);
    m_asTables->setObjectName(QStringLiteral("chkFigures"));
    m_asTables->setChecked(UserSettings::value(figuresSetting, false).toBool());
    // Connected after the stored state is set, so restoring it neither writes the setting back nor
    // refreshes.
    connect(m_asTables, &QCheckBox::toggled, this, [this](bool checked) {
        UserSettings::setValue(figuresSetting, checked);
        refresh();
    });
    choices->addWidget(m_asTables);
    return row;
}

// Makes the empty table; showBests fills it. The catch a row opens comes from the id stored in its
// first cell, not from the text shown.
QWidget *frmStats::makeBestsTable()
{
    m_bests = new QTableWidget(0, photoColumn + 1, this);
    m_bests->setObjectName(QStringLiteral("lvBests"));
    m_bests->setAccessibleName(tr("Personal Bests"));
    m_bests->setHorizontalHeaderLabels(bestsColumns() << tr("Photo"));
    m_bests->setIconSize(photoIconSize);
    m_bests->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_bests->setSelectionMode(QAbstractItemView::SingleSelection);
    m_bests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bests->setWordWrap(false);
    m_bests->setAlternatingRowColors(true);
    m_bests->verticalHeader()->hide();
    m_bests->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    m_bests->horizontalHeader()->setStretchLastSection(true);
    m_bests->setToolTip(tr(" Double-click a best to open its catch in the catch window "));
    m_bests->setTabKeyNavigation(false);
    // A click on a photo shows it large; a double click elsewhere opens the best's catch.
    connect(m_bests, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == photoColumn)
            openBestsPhoto(row);
    });
    connect(m_bests, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The first click of a double click has already opened the photo, so the photo column is
        // left out here.
        if (column != photoColumn)
            openBest(row);
    });
    // Enter opens the chosen best's catch, as a double click does, or on its photo the photo.
    const auto enterPressed = [this] {
        // With no row chosen this is -1; the table then has no item to give, and both methods do
        // nothing.
        const int row = m_bests->currentRow();
        // openBestsPhoto returns false for a cell without a photo, so Enter there still opens the
        // catch.
        if (m_bests->currentColumn() != photoColumn || !openBestsPhoto(row))
            openBest(row);
    };
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Return), m_bests);
    // Works only while the table itself has the focus, so Enter keeps its usual meaning in the
    // other widgets.
    enter->setContext(Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, enterPressed);
    // Qt tells the keypad's Enter from the main Return key, so each needs a shortcut of its own.
    auto *keypadEnter = new QShortcut(QKeySequence(Qt::Key_Enter), m_bests);
    keypadEnter->setContext(Qt::WidgetShortcut);
    connect(keypadEnter, &QShortcut::activated, this, enterPressed);
    return m_bests;
}

// Reads the choice from the widgets each time; no copy is kept. An item with data 2023 gives
// ofYear(2023), From - To takes the two dates even when reversed, and All time leaves the choice
// as constructed.
StatsChoice frmStats::choice() const
{
    StatsChoice chosen;
    const int item = m_period->currentData().toInt();
    if (item == rangeItem)
        chosen = StatsChoice::range(m_from->date(), m_to->date());
    else if (item != allTimeItem)
        chosen = StatsChoice::ofYear(item);
    // The list's position is cast straight to the enum, so the order of the items in makeChoices
    // has to match StatsChoice::Water.
    chosen.water = StatsChoice::Water(m_water->currentIndex());
    return chosen;
}

// Sets up to four widgets with their signals held back, so the figures are worked out once, by
// periodChosen at the end, and not for each half-made choice in between.
void frmStats::setChoice(const StatsChoice &choice)
{
    {
        const QSignalBlocker quietPeriod(m_period);
        const QSignalBlocker quietWater(m_water);
        const QSignalBlocker quietFrom(m_from);
        const QSignalBlocker quietTo(m_to);
        int item = allTimeItem;
        if (choice.period == StatsChoice::Period::Range) {
            item = rangeItem;
            m_from->setDate(choice.from);
            m_to->setDate(choice.to);
        } else if (choice.period == StatsChoice::Period::Year) {
            item = choice.year;
        }
        // A year that isn't in the list gives -1 from findData, which max turns into 0, the All
        // time item at the top.
        m_period->setCurrentIndex(std::max(0, m_period->findData(item)));
        m_water->setCurrentIndex(int(choice.water));
    }
    periodChosen();
}

void frmStats::reload()
{
    // Read only when the catalogue does not hold the log as it is now; then it comes to showLog.
    if (!m_catalogue->follow())
        showLog();
}

// Takes the log afresh from the catalogue, then refills the period list and the figures, in that
// order, since the years on offer depend on the new log.
void frmStats::showLog()
{
    BusyPointer busy;
    m_log = CatchLog::of(*m_catalogue);
    busy.end();
    fillPeriods();
    // Called outright because fillPeriods blocks the list's signals; without it the date boxes and
    // figures would still show the old log.
    periodChosen();
}

// Rebuilds the list and keeps the user's choice by its data, not its position, because years can
// come and go. With catches in 2021 and 2023 the items' data are -1, the two years and -2; if 2023
// was chosen and its last catch is removed, the choice falls back to All time.
void frmStats::fillPeriods()
{
    const QSignalBlocker quiet(m_period);
    // The list is empty on the first call, when there is no choice to keep.
    const int chosen = m_period->count() > 0 ? m_period->currentData().toInt() : allTimeItem;
    m_period->clear();
    m_period->addItem(tr("All time"), allTimeItem);
    for (int year : m_log.years())
        m_period->addItem(QString::number(year), year);
    m_period->addItem(tr("From - To"), rangeItem);
    m_period->setCurrentIndex(std::max(0, m_period->findData(chosen)));
    // Until days of one's own are chosen, From - To offers the whole log.
    if (chosen != rangeItem && !m_log.facts().empty()) {
        // Each setDate would otherwise refresh with only one of the two days changed.
        const QSignalBlocker quietFrom(m_from);
        const QSignalBlocker quietTo(m_to);
        // A log can have catches and still give no valid first day; today stands in then.
        m_from->setDate(m_log.firstDate().isValid() ? m_log.firstDate() : QDate::currentDate());
        m_to->setDate(m_log.lastDate().isValid() ? m_log.lastDate() : QDate::currentDate());
    }
}

// The date boxes can be edited only for From - To; for the other items they just show the span.
// Ends in refresh, whatever was chosen.
void frmStats::periodChosen()
{
    const int item = m_period->currentData().toInt();
    const bool range = item == rangeItem;
    m_from->setEnabled(range);
    m_to->setEnabled(range);
    // The greyed days say what a year or all time takes in.
    if (!range) {
        // From - To starts from whatever the boxes hold, so going from 2023 to From - To begins
        // with 1 January to 31 December 2023, ready to be narrowed.
        const QSignalBlocker quietFrom(m_from);
        const QSignalBlocker quietTo(m_to);
        if (item != allTimeItem) {
            m_from->setDate(QDate(item, 1, 1));
            m_to->setDate(QDate(item, 12, 31));
        } else if (m_log.firstDate().isValid()) {
            m_from->setDate(m_log.firstDate());
            m_to->setDate(m_log.lastDate());
        }
    }
    refresh();
}

// The one place where m_figures is set. A reversed range gets empty figures without asking for a
// calculation, and the zero catches in them lead showFigures to its message.
void frmStats::refresh()
{
    const StatsChoice chosen = choice();
    m_figures = isReversed(chosen) ? StatsFigures {} : workOutFigures(m_log, chosen);
    // The photos are read here and not while drawing, so redrawing for other units doesn't go back
    // to the database.
    readBestsPhotos();
    showFigures();
}

// Draws m_figures and changes none of it. Without catches it shows one sentence in place of the
// tabs and returns early, leaving the old charts and tables hidden behind it.
void frmStats::showFigures()
{
    if (m_figures.total.catches == 0) {
        // The reversed range is tested first, since its figures are empty only because they were
        // never worked out; the log may well have catches in those days.
        const char *said = isReversed(choice()) ? reversedRangeText
            : m_log.facts().empty()             ? emptyLogText
                                                : emptyChoiceText;
        m_empty->setText(tr(said));
        m_body->setCurrentWidget(m_empty);
        m_summary->clear();
        updateButtons();
        return;
    }
    m_body->setCurrentWidget(m_tabs);
    const MeasureUnits units = chosenUnits();
    ChartFonts fonts { font(), font() };
    fonts.title.setPointSizeF(font().pointSizeF() + 2);
    fonts.title.setBold(true);
    for (StatsChart chart : statsCharts) {
        const std::size_t at = std::size_t(chart);
        QChart *made = makeChart(chart, m_figures, fonts, units);
        // The view owns the chart it is given but hands the previous one back to the caller, so
        // the old chart is kept here and deleted after the change; otherwise each refresh would
        // leak one per tab.
        QChart *old = m_views[at]->chart();
        // makeChart gives null when there is nothing to draw. The view then gets an empty chart,
        // so none from an earlier choice stays behind the sentence.
        m_views[at]->setChart(made != nullptr ? made : new QChart);
        delete old;
        const ChartTable figures = chartTable(chart, m_figures, units);
        showTable(m_tables[at], figures);
        // A screen reader can't read the drawn chart, so the view carries the same figures as
        // text.
        m_views[at]->setAccessibleDescription(chartTableText(figures));
        // The cast gives both branches one type; a table pointer and a view pointer have no common
        // type of their own.
        QWidget *shown = m_asTables->isChecked() ? static_cast<QWidget *>(m_tables[at]) : m_views[at];
        m_pages[at]->setCurrentWidget(made != nullptr ? shown : m_sentences[at]);
    }
    showBests();
    showDetailTables();
    // Singular or plural goes by the records, not the fish: one record with a quantity of 5 reads
    // "1 catch (record), 5 fish (quantity summed)".
    m_summary->setText((m_figures.total.catches == 1 ? tr("%1 catch (record), %2 fish (quantity summed)")
                                                     : tr("%1 catches (records), %2 fish (quantity summed)"))
                           .arg(QLocale::system().toString(m_figures.total.catches),
                               QLocale::system().toString(m_figures.total.fish)));
    // Comes last because the PNG button depends on which widget each chart's page now shows.
    updateButtons();
}

void frmStats::readBestsPhotos()
{
    // Each best's catch's first photo, read once for a catch that holds several bests; none at all
    // in a log without photos.
    m_bestsPhotos.clear();
    if (!m_catalogue->anyPhotos())
        return;
    Fishbait fishbait;
    CatchPhotos photos(fishbait.conDataBase());
    // The units don't matter here, as only the catch ids of the lines are used.
    for (const BestsLine &line : bestsLines(m_figures.bests)) {
        if (!m_bestsPhotos.contains(line.catchId))
            m_bestsPhotos.insert(line.catchId, photos.firstPhotoOf(line.catchId));
    }
}

// Fills the table from m_figures and the photos already read. Going through zero rows first drops
// the old cells, so no icon or id from an earlier choice is left.
void frmStats::showBests()
{
    const std::vector<BestsLine> lines = bestsLines(m_figures.bests, chosenUnits());
    m_bests->setRowCount(0);
    m_bests->setRowCount(int(lines.size()));
    bool anyPhoto = false;
    for (int row = 0; row < int(lines.size()); ++row) {
        const BestsLine &line = lines[std::size_t(row)];
        for (int column = 0; column < int(line.cells.size()); ++column)
            m_bests->setItem(row, column, new QTableWidgetItem(line.cells.at(column)));
        // openBest reads the catch id from this first cell, so a line must have at least one cell.
        m_bests->item(row, 0)->setData(Qt::UserRole, line.catchId);
        // A catch without an entry gives an empty optional, so a log without photos needs no case
        // of its own.
        const std::optional<FirstPhoto> photo = m_bestsPhotos.value(line.catchId);
        auto *cell = new QTableWidgetItem;
        if (photo) {
            QPixmap thumbnail;
            thumbnail.loadFromData(photo->thumbnail, "JPEG");
            cell->setIcon(QIcon(thumbnail));
            // Set only when there is a photo; openBestsPhoto takes a missing id to mean that the
            // cell has none.
            cell->setData(photoIdRole, photo->facts.photoId);
            cell->setData(photoFileRole, photo->facts.fileName);
            cell->setToolTip(tr(" Click, or press Enter, to see the photo large "));
            // The cell shows a picture and no text, so the file name is what a screen reader can
            // say.
            cell->setData(Qt::AccessibleTextRole, photo->facts.fileName);
            anyPhoto = true;
        }
        m_bests->setItem(row, photoColumn, cell);
    }
    m_bests->resizeColumnsToContents();
    // Rows as tall as a photo only while one shows.
    const int textRow = QFontMetrics(font()).height() + 6;
    // With a photo a row is at least 48 + 4 = 52 pixels high. The height is set on each fill, so
    // the rows shrink again once a choice has no photos.
    m_bests->verticalHeader()->setDefaultSectionSize(
        anyPhoto ? std::max(textRow, photoIconSize.height() + 4) : textRow);
}

// Stacks three titled tables on one tab. They start without columns, because showDetailTables
// takes the headings from the figures.
QWidget *frmStats::makeDetailTables()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    const QStringList names = { QStringLiteral("lvLongest"), QStringLiteral("lvReleases"), QStringLiteral("lvSpots") };
    // The position in m_detailTables ties name, title and table together, and showDetailTables
    // lists its figures in the same order: longest fish, releases, spots.
    for (std::size_t at = 0; at < m_detailTables.size(); ++at) {
        m_detailTitles[at] = new QLabel(page);
        QFont bold = font();
        bold.setBold(true);
        m_detailTitles[at]->setFont(bold);
        auto *table = new QTableWidget(0, 0, page);
        table->setObjectName(names.at(qsizetype(at)));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setWordWrap(false);
        table->setAlternatingRowColors(true);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setTabKeyNavigation(false);
        m_detailTitles[at]->setBuddy(table);
        m_detailTables[at] = table;
        layout->addWidget(m_detailTitles[at]);
        layout->addWidget(table, 1);
    }
    // A longest fish opens its catch, as a best does.
    QTableWidget *longest = m_detailTables[0];
    longest->setToolTip(tr(" Double-click a best to open its catch in the catch window "));
    connect(longest, &QTableWidget::cellDoubleClicked, this, [longest](int row) {
        const QTableWidgetItem *first = longest->item(row, 0);
        // The hook may be unset, in which case a double click does nothing.
        if (first != nullptr && shellHooks().openCatchRecord)
            shellHooks().openCatchRecord(first->data(Qt::UserRole).toString());
    });
    return page;
}

// Refills the three tables and their titles from m_figures. An empty one stays in place, and its
// title says there is none in this choice.
void frmStats::showDetailTables()
{
    const std::array<FigureTable, 3> tables
        = { longestFishTable(m_figures, chosenLengthUnit()), releasesTable(m_figures), spotsTable(m_figures) };
    for (std::size_t at = 0; at < tables.size(); ++at) {
        const FigureTable &figures = tables[at];
        QTableWidget *table = m_detailTables[at];
        m_detailTitles[at]->setText(
            figures.rows.empty() ? tr("%1: none in this choice").arg(figures.title) : figures.title);
        table->setAccessibleName(figures.title);
        table->setRowCount(0);
        table->setColumnCount(int(figures.columns.size()));
        table->setHorizontalHeaderLabels(figures.columns);
        table->setRowCount(int(figures.rows.size()));
        for (int row = 0; row < int(figures.rows.size()); ++row) {
            const QStringList &cells = figures.rows[std::size_t(row)];
            for (int column = 0; column < int(cells.size()); ++column)
                table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
            // The ids run parallel to the rows, so each of the three figure tables must supply one
            // id per row, although only the longest fish open a catch.
            table->item(row, 0)->setData(Qt::UserRole, figures.catchIds.at(row));
        }
        table->resizeColumnsToContents();
    }
}

// Gives the view only if its tab is in front and the chart itself is showing. It is null on the
// bests and detail tabs, when the figures show as tables, and when a sentence stands in for the
// chart.
QChartView *frmStats::chartInView() const
{
    for (StatsChart chart : statsCharts) {
        const std::size_t at = std::size_t(chart);
        if (m_tabs->currentWidget() == m_pages[at] && m_pages[at]->currentWidget() == m_views[at])
            return m_views[at];
    }
    return nullptr;
}

void frmStats::showChart(StatsChart chart)
{
    m_tabs->setCurrentWidget(m_pages[std::size_t(chart)]);
}

// Called on a change of tab and at the end of showFigures, the two moments when the chart in view
// can change.
void frmStats::updateButtons()
{
    const bool anything = m_figures.total.catches > 0;
    m_print->setEnabled(anything);
    m_savePdf->setEnabled(anything);
    // The catches are tested as well because, behind the "no catches" sentence, a tab may still
    // hold the chart of an earlier choice, and chartInView would return it.
    m_savePng->setEnabled(anything && chartInView() != nullptr);
}

void frmStats::openBest(int row)
{
    const QTableWidgetItem *first = m_bests->item(row, 0);
    if (first != nullptr && shellHooks().openCatchRecord)
        shellHooks().openCatchRecord(first->data(Qt::UserRole).toString());
}

// Returns whether there was a photo to show, so that Enter can fall back on opening the catch.
bool frmStats::openBestsPhoto(int row)
{
    const QTableWidgetItem *cell = m_bests->item(row, photoColumn);
    if (cell == nullptr || !cell->data(photoIdRole).isValid())
        return false;
    PhotoViewer::showStored(cell->data(photoIdRole).toLongLong(), cell->data(photoFileRole).toString(), this);
    return true;
}

// Shows the message itself, so callers simply return. print and saveAsPdf ask again after the
// click handlers, which covers calls that don't come from a button. A reversed range counts as
// nothing too, its figures being empty.
bool frmStats::nothingToPrint() const
{
    if (m_figures.total.catches > 0)
        return false;
    showExclamation(tr("No Catch records were found! "), AppInfo::title);
    return true;
}

StatsPrintContext frmStats::printContext(const QPageSize &pageSize) const
{
    // Filled by position, so the order has to match the members of StatsPrintContext. Name, date
    // and units are those of the moment of printing.
    return { strFullName, describeChoice(choice()), UserFormats::shortDate(QDate::currentDate()), pageSize,
        chosenUnits() };
}

// Lays the statistics out afresh for the paper the printer is set to, which may differ from the
// one the dialog started with.
bool frmStats::print(QPrinter &printer)
{
    if (nothingToPrint())
        return false;
    // The charts stand on the page as they were laid out, whatever the dialog offered.
    printer.setPageOrientation(QPageLayout::Portrait);
    // Kept in a local because the printed pages draw from it and it has to outlive them.
    const StatsPrintout printout(m_figures, printContext(printer.pageLayout().pageSize()));
    if (printPages(printout.printedPages(), printer))
        return true;
    // A printer set to print to a file has an output file name; the message then names that file,
    // otherwise the printer.
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                             : QDir::toNativeSeparators(printer.outputFileName());
    sayNotDone(tr("The statistics were NOT printed! "), where, QString());
    return false;
}

bool frmStats::saveAsPdf(const QString &fileName)
{
    if (nothingToPrint())
        return false;
    // No dialog asks for the paper here, so the size usual for the locale is taken.
    const StatsPrintout printout(m_figures, printContext(localePageSize()));
    QString reason;
    if (savePagesPdf(printout.printedPages(), fileName, windowTitle(), &reason))
        return true;
    sayNotDone(tr("The statistics were NOT saved as a PDF file! "), QDir::toNativeSeparators(fileName), reason);
    return false;
}

// Saves the chart as it stands on the screen, so the picture takes its size from the window. With
// no chart in view it returns false without a message.
bool frmStats::saveChartPng(const QString &fileName)
{
    QChartView *view = chartInView();
    if (view == nullptr)
        return false;
    const QString notAFile = notWritableFileProblem(fileName);
    if (!notAFile.isEmpty()) {
        sayNotDone(tr("The chart was NOT saved! "), QDir::toNativeSeparators(fileName), notAFile);
        return false;
    }
    // Written beside the file and put in its place only when whole.
    QSaveFile file(fileName);
    QImageWriter writer(&file, "png");
    // The steps run in this order and stop at the first failure. Without commit, QSaveFile throws
    // its temporary file away, so a file already there under that name stays as it was.
    if (file.open(QIODevice::WriteOnly) && writer.write(view->grab().toImage()) && file.commit())
        return true;
    // UnknownError is what the writer reports when it has recorded no error of its own; the fault
    // then lies in opening or committing the file, and the file's text is used.
    const QString why = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
    sayNotDone(tr("The chart was NOT saved! "), QDir::toNativeSeparators(fileName), why);
    return false;
}

void frmStats::cmdPrint_Click()
{
    if (nothingToPrint())
        return;
    const QPageSize paper = localePageSize();
    // A trial layout on the locale's paper, made only to tell the dialog how many pages there are;
    // print lays out again once the printer is chosen.
    const int pages = StatsPrintout(m_figures, printContext(paper)).pageCount();
    QPrinter printer(QPrinter::HighResolution);
    if (choosePrinter(printer, paper, windowTitle(), pages, m_choosePrinter, this))
        print(printer);
}

void frmStats::cmdSavePdf_Click()
{
    if (nothingToPrint())
        return;
    const QString suggested = suggestedFileFor(FileKind::Pdf, QStringLiteral("statistics.pdf"));
    const QString fileName = chooseFileName(m_choosePdfFile, this, suggested, QStringLiteral("pdf"));
    rememberFolderOf(FileKind::Pdf, fileName);
    // An empty name means the user cancelled.
    if (!fileName.isEmpty())
        saveAsPdf(fileName);
}

void frmStats::cmdSavePng_Click()
{
    QChartView *view = chartInView();
    if (view == nullptr)
        return;
    // Drops the "cht" in front of the view's object name, so that chtMonths would suggest
    // months.png.
    const QString suggested
        = suggestedFileFor(FileKind::Png, view->objectName().mid(3).toLower() + QStringLiteral(".png"));
    const QString fileName = chooseFileName(m_choosePngFile, this, suggested, QStringLiteral("png"));
    rememberFolderOf(FileKind::Png, fileName);
    if (!fileName.isEmpty())
        saveChartPng(fileName);
}

QSize frmStats::sizeHint() const
{
    // The work area opens a child window at its size hint; the list and charts need the room.
    return { 980, 640 };
}
