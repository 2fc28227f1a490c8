#include "UnitChoice.h"

#include "UserSettings.h"

#include <QLocale>

namespace {

const QString lengthKey = QStringLiteral("Units/Length");

} // namespace

LengthUnit chosenLengthUnit()
{
    const QString chosen = UserSettings::value(lengthKey).toString();
    if (chosen == lengthUnitWord(LengthUnit::Inches))
        return LengthUnit::Inches;
    if (chosen == lengthUnitWord(LengthUnit::Centimetres))
        return LengthUnit::Centimetres;
    // Until one is chosen: inches where the locale measures in them, else centimetres.
    return QLocale().measurementSystem() == QLocale::MetricSystem ? LengthUnit::Centimetres : LengthUnit::Inches;
}

void chooseLengthUnit(LengthUnit unit)
{
    UserSettings::setValue(lengthKey, lengthUnitWord(unit));
}
