#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/threads.h"

// Work that goes on beside the thread that asks for it. Where there are no threads, each piece is done on the
// asking thread once it waits for it: the same code, in order.

namespace zv::sdl {

// Hands `job` to the threads made once for work in the background, which take it in turn with the rest.
// Only where threads do not begin at once: a job must never wait for another, which may be behind it.
void handToBackground(std::function<void()> job);
// Does the first job handed there that no thread has taken yet, on the calling thread, which would otherwise
// only wait for it or for one behind it; false where there was none.
bool helpInBackground();

template <class Work, class... Arguments>
auto inBackground(Work&& work, Arguments&&... arguments) {
  if constexpr (hostHasThreads && !threadsBeginAtOnce) {
    using Result = std::invoke_result_t<std::decay_t<Work>, std::decay_t<Arguments>...>;
    auto task = std::make_shared<std::packaged_task<Result()>>(
        [work = std::forward<Work>(work), ... arguments = std::forward<Arguments>(arguments)]() mutable {
          return std::invoke(std::move(work), std::move(arguments)...);
        });
    std::future<Result> result = task->get_future();
    handToBackground([task] { (*task)(); });
    return result;
  } else {
    constexpr std::launch when = hostHasThreads ? std::launch::async : std::launch::deferred;
    return std::async(when, std::forward<Work>(work), std::forward<Arguments>(arguments)...);
  }
}

// Does `work` for each of 0 to count - 1, side by side where threads begin at once, and returns once all are
// done. Elsewhere in turn: the work in the background is already beside the page's thread, and a piece
// waiting for others behind it would stand in their way.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zv::sdl
