#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class Recordset;

// One parent row of a grouping: the value its rows share and those rows, as indices into the
// command's records, in the order the database gave them.
struct ReportGroup {
    QVariant value;
    std::vector<int> rows;
};

// What a report reads from its command: the rows, and for a grouping command its parent rows.
struct ReportData {
    std::shared_ptr<const Recordset> records;
    QString groupColumn; // empty unless the command groups
    std::vector<ReportGroup> groups;
    // The rows an ungrouped report shows, in this order; empty: every row as the database gave them.
    std::vector<int> order;
};
