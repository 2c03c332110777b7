/*
 * Launches three notes at once and records in spent_ which of them have struck, since the stage's
 * PianoRule decides what one strike does to the others. In each frame fly hides the notes already
 * spent and moves the rest, and strike then marks new ones. The rule is read in over, strike,
 * strikes and spend, so a new rule must be weighed in all four.
 */
#include <algorithm>

#include "stages/shots/shots.h"

namespace zv {
namespace {

// A chord of three notes that fan out: straight, downward and upward.
class PianoShot : public Shot {
 public:
  explicit PianoShot(FiringRange& battle) : Shot(battle) {
    for (Clip& note : notes_) addHidden(note);
  }

 private:
  static constexpr std::size_t noteCount = 3;
  // Frames 1 to 19 each take one step, so in an untouched volley the notes go 304 points across,
  // and the outer two also 152 down or up.
  static constexpr std::array<Point, noteCount> steps{{{usualSpeed, 0}, {usualSpeed, 8}, {usualSpeed, -8}}};
  static constexpr std::array<std::size_t, noteCount> strikingOrder{1, 2, 0};
  static constexpr int endFrame = 20;

  PianoRule rule() const { return range.shotRules().piano; }

  void restart() override {
    for (Clip& note : notes_) start(note, range.muzzle());
    spent_ = {};
  }

  void fly() override {
    for (std::size_t n = 0; n < noteCount; ++n) {
      if (spent_[n]) {
        end(notes_[n]);
      } else if (notes_[n].currentFrame() < endFrame) {
        notes_[n].moveBy(steps[n]);
      }
    }
    if (!over()) return;
    for (Clip& note : notes_) end(note);
    deadly = false;
  }

  bool over() const {
    const auto atEnd = [](const Clip& note) { return note.currentFrame() == endFrame; };
    if (rule() == PianoRule::SameFrame) return atEnd(notes_.front());
    if (rule() == PianoRule::AllVanish && std::ranges::count(spent_, true) > 0) return true;
    return std::ranges::any_of(notes_, atEnd);
  }

  void strike() override {
    bool muffled = false;  // only the first note to be blocked is heard
    for (const std::size_t n : strikingOrder) {
      if (!spent_[n] && strikes(notes_[n], muffled)) spend(n);
      muffled = muffled || spent_[n];
      // Under AllVanish one strike settles the volley, so the notes later in the order are not
      // even tested.
      if (!deadly && rule() == PianoRule::AllVanish) return;
    }
  }

  bool strikes(const Clip& note, bool muffled) {
    if (blockerOf(note)) {
      range.showPuff(tipOf(note));
      if (!muffled) range.soundHit();
      return true;
    }
    // spend has already cleared deadly when a second note gets here. SameFrame still lets it
    // score, but only within this call, because advance calls strike again only while deadly.
    const bool canScore = deadly || rule() == PianoRule::SameFrame;
    if (!canScore || !touchesGem(note)) return false;
    score(tipOf(note));
    return true;
  }

  void spend(std::size_t n) {
    spent_[n] = true;
    if (rule() != PianoRule::EachNote) deadly = false;
    if (rule() == PianoRule::FirstNote) notes_[n].visible = false;
  }

  std::array<Clip, noteCount> notes_ = copiesOf<noteCount>("pianoshot"_art);
  std::array<bool, noteCount> spent_{};
};

}  // namespace

std::unique_ptr<Shot> pianoshot(FiringRange& range) { return std::make_unique<PianoShot>(range); }

}  // namespace zv
