#include "CatchListModel.h"
#include "CatchSearch.h"
#include "DetailColumns.h"
#include "FoundCatchesModel.h"

#include "CatchDetails.h"
#include "Fishbait.h"
#include "Recordset.h"

#include "GoldenFile.h"
#include "GoldenLog.h"

#include "TestProgramFolder.h"

#include <QtTest>

// The catch window's list and Find's list of the golden log as the user sees them: every cell, the
// row a screen reader reads, and the order a click on a column's header gives. The log holds the
// catches' details, which only Find shows.
class tst_GoldenLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theCatchListShowsTheGoldenCells();
    void findShowsTheGoldenCatches();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

// Columns whose sort has rules of its own (IDs by number, dates by date, numbers by value, text by
// the locale's collation), and the notes, whose line breaks a list shows as blanks.
const QList<int> sortedColumns = { CatchListModel::ID, CatchListModel::Location, CatchListModel::Date,
    CatchListModel::Pounds, CatchListModel::Ounces, CatchListModel::Species, CatchListModel::TimeOfDay,
    CatchListModel::OSTemp, CatchListModel::Qty, CatchListModel::Notes };

QString headerLine(const QAbstractItemModel &model)
{
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    return headers.join(QLatin1Char('\t'));
}

// Every cell of every row, a row a line; then what a screen reader reads on the row's first cell.
QStringList cellLines(const QAbstractItemModel &model)
{
    QStringList lines { headerLine(model) };
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << escapedCell(model.index(row, column).data().toString());
        lines << cells.join(QLatin1Char('\t'));
    }
    for (int row = 0; row < model.rowCount(); ++row)
        lines << QStringLiteral("reads: ") + model.index(row, 0).data(Qt::AccessibleTextRole).toString();
    return lines;
}

QString idsInOrder(const QAbstractItemModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, CatchListModel::ID).data().toString();
    return ids.join(QLatin1Char(' '));
}

QString sortLine(const QAbstractItemModel &model, int column, Qt::SortOrder order)
{
    return QStringLiteral("by %1 %2: %3")
        .arg(model.headerData(column, Qt::Horizontal).toString(),
            order == Qt::AscendingOrder ? QStringLiteral("up") : QStringLiteral("down"), idsInOrder(model));
}

QByteArray joined(const QStringList &lines)
{
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

FindFilter wordsFilter(const QString &words)
{
    FindFilter filter;
    filter.words = words;
    return filter;
}

// Find's list as the window loads it, its details read with it, lengths in inches.
void loadFound(FoundCatchesModel &found)
{
    found.setLengthUnit(LengthUnit::Inches);
    found.load(Fishbait().LoadCatch());
}

} // namespace

void tst_GoldenLists::init()
{
    m_folder.reset();
    m_folder = std::make_unique<TestProgramFolder>();
    storeGoldenLog(*m_folder);
    storeGoldenDetails(*m_folder);
}

void tst_GoldenLists::theCatchListShowsTheGoldenCells()
{
    QStringList lines;
    {
        CatchListModel list;
        list.appendRows(Fishbait().LoadCatch());
        lines << cellLines(list);
    }
    // Each sort from the list as it opens: a sort is stable, so the order before it shows too.
    for (const int column : sortedColumns) {
        for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            CatchListModel list;
            list.appendRows(Fishbait().LoadCatch());
            list.sort(column, order);
            lines << sortLine(list, column, order);
        }
    }

    COMPARE_GOLDEN(QStringLiteral("catch-list.txt"), joined(lines));
}

void tst_GoldenLists::findShowsTheGoldenCatches()
{
    struct Search {
        QString name;
        FindFilter filter;
        int sortColumn; // -1: the file's order
        Qt::SortOrder order;
    };
    FindFilter saltOverAPound;
    saltOverAPound.waterType = QStringLiteral("Saltwater");
    saltOverAPound.minimumOunces = 17;
    FindFilter winter;
    winter.from = QDate(2024, 1, 1);
    winter.to = QDate(2024, 3, 31);
    winter.species = { QStringLiteral("Bluegill"), QStringLiteral("Cobia"), QStringLiteral("Pike - Northern"),
        QStringLiteral("Panfish - Crappie") };
    FindFilter several;
    several.catchType = QStringLiteral("Multiple Fish");
    several.location = QStringLiteral("Mill Pond");
    FindFilter released;
    released.releasedOnly = true;
    FindFilter long25;
    long25.minimumLengthMm = 635;
    FindFilter nearMillPond;
    nearMillPond.near = NearSpot { { 44.978, -93.265 }, 5 };
    const Search searches[] = {
        { QStringLiteral("everything"), {}, -1, Qt::AscendingOrder },
        { QStringLiteral("accent-blind words"), wordsFilter(QStringLiteral("MULLER spot")), -1, Qt::AscendingOrder },
        { QStringLiteral("words across lines"), wordsFilter(QStringLiteral("dock photo")), -1, Qt::AscendingOrder },
        { QStringLiteral("saltwater over a pound, heaviest first"), saltOverAPound, CatchListModel::Pounds,
            Qt::DescendingOrder },
        { QStringLiteral("winter species by date"), winter, CatchListModel::Date, Qt::AscendingOrder },
        { QStringLiteral("several fish at Mill Pond by notes"), several, CatchListModel::Notes, Qt::AscendingOrder },
        { QStringLiteral("released only, longest first"), released, LengthColumn, Qt::DescendingOrder },
        { QStringLiteral("at least 25 in, by release"), long25, ReleasedColumn, Qt::AscendingOrder },
        { QStringLiteral("within 5 km of Mill Pond's spot, by position"), nearMillPond, PositionColumn,
            Qt::AscendingOrder },
    };

    QStringList lines;
    for (const Search &search : searches) {
        FoundCatchesModel found;
        loadFound(found);
        if (search.sortColumn >= 0)
            found.sort(search.sortColumn, search.order);
        found.setFilter(search.filter);
        lines << QStringLiteral("== ") + search.name << summaryText(found.summary()) << cellLines(found);
    }
    // Each detail's sort from the list as it opens: blanks last either way.
    for (const int column : { LengthColumn, ReleasedColumn, PositionColumn }) {
        for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            FoundCatchesModel found;
            loadFound(found);
            found.sort(column, order);
            lines << sortLine(found, column, order);
        }
    }
    {
        FoundCatchesModel found;
        loadFound(found);
        lines << QStringLiteral("== locations") << found.locations();
    }

    COMPARE_GOLDEN(QStringLiteral("found-catches.txt"), joined(lines));
}

QTEST_MAIN(tst_GoldenLists)
#include "tst_GoldenLists.moc"
