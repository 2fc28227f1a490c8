/*
 * Finds the window's controls by object name, fills the add panel through them, and builds the
 * texts a test expects its message boxes to have. A test typically queues answers in
 * ScriptedMessageBoxes, calls fillValidAdd(), presses cmdSaveAdd() and compares described() with
 * box texts made here. panelEntry() then tells whether the entry is still in the panel.
 */
#pragma once

// Drives the catch window's add panel the way the reliability tests need it, and reads the boxes
// it showed in the compact form of describe().

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace WindowDriver {

using ::control;

// The index goes in round brackets: "txtAdd" and 0 give "txtAdd(0)".
inline QString indexed(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

inline QLineEdit *txtAdd(const QWidget &w, int index)
{
    return control<QLineEdit>(w, indexed("txtAdd", index));
}
inline QLineEdit *txtEdit(const QWidget &w, int index)
{
    return control<QLineEdit>(w, indexed("txtEdit", index));
}
inline QComboBox *cboBoxAdd(const QWidget &w, int index)
{
    return control<QComboBox>(w, indexed("cboBoxAdd", index));
}
inline QRadioButton *optWaterAdd(const QWidget &w, int index)
{
    return control<QRadioButton>(w, indexed("optWaterAdd", index));
}
inline QRadioButton *optCatchAdd(const QWidget &w, int index)
{
    return control<QRadioButton>(w, indexed("optCatchAdd", index));
}
inline QDateEdit *datBoxAdd(const QWidget &w)
{
    return control<QDateEdit>(w, QStringLiteral("datBoxAdd"));
}
inline QTextEdit *rtBoxAdd(const QWidget &w)
{
    return control<QTextEdit>(w, QStringLiteral("rtBoxAdd"));
}
inline QPushButton *cmdSaveAdd(const QWidget &w)
{
    return control<QPushButton>(w, QStringLiteral("cmdSaveAdd"));
}

// A single Bluegill caught yesterday morning at `location`, with notes: everything the checks want.
inline void fillValidAdd(const QWidget &w, const QString &location, const QString &notes)
{
    // Setting values from code emits toggled() and textChanged() but not clicked() or
    // textEdited(), so slots tied to the latter two do not run here.
    optWaterAdd(w, 0)->setChecked(true);
    txtAdd(w, 0)->setText(location);
    // Counted from today, so the date is in the past whenever the test runs.
    datBoxAdd(w)->setDate(QDate::currentDate().addDays(-1));
    optCatchAdd(w, 0)->setChecked(true);
    txtAdd(w, 1)->setText(QStringLiteral("3"));
    cboBoxAdd(w, 0)->setCurrentIndex(7);
    txtAdd(w, 3)->setText(QStringLiteral("Morning"));
    cboBoxAdd(w, 1)->setCurrentIndex(3);
    rtBoxAdd(w)->setPlainText(notes);
}

// What the add panel holds of an entry, to see that a failed save kept it.
inline QString panelEntry(const QWidget &w)
{
    // Joined by bars, as in "Lake|notes|fresh|Bluegill"; "-" takes the third place when the first
    // water button is not checked.
    return QStringList { txtAdd(w, 0)->text(), rtBoxAdd(w)->toPlainText(),
        optWaterAdd(w, 0)->isChecked() ? QStringLiteral("fresh") : QStringLiteral("-"), cboBoxAdd(w, 0)->currentText() }
        .join(QLatin1Char('|'));
}

// Has to give the same format as describe(), with the same words for icons and buttons, so a
// change to one needs the other. The five texts go in with a single arg() call, so a "%1" inside
// one of them stays as it is.
inline QString box(
    const QString &title, const char *icon, const char *buttons, const char *defaultButton, const QString &text)
{
    return QStringLiteral("[%1|%2|%3|default %4] %5")
        .arg(title, QLatin1String(icon), QLatin1String(buttons), QLatin1String(defaultButton), text);
}

// Takes the text first and the title second, the reverse of box().
inline QString critical(const QString &text, const QString &title)
{
    return box(title, "critical", "ok", "ok", text);
}

// The data library's own error box.
inline QString libraryBox(int number, const QString &description, const QString &function)
{
    // The number goes in first and the two texts then together, so a placeholder inside the
    // description is not filled with the function's name.
    return critical(QStringLiteral("ERROR # %1\r\n\r\n%2\r\nIn the Dynamic Link Library\r\nFunction: %3")
                        .arg(number)
                        .arg(description, function),
        QStringLiteral("Fish"));
}

inline QString notSaved()
{
    // The blank at the end of the text and the one before the title count, because the comparison
    // is exact.
    return critical(QStringLiteral("Catch Record was NOT Saved! "), QStringLiteral(" ERROR"));
}

inline QString savedQuestion()
{
    return box(QStringLiteral("Record Saved Successfully"), "question", "yesno", "no",
        QStringLiteral("New Catch Record Saved! \r\n\r\nDo you want to add another Catch record? "));
}

// In the order shown, including boxes that had no answer queued, since show() records a request
// before it looks at the queue.
inline QStringList described(const ScriptedMessageBoxes &boxes)
{
    QStringList texts;
    for (const MessageBoxRequest &request : boxes.shown)
        texts << describe(request);
    return texts;
}

} // namespace WindowDriver
