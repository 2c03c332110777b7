/*
 * Moves a single clip along a stepped path picked from its frame number.
 */
#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// A square wave: up 48 points and back down, twice.
class SynthShot : public SingleShot {
 public:
  explicit SynthShot(FiringRange& battle)
      : SingleShot(battle, {.art = "synthshot"_art, .offset = {16, 0}, .endFrame = 48}) {}

 private:
  static constexpr int framesPerSide = 6;
  static constexpr std::array<double, 4> slopes{0, -8, 0, 8};

  // Frames 1 to 6 run level and 7 to 12 climb 8 each, 48 in all; frame 10 gives 9 / 6 = 1, the
  // slope -8.
  void move() override { clip.moveBy({usualSpeed, slopes[(frame() - 1) / framesPerSide % slopes.size()]}); }
};

}  // namespace

std::unique_ptr<Shot> synthshot(FiringRange& range) { return std::make_unique<SynthShot>(range); }

}  // namespace zv
