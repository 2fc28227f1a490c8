#pragma once

#include <QByteArray>
#include <QString>

// Compares what the program gave with the file of that name in tests/golden/data and fails the
// running test with a unified diff when they differ. With CREELIX_UPDATE_GOLDEN=1 in the
// environment the file is written instead, and the test passes.
// Returns false when the test has failed.
[[nodiscard]] bool matchesGolden(const QString &name, const QByteArray &actual);

// The text of a PDF as a reader sees it and where: the paper, the embedded fonts, then every word of
// every page with its box rounded to whole points, one word a line.
QString pdfLayout(const QString &pdf);

// A text made one line a cell: backslash, line breaks and tabs written as escapes.
QString escapedCell(const QString &text);

// Compares like QCOMPARE, with the golden file named.
#define COMPARE_GOLDEN(name, actual)                                                                                   \
    do {                                                                                                               \
        if (!matchesGolden(name, actual))                                                                              \
            return;                                                                                                    \
    } while (false)
