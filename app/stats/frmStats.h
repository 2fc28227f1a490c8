#pragma once

#include "CatchLog.h"

#include "CatchCatalogue.h"
#include "StatsCharts.h"
#include "StatsChoice.h"
#include "StatsFigures.h"

#include "PagedOutput.h"

#include "CatchPhotos.h"

#include <QHash>
#include <QWidget>

#include <array>

class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPageSize;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
struct StatsPrintContext;

// Statistics and Personal Bests: when, where and in what weather the log's catches were made, and
// its best fish, for a period and a water type; every view prints and saves as PDF.
class frmStats final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStats)

public:
    explicit frmStats(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    StatsChoice choice() const;
    void setChoice(const StatsChoice &choice);
    const StatsFigures &figures() const { return m_figures; }

    // Shows the log as it is stored now, read again only when it changed; the choices stay.
    void reload();

    QChartView *chartView(StatsChart chart) const { return m_views.at(std::size_t(chart)); }
    // The chart's figures as a table, in its place while "Show figures as tables" is checked.
    QTableWidget *figuresTable(StatsChart chart) const { return m_tables.at(std::size_t(chart)); }
    // The chart on the tab in view; null on the table of bests or where a chart has nothing to draw.
    QChartView *chartInView() const;
    void showChart(StatsChart chart);

    // Each says what went wrong in a box when it cannot do it; with no catches chosen, a box says so
    // and nothing is printed or written.
    bool print(QPrinter &printer);
    bool saveAsPdf(const QString &fileName);
    bool saveChartPng(const QString &fileName);

    // The modal choices behind the buttons; tests put their own in place so that nothing blocks.
    void setPrintChooser(PrinterChoice choose) { m_choosePrinter = std::move(choose); }
    void setPdfFileChooser(FileChoice choose) { m_choosePdfFile = std::move(choose); }
    void setPngFileChooser(FileChoice choose) { m_choosePngFile = std::move(choose); }

private:
    // The figures of the log's catalogue as it holds the log now.
    void showLog();
    QWidget *makeChoices();
    QWidget *makeBestsTable();
    // The longest fish, the fish released and the spots, one table under the other.
    QWidget *makeDetailTables();
    void showDetailTables();
    void fillPeriods();
    void periodChosen();
    // The figures of the choice worked out again, and shown.
    void refresh();
    // The figures shown as they are, in the chosen units: a change of units reads nothing again.
    void showFigures();
    void readBestsPhotos();
    void showBests();
    void updateButtons();
    void openBest(int row);
    // The best's catch's first photo, large; false when the best has no photo.
    bool openBestsPhoto(int row);
    bool nothingToPrint() const;
    StatsPrintContext printContext(const QPageSize &pageSize) const;
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdSavePng_Click();

    std::shared_ptr<CatchCatalogue> m_catalogue = CatchCatalogue::ofLog();
    CatchLog m_log;
    StatsFigures m_figures;
    QComboBox *m_period = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QComboBox *m_water = nullptr;
    QCheckBox *m_asTables = nullptr;
    QStackedWidget *m_body = nullptr;
    QLabel *m_empty = nullptr;
    QTabWidget *m_tabs = nullptr;
    std::array<QStackedWidget *, statsCharts.size()> m_pages {};
    std::array<QChartView *, statsCharts.size()> m_views {};
    std::array<QTableWidget *, statsCharts.size()> m_tables {};
    std::array<QLabel *, statsCharts.size()> m_sentences {};
    QTableWidget *m_bests = nullptr;
    QHash<QString, std::optional<FirstPhoto>> m_bestsPhotos; // each best's catch's first photo
    std::array<QLabel *, 3> m_detailTitles {};
    std::array<QTableWidget *, 3> m_detailTables {};
    QLabel *m_summary = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_savePng = nullptr;
    PrinterChoice m_choosePrinter;
    FileChoice m_choosePdfFile;
    FileChoice m_choosePngFile;
};
