#pragma once

// The screen's mouse pointer: the hourglass while a step may take time, set back before any message.
namespace ScreenPointer {

void busy();
void normal();
bool isBusy();

} // namespace ScreenPointer
