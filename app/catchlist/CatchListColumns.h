#pragma once

class QFontMetrics;
class QHeaderView;

// Gives each column of a catch list room for its caption and sort arrow, or for its usual text.
void fitCatchListColumns(QHeaderView &header, const QFontMetrics &metrics);
