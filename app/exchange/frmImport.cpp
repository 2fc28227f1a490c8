/*
 * Leads the user through importing a CSV file in four wizard pages: file, columns, preview and
 * report. openFile keeps the file's bytes, and readTable parses them again whenever the delimiter,
 * encoding or header setting changes, after which showTable guesses the columns and fills the
 * first two pages. Each change that could alter the result clears m_planIsCurrent, so
 * initializePage makes a new plan when the preview is entered. makePlan puts the plan into the
 * model with the table and settings it was made from, and storePlan stores exactly that set, so
 * what was shown is what is stored.
 */
#include "frmImport.h"

#include "ImportPlanModel.h"
#include "StartFolder.h"

#include "AccessibleNames.h"
#include "Pointer.h"
#include "ReadableColours.h"
#include "ShellHooks.h"
#include "UserSettings.h"
#include "WindowPlacement.h"

#include "AppInfo.h"
#include "FileAccess.h"
#include "MessageBoxes.h"
#include "ModalDialogs.h"

#include "Fishbait.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A page whose Next button waits on what the wizard knows of the file.
class WizardStep final : public QWizardPage
{
public:
    explicit WizardStep(std::function<bool()> complete)
        : m_complete(std::move(complete))
    {
    }
    // QWizard asks this to enable the page's forward button. The answer is worked out afresh at
    // each call, so whoever changes what it rests on has to call recheck, or the button keeps its
    // old state.
    bool isComplete() const override { return m_complete(); }
    void recheck() { emit completeChanged(); }

private:
    std::function<bool()> m_complete;
};

// The cast is unchecked: pass only pages built as a WizardStep. The report page is a plain
// QWizardPage and must not come here.
void recheck(QWizardPage *page)
{
    static_cast<WizardStep *>(page)->recheck();
}

constexpr int firstRowsShown = 5;
constexpr int samplesShown = 3;
constexpr int rowsSearchedForSamples = 50;
constexpr int widestPreviewColumn = 320;
constexpr int rowsMeasuredForWidths = 30;
// A typed file name is read once the typing pauses this long.
constexpr int typingPauseMs = 600;

const QString lastWaterTypeKey = QStringLiteral("import/waterType");
const QString lastCatchTypeKey = QStringLiteral("import/catchType");

// True when at least one column is assigned to one of the given fields.
bool holdsAnyOf(const QList<ColumnChoice> &columns, std::initializer_list<ColumnTarget> fields)
{
    return std::any_of(columns.cbegin(), columns.cend(), [&](const ColumnChoice &choice) {
        return std::find(fields.begin(), fields.end(), choice.field) != fields.end();
    });
}

// The names, after "From the file" when the file holds the field (its data empty). A file's own
// values are taken when they first can be; else the choice made stays, else the one used last.
void offerChoices(QComboBox *box, bool fileHoldsIt, const QStringList &names, const QString &lastUsed, bool newFile)
{
    // Tells whether the first entry already was the one that takes the file's own values. A new
    // file starts over, whatever the box held.
    const bool offeredBefore = !newFile && box->count() > 0 && box->itemData(0).toString().isEmpty();
    // For a new file the question mark stands in place of the earlier choice, so that the search
    // below falls through to the one used last.
    const QString current = newFile ? QStringLiteral("?") : box->currentData().toString();
    // Clearing and filling would otherwise report index changes, although the user has chosen
    // nothing.
    const QSignalBlocker blocker(box);
    box->clear();
    if (fileHoldsIt)
        //: A water or catch type taken from each row's own column rather than one for the whole file
        box->addItem(frmImport::tr("From the file"), QString());
    for (const QString &name : names)
        box->addItem(name, name);
    // Say the user picked a name while the file's own values were on offer: the next rebuild finds
    // that name again and keeps it. If the column is then unassigned and the choice was the file's
    // own, the search gives -1 and the last used name is tried, then the first entry.
    int index = fileHoldsIt && !offeredBefore ? 0 : box->findData(current);
    if (index < 0)
        index = box->findData(lastUsed);
    box->setCurrentIndex(qMax(index, 0));
}

