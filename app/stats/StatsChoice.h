#pragma once

#include <QDate>
#include <QString>

// Which catches the statistics count: a period and a water type.
struct StatsChoice {
    enum class Period { AllTime, Year, Range };
    enum class Water { Both, Fresh, Salt };

    Period period = Period::AllTime;
    int year = 0; // for Period::Year
    QDate from; // for Period::Range, both days included
    QDate to;
    Water water = Water::Both;

    static StatsChoice allTime(Water water = Water::Both) { return { Period::AllTime, 0, {}, {}, water }; }
    static StatsChoice ofYear(int year, Water water = Water::Both) { return { Period::Year, year, {}, {}, water }; }
    static StatsChoice range(const QDate &from, const QDate &to, Water water = Water::Both)
    {
        return { Period::Range, 0, from, to, water };
    }
};

// "All time, both waters", "2024, freshwater", "3/1/2024 - 5/31/2024, saltwater".
QString describeChoice(const StatsChoice &choice);
