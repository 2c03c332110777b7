#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Straight to the far edge, spinning on from wherever the last one stopped.
class XylophoneShot : public SingleShot {
 public:
  explicit XylophoneShot(FiringRange& battle)
      : SingleShot(battle, {.art = "xylophoneshot"_art, .offset = {16, -16}}) {}

 private:
  static constexpr double spin = 20;

  void move() override {
    clip.x += usualSpeed;
    clip.rotation += spin;
  }

  bool over() const override { return clip.x >= playArea.right; }
};

}  // namespace

std::unique_ptr<Shot> xylophoneshot(FiringRange& range) { return std::make_unique<XylophoneShot>(range); }

}  // namespace zv
