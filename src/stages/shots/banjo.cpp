#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Fast and straight, and on past the edge if it misses.
class BanjoShot : public SingleShot {
 public:
  explicit BanjoShot(FiringRange& battle) : SingleShot(battle, {.art = "banjoshot"_art}) {}

 private:
  static constexpr double speed = 24;

  void move() override { clip.x += speed; }
};

}  // namespace

std::unique_ptr<Shot> banjoshot(FiringRange& range) { return std::make_unique<BanjoShot>(range); }

}  // namespace zv
