#pragma once

#include "CatchImport.h"

#include <QByteArray>
#include <QWizard>

#include <optional>

class ImportPlanModel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QTimer;

// Import Catches: a CSV file read as it was found (or as the user corrects it), its columns mapped
// to catch fields, every row shown as it will be stored, and only then the catches stored, all or
// none.
class frmImport final : public QWizard
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmImport)

public:
    enum Page { FilePage, ColumnsPage, PreviewPage, ReportPage };

    explicit frmImport(QWidget *parent = nullptr);

    // Reads the file and shows how it was read, as choosing it does.
    void openFile(const QString &fileName);
    const ImportPlanModel &planModel() const { return *m_planModel; }
    // False, with a box, when the report could not be written.
    bool saveReport(const QString &fileName);

protected:
    void initializePage(int id) override;
    bool validateCurrentPage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWizardPage *makeFilePage();
    QWizardPage *makeColumnsPage();
    QWizardPage *makePreviewPage();
    QWizardPage *makeReportPage();

    void browseForFile();
    QList<QWidget *> formatControls() const;
    CsvFormat chosenFormat() const;
    void showFormat(const CsvFormat &format);
    void readTable();
    // What was read of the file, or why nothing was.
    void showTable(const QString &problem);
    void showFilePreview();
    QString columnName(int column) const;
    void showColumns();
    void chooseField(int column, const ColumnTarget &field);
    void showDateQuestion();
    DateOrder chosenDateOrder() const;
    // The water and catch type for every row, "From the file" where a column holds them.
    void showWholeFileChoices(bool newFile);
    // Opens the typed file when it is not the one shown; true when it had to.
    bool openTypedFile();
    void makePlan();
    bool storePlan();
    void saveReportAs();

    // The file as read, and the choices made about it.
    QString m_fileName;
    QByteArray m_bytes;
    CsvTable m_table;
    bool m_readable = false;
    QList<ColumnChoice> m_columns;
    DateOrder m_provedDateOrder = DateOrder::Unknown;
    bool m_dateNeedsAnswer = false;
    bool m_planIsCurrent = false;

    QLineEdit *m_file = nullptr;
    QComboBox *m_delimiter = nullptr;
    QComboBox *m_encoding = nullptr;
    QCheckBox *m_headerRow = nullptr;
    QLabel *m_fileProblem = nullptr;
    QTableWidget *m_firstRows = nullptr;
    QTableWidget *m_columnList = nullptr;
    QGroupBox *m_dateQuestion = nullptr;
    QLabel *m_dateExample = nullptr;
    QButtonGroup *m_dateOrder = nullptr;
    QComboBox *m_waterType = nullptr;
    QComboBox *m_catchType = nullptr;
    QTimer *m_typingPause = nullptr;
    ImportPlanModel *m_planModel = nullptr;
    QTableView *m_preview = nullptr;
    QLabel *m_counts = nullptr;
    QPlainTextEdit *m_report = nullptr;
};

// Shows the wizard modally in front of `owner`.
void importCatches(QWidget &owner);
