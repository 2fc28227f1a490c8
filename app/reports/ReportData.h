#pragma once

#include "CatchPhotos.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class Recordset;
struct ReportDetails;

// One parent row of a grouping: the value its rows share and those rows, as indices into the
// command's records, in the order the database gave them.
struct ReportGroup {
    QVariant value;
    std::vector<int> rows;
};

// The photos a report prints after each catch: their facts by the catch's record number (tblMain's
// ID), and the reader of a picture, which a page calls when it is laid out.
struct ReportPhotos {
    QHash<qint64, QList<PhotoFacts>> byCatch;
    std::function<QByteArray(qint64 photoId)> picture;
};

// What a report reads from its command: the rows, and for a grouping command its parent rows.
struct ReportData {
    std::shared_ptr<const Recordset> records;
    QString groupColumn; // empty unless the command groups
    std::vector<ReportGroup> groups;
    // The rows an ungrouped report shows, in this order; empty: every row as the database gave them.
    std::vector<int> order;
    // Null for a report without photos.
    std::shared_ptr<const ReportPhotos> photos;
    // Null for a report that prints no details.
    std::shared_ptr<const ReportDetails> details;
};
