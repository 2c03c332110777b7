#include "platform/pixel_perfect.h"
#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// A bomb: it travels 304 points, sits there harmless, and can score only with its blast.
class TubaShot : public SingleShot {
 public:
  explicit TubaShot(FiringRange& battle)
      : SingleShot(battle, {.art = "tubashot"_art, .offset = {16, -32}, .endFrame = 37}) {}

 private:
  static constexpr int landingFrame = 20;
  static constexpr int blastFrame = 32;
  static constexpr double alphaOverBrain = 0.5;

  void fly() override {
    if (!clip.visible) return;  // a bomb that is not out cannot be run into
    if (!spent) bump();
    if (spent || over()) return finish();

    clip.alpha = PixelPerfect::test(clip, range.brain()) ? alphaOverBrain : 1;
    if (frame() < landingFrame) clip.x += usualSpeed;
    deadly = frame() >= blastFrame;
  }

  // Harmless as it is, it can run into a blocker on the way.
  void bump() {
    const bool passes = range.shotRules().tubaPassesBlockers;
    if (passes && !deadly) return;
    if (const Clip* blocker = blockerOf(clip)) {
      deflect(tipOf(passes ? *blocker : clip));
      spent = true;
    }
  }
};

}  // namespace

std::unique_ptr<Shot> tubashot(FiringRange& range) { return std::make_unique<TubaShot>(range); }

}  // namespace zv
