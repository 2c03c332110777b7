#pragma once

#include "lands/eaternia/spice_invaders.h"
#include "menus/replay.h"

namespace zv {

// The story's spice game: the trader's recipe of eight draws, filled, wins his tuba.
class spiceinvader : public SpiceInvaders {
 public:
  using SpiceInvaders::SpiceInvaders;

 private:
  void sceneset() override;
  void updateScene() override;

  bool done = false;  // an end balloon has been shown
};

// The replay: recipe after recipe, each a draw longer, until a spice that no jar wants is hit.
class mspiceinvader : public SpiceInvaders {
 public:
  using SpiceInvaders::SpiceInvaders;

 private:
  static constexpr int longestRecipe = 20;

  void sceneset() override;
  void updateScene() override;
  void firstFrame() override;
  void hit(bool wanted) override;
  void nextRecipe();
  void showScore() { replay.show("Score = " + std::to_string(score)); }

  Replay replay{*this, "mspicetext"_art, {472, 17}};
  int lowerlimit = 1;  // draws of the recipe
  int round = 1;
  int score = 0;
};

}  // namespace zv
