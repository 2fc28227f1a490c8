#pragma once

#include "CatchCatalogue.h"
#include "MetricMeasures.h"

#include <QAbstractTableModel>
#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

class Recordset;

// The catch list: one row per stored catch, twenty columns, a view over a catalogue of the catches:
// the log's, which every window shares, or one of its own. Cells stay in the catalogue; a QString is
// made only for a cell that is shown. Sorting reorders the list's own permutation of the catalogue's
// records, never the records themselves. The list follows every change of its catalogue, listed
// then as the file holds the catches.
// The measures are shown in the chosen units, followed as the user changes them: in metric units a
// value typed in them is shown as typed, any other as its metric image, while cellText keeps giving
// the stored imperial text the catch window loads a record from.
class CatchListModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatchListModel)

public:
    enum Column {
        ID,
        WaterType,
        Location,
        Date,
        CatchType,
        Pounds,
        Ounces,
        Species,
        TimeOfDay,
        Rod,
        Reel,
        Bait,
        Boat,
        Weather,
        Wind,
        OSTemp,
        WaterTemp,
        Depth,
        Qty,
        Notes,
    };
    static constexpr int columns = 20;

    // A list over a catalogue of its own, filled with appendRows.
    explicit CatchListModel(QObject *parent = nullptr);
    explicit CatchListModel(std::shared_ptr<CatchCatalogue> catalogue, QObject *parent = nullptr);
    ~CatchListModel() override;

    CatchCatalogue &catalogue() const { return *m_catalogue; }

    // For a list over a catalogue of its own, filled by whoever reads the rows:
    void clear();
    // Lists the rows after those already listed. What the other tables add to the catches (the
    // measures typed in metric units, details, spots, photos) is read from the log with them.
    void appendRows(std::unique_ptr<Recordset> rows);
    // Takes in one stored catch, as it is now stored (`stored` holds its row), or gone (null or no
    // row), and lists every catch as a full refill would: in the order the file delivers them. What
    // the other tables add to that catch is read with it.
    void takeIn(const QString &catchId, std::unique_ptr<Recordset> stored);

    // Records ever appended, listed or not; a record number is below this.
    int recordCount() const { return m_catalogue->recordCount(); }

    // A cell's text as stored (line breaks kept), the date in the user's short date form; a measure
    // in its stored imperial unit, whatever units are shown.
    QString cellText(int row, int column) const;
    // A cell as the list shows it: a measure in the units shown, a note on one line.
    QString shownText(int row, int column) const;
    // A row as a screen reader reads it: "C-12, Walleye, 7 lb 4 oz, 6/15/2024".
    QString rowSummary(int row) const;
    // The units the measures are shown in: the chosen ones, until another choice is announced.
    const MeasureUnits &units() const { return m_units; }
    // A record's measure (the pounds' column for the weight) as metric units show it, whichever
    // are shown, in record/Measures' small units: as typed where it was typed in them, else its
    // stored value's image; none when none is stored.
    std::optional<qint64> metricValue(int record, int column) const;
    // The record a shown row holds: records are counted in the order they were appended, which a
    // sort does not change.
    int recordAt(int row) const { return m_order.at(std::size_t(row)); }
    // A record's cell as cellText gives a row's.
    QString recordText(int record, int column) const;
    // The stored catch date of a row, with its time when one is stored; invalid when it has none.
    QDateTime caughtDate(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Stable: rows with equal keys keep their present order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Sorts as `sort` does, by keys a list above this one keeps: one for each record (see recordAt).
    void sortBy(const std::vector<qint64> &keys, Qt::SortOrder order);

    static Qt::Alignment columnAlignment(int column);

private:
    void followCatalogue();
    void listAsTheFileHoldsThem();
    std::vector<qint64> metricKeys(int column) const;
    void useUnits(const MeasureUnits &units);
    // A measure's column shown in metric units: none for the other columns and units.
    std::optional<Measure> metricMeasureOf(int column) const;
    std::optional<qint64> storedNumber(int record, int column) const;
    ImperialValues storedValues(int record) const;
    MetricValues typedValues(int record) const;

    std::shared_ptr<CatchCatalogue> m_catalogue;
    std::vector<int> m_order; // shown row -> record of the catalogue
    bool m_resetting = false;
    MeasureUnits m_units;
};
