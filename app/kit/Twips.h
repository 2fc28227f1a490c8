#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// Window layouts are given in twips; the screen has 15 twips to the pixel.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return { twips(left), twips(top), twips(width), twips(height) };
}

// Point sizes as the layouts give them (Verdana 8.25, Comic Sans MS 27.75); fontconfig substitutes.
inline QFont layoutFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
