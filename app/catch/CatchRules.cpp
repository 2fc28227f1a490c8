/*
 * Turns the text of numeric boxes into 16-bit whole numbers and checks a catch's fields before it
 * is stored. The number reader scans the characters itself and answers 0 for anything it cannot
 * use, so a caller cannot tell that from a typed 0. The checks work on a filled CatchEntry and
 * touch no widget: they return the first failure with its message and the field to focus, and
 * leave showing it to the caller. Neither part keeps any state.
 */
#include "CatchRules.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// With a decimal comma in the system's locale, "2,5" and "2.5" read alike.
bool isDecimalPoint(QChar c)
{
    return c == u'.' || QLocale::system().decimalPoint() == QString(c);
}

// Beyond this the value is out of range whatever follows; stops the sum from overflowing.
constexpr qint64 beyondRange = 100000;

} // namespace

qint16 textToInteger(const QString &text)
{
    const QString number = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < number.size() && (number.at(at) == u'+' || number.at(at) == u'-')) {
        negative = number.at(at) == u'-';
        ++at;
    }
    bool anyDigit = false;
    qint64 whole = 0;
    for (; at < number.size() && isDigit(number.at(at)); ++at) {
        anyDigit = true;
        // "1234567" sticks at 100000 from its sixth digit on, which the range check below turns
        // into 0.
        whole = std::min(whole * 10 + number.at(at).digitValue(), beyondRange);
    }
    // Rounding is decided on the decimal digits themselves: a binary double would turn
    // 0.50000000000000001 into an exact half.
    int firstFractionDigit = 0;
    bool moreThanFirstDigit = false;
    if (at < number.size() && isDecimalPoint(number.at(at))) {
        ++at;
        for (bool first = true; at < number.size() && isDigit(number.at(at)); ++at, first = false) {
            anyDigit = true;
            if (first)
                firstFractionDigit = number.at(at).digitValue();
            else if (number.at(at) != u'0')
                moreThanFirstDigit = true;
        }
    }
    // Text without a digit, such as "-" or ".", fails here, and so does text where the scan
    // stopped early, as at the second point of "1.2.3". ".5" and "5." pass.
    if (!anyDigit || at != number.size())
        return 0;
    // Trailing zeros do not matter: "2.50" is still an exact half and gives 2, while "2.51" gives
    // 3.
    const bool exactHalf = firstFractionDigit == 5 && !moreThanFirstDigit;
    if (firstFractionDigit > 5 || (firstFractionDigit == 5 && !exactHalf) || (exactHalf && whole % 2 == 1))
        ++whole;
    const qint64 value = negative ? -whole : whole;
    // The range is tested after rounding: "32767.5" rounds up to 32768 and gives 0, while
    // "-32768.5" rounds to the even -32768 and is kept.
    if (value < -32768 || value > 32767)
        return 0;
    return qint16(value);
}

std::optional<FailedCheck> firstFailedCheck(const CatchEntry &entry, const QDate &today, CatchPanelKind panel)
{
    if (!entry.waterTypeChosen)
        return FailedCheck { 1, QCoreApplication::translate("CatchRules", "Select Freshwater or Saltwater! "),
            std::nullopt };
    if (entry.location.isEmpty()) {
        const QString message = panel == CatchPanelKind::Add
            ? QCoreApplication::translate("CatchRules", "Enter the location (lake, waterway, etc.) of this catch! ")
            : QCoreApplication::translate("CatchRules", "Enter location (lake, waterway, etc.) of this catch! ");
        return FailedCheck { 2, message, CatchField::Location };
    }
    if (!entry.singleFish && !entry.multipleFish)
        return FailedCheck { 3,
            QCoreApplication::translate("CatchRules", "Select Single Fish or Multiple Fish Catch! "), std::nullopt };
    if (entry.catchDate > today)
        return FailedCheck { 4, QCoreApplication::translate("CatchRules", "Catch Date is later than current date! "),
            CatchField::CaughtDate };
    if (!entry.speciesPicked)
        return FailedCheck { 5, QCoreApplication::translate("CatchRules", "Select a Fish Species! "),
            CatchField::Species };
    // Weight and time of day are required of a single fish only; a catch of several needs a
    // quantity instead, in the last check.
    if (entry.singleFish && entry.pounds.isEmpty())
        return FailedCheck { 6, QCoreApplication::translate("CatchRules", "Enter Weight of this fish! "),
            CatchField::Pounds };
    if (entry.singleFish && entry.timeOfDay.isEmpty())
        return FailedCheck { 7, QCoreApplication::translate("CatchRules", "Enter Time of Day this fish was caught! "),
            CatchField::TimeOfDay };
    if (!entry.weatherPicked)
        return FailedCheck { 8, QCoreApplication::translate("CatchRules", "Select Weather condition! "),
            CatchField::Weather };
    if (entry.multipleFish && entry.quantity.isEmpty())
        return FailedCheck { 9, QCoreApplication::translate("CatchRules", "Enter number of fish caught! "),
            CatchField::Quantity };
    return std::nullopt;
}
