/*
 * Bounces one clip off the floor line until it reaches the right edge of the play area.
 */
#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Dives at the floor and bounces up from it.
class VideoGameShot : public SingleShot {
 public:
  explicit VideoGameShot(FiringRange& battle)
      : SingleShot(battle, {.art = "vgshot"_art, .offset = {0, -16}}) {}

 private:
  static constexpr double floor = 624;

  void restart() override {
    SingleShot::restart();
    // The last flight may have ended on the way up.
    vgspeed_ = usualSpeed;
  }

  void move() override {
    clip.moveBy({usualSpeed, vgspeed_});
    // From 600 it goes to 616, then 632, and turns; the next step, back to 616, is clear of the
    // floor, so it does not turn again.
    if (clip.y >= floor) vgspeed_ = -vgspeed_;
  }

  bool over() const override { return clip.x >= playArea.right; }

  double vgspeed_ = usualSpeed;
};

}  // namespace

std::unique_ptr<Shot> vgshot(FiringRange& range) { return std::make_unique<VideoGameShot>(range); }

}  // namespace zv