// No value means there is no single type for the whole file, and each row's own column decides.
std::optional<QString> wholeFileChoice(const QComboBox *box)
{
    const QString name = box->currentData().toString();
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

// Lines are not wrapped, so a long value is cut off in its cell; textItem puts the full text in
// the tip for that reason.
QTableWidget *plainTable(QWidget *parent, const QString &name)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    return table;
}

QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

} // namespace

frmImport::frmImport(QWidget *parent)
    : QWizard(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Import Catches"));
    // By the last page the catches are stored, so neither Cancel nor Back could undo anything
    // there.
    setOption(QWizard::NoCancelButtonOnLastPage);
    setOption(QWizard::NoBackButtonOnLastPage);
    setButtonText(QWizard::CommitButton, tr("&Import"));
    setButtonText(QWizard::FinishButton, tr("&Close"));
    setPage(FilePage, makeFilePage());
    setPage(ColumnsPage, makeColumnsPage());
    setPage(PreviewPage, makePreviewPage());
    setPage(ReportPage, makeReportPage());
    resize(900, 620);
    WindowPlacement::keep(*this, QStringLiteral("import"));
}

QWizardPage *frmImport::makeFilePage()
{
    // Some text in the box is enough to enable Next. Whether it names a readable file is settled
    // in validateCurrentPage.
    auto *page = new WizardStep([this] { return !m_file->text().isEmpty(); });
    page->setTitle(tr("The File"));
    page->setSubTitle(tr("Choose the CSV file that holds your catches. Check that its first rows look right below; "
                         "if not, change how the file is read."));

    m_file = new QLineEdit(page);
    m_file->setObjectName(QStringLiteral("txtFile"));
    auto *browse = new QPushButton(tr("&Browse..."), page);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    connect(m_file, &QLineEdit::textChanged, page, &WizardStep::recheck);
    // Leaving the box, Enter and the typing pause can all ask for the same name to be read;
    // openTypedFile compares it with m_fileName, so it is read once.
    connect(m_file, &QLineEdit::editingFinished, this, &frmImport::openTypedFile);
    // Enter reads the typed file and shows it; only an Enter on a file already shown goes on.
    m_file->installEventFilter(this);
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(typingPauseMs);
    // textEdited comes from the user's typing and not from setText, so a name put in by openFile
    // does not start the timer.
    connect(m_file, &QLineEdit::textEdited, m_typingPause, qOverload<>(&QTimer::start));
    connect(m_typingPause, &QTimer::timeout, this, [this] {
        // Half a name typed is no file yet: only a whole one is read, without a word before.
        if (QFileInfo(m_file->text()).isFile())
            openTypedFile();
    });
    connect(browse, &QPushButton::clicked, this, &frmImport::browseForFile);

    m_delimiter = new QComboBox(page);
    m_delimiter->setObjectName(QStringLiteral("cboDelimiter"));
    // The character's code is the entry's data, 44 for the comma and 9 for the tab, and
    // chosenFormat turns it back into a character.
    for (const char delimiter : { ',', ';', '\t' })
        m_delimiter->addItem(delimiterName(delimiter), int(delimiter));
    m_encoding = new QComboBox(page);
    m_encoding->setObjectName(QStringLiteral("cboEncoding"));
    for (const TextEncoding encoding : { TextEncoding::Utf8, TextEncoding::Utf8WithByteOrderMark,
             TextEncoding::Windows1252, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian })
        m_encoding->addItem(encodingName(encoding), int(encoding));
    m_headerRow = new QCheckBox(tr("First row is a &header"), page);
    m_headerRow->setObjectName(QStringLiteral("chkHeaderRow"));
    // There are no bytes to read again yet; openFile enables these once a file has been read.
    for (QWidget *format : formatControls())
        format->setEnabled(false);
    // Connected only after the boxes are filled: the first entry added to an empty box changes its
    // index, and readTable would run before the label and table it writes to exist.
    connect(m_delimiter, &QComboBox::currentIndexChanged, this, &frmImport::readTable);
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &frmImport::readTable);
    connect(m_headerRow, &QCheckBox::toggled, this, &frmImport::readTable);

    m_fileProblem = new QLabel(page);
    m_fileProblem->setObjectName(QStringLiteral("lblFileProblem"));
    m_fileProblem->setStyleSheet(
        QStringLiteral("color: %1;").arg(readableOn(QColor(0xb0, 0, 0), palette().color(QPalette::Window)).name()));
    m_fileProblem->setWordWrap(true);
    m_fileProblem->hide();
    m_firstRows = plainTable(page, QStringLiteral("grdFirstRows"));

    auto *fileRow = new QHBoxLayout;
    auto *fileLabel = new QLabel(tr("&File:"), page);
    fileLabel->setBuddy(m_file);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    auto *formatRow = new QHBoxLayout;
    auto *delimiterLabel = new QLabel(tr("&Delimiter:"), page);
    delimiterLabel->setBuddy(m_delimiter);
    auto *encodingLabel = new QLabel(tr("&Encoding:"), page);
    encodingLabel->setBuddy(m_encoding);
    formatRow->addWidget(delimiterLabel);
    formatRow->addWidget(m_delimiter);
    formatRow->addSpacing(16);
    formatRow->addWidget(encodingLabel);
    formatRow->addWidget(m_encoding);
    formatRow->addSpacing(16);
    formatRow->addWidget(m_headerRow);
    formatRow->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fileRow);
    layout->addLayout(formatRow);
    layout->addWidget(m_fileProblem);
    auto *firstRowsLabel = new QLabel(tr("The first rows, as read:"), page);
    labelBox(firstRowsLabel, m_firstRows);
    layout->addWidget(firstRowsLabel);
    layout->addWidget(m_firstRows, 1);
    return page;
}

