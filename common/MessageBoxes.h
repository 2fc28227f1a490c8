#pragma once

#include <QString>

// Every modal box of the system goes through this one service, so tests can script the answers.

enum class MessageIcon { Critical, Exclamation, Question, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
};

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual MessageAnswer show(const MessageBoxRequest &request) = 0;
};

// Shows a box through the installed service: the program's real boxes (in the window kit), the
// command line's lines on standard error, or a test's script. With none installed nobody is asked,
// and the answer is the one that changes nothing (Ok, or No).
MessageAnswer showMessageBox(const MessageBoxRequest &request);

// The service stays owned by the caller; nullptr takes it away.
void installMessageBoxService(MessageBoxService *service);

// Shorthands for the box shapes the windows use.
MessageAnswer showCritical(const QString &text, const QString &title);
MessageAnswer showExclamation(const QString &text, const QString &title);
MessageAnswer showInformation(const QString &text, const QString &title);
MessageAnswer askYesNo(const QString &text, const QString &title);
