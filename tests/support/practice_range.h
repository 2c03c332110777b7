#pragma once

#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/pixel_perfect.h"
#include "stages/shots/shots.h"

namespace zv {

// One shot without a battle, on a display of its own. The gem and the blocker are not there until placed.
class PracticeRange : public FiringRange {
 public:
  PracticeRange(const Library& library, InstrumentId instrument)
      : display_(library), shot_(shotOf(instrument, *this)) {
    display_.stage.add(*shot_);
  }
  virtual ~PracticeRange() = default;

  Point hero;
  Point heroStep;
  ShotRules rules;

  int hits = 0;
  int hitSounds = 0;
  std::vector<Point> puffs;
  std::vector<Rect> live;  // the boxes of the pieces that could score in the last frame

  void placeGem(Point place) { put(gem_, place); }
  void placeBlocker(Point place) { put(blocker_, place); }

  // The beat's frame, which is the first of the flight.
  void fire() { runFrame(true); }
  void fly(int frames = 1) {
    while (frames-- > 0) runFrame(false);
  }

  std::vector<const Node*> shown() const {
    std::vector<const Node*> pieces;
    for (const Node* piece : shot_->children()) {
      if (piece->visible && !piece->isMask()) pieces.push_back(piece);
    }
    return pieces;
  }

 private:
  void put(Clip& clip, Point place) {
    clip.moveTo(place);
    display_.stage.add(clip);
  }

  void runFrame(bool beat) {
    const Subscription once = display_.frame.subscribe([&] {
      live.clear();
      if (beat) shot_->launch();
      shot_->advance();
      hero = hero + heroStep;
    });
    display_.runFrame();
  }

  const Display& screen() const override { return display_; }
  const ShotRules& shotRules() const override { return rules; }
  Point muzzle() const override { return hero; }
  Point drift() const override { return heroStep; }
  const Clip& gem() const override { return gem_; }
  const Clip& brain() const override { return gem_; }
  void showPuff(Point place) override { puffs.push_back(place); }
  void soundHit() override { ++hitSounds; }
  void hitGem() override { ++hits; }

  const Clip* block(std::span<const Clip> pieces) override {
    live.push_back(pieces.front().bounds());
    return blockerMeeting(blocker_, pieces);
  }

  Display display_;
  Clip gem_{display_, "gem0"_art};
  Clip blocker_{display_, "hapblock"_art};
  std::unique_ptr<Shot> shot_;
};

}  // namespace zv
