/*
 * Builds the captioned boxes and the two buttons on a window handed to it, and runs the save for
 * that window. An event filter on the boxes turns focus changes into the caption's cue and Enter
 * into a step to the next control. Save trims, validates and gathers the texts into a list, then
 * leaves the storing to the caller's write function. The index of a box ties the parts together:
 * the same number picks its layout row, its caption, its check and its entry in the list.
 */
#include "ProfileForm.h"

#include "AccessibleNames.h"
#include "AppInfo.h"
#include "EntryLimit.h"
#include "MessageBoxes.h"
#include "ReadableColours.h"
#include "Twips.h"
#include "modGlobal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// One row for each box, in box order. The caption is only marked for translation here and
// translated when its label is built.
struct BoxLayout {
    const char *caption;
    int maxLength;
    int width; // twips
    Qt::Alignment alignment;
};

// A row too many does not compile, but a row too few would leave a zeroed one with a null caption,
// so change this together with boxCount.
const std::array<BoxLayout, ProfileForm::boxCount> boxLayouts { {
    { QT_TRANSLATE_NOOP("ProfileForm", "Last Name"), 35, 3495, Qt::AlignLeft },
    { QT_TRANSLATE_NOOP("ProfileForm", "First Name"), 35, 3495, Qt::AlignLeft },
    { QT_TRANSLATE_NOOP("ProfileForm", "Address"), 35, 3495, Qt::AlignLeft },
    { QT_TRANSLATE_NOOP("ProfileForm", "City"), 35, 3495, Qt::AlignLeft },
    { QT_TRANSLATE_NOOP("ProfileForm", "State/Prov"), 3, 615, Qt::AlignHCenter },
    { QT_TRANSLATE_NOOP("ProfileForm", "Postal Code"), 10, 2115, Qt::AlignLeft },
    { QT_TRANSLATE_NOOP("ProfileForm", "Email Address"), 45, 3495, Qt::AlignLeft },
} };

// The checks in the order the user hears about them; the e-mail address is optional.
struct Check {
    int box;
    // Counted in characters by characterCount, not in UTF-16 units.
    qsizetype minimumLength;
    const char *message;
};

// A text passes when it has at least the minimum length: a postal code of "1234" is refused and
// "12345" passes. Only the first failure is reported, so the order here decides which message
// appears.
const Check checks[] = {
    { 0, 1, QT_TRANSLATE_NOOP("ProfileForm", "Last Name is missing! ") },
    { 1, 1, QT_TRANSLATE_NOOP("ProfileForm", "First Name is missing! ") },
    { 2, 1, QT_TRANSLATE_NOOP("ProfileForm", "Address is missing! ") },
    { 3, 1, QT_TRANSLATE_NOOP("ProfileForm", "City Name is missing! ") },
    { 4, 2, QT_TRANSLATE_NOOP("ProfileForm", "State/Prov is incomplete! ") },
    { 5, 5, QT_TRANSLATE_NOOP("ProfileForm", "Postal (ZIP) Code is incomplete! ") },
};

const QString fontFamily = QStringLiteral("Verdana");
const QColor focusBlue(0, 0, 255);
const QColor plainBlack(0, 0, 0);

// A box keeps its text as it is when focus arrives, however it arrives: Tab would select it all.
class ProfileBox final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QFocusEvent plain(event->type(), Qt::OtherFocusReason);
            QLineEdit::focusInEvent(&plain);
            return;
        }
        QLineEdit::focusInEvent(event);
    }
};

