#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Does not fly: for half a second it rings at a fixed distance from the hero, wherever he walks.
class HarpShot : public SingleShot {
 public:
  explicit HarpShot(FiringRange& battle) : SingleShot(battle, {.art = "harpshot"_art, .endFrame = 13}) {
    addHidden(harpextra_);
  }

 private:
  static constexpr Point strings{296, 0};
  static constexpr Point woodwork{272, -24};

  void move() override {
    clip.moveTo(range.muzzle() + strings);
    harpextra_.moveTo(range.muzzle() + woodwork);
  }

  void fly() override {
    SingleShot::fly();
    harpextra_.visible = clip.visible;  // with the strings, after a hit as well as at the end
  }

  Clip harpextra_{range.screen(), "harpextra"_art};  // only for show
};

}  // namespace

std::unique_ptr<Shot> harpshot(FiringRange& range) { return std::make_unique<HarpShot>(range); }

}  // namespace zv
