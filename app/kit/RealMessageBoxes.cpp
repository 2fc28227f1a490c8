/*
 * Turns a message request into a QMessageBox, runs it through execGivingActivationBack and turns
 * the button pressed back into an answer.
 */
#include "RealMessageBoxes.h"

#include "ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer RealMessageBoxes::show(const MessageBoxRequest &request)
{
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(toQtIcon(request.icon), request.title, text, QMessageBox::NoButton, owner);
    // Without this, text that looks like markup, such as a name in angle brackets, could be
    // rendered as rich text instead of shown as it stands.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
        // Escape or closing the box counts as No, so leaving without a choice is not taken for
        // consent.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Pushed over whatever pointer is set and popped afterwards, so an hourglass that was showing
    // before the box comes back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = execGivingActivationBack(box);
    QApplication::restoreOverrideCursor();
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
