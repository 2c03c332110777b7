/*
 * Sends out up to three waves in one launch, with sung_ counting those already started. In each
 * frame fly starts the next wave if the newest has reached its sixth frame, and moves the ones
 * that are out. The first wave found to hit something ends the attack for all, and the next fly
 * hides them.
 */
#include <ranges>

#include "stages/shots/shots.h"

namespace zv {
namespace {

// Three waves, five frames apart, each from where the hero then stands. Together they score once.
class VoiceShot : public Shot {
 public:
  explicit VoiceShot(FiringRange& battle) : Shot(battle) {
    for (Clip& wave : waves_) addHidden(wave);
  }

 private:
  static constexpr std::size_t waveCount = 3;
  static constexpr Point offset{16, -32};
  static constexpr int nextWaveFrame = 6;
  static constexpr int endFrame = 33;

  void restart() override {
    // Waves of the last launch may still be out.
    vanish();
    sung_ = 0;
    sing();
  }

  void fly() override {
    if (!deadly) return vanish();
    // restart has sung one already, so sung_ - 1 is a valid index.
    if (sung_ < waveCount && waves_[sung_ - 1].currentFrame() == nextWaveFrame) sing();
    for (Clip& wave : std::span(waves_).first(sung_)) {
      wave.x += usualSpeed;
      if (wave.currentFrame() == endFrame) end(wave);
    }
  }

  void strike() override {
    for (Clip& wave : waves_ | std::views::reverse) {
      // Waves not yet sung or already ended are hidden, and so cannot strike.
      if (!wave.visible || !strikes(wave)) continue;
      deadly = false;
      if (range.shotRules().waveVanishesAtOnce) wave.visible = false;
      return;
    }
  }

  bool strikes(const Clip& wave) {
    if (blockerOf(wave)) {
      deflect(tipOf(wave));
      return true;
    }
    if (!touchesGem(wave)) return false;
    score(tipOf(wave));
    return true;
  }

  void sing() { start(waves_[sung_++], range.muzzle() + offset); }

  void vanish() {
    for (Clip& wave : waves_) end(wave);
  }

  std::array<Clip, waveCount> waves_ = copiesOf<waveCount>("voiceshot"_art);
  std::size_t sung_ = 0;
};

}  // namespace

std::unique_ptr<Shot> voiceshot(FiringRange& range) { return std::make_unique<VoiceShot>(range); }

}  // namespace zv