QWizardPage *frmImport::makeColumnsPage()
{
    // A checked id of -1 means no button is chosen. Next waits for an answer only while the file's
    // dates can be read two ways.
    auto *page = new WizardStep([this] { return !m_dateNeedsAnswer || m_dateOrder->checkedId() != -1; });
    page->setTitle(tr("The Columns"));
    //: "(ignore)" is the choice of a column's catch field that leaves the column out
    page->setSubTitle(tr("Choose the catch field each column holds. A column left at (ignore) is not imported; one "
                         "added to the notes is kept there under its name."));
    m_waterType = new QComboBox(page);
    m_waterType->setObjectName(QStringLiteral("cboWaterType"));
    m_catchType = new QComboBox(page);
    m_catchType->setObjectName(QStringLiteral("cboCatchType"));
    // The plan takes these types in, so a new choice makes it out of date.
    for (QComboBox *choice : { m_waterType, m_catchType })
        connect(choice, &QComboBox::currentIndexChanged, this, [this] { m_planIsCurrent = false; });
    auto *wholeFile = new QHBoxLayout;
    auto *waterLabel = new QLabel(tr("&Water type of every catch:"), page);
    waterLabel->setBuddy(m_waterType);
    auto *catchLabel = new QLabel(tr("Catch t&ype:"), page);
    catchLabel->setBuddy(m_catchType);
    wholeFile->addWidget(waterLabel);
    wholeFile->addWidget(m_waterType);
    wholeFile->addSpacing(16);
    wholeFile->addWidget(catchLabel);
    wholeFile->addWidget(m_catchType);
    wholeFile->addStretch();

    m_columnList = plainTable(page, QStringLiteral("grdColumns"));
    m_columnList->setColumnCount(3);
    m_columnList->setHorizontalHeaderLabels({ tr("Column"), tr("Sample values"), tr("Catch field") });
    // The table takes neither selection nor focus, so the keyboard goes to the field boxes placed
    // in its cells.
    m_columnList->setSelectionMode(QAbstractItemView::NoSelection);
    m_columnList->setFocusPolicy(Qt::NoFocus);
    m_columnList->setAccessibleName(tr("Columns"));
    m_columnList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    m_dateQuestion = new QGroupBox(tr("Dates"), page);
    m_dateQuestion->setObjectName(QStringLiteral("fraDateOrder"));
    m_dateExample = new QLabel(m_dateQuestion);
    m_dateExample->setObjectName(QStringLiteral("lblDateExample"));
    // Their captions gain an example once the file is read.
    auto *dayFirst = new QRadioButton(tr("&Day first"), m_dateQuestion);
    dayFirst->setObjectName(QStringLiteral("optDayFirst"));
    auto *monthFirst = new QRadioButton(tr("&Month first"), m_dateQuestion);
    monthFirst->setObjectName(QStringLiteral("optMonthFirst"));
    m_dateOrder = new QButtonGroup(this);
    // The DateOrder value serves as the button's id. chosenDateOrder casts it back, and
    // showDateQuestion finds the button by it.
    m_dateOrder->addButton(dayFirst, int(DateOrder::DayFirst));
    m_dateOrder->addButton(monthFirst, int(DateOrder::MonthFirst));
    // idClicked answers to the user's click, which changes the order the plan must use and may
    // complete the page.
    connect(m_dateOrder, &QButtonGroup::idClicked, this, [this, page] {
        m_planIsCurrent = false;
        page->recheck();
    });
    auto *questionLayout = new QVBoxLayout(m_dateQuestion);
    questionLayout->addWidget(m_dateExample);
    questionLayout->addWidget(dayFirst);
    questionLayout->addWidget(monthFirst);
    m_dateQuestion->hide();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_columnList, 1);
    layout->addLayout(wholeFile);
    layout->addWidget(m_dateQuestion);
    return page;
}

