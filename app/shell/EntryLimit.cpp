/*
 * Caps a text box's length and removes half characters that the cap leaves behind, by checking the
 * text after each change.
 */
#include "EntryLimit.h"

#include <QLineEdit>

namespace {

QString withoutLoneSurrogates(const QString &text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate needs a low one right after it, a low one a high one right before.
        const bool loneHigh = c.isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate());
        const bool loneLow = c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (!loneHigh && !loneLow)
            whole += c;
    }
    return whole;
}

} // namespace

void setEntryLimit(QLineEdit *box, int limit)
{
    box->setMaxLength(limit);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        const QString whole = withoutLoneSurrogates(text);
        if (whole.size() == text.size())
            return;
        // setText moves the cursor to the end and sends textChanged again; that inner call finds
        // nothing to drop and returns.
        const int cursor = box->cursorPosition();
        box->setText(whole);
        box->setCursorPosition(qMin(cursor, int(whole.size())));
    });
}
