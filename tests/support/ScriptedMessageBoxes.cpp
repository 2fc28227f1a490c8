#include "ScriptedMessageBoxes.h"

#include <QTest>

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
    m_queue.append({ answer, std::move(whileShown) });
}

MessageAnswer ScriptedMessageBoxes::show(const MessageBoxRequest &request)
{
    shown.append(request);
    if (m_queue.isEmpty()) {
        // Fails the running test function even when it never looks at the boxes; the answer lets the
        // code under test go on to its end, as the default button of a real box would.
        unexpected.append(request);
        const QByteArray failure = "a box the test did not expect: " + describe(request).toUtf8();
        QTest::qFail(failure.constData(), __FILE__, __LINE__);
        return request.defaultButton;
    }
    const Scripted next = m_queue.takeFirst();
    if (next.whileShown)
        next.whileShown();
    return next.answer;
}

QString describe(const MessageBoxRequest &request)
{
    static const char *const icons[] = { "critical", "exclamation", "question", "information" };
    static const char *const buttons[] = { "ok", "yesno" };
    static const char *const answers[] = { "ok", "yes", "no" };
    return QStringLiteral("[%1|%2|%3|default %4] %5")
        .arg(request.title, QLatin1String(icons[int(request.icon)]), QLatin1String(buttons[int(request.buttons)]),
            QLatin1String(answers[int(request.defaultButton)]), request.text);
}
