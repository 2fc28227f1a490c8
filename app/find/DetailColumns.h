#pragma once

#include "CatchListModel.h"
#include "CatchSearch.h"
#include "FishLength.h"

#include <QString>

#include <optional>

class QFontMetrics;
class QHeaderView;

// The columns Find lists after the catch list's own: a catch's length, its fish released, and where
// it was caught (its own position, else its location's spot).
enum DetailColumn { LengthColumn = CatchListModel::columns, ReleasedColumn, PositionColumn, columnsWithDetails };

bool isDetailColumn(int column);
QString detailHeader(int column);
QString detailText(const SearchableCatch &found, int column, LengthUnit unit);
// Whether the position shown is the spot's of the catch's location rather than the catch's own.
bool showsSpot(const SearchableCatch &found, int column);
// What a column sorts by, as its cells show it; nothing for a blank cell.
std::optional<qint64> detailKey(const SearchableCatch &found, int column);

// Gives each detail column room for its caption and sort arrow, or for its usual text.
void fitDetailColumns(QHeaderView &header, const QFontMetrics &metrics);
