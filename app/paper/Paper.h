#pragma once

#include <QLocale>
#include <QPageSize>

class QFont;
class QPainter;
class QString;

// The paper every printed page is laid out on: the locale's default, Letter where the locale is the
// United States or plain C, A4 elsewhere.
QPageSize localePageSize(const QLocale &locale = QLocale::system());

// The margins of every printed page, in twips; they fit Letter and A4 alike.
struct PageMargins {
    int top = 1000;
    int bottom = 400;
    int left = 500;
    int right = 500;

    friend bool operator==(const PageMargins &, const PageMargins &) = default;
};

// The bands every printout shares inside the margins, in twips: the page header with its rule
// under the title, and the page footer with the page number.
namespace PageBands {
constexpr int headerHeight = 1011;
constexpr int footerHeight = 444;
constexpr int ruleLeft = 144;
constexpr int ruleTop = 1008;
constexpr int ruleLength = 10080;
} // namespace PageBands

// Scales a painter so that one unit is one twip on a device of the given resolution.
void scaleToTwips(QPainter &painter, qreal dotsPerInchX, qreal dotsPerInchY);

// A font for a painter scaled to twips: its pixel size is its point size times 20, since point
// sizes under a scaled painter come out wrong.
QFont paperFont(const QString &family, double points, bool bold = false);
