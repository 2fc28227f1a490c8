/*
 * Measures contrast from the luminance of two colours and moves a colour towards white or black
 * until it reads. The proxy style uses the same search to draw a rim on check boxes and option
 * buttons whose inside is dark.
 */
#include "ReadableColours.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

const double readableRatio = 4.5;
// Below this a background is dark, and what reads on it is made lighter.
const double darkLuminance = 0.18;

// Each sRGB channel is made linear before it is weighted, green counting most. The result runs
// from 0 for black to 1 for white.
double luminance(const QColor &colour)
{
    const auto channel
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// A share of 0 gives `from` and 1 gives `to`: a channel going from 100 to 200 at 0.25 becomes 125.
QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

class ReadableMarks final : public QProxyStyle
{
public:
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        // The style's own mark comes first, so the rim lies over its edge.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
        if (!box && element != PE_IndicatorRadioButton)
            return;
        const QColor inside = option->palette.color(QPalette::Base);
        if (luminance(inside) >= darkLuminance)
            return;
        QColor edge = readableOn(option->palette.color(QPalette::Mid), inside);
        // Halfway back to the inside colour, so a disabled mark looks fainter.
        if (!(option->state & State_Enabled))
            edge = mixed(inside, edge, 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(edge);
        // Half a pixel inwards centres the one-pixel pen on the pixels, which keeps the line sharp
        // and inside the rectangle.
        const QRectF rim = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (box)
            painter->drawRect(rim);
        else
            painter->drawEllipse(rim);
        painter->restore();
    }
};

} // namespace

void installReadableMarks()
{
    QApplication::setStyle(new ReadableMarks);
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the division finite on black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background)
{
    if (contrastRatio(wanted, background) >= readableRatio)
        return wanted;
    // At the switch point of 0.18 white reaches 1.05 / 0.23 = 4.57 and black 0.23 / 0.05 = 4.6, so
    // the chosen end passes 4.5 on either side of it. Moving the threshold far would break that.
    const QColor end = luminance(background) < darkLuminance ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(wanted, end, step / 20.0);
        if (contrastRatio(candidate, background) >= readableRatio)
            return candidate;
    }
    return end;
}
