#include "platform/background_writer.h"

#include <utility>

#include "platform/threads.h"

namespace zv {

BackgroundWriter::BackgroundWriter() {
  if constexpr (hostHasThreads) thread_ = std::thread([this] { run(); });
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
  if constexpr (!hostHasThreads) return job();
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
