/*
 * Supplies the measures printed pages share: the paper size, the twip scale and the fonts that fit
 * it.
 */
#include "Paper.h"

#include <QFont>
#include <QPainter>

QPageSize localePageSize(const QLocale &locale)
{
    const bool letter = locale.language() == QLocale::C || locale.territory() == QLocale::UnitedStates;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void scaleToTwips(QPainter &painter, qreal dotsPerInchX, qreal dotsPerInchY)
{
    // An inch is 1440 twips, so at 600 dots per inch 1440 units cover 600 dots.
    painter.scale(dotsPerInchX / 1440.0, dotsPerInchY / 1440.0);
}

QFont paperFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // A point is 20 twips: 9.75 points become 195 units.
    font.setPixelSize(qRound(points * 20));
    font.setBold(bold);
    // Unhinted, so the widths measured here are the widths printed at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
