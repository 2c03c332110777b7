#include "stages/shots/shots.h"

namespace zv {
namespace {

// A ribbon of seven notes that unrolls from the hero, sways with his steps, and is gone from his end first.
// Any note can be blocked, but only the leading one scores.
class SaxShot : public Shot {
 public:
  explicit SaxShot(FiringRange& battle) : Shot(battle) {
    for (Clip& note : notes_) addHidden(note);
  }

 private:
  static constexpr std::size_t noteCount = 7;  // the first leads, the last stays by the hero
  static constexpr Point offset{16, -32};
  static constexpr double spacing = 40;
  static constexpr double sway = 0.25;  // how much of the height between two neighbours is made up in a frame

  void restart() override {
    for (Clip& note : notes_) start(note, range.muzzle() + offset);
    age_ = 0;
  }

  void fly() override {
    if (!deadly) return vanish();
    notes_.back().moveBy(range.drift());
    if (age_ < noteCount - 1) unroll();
    follow();
    if (age_ >= noteCount) dropNote(2 * noteCount - 1 - age_);
    ++age_;
  }

  void unroll() {
    notes_[age_].y = range.muzzle().y + offset.y;
    notes_[age_].gotoAndPlay(1);
    for (std::size_t n = 0; n <= age_; ++n) notes_[n].x += spacing;
  }

  void follow() {
    for (std::size_t n = noteCount - 1; n-- > 0;) {
      notes_[n].moveBy({range.drift().x, (notes_[n + 1].y - notes_[n].y) * sway});
    }
  }

  void dropNote(std::size_t n) {
    notes_[n].visible = false;
    if (n == 0) deadly = false;
  }

  // Every note is tested against the whole of a blocker, whose picture starts at its left edge, so that no
  // note slips through its right half.
  void strike() override {
    if (const Clip* blocker = range.block(notes_)) {
      deflect(blocker->position());
      vanish();
      deadly = false;
    } else if (touchesGem(notes_.front())) {
      score(tipOf(notes_.front()));
      deadly = false;
    }
  }

  void vanish() {
    for (Clip& note : notes_) end(note);
  }

  std::array<Clip, noteCount> notes_ = copiesOf<noteCount>("saxshot"_art);
  std::size_t age_ = 0;  // frames of flight so far
};

}  // namespace

std::unique_ptr<Shot> saxshot(FiringRange& range) { return std::make_unique<SaxShot>(range); }

}  // namespace zv
