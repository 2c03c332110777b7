#pragma once

#include <cstdint>
#include <vector>

#include "platform/mixer.h"

namespace zv {

// The game's sound mixed at the pace of the output that plays it, a little at a time, rather than a frame
// at a time. Each frame says what is playing as it stood at the frame's start; between frames, and when a
// late refresh brings several at once, every channel goes on from where it was heard, so that the sound
// neither stops for a late frame nor waits a frame for a new one, and nothing is skipped or heard twice. From
// each frame it takes what is new: channels started, stopped and changed in volume, and a channel that the
// game has moved elsewhere than where it was heard. A channel is heard ahead of the game's frames, or behind
// them, by what the mix has run ahead or behind them since the channel started: within a refresh or two
// while the game keeps time, and more for every time that it stood still and went on from there. While the
// game stands still, as for a scene's pictures, its music plays on, as a player expects of music, and
// whatever a frame starts is heard when that frame comes; a clock kept to the music reads where it is heard
// (`Channel::heardPosition`).
class LiveMix {
 public:
  // A channel heard further behind the frames than this, as before a browser lets its output start, makes
  // the mix take every channel where the frames have it, and run in step with them from there.
  static constexpr int farBehind = samplesPerSecond / 4;

  explicit LiveMix(OpenSound open) : mixer_(std::move(open)) {}

  // A frame's channels, from `Audio::lastFrame`, in the order of the frames.
  void follow(const std::vector<Playhead>& frame);
  // The next `samples` of sound, which should be no fewer than a fade takes (the Mixer's) and no more than a
  // frame's.
  const Wave& next(int samples);
  // How far ahead of the game's frames the channel furthest ahead of them is heard, in samples; 0 when none
  // plays.
  int lead() const;
  // Where each channel under way stood at the start of the last `next`.
  const std::vector<Playhead>& heads() const { return heads_; }

 private:
  Mixer mixer_;
  struct Heard {
    Playhead head;  // where the mix has got to; kept after its end while the frames still have it
    std::int64_t leadAtStart = 0;
  };
  bool inStep(const Heard& heard, const Playhead& said) const;

  // Kept from one frame to the next, so that in the steady run the mix takes no memory, the allocator's
  // lock being one that the page's thread may hold while the browser holds that thread still.
  std::vector<Heard> heard_;
  std::vector<Heard> following_;
  std::vector<Playhead> said_;  // as the last frame had them
  // Of the mix over the game's frames, in samples; while the page is hidden the music plays on for hours.
  std::int64_t lead_ = 0;
  std::vector<Playhead> heads_;  // of the mix in hand
};

}  // namespace zv
