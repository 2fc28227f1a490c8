#pragma once

// A VFS laid over the default one that fails the Nth write, sync, truncate or delete (counting
// from 0 over all four), to see what a save does when the disk lets it down.
namespace FaultyVfs {

void install(); // registers it as the default VFS
void uninstall(); // the real default again
void failAt(int operation); // -1: fail nothing
int operationsSeen();
bool failed();

} // namespace FaultyVfs