QWizardPage *frmImport::makePreviewPage()
{
    // The model is created below, but the function first runs when the wizard asks about the page,
    // by which time it exists. A plan that adds nothing keeps Import disabled.
    auto *page = new WizardStep([this] { return m_planModel->plan().toAdd > 0; });
    page->setTitle(tr("The Catches"));
    page->setSubTitle(tr("Every row of the file as it will be stored, with its problems. Nothing is stored until you "
                         "click Import."));
    // On a commit page the wizard shows the commit button, captioned Import, in place of Next, and
    // the user cannot come back to the page once past it.
    page->setCommitPage(true);

    m_planModel = new ImportPlanModel(this);
    m_preview = new QTableView(page);
    m_preview->setObjectName(QStringLiteral("grdPreview"));
    m_preview->setAccessibleName(tr("Catches as they will be stored"));
    m_preview->setModel(m_planModel);
    m_preview->setWordWrap(false);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->verticalHeader()->hide();
    // Every row the same height, so a long file scrolls without measuring its rows.
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    // Columns fit the first rows: each cell measured reads its whole row again.
    m_preview->verticalHeader()->setResizeContentsPrecision(rowsMeasuredForWidths);
    m_counts = new QLabel(page);
    m_counts->setObjectName(QStringLiteral("lblCounts"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_counts);
    layout->addWidget(m_preview, 1);
    return page;
}

QWizardPage *frmImport::makeReportPage()
{
    // Nothing holds this page back, so a plain page will do.
    auto *page = new QWizardPage;
    page->setTitle(tr("Imported"));
    page->setSubTitle(tr("The catches were imported. What was added, skipped and rejected:"));
    m_report = new QPlainTextEdit(page);
    m_report->setObjectName(QStringLiteral("txtReport"));
    m_report->setAccessibleName(tr("Import report"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *save = new QPushButton(tr("&Save Report..."), page);
    save->setObjectName(QStringLiteral("cmdSaveReport"));
    connect(save, &QPushButton::clicked, this, &frmImport::saveReportAs);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_report, 1);
    layout->addLayout(buttons);
    return page;
}

// Going back and forward again without a change keeps the plan that was made; after a change, or a
// failed reading of the log, it is made anew.
void frmImport::initializePage(int id)
{
    QWizard::initializePage(id);
    if (id == PreviewPage && !m_planIsCurrent)
        makePlan();
}

// Returning false keeps the wizard on its page. The columns page needs no check here, as its
// button is enabled only once the date question is settled.
bool frmImport::validateCurrentPage()
{
    switch (currentId()) {
    case FilePage:
        // A file read only now is shown before anything is made of it.
        return !openTypedFile() && m_readable;
    case PreviewPage:
        return storePlan();
    default:
        return QWizard::validateCurrentPage();
    }
}

// Returning true swallows the key, so the Enter that reads a newly typed name does not also press
// the wizard's default button. When the name is already open, the key passes on as usual.
bool frmImport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_file && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && openTypedFile())
            return true;
    }
    return QWizard::eventFilter(watched, event);
}

