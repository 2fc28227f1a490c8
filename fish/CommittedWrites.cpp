/*
 * Keeps one listener for the whole process and calls it after a committed write; an empty listener
 * is skipped.
 */
#include "CommittedWrites.h"

#include "Fishbait.h"

namespace {

std::function<void()> &afterCommittedWrite()
{
    static std::function<void()> listener;
    return listener;
}

} // namespace

void announceCommittedWrite()
{
    if (afterCommittedWrite())
        afterCommittedWrite()();
}

void setAfterCommittedWrite(std::function<void()> listener)
{
    afterCommittedWrite() = std::move(listener);
}
