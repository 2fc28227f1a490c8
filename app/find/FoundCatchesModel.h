#pragma once

#include "CatchSearch.h"

#include <QSortFilterProxyModel>

#include <memory>

class CatchListModel;
class Recordset;

// The found catches: every stored catch, listed and sorted as the catch window lists them, narrowed
// by a filter. Each catch is folded for the search once, when it is loaded, not at each keystroke.
class FoundCatchesModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FoundCatchesModel)

public:
    explicit FoundCatchesModel(QObject *parent = nullptr);
    ~FoundCatchesModel() override;

    // Lists these rows in place of any listed before; the filter stays.
    void load(std::unique_ptr<Recordset> rows);
    // Takes in one catch as it is now stored, or gone (null or no row), as a full load would show it.
    void takeIn(const QString &catchId, std::unique_ptr<Recordset> stored);
    void setFilter(const FindFilter &filter);
    const FindFilter &filter() const { return m_filter; }

    CatchListModel *list() const { return m_list; }
    QString catchIdAt(int row) const;
    QStringList catchIds() const; // in the order shown
    FoundSummary summary() const;
    // The distinct stored locations, sorted, for the location filter.
    QStringList locations() const;

    // Sorts the underlying list with its own rules (numbers by value, dates by date, IDs by number).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Folds the records the list holds that are not folded yet.
    void foldNewRecords();

    CatchListModel *m_list;
    std::vector<SearchableCatch> m_catches; // by record
    FindFilter m_filter;
    QStringList m_words;
};
