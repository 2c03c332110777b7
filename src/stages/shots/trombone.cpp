/*
 * Moves one clip level across the stage until its frames run out.
 */
#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Straight, for 432 points.
class TromboneShot : public SingleShot {
 public:
  // Frames 1 to 27 each move it 16, which makes the 432; with no offset it starts at the muzzle
  // itself.
  explicit TromboneShot(FiringRange& battle)
      : SingleShot(battle, {.art = "tromboneshot"_art, .endFrame = 28}) {}

 private:
  void move() override { clip.x += usualSpeed; }
};

}  // namespace

std::unique_ptr<Shot> tromboneshot(FiringRange& range) { return std::make_unique<TromboneShot>(range); }

}  // namespace zv