// Returns true when a reading was tried, even a failed one, and false when the text is the name
// already opened. Callers use this to stay on the page.
bool frmImport::openTypedFile()
{
    // The name is dealt with here, so a pause still running must not ask for it again.
    m_typingPause->stop();
    if (m_file->text() == m_fileName)
        return false;
    openFile(m_file->text());
    return true;
}

void frmImport::browseForFile()
{
    // Starts beside the file already named, and otherwise in the folder remembered for CSV files.
    const QString folder = m_fileName.isEmpty() ? startFolderFor(FileKind::Csv) : QFileInfo(m_fileName).absolutePath();
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Choose a CSV File"), folder, tr("CSV files (*.csv *.txt);;All files (*)"));
    // Goes straight to openFile without comparing names, so choosing the same file again reads it
    // again from the disk.
    if (!fileName.isEmpty())
        openFile(fileName);
}

// Keeps the bytes in m_bytes, so that a change of format can parse them again without the file.
// The name is noted before reading and stays after a failure; openTypedFile then does not try the
// same bad name over and over.
void frmImport::openFile(const QString &fileName)
{
    m_file->setText(fileName);
    m_fileName = fileName;
    QString problem;
    BusyPointer busy;
    const bool read = readFileBytes(fileName, &m_bytes, &problem);
    busy.end();
    if (read)
        rememberFolderOf(FileKind::Csv, fileName);
    // An unreadable file has no format to choose.
    for (QWidget *format : formatControls())
        format->setEnabled(read);
    if (read) {
        // The format has to be in the controls before readTable, which takes it from them through
        // chosenFormat. showFormat blocks their signals, so the file is parsed once here and not
        // once per control.
        showFormat(detectCsvFormat(m_bytes));
        readTable();
    } else {
        // Whatever was known of the file before is dropped, so that no rows of it are left under
        // the new name.
        m_bytes.clear();
        m_table = {};
        m_readable = false;
        showTable(problem);
    }
}

QList<QWidget *> frmImport::formatControls() const
{
    return { m_delimiter, m_encoding, m_headerRow };
}

// The reverse of showFormat: the entries' data are cast back to the types they were stored from.
CsvFormat frmImport::chosenFormat() const
{
    CsvFormat format;
    format.delimiter = char(m_delimiter->currentData().toInt());
    format.encoding = TextEncoding(m_encoding->currentData().toInt());
    format.headerRow = m_headerRow->isChecked();
    return format;
}

void frmImport::showFormat(const CsvFormat &format)
{
    // Shown as found; only the user's own changes read the file again.
    const QSignalBlocker delimiter(m_delimiter);
    const QSignalBlocker encoding(m_encoding);
    const QSignalBlocker headerRow(m_headerRow);
    // findData gives -1 for a value the box does not list, which would leave it without a choice.
    // A delimiter or encoding added to the detection therefore needs an entry in makeFilePage too.
    m_delimiter->setCurrentIndex(m_delimiter->findData(int(format.delimiter)));
    m_encoding->setCurrentIndex(m_encoding->findData(int(format.encoding)));
    m_headerRow->setChecked(format.headerRow);
}

// A table can fail twice: when the text cannot be parsed, and when the parsed table is not one
// that can be imported. Either way the reason goes to showTable, and m_readable stays false and
// holds the first page.
void frmImport::readTable()
{
    const BusyPointer busy;
    QString problem;
    m_readable = readCsv(m_bytes, chosenFormat(), &m_table, &problem);
    if (m_readable) {
        problem = unimportableTable(m_table);
        m_readable = problem.isEmpty();
    }
    showTable(problem);
}

