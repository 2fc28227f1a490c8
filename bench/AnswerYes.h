#pragma once

#include "MessageBoxes.h"

// Installed for its lifetime: answers every Yes/No question Yes, so a save runs to its end. Any
// other box means the work being timed went wrong; it is told on standard error at once and
// remembered, so the part fails and no step waits for a result that will not come.
class AnswerYes final : public MessageBoxService
{
public:
    AnswerYes();
    ~AnswerYes() override;
    AnswerYes(const AnswerYes &) = delete;
    AnswerYes &operator=(const AnswerYes &) = delete;

    MessageAnswer show(const MessageBoxRequest &request) override;

    // Whether the installed service has shown a box other than a question.
    static bool unexpectedShown();

private:
    bool m_unexpected = false;
};
