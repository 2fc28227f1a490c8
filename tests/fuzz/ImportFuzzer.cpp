#include "CatchImport.h"
#include "CsvReading.h"
#include "ValueRules.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>

namespace {

// Every value reader on one cell, as a column of any kind would hand it over.
void readAsEveryValue(const QString &cell)
{
    readWeight(cell, WeightUnit::Kilograms);
    readTemperature(cell, TemperatureUnit::Celsius);
    readDepth(cell, DepthUnit::Metres);
    readWholeNumber(cell, 3);
    readFishLength(cell, BareLengthUnit::Millimetres);
    readReleaseMark(cell);
    readCoordinateText(cell, CoordinateAxis::Latitude);
    readPositionText(cell);
    readDate(cell, DateOrder::DayFirst, QLocale::c());
    readDate(cell, DateOrder::Unknown, QLocale(QLocale::German));
    dateOrderProvedBy(cell);
    matchSpecies(cell);
    matchWeather(cell);
    matchWind(cell);
    waterTypeFromWords(cell);
    catchTypeFromWords(cell);
}

} // namespace

// The importer's reading and planning of a file from anywhere: it must never crash, hang or
// read out of bounds, whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CsvTable table;
    QString problem;
    if (!readCsv(bytes, detectCsvFormat(bytes), &table, &problem))
        return 0;
    ImportSettings settings;
    settings.columns = guessColumns(table.header, table.columnCount);
    bool needsAnswer = false;
    settings.dateOrder = dateOrderOfFile(table, settings.columns, &needsAnswer);
    settings.today = QDate(2026, 12, 16);
    const ImportPlan plan = planImport(table, settings, StoredLog {});
    for (int row = 0; row < plan.rows.size() && row < 64; ++row) {
        plannedValues(table, settings, plan, row);
        for (const QString &cell : table.rows.at(row))
            readAsEveryValue(cell);
    }
    for (const QString &name : table.header)
        unitsFromName(name);
    return 0;
}
