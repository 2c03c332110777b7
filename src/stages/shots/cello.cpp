#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// Keeps level with the hero, so he can steer it.
class CelloShot : public SingleShot {
 public:
  explicit CelloShot(FiringRange& battle) : SingleShot(battle, {.art = "celloshot"_art, .endFrame = 34}) {}

 private:
  void move() override { clip.moveTo({clip.x + usualSpeed, range.muzzle().y}); }
};

}  // namespace

std::unique_ptr<Shot> celloshot(FiringRange& range) { return std::make_unique<CelloShot>(range); }

}  // namespace zv
