/*
 * Passes a box request to the service whose address is kept as a property of the application
 * object, and gives a fixed answer when there is none. The shorthands fill in a request and go
 * through showMessageBox as well. The application object has to exist before a service is
 * installed: without it the installation does nothing.
 */
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// Both deliverables carry their own copy of this code; the one application object is where they meet.
const char *const serviceProperty = "creelix.messageBoxService";

MessageBoxService *installedService()
{
    auto *app = QCoreApplication::instance();
    if (app == nullptr)
        return nullptr;
    // An unset property is an invalid QVariant, which yields a null pointer and so reads as no
    // service.
    return static_cast<MessageBoxService *>(app->property(serviceProperty).value<void *>());
}

} // namespace

MessageAnswer showMessageBox(const MessageBoxRequest &request)
{
    if (MessageBoxService *service = installedService())
        return service->show(request);
    // No one to ask: the answer that changes nothing.
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

void installMessageBoxService(MessageBoxService *service)
{
    if (auto *app = QCoreApplication::instance())
        app->setProperty(serviceProperty, QVariant::fromValue<void *>(service));
}

MessageAnswer showCritical(const QString &text, const QString &title)
{
    return showMessageBox({ text, title, MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok });
}

MessageAnswer showExclamation(const QString &text, const QString &title)
{
    return showMessageBox({ text, title, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok });
}

MessageAnswer showInformation(const QString &text, const QString &title)
{
    return showMessageBox({ text, title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok });
}

MessageAnswer askYesNo(const QString &text, const QString &title)
{
    // No is the default button, the same answer showMessageBox gives without a service.
    return showMessageBox({ text, title, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No });
}
