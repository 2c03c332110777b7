#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace zv {

// How large a share of the art's pixels a slow page draws. Each pixel costs the browser at every picture, and
// a slow phone that cannot draw all of the game's frames at the art's sharpness draws them all at a little
// less: the share steps down when the page misses frames for four seconds, and back up after it has drawn
// every frame for a while. A step up is a try, judged over its first half second: one that misses frames is
// taken back then, and the next try waits twice as long, so that the picture does not flicker between sharp
// and soft, and a page that cannot draw the larger picture stutters for no longer than that. It goes by the
// game's frames, not the clock.
class PixelShare {
 public:
  // Of the art's pixels across and down: the whole, three quarters, a half.
  static constexpr std::array<double, 3> steps{1.0, 0.75, 0.5};
  // The frames that each judgement looks back over: two seconds of the game.
  static constexpr int framesJudged = 2 * framesPerSecond;
  // The frames that a try of the step above is judged over, after its first refresh. A page that cannot draw
  // the larger picture misses frames from the first, and each that it misses is seen as a stutter.
  static constexpr int framesTried = framesPerSecond / 2;
  // Fewer pictures than this for the game's 24 frames a second, in two judgements in a row, is a page that
  // cannot keep up.
  static constexpr int fewestPicturesASecond = 22;
  static constexpr int shortfallsToStepDown = 2;
  // Two calm judgements, four seconds, before the first try of a step up; a minute at most after failed ones.
  static constexpr int firstCalm = 2;
  static constexpr int longestCalm = 32;

  // After each refresh of the page that was free to draw (not waiting for a picture on its way or being
  // decoded, nor held by the page): the game's frames that it ran and the pictures that it drew. True if the
  // share changed.
  bool ran(int frames, int pictures);

  double share() const { return steps[step_]; }

 private:
  void judge();
  void judgeTry(bool missing);

  std::size_t step_ = 0;
  int frames_ = 0;
  int pictures_ = 0;
  int shortfalls_ = 0;      // judgements in a row that missed frames
  int calm_ = 0;            // judgements in a row that drew every frame, at this step
  bool trying_ = false;     // the step was reached by a step up, which has not yet been judged
  bool triedOnce_ = false;  // and the try has had its first refresh
  // At each step, how many calm judgements it takes to try the one above.
  std::array<int, steps.size()> calmToRise_{firstCalm, firstCalm, firstCalm};
};

}  // namespace zv
