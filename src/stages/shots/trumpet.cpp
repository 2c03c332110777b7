/*
 * Moves one clip across at a fixed speed while its height is drawn toward the gem.
 */
#include "stages/motion.h"
#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Slow, but it leans toward the gem.
class TrumpetShot : public SingleShot {
 public:
  explicit TrumpetShot(FiringRange& battle)
      : SingleShot(battle, {.art = "trumpetshot"_art, .offset = {16, 0}, .endFrame = 28}) {}

 private:
  static constexpr double speed = 12;
  static constexpr double lean = 2;
  static constexpr double gemMiddle = 32;

  // The gem's height is read anew in every frame, so the shot follows a gem that moves.
  void move() override { clip.moveTo({clip.x + speed, homeIn(clip.y, range.gem().y + gemMiddle, lean)}); }
};

}  // namespace

std::unique_ptr<Shot> trumpetshot(FiringRange& range) { return std::make_unique<TrumpetShot>(range); }

}  // namespace zv
