#pragma once

#include "StatsFigures.h"

#include <QtTest>

// Tallies read as "catches/fish" in a failed comparison.
inline char *toString(const Tally &tally)
{
    return QTest::toString(QStringLiteral("%1/%2").arg(tally.catches).arg(tally.fish));
}

inline Tally tally(int catches, int fish)
{
    return { catches, fish };
}
