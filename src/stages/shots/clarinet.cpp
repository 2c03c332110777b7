#include "stages/shots/shots.h"
#include "stages/shots/single_shot.h"

namespace zv {
namespace {

// A rocket: it bursts where it strikes, or else after 320 points, and that burst can still score.
class ClarinetShot : public SingleShot {
 public:
  explicit ClarinetShot(FiringRange& battle)
      : SingleShot(battle, {.art = "clarinetshot"_art, .endFrame = 28}) {}

 private:
  static constexpr int burstFrame = 21;

  void fly() override {
    if (frame() < burstFrame) clip.x += usualSpeed;
    if (over()) finish();
  }

  void struck(const Clip&) override { clip.gotoAndPlay(burstFrame); }
};

}  // namespace

std::unique_ptr<Shot> clarinetshot(FiringRange& range) { return std::make_unique<ClarinetShot>(range); }

}  // namespace zv
