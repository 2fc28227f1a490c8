#pragma once

#include "CatchFields.h"

#include <QDate>
#include <QString>

#include <optional>

// A numeric box's text as a 16-bit signed whole number. An optionally signed decimal number, with or
// without a fraction, is rounded to the nearest whole number, an exact half to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Empty text, anything else (letters, "1e3", "1,000"), and a result outside
// -32768..32767 give 0. The decimal point is '.' or the user's own.
qint16 textToInteger(const QString &text);

enum class CatchPanelKind { Add, Update };

// What the checks look at, read from one panel after its text boxes were trimmed.
struct CatchEntry {
    bool waterTypeChosen = false;
    bool singleFish = false;
    bool multipleFish = false;
    QString location;
    QDate catchDate;
    bool speciesPicked = false;
    QString pounds;
    QString timeOfDay;
    bool weatherPicked = false;
    QString quantity;
};

struct FailedCheck {
    int number = 0; // 1 to 9, in the order the checks run
    QString message;
    std::optional<CatchField> focus; // the field whose box takes the focus; none leaves it where it is
};

// The nine checks of a panel in their fixed order; the first that fails, or nothing when all pass.
// A catch date equal to `today` passes.
std::optional<FailedCheck> firstFailedCheck(const CatchEntry &entry, const QDate &today, CatchPanelKind panel);
