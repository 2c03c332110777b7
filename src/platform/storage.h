#pragma once

#include <functional>

namespace zv {

// Where the files that must outlive the game are kept for good. On a desktop a file is kept once it has been
// replaced and synced. A browser page keeps its files in memory and copies them into the browser's own
// storage after the fact, so a save may be told done only once that copy has finished.

// Starts copying what has changed to where it is kept, where that does not happen by itself.
void storeSoon();

// Runs `stored` once everything written before it was asked is kept for good, with false if it could not be.
// It may run at once, or later from the host's events, between frames.
void whenStored(std::function<void(bool stored)> stored);

}  // namespace zv
