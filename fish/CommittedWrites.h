#pragma once

// Inside the library: every write of the log calls this once its transaction has committed, so the
// listener set with setAfterCommittedWrite (Fishbait.h) hears of catches, the profile and photos alike.
void announceCommittedWrite();
