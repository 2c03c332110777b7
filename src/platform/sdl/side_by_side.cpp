#include "platform/sdl/side_by_side.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zv::sdl {
namespace {

// One thread beside the page's and the sound's, which a busy processor would otherwise keep from the sound;
// the page's own takes a share of the work where it would only wait for it. The page makes a worker for it
// before the game starts (cmake/Web.cmake).
class Background {
 public:
  void hand(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    handed_.notify_one();
  }

  bool help() {
    std::function<void()> job = next(false);
    if (job) job();
    return static_cast<bool>(job);
  }

 private:
  [[noreturn]] void run() {
    for (;;) next(true)();
  }

  // The first job handed, once there is one if `waits`, or else nothing where there is none.
  std::function<void()> next(bool waits) {
    std::unique_lock lock(mutex_);
    if (waits) handed_.wait(lock, [this] { return !jobs_.empty(); });
    if (jobs_.empty()) return {};
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable handed_;
  std::deque<std::function<void()>> jobs_;
  std::thread thread_{[this] { run(); }};  // last, once the rest is in place
};

// Made when the first job is handed there, and then working as long as the page lives, which never ends its
// program: nothing waits for it to stop.
std::atomic<Background*> made = nullptr;

}  // namespace

void handToBackground(std::function<void()> job) {
  static auto* const background = made = new Background;
  background->hand(std::move(job));
}

bool helpInBackground() {
  Background* const background = made;
  return background && background->help();
}

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return;
  if constexpr (!threadsBeginAtOnce) {
    for (std::size_t index = 0; index < count; ++index) work(index);
    return;
  }
  std::vector<std::future<void>> others;
  for (std::size_t index = 1; index < count; ++index) others.push_back(inBackground(work, index));
  // This thread would only wait, so it takes the first piece itself.
  work(0);
  for (std::future<void>& other : others) other.get();
}

}  // namespace zv::sdl
