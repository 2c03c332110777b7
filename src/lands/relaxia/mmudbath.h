#pragma once

#include <array>
#include <string_view>

#include "lands/relaxia/mud_rubbing.h"
#include "menus/replay.h"

namespace zv {

// The mud bath as a replay: one thing after another is hidden under fresh mud, and each find scores the
// charge that is left and refills the battery a little less than the time before, until it runs out.
class mmudbath : public MudRubbing {
 public:
  static constexpr std::string_view LEADERBOARD_ID = "zelvanemudbath";
  static constexpr std::array<ArtName, 13> thingArt{
      "gorg3"_art, "partopian"_art, "newspaper"_art, "hdrr"_art,   "cleanchalice"_art,
      "bpeel"_art, "mug"_art,       "rocket"_art,    "bottle"_art, "skull"_art,
      "clock"_art, "coinbig"_art,   "chainsaw"_art};
  static constexpr int leastCharge = 50;  // a turn never gives less
  static constexpr int chargeLost = 5;    // the refill of each turn is this much smaller than the last

  mmudbath(zelvane& owner, Point entryPoint);

  const Clip& hiddenThing() const override { return THINGS[chosething]; }
  int score() const { return score_; }
  int finds() const { return finds_; }
  bool batteryIsDead() const { return phase == Phase::Dead; }

 private:
  enum class Phase {
    Turn,   // rubbing for the thing, once the opening balloon is closed
    Found,  // the find jingle plays; the next turn begins when it ends
    Dead,   // the battery is dead: the loss jingle, then the retry panel
  };

  void sceneset() override;
  void updateScene() override;
  bool rubbing() const override { return phase == Phase::Turn && !balloons.open(); }
  void found();
  void nextTurn();
  void batteryDead();
  // A new thing, stopped on its first frame, somewhere on the grid where the whole of it lies in the bath.
  void hideThing();
  void showScore() { replay.show("Score = " + std::to_string(score_)); }
  Clip& current() { return THINGS[chosething]; }

  std::array<Clip, 13> THINGS;
  std::size_t chosething = 0;
  Replay replay{*this, "mmudbathtext"_art, {480, 562}};
  Phase phase = Phase::Turn;
  int batmax = fullCharge;  // the charge of this turn
  int score_ = 0;
  int finds_ = 0;
};

}  // namespace zv