void frmImport::showTable(const QString &problem)
{
    m_fileProblem->setText(m_readable ? QString() : tr("This file cannot be read: %1").arg(problem));
    m_fileProblem->setVisible(!m_readable);
    // The columns are guessed anew for every reading, so a change of format also drops the fields
    // the user had chosen. This comes before showColumns, which takes each box's choice from
    // m_columns.
    m_columns = guessColumns(m_table.header, m_table.columnCount);
    m_planIsCurrent = false;
    showFilePreview();
    showColumns();
}

void frmImport::showFilePreview()
{
    const int rows = qMin(firstRowsShown, int(m_table.rows.size()));
    // Clears the headings along with the cells; both are set again below for the new table.
    m_firstRows->clear();
    m_firstRows->setColumnCount(m_table.columnCount);
    m_firstRows->setRowCount(rows);
    QStringList names;
    for (int column = 0; column < m_table.columnCount; ++column)
        names << columnName(column);
    m_firstRows->setHorizontalHeaderLabels(names);
    // Rows numbered as the spreadsheet and the preview number them, the header being row 1.
    const int firstRow = m_table.header.isEmpty() ? 1 : 2;
    QStringList numbers;
    for (int row = 0; row < rows; ++row)
        numbers << QString::number(firstRow + row);
    m_firstRows->setVerticalHeaderLabels(numbers);
    for (int row = 0; row < rows; ++row) {
        const QStringList &cells = m_table.rows.at(row);
        // Runs over the cells the row really has, so a short row leaves its last cells empty.
        for (int column = 0; column < cells.size(); ++column)
            m_firstRows->setItem(row, column, textItem(cells.at(column)));
    }
    m_firstRows->resizeColumnsToContents();
}

// A missing or blank heading gives a numbered name counted from 1: the column at index 2 becomes
// Column 3. value() returns an empty string beyond the header's end, so a header shorter than the
// table does no harm.
QString frmImport::columnName(int column) const
{
    const QString name = m_table.header.value(column).trimmed();
    return name.isEmpty() ? tr("Column %1").arg(column + 1) : name;
}

void frmImport::showColumns()
{
    // Going through zero rows removes the old items and field boxes before the new ones are made.
    m_columnList->setRowCount(0);
    m_columnList->setRowCount(m_table.columnCount);
    const int rowsSearched = qMin(rowsSearchedForSamples, int(m_table.rows.size()));
    for (int column = 0; column < m_table.columnCount; ++column) {
        QStringList samples;
        // Blank cells are passed over. A column holding Pike, nothing, Perch, Trout and Roach
        // shows Pike, Perch and Trout. The search ends at 50 rows, so a column first filled later
        // shows no samples.
        for (int row = 0; row < rowsSearched && samples.size() < samplesShown; ++row) {
            const QString cell = m_table.rows.at(row).value(column).trimmed();
            if (!cell.isEmpty())
                samples << cell;
        }
        m_columnList->setItem(column, 0, textItem(columnName(column)));
        m_columnList->setItem(column, 1, textItem(samples.join(QStringLiteral("  |  "))));

        auto *field = new QComboBox;
        field->setObjectName(QStringLiteral("cboField(%1)").arg(column));
        for (const ColumnTarget &each : columnTargets())
            field->addItem(targetCaption(each, Wording::UsersLanguage));
        // Entries stand in the order of columnTargets, so a box's index is also the index of its
        // target. The lambda below relies on the same order.
        field->setCurrentIndex(int(columnTargets().indexOf(m_columns.at(column).field)));
        // Connected after the guess is set, so that showing it does not count as a choice by the
        // user. The column is captured by value because the loop moves on.
        connect(field, &QComboBox::currentIndexChanged, this,
            [this, column](int chosen) { chooseField(column, columnTargets().at(chosen)); });
        m_columnList->setCellWidget(column, 2, field);
    }
    m_columnList->resizeColumnToContents(0);
    m_columnList->resizeColumnToContents(2);
    // Both calls work from m_columns and so come after the columns have been guessed.
    showDateQuestion();
    showWholeFileChoices(true);
}

