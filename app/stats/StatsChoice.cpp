#include "StatsChoice.h"

#include "UserFormats.h"

#include <QCoreApplication>

QString describeChoice(const StatsChoice &choice)
{
    QString period;
    switch (choice.period) {
    case StatsChoice::Period::AllTime:
        period = QCoreApplication::translate("StatsChoice", "All time");
        break;
    case StatsChoice::Period::Year:
        period = QString::number(choice.year);
        break;
    case StatsChoice::Period::Range:
        //: a period of days, from a date to a date
        period = QCoreApplication::translate("StatsChoice", "%1 - %2")
                     .arg(UserFormats::shortDate(choice.from), UserFormats::shortDate(choice.to));
        break;
    }
    switch (choice.water) {
    case StatsChoice::Water::Both:
        //: %1 is a period: "All time", "2024", "3/1/2024 - 5/31/2024"
        return QCoreApplication::translate("StatsChoice", "%1, both waters").arg(period);
    case StatsChoice::Water::Fresh:
        //: %1 is a period: "All time", "2024", "3/1/2024 - 5/31/2024"
        return QCoreApplication::translate("StatsChoice", "%1, freshwater").arg(period);
    case StatsChoice::Water::Salt:
        //: %1 is a period: "All time", "2024", "3/1/2024 - 5/31/2024"
        return QCoreApplication::translate("StatsChoice", "%1, saltwater").arg(period);
    }
    return period;
}
