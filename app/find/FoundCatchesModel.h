#pragma once

#include "CatchSearch.h"

#include <QAbstractTableModel>
#include <QHash>

#include <memory>
#include <vector>

class CatchCatalogue;
class CatchListModel;
class Recordset;

// The found catches: every stored catch, listed and sorted as the catch window lists them, narrowed
// by a filter. A new filter lists its catches afresh in one step: handing a view thousands of
// removals, one run of rows at a time, froze the window for seconds. Typing on narrows: only the
// catches found before are searched again.
class FoundCatchesModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FoundCatchesModel)

public:
    // Over a catalogue of its own, filled by load and takeIn.
    explicit FoundCatchesModel(QObject *parent = nullptr);
    // Over a catalogue the model follows, as the window's over the log's.
    explicit FoundCatchesModel(std::shared_ptr<CatchCatalogue> catalogue, QObject *parent = nullptr);
    ~FoundCatchesModel() override;

    // Lists these rows in place of any listed before; the filter stays.
    void load(std::unique_ptr<Recordset> rows);
    // Takes in one catch as it is now stored, or gone (null or no row), as a full load would show it.
    void takeIn(const QString &catchId, std::unique_ptr<Recordset> stored);
    void setFilter(const FindFilter &filter);
    // The unit the lengths are shown and summed up in.
    void setLengthUnit(LengthUnit unit);
    LengthUnit lengthUnit() const { return m_lengthUnit; }
    // Folds the words of up to `count` more catches ahead of a search; false once all are folded.
    bool foldAhead(int count);
    const FindFilter &filter() const { return m_filter; }

    CatchListModel *list() const { return m_list; }
    QString catchIdAt(int row) const;
    int rowOf(const QString &catchId) const; // -1 when not found
    QStringList catchIds() const; // in the order shown
    FoundSummary summary() const;
    // The distinct stored locations, sorted, for the location filter.
    QStringList locations() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Sorts the underlying list with its own rules (numbers by value, dates by date, IDs by number),
    // the details by value with the blanks last either way; the sort holds through every load and
    // change after it.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void foldNewRecords();
    void sortAgain();
    void sortByDetail(int column, Qt::SortOrder order);
    // What the other tables add to a record's catch: its photos, details and spot.
    void takeUpAddedFacts(SearchableCatch &found, int record) const;
    void takeUpEveryCatchsFacts();
    // The list has followed a change of the catalogue: one catch (its ID), or all (empty).
    void followCatalogue(const QString &catchId);
    // The list's rows that pass the filter; `narrowing` searches only those found before.
    void refilter(bool narrowing);

    CatchListModel *m_list;
    std::vector<SearchableCatch> m_catches; // by record
    std::vector<int> m_found; // the list's rows shown, in its order
    FindFilter m_filter;
    LengthUnit m_lengthUnit = LengthUnit::Inches; // the window sets the user's
    QStringList m_words;
    int m_sortColumn = -1; // none: the file's order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
