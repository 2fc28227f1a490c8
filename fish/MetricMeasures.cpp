/*
 * Reads and writes the metric figures kept beside a catch, letting one through only while its
 * conversion gives the imperial figure in the catch's own record. ofCatch and everyCatch join both
 * tables and pass each row to agreeingAt, which gathers the two sets of values for agreeingWith.
 * byRecordNumber leaves that comparison to its caller. written returns a step to run once the
 * catch is stored, which makes the same comparison before saving. agreeingAt reads columns by
 * position, so the queries that feed it must keep one order.
 */
#include "MetricMeasures.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

namespace {

// Each catch's typed values beside the columns that hold their images.
const QString typedWithImages = QStringLiteral(
    "SELECT m.CatchID, t.WeightGrams, t.AirTempTenthsC, t.WaterTempTenthsC, t.DepthCm, m.Pounds, m.Ounces, "
    "m.OSTemp, m.WaterTemp, m.Depth FROM tblMetricMeasures t JOIN tblMain m ON m.ID = t.MainID ");

// A null cell gives none, and so does one that does not convert, such as the text "abc"; a zero is
// kept as a value.
std::optional<qint64> optionalInteger(const Recordset &rows, int row, int column)
{
    const QVariant value = rows.value(row, column);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return rows.isNull(row, column) || !ok ? std::nullopt : std::optional<qint64>(number);
}

// Column 0 is not read here; 1 to 4 are the metric values, 5 and 6 pounds and ounces, 7 to 9 air,
// water and depth. Pounds and ounces become one total first, because weight is compared in ounces.
MetricValues agreeingAt(const Recordset &rows, int row)
{
    const MetricValues typed { optionalInteger(rows, row, 1), optionalInteger(rows, row, 2),
        optionalInteger(rows, row, 3), optionalInteger(rows, row, 4) };
    const std::optional<qint64> pounds = optionalInteger(rows, row, 5);
    const std::optional<qint64> ounces = optionalInteger(rows, row, 6);
    const std::optional<qint64> totalOunces = storedOunces(pounds, ounces);
    return agreeingWith(typed,
        { totalOunces, optionalInteger(rows, row, 7), optionalInteger(rows, row, 8), optionalInteger(rows, row, 9) });
}

// A blank on either side counts as disagreement, so clearing the imperial field drops the metric
// value too.
bool agrees(const std::optional<qint64> &metric, Measure measure, const std::optional<qint64> &imperial)
{
    return metric && imperial && imperialImage(measure, *metric) == *imperial;
}

std::optional<qint64> keptIfAgreeing(
    const std::optional<qint64> &metric, Measure measure, const std::optional<qint64> &imperial)
{
    return agrees(metric, measure, imperial) ? metric : std::nullopt;
}

QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}

bool readTyped(LogAccess &log, const QString &where, const QVariantList &values, std::unique_ptr<Recordset> *rows)
{
    return log.readLaterTable(QStringLiteral("tblMetricMeasures"), typedWithImages + where, values, rows);
}

} // namespace

// Each measure is judged alone: a changed depth drops the depth and leaves the weight.
MetricValues agreeingWith(const MetricValues &typed, const ImperialValues &stored)
{
    return { keptIfAgreeing(typed.weightGrams, Measure::Weight, stored.ounces),
        keptIfAgreeing(typed.airTenthsC, Measure::Temperature, stored.airFahrenheit),
        keptIfAgreeing(typed.waterTenthsC, Measure::Temperature, stored.waterFahrenheit),
        keptIfAgreeing(typed.depthCm, Measure::Depth, stored.depthFeet) };
}

MetricMeasuresOfCatches::MetricMeasuresOfCatches(std::shared_ptr<DatabaseConnection> connection)
    : m_log(std::move(connection))
{
}

std::optional<MetricValues> MetricMeasuresOfCatches::ofCatch(const QString &catchId)
{
    std::unique_ptr<Recordset> rows;
    if (!readTyped(
            m_log, QStringLiteral("WHERE m.ID = (SELECT max(ID) FROM tblMain WHERE CatchID = ?);"), { catchId }, &rows))
        return std::nullopt;
    // A read can succeed and still leave rows null; that counts as no values, not as a failure.
    return rows != nullptr && rows->rowCount() == 1 ? agreeingAt(*rows, 0) : MetricValues {};
}

std::optional<QHash<QString, MetricValues>> MetricMeasuresOfCatches::everyCatch()
{
    std::unique_ptr<Recordset> rows;
    // insert replaces an earlier entry under the same catch ID, so with ascending order the
    // highest record that has a value left stays.
    if (!readTyped(m_log, QStringLiteral("ORDER BY m.ID;"), {}, &rows))
        return std::nullopt;
    QHash<QString, MetricValues> values;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
        const MetricValues agreeing = agreeingAt(*rows, row);
        if (!agreeing.isEmpty())
            values.insert(rows->text(row, 0), agreeing);
    }
    return values;
}

std::optional<QHash<qint64, MetricValues>> MetricMeasuresOfCatches::byRecordNumber(std::optional<qint64> only)
{
    std::unique_ptr<Recordset> rows;
    if (!m_log.readByRecordNumber(QStringLiteral("tblMetricMeasures"),
            QStringLiteral("MainID, WeightGrams, AirTempTenthsC, WaterTempTenthsC, DepthCm"), only, &rows))
        return std::nullopt;
    QHash<qint64, MetricValues> values;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
        const MetricValues typed { optionalInteger(*rows, row, 1), optionalInteger(*rows, row, 2),
            optionalInteger(*rows, row, 3), optionalInteger(*rows, row, 4) };
        if (!typed.isEmpty())
            values.insert(rows->integer(row, 0), typed);
    }
    return values;
}

CatchAddition MetricMeasuresOfCatches::written(const MetricValues &values)
{
    // The values are captured by copy because the step runs after this call has returned. It needs
    // the catch's row to be in tblMain already and returns false without it.
    return [values](DatabaseConnection &connection, qint64 catchRecord) {
        // The first ? stands where the other query has CatchID, so that the typed and stored
        // columns sit where agreeingAt looks for them.
        const std::unique_ptr<Recordset> stored = connection.query(
            QStringLiteral("SELECT ?, ?, ?, ?, ?, Pounds, Ounces, OSTemp, WaterTemp, Depth FROM tblMain WHERE ID = ?;"),
            { QString(), optionalValue(values.weightGrams), optionalValue(values.airTenthsC),
                optionalValue(values.waterTenthsC), optionalValue(values.depthCm), catchRecord });
        if (stored == nullptr || stored->rowCount() != 1)
            return false;
        const MetricValues agreeing = agreeingAt(*stored, 0);
        if (agreeing.isEmpty())
            return connection.execute(
                QStringLiteral("DELETE FROM tblMetricMeasures WHERE MainID = ?;"), { catchRecord });
        return connection.execute(QStringLiteral("INSERT OR REPLACE INTO tblMetricMeasures (MainID, WeightGrams, "
                                                 "AirTempTenthsC, WaterTempTenthsC, DepthCm) VALUES (?,?,?,?,?);"),
            { catchRecord, optionalValue(agreeing.weightGrams), optionalValue(agreeing.airTenthsC),
                optionalValue(agreeing.waterTenthsC), optionalValue(agreeing.depthCm) });
    };
}
