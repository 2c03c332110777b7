#pragma once

#include <algorithm>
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
  // How many frames a host that draws once a refresh may leave due for the next (takeFramesToDraw).
  static constexpr int framesLeftBehind = 1;

  explicit FramePacer(Time start) : start_(start) {}

  Time nextFrame() const { return dueAt(frames_); }

  // How many frames to run now, which from then on count as run.
  int takeDueFrames(Time now) { return take(now, 0); }

  // The same for a host that draws one picture at each refresh of a screen that it does not pace, as a page:
  // one frame when any is due, and one more only while the game is a frame behind the clock. A page that
  // refreshes about as often as the game's frames brings one refresh a little late and the next early; two
  // frames run at the late one would show only the second, a picture lost though the early one had room for
  // it. So the frame waits for that refresh, and the game's pace is kept within a frame.
  int takeFramesToDraw(Time now) { return take(now, framesLeftBehind); }

 private:
  Time dueAt(std::int64_t frame) const {
    return start_ + std::chrono::nanoseconds(std::chrono::seconds(frame)) / framesPerSecond;
  }

  // The frames due by `now`, but for up to `behind` of them while at least one is run.
  int take(Time now, int behind) {
    if (now - nextFrame() > longestCatchUp) *this = FramePacer(now);
    int due = 0;
    while (dueAt(frames_ + due) <= now) ++due;
    const int taken = due == 0 ? 0 : std::max(1, due - behind);
    frames_ += taken;
    return taken;
  }

  Time start_;
  std::int64_t frames_ = 0;
};

}  // namespace zv