void frmImport::showWholeFileChoices(bool newFile)
{
    // The number of fish tells a catch's type too.
    offerChoices(m_waterType, holdsAnyOf(m_columns, { CatchField::WaterType }), waterTypeNames(),
        UserSettings::value(lastWaterTypeKey).toString(), newFile);
    offerChoices(m_catchType, holdsAnyOf(m_columns, { CatchField::CatchType, CatchField::Quantity }), catchTypeNames(),
        UserSettings::value(lastCatchTypeKey).toString(), newFile);
}

void frmImport::chooseField(int column, const ColumnTarget &field)
{
    // Worked out before the entry is overwritten: a column that gives up the date matters as much
    // as one that takes it, as either changes which dates have to be read.
    const bool datesChanged = field == CatchField::CaughtDate || m_columns.at(column).field == CatchField::CaughtDate;
    // The whole entry is replaced, so the units are taken from the column's heading once more.
    m_columns[column] = { field, unitsFromName(m_table.header.value(column)) };
    m_planIsCurrent = false;
    if (datesChanged)
        showDateQuestion();
    // Passing false keeps the types already chosen, where they are still on offer.
    showWholeFileChoices(false);
}

// Runs for each new table and each change of the date column. dateOrderOfFile gives the order the
// file itself settles and sets m_dateNeedsAnswer when the user has to decide.
void frmImport::showDateQuestion()
{
    m_provedDateOrder = dateOrderOfFile(m_table, m_columns, &m_dateNeedsAnswer);
    m_dateQuestion->setVisible(m_dateNeedsAnswer);
    if (m_dateNeedsAnswer) {
        // The file's own first date that reads both ways, read both ways.
        const QString example = firstSwappableDate(m_table, m_columns);
        // The caption alone, or with the example read that way when it reads so.
        const auto readAs
            = [&](DateOrder order, const QString &caption, const QString &withExample, const QString &shape) {
                  const Reading<CatchDate> date = readDate(example, order, QLocale());
                  // For 03/04/2024 the day-first caption shows 3 April 2024 and the month-first
                  // one March 4, 2024. An example that cannot be read in the given order leaves
                  // the plain caption.
                  return date.value ? withExample.arg(date.value->day.toString(shape)) : caption;
              };
        m_dateExample->setText(
            tr("Dates such as %1 can be read two ways. Which comes first in this file?").arg(example));
        m_dateOrder->button(int(DateOrder::DayFirst))
            ->setText(readAs(DateOrder::DayFirst, tr("&Day first"),
                //: %1 is a date of the file read day first
                tr("&Day first (%1)"), QStringLiteral("d MMMM yyyy")));
        m_dateOrder->button(int(DateOrder::MonthFirst))
            ->setText(readAs(DateOrder::MonthFirst, tr("&Month first"),
                //: %1 is a date of the file read month first
                tr("&Month first (%1)"), QStringLiteral("MMMM d, yyyy")));
    }
    m_planIsCurrent = false;
    // Needed even when the question has just gone away, since Next may now be free without an
    // answer.
    recheck(page(ColumnsPage));
}

// The user's answer counts only while the question is open; otherwise the order found in the file
// is used, even if a button is still checked.
DateOrder frmImport::chosenDateOrder() const
{
    if (!m_dateNeedsAnswer)
        return m_provedDateOrder;
    return m_dateOrder->checkedId() == -1 ? DateOrder::Unknown : DateOrder(m_dateOrder->checkedId());
}

