/*
 * Puts a message box service in place that answers Yes to Yes/No boxes and, for any other, prints
 * it, remembers it and answers Ok.
 */
#include "AnswerYes.h"

#include <cstdio>

namespace {

AnswerYes *installed = nullptr;

} // namespace

AnswerYes::AnswerYes()
{
    installMessageBoxService(this);
    installed = this;
}

AnswerYes::~AnswerYes()
{
    installMessageBoxService(nullptr);
    installed = nullptr;
}

MessageAnswer AnswerYes::show(const MessageBoxRequest &request)
{
    if (request.buttons == MessageButtons::YesNo)
        return MessageAnswer::Yes;
    std::fprintf(stderr, "unexpected message box \"%s\": %s\n", qPrintable(request.title), qPrintable(request.text));
    m_unexpected = true;
    return MessageAnswer::Ok;
}

bool AnswerYes::unexpectedShown()
{
    // False once the service is gone, so ask while it lives.
    return installed != nullptr && installed->m_unexpected;
}
