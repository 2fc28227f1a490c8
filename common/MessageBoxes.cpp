#include "MessageBoxes.h"

#include "ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// Both deliverables carry their own copy of this code; the one application object is where they meet.
const char *const serviceProperty = "creelix.messageBoxService";

MessageBoxService *installedService()
{
    auto *app = QCoreApplication::instance();
    if (app == nullptr)
        return nullptr;
    return static_cast<MessageBoxService *>(app->property(serviceProperty).value<void *>());
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer showRealBox(const MessageBoxRequest &request)
{
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(toQtIcon(request.icon), request.title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = execGivingActivationBack(box);
    QApplication::restoreOverrideCursor();
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer showMessageBox(const MessageBoxRequest &request)
{
    if (MessageBoxService *service = installedService())
        return service->show(request);
    return showRealBox(request);
}

void installMessageBoxService(MessageBoxService *service)
{
    if (auto *app = QCoreApplication::instance())
        app->setProperty(serviceProperty, QVariant::fromValue<void *>(service));
}

MessageAnswer showCritical(const QString &text, const QString &title)
{
    return showMessageBox({text, title, MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
}

MessageAnswer showExclamation(const QString &text, const QString &title)
{
    return showMessageBox({text, title, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
}

MessageAnswer showInformation(const QString &text, const QString &title)
{
    return showMessageBox({text, title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

MessageAnswer askYesNo(const QString &text, const QString &title)
{
    return showMessageBox({text, title, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No});
}
