#include "platform/pixel_share.h"

#include <algorithm>
#include <utility>

namespace zv {

bool PixelShare::ran(int frames, int pictures) {
  // The first refresh of a try pays for the canvas's new size, once: it tells nothing of the page's pace.
  if (trying_ && !triedOnce_) {
    triedOnce_ = true;
    return false;
  }
  frames_ += frames;
  pictures_ += pictures;
  if (frames_ < (trying_ ? framesTried : framesJudged)) return false;
  const std::size_t before = step_;
  judge();
  frames_ = pictures_ = 0;
  return step_ != before;
}

void PixelShare::judge() {
  // A refresh that runs several frames draws only the last of them.
  const bool missing = pictures_ * framesPerSecond < frames_ * fewestPicturesASecond;
  if (std::exchange(trying_, false)) return judgeTry(missing);
  const bool calm = pictures_ >= frames_ - 1;
  // A hitch, as of the browser gathering its garbage, misses frames in one judgement; a slow page in each.
  shortfalls_ = missing ? shortfalls_ + 1 : 0;
  if (missing && shortfalls_ >= shortfallsToStepDown) {
    calm_ = shortfalls_ = 0;
    step_ = std::min(step_ + 1, steps.size() - 1);
  } else if (!calm) {
    calm_ = 0;
  } else if (step_ > 0 && ++calm_ >= calmToRise_[step_]) {
    calm_ = 0;
    --step_;
    trying_ = true;
    triedOnce_ = false;
  }
}

// A step kept counts its calm judgements towards the next from the try's end.
void PixelShare::judgeTry(bool missing) {
  calm_ = shortfalls_ = 0;
  calmToRise_[step_ + 1] = missing ? std::min(2 * calmToRise_[step_ + 1], longestCalm) : firstCalm;
  if (missing) ++step_;
}

}  // namespace zv
