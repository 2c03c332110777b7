#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <utility>

#include "platform/threads.h"

// Work that goes on beside the thread that asks for it. Where there are no threads, as in a browser, each
// piece is done on the asking thread once it waits for it: the same code, in order.

namespace zv::sdl {

template <class Work, class... Arguments>
auto inBackground(Work&& work, Arguments&&... arguments) {
  constexpr std::launch when = hostHasThreads ? std::launch::async : std::launch::deferred;
  return std::async(when, std::forward<Work>(work), std::forward<Arguments>(arguments)...);
}

// Does `work` for each of 0 to count - 1, side by side, and returns once all are done.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zv::sdl
