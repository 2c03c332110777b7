#pragma once

#include "lands/eaternia/zants.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The gate of Eaternia. Until the zants are scared off the land, they swarm over it and a gate shuts the
// road south; the cook by the food pile offers the zants game, which is played right here.
class eaternia1 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 320},   // from the farm
      {480, 560},  // from the spice hall
  };
  static constexpr int swarmSize = 20;

  using WalkScene::WalkScene;

 private:
  enum class Phase { Walking, Playing, Retrying };

  void sceneset() override;
  void addCooks();
  void beforeWalk() override;
  void afterWalk() override;
  void onPress(Point point) override;
  void offerGame();
  void startGame();
  void judge(ZantGame::Outcome outcome);
  void askAgain(bool quitting);
  void giveUp();
  void playAgain();
  void win();
  void slideGate();
  void puffSmoke();

  ZantGame game{display, random, {{{888, 48}, {912, 56}, {880, 80}, {920, 64}}}};
  Clip Eaternian1 = clip("eaternian"_art, {320, 448});
  Clip Eaternian2 = clip("eatcook"_art, {776, 24});
  Clip Qmark = clip("qmark"_art, {784, 80});
  Clip Gate = clip("eaternia1gate"_art, {480, 560});
  Clip XIT = clip("nope"_art, {880, 560});
  Clip Smoke = clip("eat1smoke"_art, {176, 448});
  Clip* Foreground = nullptr;
  Phase phase = Phase::Walking;
  bool offerTaken = false;       // balloon 195 has been shown since the last give-up
  bool triglistener = false;     // the game has started since the offer
  bool enteredInfested = false;  // the pennants and the smoke wait for the next visit after the win
  bool gatedown = false;
  bool gateMoved = false;
};

}  // namespace zv
