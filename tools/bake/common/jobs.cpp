/*
 * Spreads numbered jobs over threads and gathers their failures. The workers share one atomic
 * counter, from which each takes its next index until the count is used up; after the join,
 * throwIfAny turns what they caught into one exception. runTool, at the outermost level, turns an
 * exception into a message and an exit status.
 */
#include "bake/common/jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zv {
namespace {

class Progress {
 public:
  Progress(std::string_view what, std::size_t count) : what_(what), count_(count) {}

  void finishOne() {
    const std::scoped_lock lock(mutex_);
    ++done_;
    // lastShown_ starts at construction, so a run shorter than two seconds prints nothing.
    if (Clock::now() - lastShown_ < std::chrono::seconds(2)) return;
    lastShown_ = Clock::now();
    std::cout << what_ << " " << done_ << "/" << count_ << std::endl;
  }

 private:
  using Clock = std::chrono::steady_clock;

  std::string_view what_;
  std::size_t count_;
  std::size_t done_ = 0;
  Clock::time_point lastShown_ = Clock::now();
  std::mutex mutex_;
};

void throwIfAny(const std::vector<std::string>& failures) {
  std::set<std::string> seen;
  std::string report;
  for (const std::string& failure : failures) {
    if (!failure.empty() && seen.insert(failure).second) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace

void runJobs(std::string_view what, std::size_t count, const std::function<void(std::size_t)>& job) {
  Progress progress(what, count);
  // Each job has its own slot, so the workers need no lock here, and the report follows the order
  // of indexes, not of finishing.
  std::vector<std::string> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& failure) {
        failures[index] = failure.what();
      }
      progress.finishOne();
    }
  };

  // hardware_concurrency may give 0 when it cannot tell.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  while (workers.size() < std::min(cores, count)) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  throwIfAny(failures);
}

int runTool(const std::function<void()>& work) {
  try {
    work();
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
  }
}

}  // namespace zv
