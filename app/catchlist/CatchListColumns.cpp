/*
 * Sizes the columns of a catch list from font metrics, taking for each the wider of its caption
 * and its typical text.
 */
#include "CatchListColumns.h"

#include "CatchListModel.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <array>

namespace {

// Typical widths of the list's columns, in characters (IDs up to C-9999999).
const std::array<int, CatchListModel::columns> columnCharacters = {
    9,
    11,
    22,
    11,
    12,
    7,
    7,
    22,
    14,
    16,
    16,
    16,
    16,
    15,
    10,
    8,
    10,
    6,
    5,
    60,
};

} // namespace

void fitCatchListColumns(QHeaderView &header, const QFontMetrics &metrics)
{
    const int character = metrics.horizontalAdvance(QLatin1Char('n'));
    for (int column = 0; column < CatchListModel::columns && column < header.count(); ++column) {
        const QString caption = header.model()->headerData(column, Qt::Horizontal).toString();
        // The 30 pixels leave room beside the caption. With an "n" 7 pixels wide, the 9-character
        // ID column gets at least 63.
        const int width
            = std::max(metrics.horizontalAdvance(caption) + 30, character * columnCharacters.at(std::size_t(column)));
        header.resizeSection(column, width);
    }
}
