#pragma once

#include "MessageBoxes.h"

// The boxes a user sees: a modal QMessageBox in front of the active window, with the arrow pointer
// while it waits, giving the activation back when it closes. The program installs it at start.
class RealMessageBoxes final : public MessageBoxService
{
public:
    MessageAnswer show(const MessageBoxRequest &request) override;
};
