#pragma once

#include <QString>

// The text without the blanks (the space character only) at its two ends; tabs and line breaks stay.
QString trimBlanks(const QString &text);
