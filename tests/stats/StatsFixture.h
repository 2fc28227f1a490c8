#pragma once

#include "CatchFixtures.h"

#include <memory>

// A fresh, empty log. The folder before lets go of the program folder first, as only one can hold it.
inline void startEmptyLog(std::unique_ptr<TestProgramFolder> &folder)
{
    folder.reset();
    folder = std::make_unique<TestProgramFolder>();
}

// Nine catches whose figures the statistics tests work out by hand. Moon phases from the published
// phases: full moon 2023-12-27, last quarter 2024-01-04, new moons 2024-01-11, 2024-03-10 and
// 2024-12-30 (22:27 UTC, so 2025-01-01 at noon is 1.6 days on, still within the new moon's 1.85),
// full moon 2024-01-25.
//
// id water species             weight   date        time     weather       wind       water qty
//  1 fresh Bluegill            1 lb 4   2023-12-31  6:10 AM  Clear - Warm  North      71    1  waning gibbous
//  2 fresh Walleye             5 lb 2   2024-01-01  Morning  Overcast      Northeast  48    1  waning gibbous
//  3 salt  Cobia              20 lb 0   2024-01-11  18:10    Clear - Hot   South      80    1  new
//  4 fresh Bluegill            0 lb 9   2024-01-11  noon     Clear - Warm  North      72   12  new
//  5 salt  Cobia              31 lb 8   2024-01-25  6:40 pm  Rain - Light  (none)     79    1  full
//  6 salt  Mackerel - Spanish  2 lb 3   2024-03-10  Dusk     Clear - Hot   East       (0)   6  new
//  7 fresh Walleye             7 lb 15  2024-12-31  ???      Overcast      West       45    1  new
//  8 fresh Bluegill            1 lb 1   2025-01-01  (empty)  Clear - Cold  Northwest  55    3  new
//  9 salt  Cobia              25 lb 0   (none)      Night    Overcast      North      78    1
inline void insertNineCatches(const TestProgramFolder &folder)
{
    struct Row {
        const char *water, *species;
        int pounds, ounces;
        const char *date, *time, *weather, *wind;
        int waterTemp, quantity;
        const char *location, *bait;
    };
    const Row rows[] = {
        { "Freshwater", "Bluegill", 1, 4, "'2023-12-31'", "6:10 AM", "Clear - Warm", "North", 71, 1, "Mill Pond",
            "Cricket" },
        { "Freshwater", "Walleye", 5, 2, "'2024-01-01'", "Morning", "Overcast", "Northeast", 48, 1, "Lake Erie",
            "Minnow" },
        { "Saltwater", "Cobia", 20, 0, "'2024-01-11'", "18:10", "Clear - Hot", "South", 80, 1, "Destin Pass", "Squid" },
        { "Freshwater", "Bluegill", 0, 9, "'2024-01-11'", "noon", "Clear - Warm", "North", 72, 12, "Mill Pond",
            "Cricket" },
        { "Saltwater", "Cobia", 31, 8, "'2024-01-25'", "6:40 pm", "Rain - Light", "", 79, 1, "Destin Pass",
            "Cut Mullet" },
        { "Saltwater", "Mackerel - Spanish", 2, 3, "'2024-03-10'", "Dusk", "Clear - Hot", "East", 0, 6, "Tampa Bay",
            "Shrimp" },
        { "Freshwater", "Walleye", 7, 15, "'2024-12-31'", "???", "Overcast", "West", 45, 1, "Lake Erie", "Crankbait" },
        { "Freshwater", "Bluegill", 1, 1, "'2025-01-01'", "", "Clear - Cold", "Northwest", 55, 3, "Mill Pond",
            "Cricket" },
        { "Saltwater", "Cobia", 25, 0, "NULL", "Night", "Overcast", "North", 78, 1, "Destin Pass", "Squid" },
    };
    int id = 0;
    for (const Row &row : rows) {
        using CatchFixtures::quoted;
        CatchFixtures::insertCatch(folder, ++id,
            { { QStringLiteral("WaterType"), quoted(QLatin1String(row.water)) },
                { QStringLiteral("Species"), quoted(QLatin1String(row.species)) },
                { QStringLiteral("CatchType"),
                    quoted(row.quantity > 1 ? QStringLiteral("Multiple Fish") : QStringLiteral("Single Fish")) },
                { QStringLiteral("Pounds"), QString::number(row.pounds) },
                { QStringLiteral("Ounces"), QString::number(row.ounces) },
                { QStringLiteral("CaughtDate"), QLatin1String(row.date) },
                { QStringLiteral("TimeOfDay"), quoted(QLatin1String(row.time)) },
                { QStringLiteral("Weather"), quoted(QLatin1String(row.weather)) },
                { QStringLiteral("Wind"), quoted(QLatin1String(row.wind)) },
                { QStringLiteral("WaterTemp"), QString::number(row.waterTemp) },
                { QStringLiteral("Qty"), QString::number(row.quantity) },
                { QStringLiteral("Location"), quoted(QLatin1String(row.location)) },
                { QStringLiteral("Bait"), quoted(QLatin1String(row.bait)) } });
    }
}
