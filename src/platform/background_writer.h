#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zv {

// A thread of its own that runs the jobs posted to it, one at a time. A job posted while another waits takes
// its place, since each writes the whole of a record and the newest is the one that counts. The thread is
// made once, and posting neither waits for the disk nor makes a thread: either may take longer than a frame.
// Where the host has no threads, or is a browser, a job runs as it is posted.
class BackgroundWriter {
 public:
  BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  // Runs what is still posted before it ends.
  ~BackgroundWriter();

  void post(std::function<void()> job);
  // Returns once no job waits or runs.
  void wait();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable done_;
  std::function<void()> waiting_;
  bool running_ = false;
  bool ending_ = false;
  std::thread thread_;  // started once everything else is in place
};

}  // namespace zv