void frmImport::makePlan()
{
    BusyPointer busy;
    Fishbait fishbait;
    StoredLog log;
    // Everything the plan depends on is gathered once, with today's date, and handed to the model,
    // so that storing does not read the controls again.
    const ImportSettings settings { m_columns, chosenDateOrder(), QLocale(), QDate::currentDate(),
        wholeFileChoice(m_waterType), wholeFileChoice(m_catchType), Wording::UsersLanguage };
    const bool logRead = readStoredLog(fishbait, &log);
    // If the log cannot be read, an empty plan replaces the old one, so no rows of an earlier plan
    // are left to import.
    m_planModel->setPlan(m_table, settings, logRead ? planImport(m_table, settings, log) : ImportPlan {});
    // Stays false after a failure, so entering the page again tries the log once more.
    m_planIsCurrent = logRead;
    m_preview->resizeColumnsToContents();
    // A long note would push the other columns out of sight: a column measured at 500 is cut to
    // 320, while one of 120 keeps its width.
    for (int column = 0; column < m_planModel->columnCount(); ++column)
        m_preview->setColumnWidth(column, qMin(m_preview->columnWidth(column), widestPreviewColumn));
    busy.end();

    const ImportPlan &planned = m_planModel->plan();
    m_counts->setText((planned.toAdd == 0 ? tr("To add: %1      To skip: %2      Rejected: %3      Nothing to import.")
                                          : tr("To add: %1      To skip: %2      Rejected: %3"))
                          .arg(planned.toAdd)
                          .arg(planned.toSkip)
                          .arg(planned.rejected));
    // The count of rows to add has changed, and Import is enabled by it.
    recheck(page(PreviewPage));
    if (!logRead)
        showCritical(tr("The catches in your log could not be read! \n\nNothing can be imported now."), AppInfo::title);
}

// Returns true only when the import was stored, which lets the wizard go on to the report. On a
// failure the user stays on the preview with a new plan.
bool frmImport::storePlan()
{
    BusyPointer busy;
    Fishbait fishbait;
    QString reason;
    const bool stored
        = storeImport(fishbait, m_planModel->table(), m_planModel->settings(), m_planModel->plan(), &reason);
    busy.end();
    if (!stored) {
        showCritical(tr("The catches were NOT imported! Nothing was stored.\n\n%1").arg(reason), AppInfo::title);
        // The log may have changed under the plan: what is shown is planned again on it.
        makePlan();
        return false;
    }
    // Tells the rest of the program only after the storing has succeeded.
    CatchChanges::instance().announceWholeLog();
    // Remembered only after a successful import; offerChoices falls back on these for the next
    // file.
    UserSettings::setValue(lastWaterTypeKey, m_waterType->currentData().toString());
    UserSettings::setValue(lastCatchTypeKey, m_catchType->currentData().toString());
    m_report->setPlainText(
        importReport(m_planModel->plan(), QDir::toNativeSeparators(m_fileName), true, Wording::UsersLanguage));
    return true;
}

void frmImport::saveReportAs()
{
    const QString fileName = saveFileDialog(this, tr("Save Report"), FileKind::Text,
        QStringLiteral("import-report.txt"), tr("Text files (*.txt);;All files (*)"));
    // An empty name means the dialog was cancelled. saveReport tells of its own failures, so only
    // success is announced here.
    if (!fileName.isEmpty() && saveReport(fileName))
        showInformation(tr("Report Saved! \r\n\r\n%1 ").arg(QDir::toNativeSeparators(fileName)), AppInfo::title);
}

// QSaveFile writes to a temporary file and puts it in place of the target at commit. If an earlier
// step fails, commit is not reached and a report already under that name stays as it was.
bool frmImport::saveReport(const QString &fileName)
{
    QSaveFile file(fileName);
    const QString notAFile = notWritableFileProblem(fileName);
    // The order matters: a name that cannot be written to is refused before anything is opened.
    // write gives -1 on an error, so 0 for an empty report still counts as written.
    const bool saved = notAFile.isEmpty() && file.open(QIODevice::WriteOnly)
        && file.write(m_report->toPlainText().toUtf8()) >= 0 && file.commit();
    // The reason found before opening goes first, because the file object has no error to tell
    // when it was never opened.
    if (!saved)
        showCritical(tr("The report was NOT saved! \n\n%1\n%2")
                         .arg(QDir::toNativeSeparators(fileName), notAFile.isEmpty() ? file.errorString() : notAFile),
            AppInfo::title);
    return saved;
}

// The wizard lives only for this call, so the chosen file, columns and plan are gone when it
// closes; the types used last are kept in the user's settings.
void importCatches(QWidget &owner)
{
    frmImport wizard(&owner);
    execGivingActivationBack(wizard);
}
