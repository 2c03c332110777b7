#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// A boomerang: out and back around a diamond 384 points long.
class ViolinShot : public SingleShot {
 public:
  explicit ViolinShot(FiringRange& battle)
      : SingleShot(battle, {.art = "violinshot"_art, .offset = {16, -16}, .endFrame = 33}) {}

 private:
  static constexpr int framesPerSide = 8;
  static constexpr std::array<Point, 4> sides{{{24, 6}, {24, -6}, {-24, -6}, {-24, 6}}};

  void move() override { clip.moveBy(sides[(frame() - 1) / framesPerSide]); }
};

}  // namespace

std::unique_ptr<Shot> violinshot(FiringRange& range) { return std::make_unique<ViolinShot>(range); }

}  // namespace zv
