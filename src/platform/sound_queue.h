#pragma once

#include <deque>
#include <mutex>
#include <span>

#include "platform/sound.h"
#include "platform/stereo.h"

namespace zv {

// Carries the mix from the game's thread to the audio device's. The two run on different clocks, and the
// game's is the master: the queue keeps a small, steady cushion of sound between them, whatever the
// device's true speed and however late a frame comes.
class SoundQueue {
 public:
  // `largestPull` is the most that the device may take at one call beyond what a frame brings, for a device
  // that asks seldom and for much at a time.
  explicit SoundQueue(int largestPull = 0) : cushion_(samplesPerFrame + largestPull) {}

  void push(std::span<const Stereo> frame);
  void pull(std::span<Stereo> samples);

 private:
  struct Waiting {
    Stereo sample;
    bool afterBreak = true;  // does not follow from the sample before it
  };

  void append(std::span<const Stereo> frame, int length);

  // What is still waiting when the next frame arrives, and so how late that frame may be without a gap.
  const int cushion_;
  std::mutex mutex_;
  std::deque<Waiting> waiting_;
  double usualBacklog_ = cushion_;
  Stereo last_;
  Stereo patch_;  // fades from the sample before a break, so that the break does not click
};

}  // namespace zv
