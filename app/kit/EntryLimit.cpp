/*
 * Holds a line edit to an entry limit while letting longer stored text show whole, and drops
 * unpaired surrogates from its text.
 */
#include "EntryLimit.h"

#include <QLineEdit>
#include <QVariant>

namespace {

const char *const entryLimitProperty = "entryLimit";

QString withoutLoneSurrogates(const QString &text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool loneHigh = c.isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate());
        const bool loneLow = c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (!loneHigh && !loneLow)
            whole += c;
    }
    return whole;
}

int entryLimit(const QLineEdit *box)
{
    // maxLength() may stand raised for a long stored text, so the limit set for entry is kept
    // apart in the property.
    const QVariant limit = box->property(entryLimitProperty);
    return limit.isValid() ? limit.toInt() : box->maxLength();
}

} // namespace

void setEntryLimit(QLineEdit *box, int limit)
{
    box->setProperty(entryLimitProperty, limit);
    box->setMaxLength(limit);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, limit](const QString &text) {
        // A longer stored value lowers the box's limit as it is shortened, back down to the entry limit.
        if (box->maxLength() > limit)
            box->setMaxLength(std::max(limit, int(text.size())));
        const QString whole = withoutLoneSurrogates(text);
        if (whole.size() == text.size())
            return;
        const int cursor = box->cursorPosition();
        // Runs this handler again, which then finds nothing to drop; it also moves the cursor to
        // the end, hence the restore.
        box->setText(whole);
        box->setCursorPosition(qMin(cursor, int(whole.size())));
    });
}

void showStoredText(QLineEdit *box, const QString &text)
{
    // Raised before setText(), which would cut the text: with a limit of 20, 30 stored characters
    // give 30, and shortening to 25 gives 25.
    box->setMaxLength(std::max(entryLimit(box), int(text.size())));
    box->setText(text);
}
