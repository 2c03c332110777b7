#pragma once

#include "lands/eaternia/cafe_game.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The cafe, between the oven room and the singer's hall. Its host runs the serving game on the spot, and
// three courses served win the Partopian pass. In here the player keeps to his row: he steps up or down
// before across, with a dish in his hands.
class eaternia5 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 80},   // from the oven room
      {480, 560},  // from the singer's hall
  };
  static constexpr Point passPlace{480, 320};

  using WalkScene::WalkScene;

  const CafeGame& game() const { return Game; }

 private:
  void sceneset() override;
  void addHost();
  void addExits();
  // While a game runs, nothing is picked up.
  void beforeStep() override { allowsPickUp = !Game.startgame; }
  void afterStep() override;
  void afterWalk() override { Game.restCustomers(); }
  void gameStep();
  void countDownSign();
  void showCourse(int course);
  void startGame();
  void restartGame();
  void quitGame();
  void overflow();
  void win();
  void settleWin();
  void dropCarried();

  CafeGame Game{*this, CafeGame::story()};
  Clip Eaternian4 = clip("eat5host"_art, {264, 504});
  Clip Qmark = clip("qmark"_art, {288, 504});
  Clip Coursecount = clip("coursecount"_art, {480, 256});
  Clip XIT = clip("nope"_art, {0, 560});
  int timecounter = 0;  // frames for which the course sign still shows
};

}  // namespace zv
