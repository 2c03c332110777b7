#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// A beam across the whole stage that lasts one frame, cut off at whatever it strikes.
class GuitarShot : public SingleShot {
 public:
  explicit GuitarShot(FiringRange& battle) : SingleShot(battle, {.art = "guitarshot2"_art}) {
    addHidden(cut_);
  }

 private:
  void restart() override {
    SingleShot::restart();
    flashed_ = false;
  }

  void fly() override {
    if (!std::exchange(flashed_, true)) return;
    finish();
    clip.setMask(nullptr);
    cut_.visible = false;
  }

  Point puffOn(const Clip& obstacle) const override { return {obstacle.x, clip.y}; }

  void struck(const Clip& obstacle) override {
    cut_.moveTo(puffOn(obstacle));
    cut_.visible = true;
    clip.setMask(&cut_);
  }

  Clip cut_{range.screen(), "guitarshotmask"_art};
  bool flashed_ = false;
};

}  // namespace

std::unique_ptr<Shot> guitarshot(FiringRange& range) { return std::make_unique<GuitarShot>(range); }

}  // namespace zv
