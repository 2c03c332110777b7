#include "platform/background_writer.h"

#include <utility>

#include "platform/threads.h"

namespace zv {
namespace {

// In a browser the records lie with the page and are copied into its storage by the page's own script, which
// only the page's thread reaches at once: there they are written in turn, as without threads.
constexpr bool writesBeside = hostHasThreads && threadsBeginAtOnce;

}  // namespace

BackgroundWriter::BackgroundWriter() {
  if constexpr (writesBeside) thread_ = std::thread([this] { run(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  posted_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::post(std::function<void()> job) {
  if constexpr (!writesBeside) return job();
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(job);
  }
  posted_.notify_all();
}

void BackgroundWriter::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !running_ && !waiting_; });
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    posted_.wait(lock, [this] { return ending_ || waiting_; });
    if (!waiting_) return;  // ending, with nothing left to write
    std::function<void()> job = std::exchange(waiting_, nullptr);
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    done_.notify_all();
  }
}

}  // namespace zv
