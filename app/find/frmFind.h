#pragma once

#include "CatchSearch.h"

#include "CatchPhotos.h"
#include "Measures.h"
#include "Spots.h"

#include <QWidget>

#include <functional>
#include <vector>

class DetailFilters;
class FoundCatchesModel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;

// Find Catches: every stored catch narrowed by a search and filters, summed up, and taken on to the
// catch window, the report preview or a CSV file.
class frmFind final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmFind)

public:
    enum class DatePreset { All, ThisYear, LastYear, Last12Months, Custom };

    explicit frmFind(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    FoundCatchesModel *found() const { return m_found; }
    FindFilter filter() const;
    QString summary() const;

    // The whole log as it is stored now; the filters stay.
    void reload();
    void clearAll();
    void applyDatePreset(DatePreset preset);
    void openCurrentCatch();
    void previewFound();

    // Reads a catch's first photo for the photo beside the list; tests count what is read.
    using PhotoReader = std::function<std::optional<FirstPhoto>(const QString &catchId)>;
    void setPhotoReader(PhotoReader reader) { m_readPhoto = std::move(reader); }
    // The photo shown beside the list; none when the chosen catch has none, or none is chosen.
    const std::optional<FirstPhoto> &photoShown() const { return m_photo; }
    void openPhotoShown();

private:
    QWidget *makeFilters();
    QToolButton *clearButton(const QString &name);
    void filterChanged();
    void applyFilter();
    void showActiveFilters();
    void refreshLocations();
    void cmdExport_Click();
    void showTickedSpecies();
    // The log's catalogue took in a change: one catch (its ID), or all (empty).
    void followCatalogue(const QString &catchId);
    QWidget *makePhotoArea();
    // The weight and length filters in these units; what is typed in them goes over into the new
    // units' boxes.
    void useUnits(const MeasureUnits &units);
    // The spots as the log holds them now; true when they are not the ones read before.
    bool readSpots();
    void offerOwnSpecies();
    void showPhotoOfCurrent();
    // Around a change of the listed catches: the chosen catch and the scrolled place kept, then
    // gone back to.
    void rememberThePlace();
    void returnToThePlace();

    FoundCatchesModel *m_found = nullptr;
    QString m_placeCatchId;
    int m_placeRow = -1;
    int m_placeColumn = 0;
    int m_placeScrolled = 0;
    QTableView *m_list = nullptr;
    QLabel *m_summary = nullptr;
    QTimer *m_typing = nullptr;
    QTimer *m_foldingAhead = nullptr;
    QLineEdit *m_words = nullptr;
    QComboBox *m_waterType = nullptr;
    QComboBox *m_catchType = nullptr;
    QListWidget *m_species = nullptr;
    QLabel *m_speciesTicked = nullptr;
    QPushButton *m_clearAll = nullptr;
    QComboBox *m_datePreset = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLineEdit *m_pounds = nullptr;
    QLineEdit *m_ounces = nullptr;
    QLineEdit *m_kilograms = nullptr; // in place of the pounds and ounces while the weight is metric
    QList<QWidget *> m_imperialWeight; // the pounds' and ounces' boxes and their unit words
    QList<QWidget *> m_metricWeight;
    UnitSystem m_weightUnit = UnitSystem::Imperial;
    QComboBox *m_location = nullptr;
    QComboBox *m_weather = nullptr;
    QComboBox *m_wind = nullptr;
    QCheckBox *m_withPhotos = nullptr;
    DetailFilters *m_details = nullptr;
    QList<Spot> m_spots;
    QPushButton *m_photoButton = nullptr;
    PhotoReader m_readPhoto;
    QString m_photoCatchId; // whose photo is shown; empty when the log may have changed it
    std::optional<FirstPhoto> m_photo;
    // Each filter's caption (bold while the filter is on) and its clear button.
    struct FilterRow {
        QLabel *caption;
        QToolButton *clear;
        std::function<void()> clearFilter;
    };
    std::vector<FilterRow> m_filterRows;
};
