#include "StatsChoice.h"

#include "UserFormats.h"

QString describeChoice(const StatsChoice &choice)
{
    QString period;
    switch (choice.period) {
    case StatsChoice::Period::AllTime:
        period = QStringLiteral("All time");
        break;
    case StatsChoice::Period::Year:
        period = QString::number(choice.year);
        break;
    case StatsChoice::Period::Range:
        period = UserFormats::shortDate(choice.from) + QStringLiteral(" - ") + UserFormats::shortDate(choice.to);
        break;
    }
    QString water;
    switch (choice.water) {
    case StatsChoice::Water::Both:
        water = QStringLiteral("both waters");
        break;
    case StatsChoice::Water::Fresh:
        water = QStringLiteral("freshwater");
        break;
    case StatsChoice::Water::Salt:
        water = QStringLiteral("saltwater");
        break;
    }
    return period + QStringLiteral(", ") + water;
}
