#pragma once

// The screen's mouse pointer: the hourglass while a step may take time, set back before any message.
namespace ScreenPointer {

// Back to the normal pointer now, whoever made it busy.
void normal();
bool isBusy();

} // namespace ScreenPointer

// The hourglass for as long as the guard lives, so no way out of a step leaves it showing. A guard
// made while the pointer is already busy leaves it to the one that made it so.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    // The normal pointer before the step is over, as before a message; it stays normal.
    void end();

private:
    bool m_madeBusy = false;
};