// Both buttons share one row, size and font; the form becomes the parent and so the owner.
QPushButton *makeButton(QWidget &form, const char *name, const QString &caption, int left, const QColor &colour)
{
    auto *button = new QPushButton(caption, &form);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsRect(left, 3180, 1215, 435));
    button->setFont(layoutFont(fontFamily, 9.75, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    // Bright backs of their own: their text stays dark whatever palette the desktop gives.
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    // Enter on a focused button presses it, in a child window as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// Counts code points: a character stored as a surrogate pair counts once, where size() on the
// string would give 2 and let it pass the two-character check for the state.
qsizetype characterCount(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

// The window becomes the parent of this object and of the controls, so it destroys them and the
// m_form reference stays good for as long as they are used.
ProfileForm::ProfileForm(QWidget &form, const QString &heading)
    : QObject(&form)
    , m_form(form)
{
    form.setFont(layoutFont(fontFamily, 9.75));

    m_Label12 = new QLabel(heading, &form);
    m_Label12->setObjectName(QStringLiteral("Label12"));
    m_Label12->setGeometry(twipsRect(120, 120, 5295, 435));
    m_Label12->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_Label12->setAlignment(Qt::AlignCenter);
    m_Label12->setFont(layoutFont(fontFamily, 14.25, true));

    for (int i = 0; i < boxCount; ++i) {
        const BoxLayout &row = boxLayouts.at(std::size_t(i));
        // Rows are 360 twips apart and 315 high. The first starts at 600 and the seventh at 2760,
        // ending at 3075, just above the buttons at 3180.
        const int top = 600 + 360 * i;
        const QString index = QLatin1Char('(') + QString::number(i) + QLatin1Char(')');

        auto *caption = new QLabel(tr(row.caption), &form);
        caption->setObjectName(QLatin1String("lblData") + index);
        caption->setGeometry(twipsRect(120, top, 1755, 315));
        m_lblData.at(std::size_t(i)) = caption;
        // Has to follow the line that stores the caption, because setFocusCue finds it by index.
        // It gives the caption its unfocused look from the start.
        setFocusCue(i, false);

        auto *box = new ProfileBox(&form);
        box->setObjectName(QLatin1String("txtBox") + index);
        box->setGeometry(twipsRect(1920, top, row.width, 315));
        setEntryLimit(box, row.maxLength);
        box->setAlignment(row.alignment | Qt::AlignVCenter);
        box->setFont(layoutFont(fontFamily, 9.75, true));
        box->installEventFilter(this);
        m_txtBox.at(std::size_t(i)) = box;
        labelBox(caption, box);
    }

    m_cmdSave = makeButton(form, "cmdSave", tr("&Save"), 120, QColor(0, 255, 0));
    m_cmdExit = makeButton(form, "cmdExit", tr("e&Xit"), 4200, QColor(255, 224, 192));
}

// Counts blanks like other characters, so Save trims the boxes before calling this.
bool ProfileForm::ValidateProfile()
{
    for (const Check &check : checks) {
        QLineEdit *box = txtBox(check.box);
        if (characterCount(box->text()) >= check.minimumLength)
            continue;
        m_form.unsetCursor();
        showCritical(tr(check.message), AppInfo::title);
        // Comes after the message has been closed; the neutral reason leaves the text unselected.
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool ProfileForm::Save(qsizetype entries, const std::function<bool(QStringList &strText)> &write)
{
    // Index 7 is written below, so the list needs at least eight entries.
    Q_ASSERT(entries > boxCount);
    TrimTextBoxes(m_form);
    if (!ValidateProfile())
        return false;

    QStringList strText(entries);
    for (int i = 0; i < boxCount; ++i)
        strText[i] = txtBox(i)->text();
    // First name, then last name: "Doe" in box 0 and "Jane" in box 1 give "Jane Doe".
    strText[7] = strText.at(1) + QLatin1Char(' ') + strText.at(0);

    // The list goes by reference, so the caller can fill entries beyond 7 before storing it.
    const bool saved = write(strText);
    // The name is taken even when the write failed; the next attempt overwrites it.
    strFullName = strText.at(7);
    strText.clear();

    if (saved)
        showExclamation(tr("Profile Information Saved! "), tr("Record Saved Successfully"));
    else
        showCritical(tr("Profile Record was NOT Saved! "), AppInfo::title);
    return saved;
}

// Focus events are only observed and go on to the box; returning true, as for Enter, keeps the
// event from it.
bool ProfileForm::eventFilter(QObject *watched, QEvent *event)
{
    const int index = boxIndex(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A box's own context menu takes the focus only for a moment.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            setFocusCue(index, event->type() == QEvent::FocusIn);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Shift is not in the mask, so Shift+Enter steps on as well, while Ctrl, Alt and Meta
        // combinations keep their usual handling.
        if (!enter || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            break;
        // Enter walks down the boxes and stops on Save without pressing it; a dialog would
        // otherwise press its default button.
        if (index + 1 < boxCount)
            txtBox(index + 1)->setFocus(Qt::OtherFocusReason);
        else
            m_cmdSave->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Bold and blue mark the caption of the box that has the focus; both are set again on each call,
// so repeated calls do no harm.
void ProfileForm::setFocusCue(int index, bool on)
{
    QLabel *caption = lblData(index);
    QFont font = caption->font();
    font.setBold(on);
    caption->setFont(font);
    QPalette palette = caption->palette();
    const QColor window = palette.color(QPalette::Window);
    // Black where it reads, as on a light window; on a dark one the window's own text, not a grey.
    const QColor plain
        = readableOn(plainBlack, window) == plainBlack ? plainBlack : m_form.palette().color(QPalette::WindowText);
    // The blue goes through readableOn too, so the cue is chosen for the window colour behind it.
    palette.setColor(QPalette::WindowText, on ? readableOn(focusBlue, window) : plain);
    caption->setPalette(palette);
}

// Compares addresses only, so it works for whatever object the filter is handed; -1 means it is
// not one of the boxes.
int ProfileForm::boxIndex(const QObject *object) const
{
    for (int i = 0; i < boxCount; ++i) {
        if (m_txtBox.at(std::size_t(i)) == object)
            return i;
    }
    return -1;
}
