#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QVariant;

// A numeric box's text as a 16-bit signed whole number. An optionally signed decimal number, with or
// without a fraction, is rounded to the nearest whole number, an exact half to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Empty text, anything else (letters, "1e3", "1,000"), and a result outside
// -32768..32767 give 0. The decimal point is '.' or the user's own.
qint16 textToInteger(const QString &text);

// The catch ID that follows the largest stored record number: "C-" and one more than it, or "C-1"
// when there is none (null or 0). The number itself comes back through `number`.
QString catchIdAfter(const QVariant &largestRecordNumber, qint64 &number);

enum class CatchPanelKind { Add, Update };

// Where a failed check puts the focus.
enum class CatchField { Unchanged, Location, CatchDate, Species, Pounds, TimeOfDay, Weather, Quantity };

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
    CatchField focus = CatchField::Unchanged;
};

// The nine checks of a panel in their fixed order; the first that fails, or nothing when all pass.
// A catch date equal to `today` passes.
std::optional<FailedCheck> firstFailedCheck(const CatchEntry &entry, const QDate &today, CatchPanelKind panel);
