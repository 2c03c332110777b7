#pragma once

#include <chrono>
#include <cstdint>

#include "platform/geometry.h"

namespace zv {

// Says when each frame is due. Times are counted from the first frame and not from the one before,
// so rounding and oversleeping never add up to drift.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // A hitch up to this long is made up for. After a longer one (a suspended machine, a dragged window)
  // the game goes on from where it was, for nobody could play the burst of frames.
  static constexpr std::chrono::milliseconds longestCatchUp{250};

  explicit FramePacer(Time start) : start_(start) {}

  Time nextFrame() const {
    return start_ + std::chrono::nanoseconds(std::chrono::seconds(frames_)) / framesPerSecond;
  }

  // How many frames to run now, which from then on count as run.
  int takeDueFrames(Time now) {
    if (now - nextFrame() > longestCatchUp) *this = FramePacer(now);
    int due = 0;
    for (; nextFrame() <= now; ++frames_) ++due;
    return due;
  }

 private:
  Time start_;
  std::int64_t frames_ = 0;
};

}  // namespace zv
