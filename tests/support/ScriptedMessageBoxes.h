#pragma once

#include "MessageBoxes.h"

#include <QList>

#include <functional>

// Stands in for the real boxes: records every box, answers from a queue, and can run a check
// while a box is "shown". A box with no answer queued fails the running test and is recorded as
// unexpected.
class ScriptedMessageBoxes final : public MessageBoxService
{
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    void answer(MessageAnswer answer, std::function<void()> whileShown = {});
    MessageAnswer show(const MessageBoxRequest &request) override;

    QList<MessageBoxRequest> shown;
    QList<MessageBoxRequest> unexpected;

private:
    struct Scripted {
        MessageAnswer answer;
        std::function<void()> whileShown;
    };
    QList<Scripted> m_queue;
};

// Shortest readable form of a box for comparisons in tests.
QString describe(const MessageBoxRequest &request);
