#include <cmath>

#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Rises along a flat ellipse and ends just past its top, some 120 points above the hero.
class FluteShot : public SingleShot {
 public:
  explicit FluteShot(FiringRange& battle) : SingleShot(battle, {.art = "fluteshot"_art, .endFrame = 23}) {}

 private:
  static constexpr double radius = 240;
  static constexpr double flattening = 0.5;
  static constexpr double startAngle = 3.14;
  static constexpr double angleStep = 0.09;

  void restart() override {
    SingleShot::restart();
    centre_ = range.muzzle() + Point{radius, 0};
    angle_ = startAngle;
  }

  void move() override {
    clip.moveTo(centre_ + Point{std::cos(angle_), flattening * std::sin(angle_)} * radius);
    angle_ += angleStep;
  }

  Point centre_;
  double angle_ = startAngle;
};

}  // namespace

std::unique_ptr<Shot> fluteshot(FiringRange& range) { return std::make_unique<FluteShot>(range); }

}  // namespace zv
