/*
 * Filters key presses on a date box so that a separator typed just after Qt has moved to the next
 * part is swallowed.
 */
#include "DateTyping.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>

namespace {

class SeparatorAfterMove final : public QObject
{
public:
    explicit SeparatorAfterMove(QDateTimeEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        const QChar typed = text.size() == 1 ? text.front() : QChar();
        if (typed.isDigit()) {
            // Noted before the box handles the key, so this is the part the digit goes into, not
            // the one Qt may move to.
            m_sectionOfDigit = m_edit->currentSectionIndex();
            return false;
        }
        // In M/d/yyyy, 6 is noted in part 0 and Qt moves to part 1, so one slash is swallowed.
        const bool movedOnByItself = m_sectionOfDigit >= 0 && m_edit->currentSectionIndex() != m_sectionOfDigit;
        m_sectionOfDigit = -1;
        return movedOnByItself && !typed.isNull() && !typed.isLetterOrNumber()
            && m_edit->displayFormat().contains(typed);
    }

private:
    QDateTimeEdit *m_edit;
    int m_sectionOfDigit = -1; // the part the last key, a digit, was typed into
};

} // namespace

void keepTypedDatesWhole(QDateTimeEdit *edit)
{
    edit->installEventFilter(new SeparatorAfterMove(edit));
}
