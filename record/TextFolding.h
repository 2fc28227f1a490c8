#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text folded for a search that ignores case and accents: "Brochet Doré" and "brochet dore" match.
QString foldForSearch(const QString &text);
// The same folding of UTF-8 text into UTF-8: ASCII letters are lowered where they stand, and only
// the runs of other characters go through foldForSearch, which folds each character on its own.
QByteArray foldUtf8ForSearch(QByteArrayView utf8);

// The letters and digits of a text, case-folded: how names typed by people are matched to the pick
// lists' and the columns' own ("single-fish", "Single Fish" and "SINGLEFISH" are one key).
QString lettersAndDigitsKey(QStringView text);

// A text on one line, each line break (CR LF, CR or LF) replaced by `lineBreak`; for one-line cells,
// while the value itself keeps its breaks.
QString oneLine(QString text, const QString &lineBreak = QStringLiteral(" "));
