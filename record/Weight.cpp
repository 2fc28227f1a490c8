/*
 * Puts a weight into words; 116 ounces go through weightOf as "7 lb 4 oz".
 */
#include "Weight.h"

QString weightText(const Weight &weight)
{
    return QStringLiteral("%1 lb %2 oz").arg(weight.pounds).arg(weight.ounces);
}

QString weightText(qint64 ounces)
{
    return weightText(weightOf(ounces));
}
