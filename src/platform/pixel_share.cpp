#include "platform/pixel_share.h"

#include <algorithm>
#include <utility>

namespace zv {

bool PixelShare::ran(int frames, int pictures) {
  frames_ += frames;
  pictures_ += pictures;
  if (frames_ < framesJudged) return false;
  const std::size_t before = step_;
  judge();
  frames_ = pictures_ = 0;
  return step_ != before;
}

void PixelShare::judge() {
  const bool risen = std::exchange(justRose_, false);
  // A refresh that runs several frames draws only the last of them.
  const bool missing = pictures_ * framesPerSecond < frames_ * fewestPicturesASecond;
  const bool calm = pictures_ >= frames_ - 1;
  if (risen) calmToRise_[step_ + 1] = missing ? std::min(2 * calmToRise_[step_ + 1], longestCalm) : firstCalm;
  // A hitch, as of the browser gathering its garbage, misses frames in one judgement; a slow page in each.
  shortfalls_ = missing ? shortfalls_ + 1 : 0;
  if (missing && (risen || shortfalls_ >= shortfallsToStepDown)) {
    calm_ = shortfalls_ = 0;
    step_ = std::min(step_ + 1, steps.size() - 1);
  } else if (!calm) {
    calm_ = 0;
  } else if (step_ > 0 && ++calm_ >= calmToRise_[step_]) {
    calm_ = 0;
    --step_;
    justRose_ = true;
  }
}

}  // namespace zv
