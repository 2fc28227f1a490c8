#pragma once

#include "CatchAdditions.h"
#include "FishExport.h"
#include "LogAccess.h"
#include "Measures.h"

#include <QHash>
#include <QString>

#include <optional>

// The measures of a catch typed in metric units (tblMetricMeasures), in record/Measures' small
// units: grams, tenths of a degree Celsius, centimetres. Each one counts only while tblMain holds
// its imperial image, so a reader never sees a value that disagrees with the catch's record.
struct MetricValues {
    std::optional<qint64> weightGrams;
    std::optional<qint64> airTenthsC;
    std::optional<qint64> waterTenthsC;
    std::optional<qint64> depthCm;

    bool isEmpty() const { return !weightGrams && !airTenthsC && !waterTenthsC && !depthCm; }
    friend bool operator==(const MetricValues &, const MetricValues &) = default;
};

// A catch's imperial values as tblMain holds them, a measure left blank as none.
struct ImperialValues {
    std::optional<qint64> ounces;
    std::optional<qint64> airFahrenheit;
    std::optional<qint64> waterFahrenheit;
    std::optional<qint64> depthFeet;
};

// The metric values that still match these imperial ones; the others are dropped.
FISH_EXPORT MetricValues agreeingWith(const MetricValues &typed, const ImperialValues &stored);

// The catches' metric values in the log. A log of a version before them has none.
class FISH_EXPORT MetricMeasuresOfCatches
{
public:
    explicit MetricMeasuresOfCatches(std::shared_ptr<DatabaseConnection> connection);

    // The newest catch with this catch ID; empty values when it has none, nothing when the log
    // cannot be read.
    std::optional<MetricValues> ofCatch(const QString &catchId);
    // Every catch that has any, by catch ID; nothing when the log cannot be read.
    std::optional<QHash<QString, MetricValues>> everyCatch();
    // The values as tblMetricMeasures holds them, by the record number of their catch (that one
    // alone when given), unchecked: a reader that holds the records checks them with agreeingWith.
    std::optional<QHash<qint64, MetricValues>> byRecordNumber(std::optional<qint64> only = std::nullopt);

    // Written with its catch: its values replaced by these (removed when empty), each kept only
    // while it agrees with the catch as stored in the same transaction.
    static CatchAddition written(const MetricValues &values);

private:
    LogAccess m_log;
};
