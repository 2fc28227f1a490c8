#include "ScriptedMessageBoxes.h"

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    installMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    installMessageBoxService(nullptr);
}

void ScriptedMessageBoxes::answer(MessageAnswer answer, std::function<void()> whileShown)
{
    m_queue.append({answer, std::move(whileShown)});
}

MessageAnswer ScriptedMessageBoxes::show(const MessageBoxRequest &request)
{
    shown.append(request);
    if (m_queue.isEmpty()) {
        unexpected.append(request);
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    const Scripted next = m_queue.takeFirst();
    if (next.whileShown)
        next.whileShown();
    return next.answer;
}

QString describe(const MessageBoxRequest &request)
{
    static const char *const icons[] = {"critical", "exclamation", "question", "information"};
    static const char *const buttons[] = {"ok", "yesno"};
    static const char *const answers[] = {"ok", "yes", "no"};
    return QStringLiteral("[%1|%2|%3|default %4] %5")
        .arg(request.title, QLatin1String(icons[int(request.icon)]), QLatin1String(buttons[int(request.buttons)]),
             QLatin1String(answers[int(request.defaultButton)]), request.text);
}
