#pragma once

#include "lands/partopia/burger_toss.h"
#include "menus/replay.h"

namespace zv {

// The story's burger toss, opened by the stand's host: thirty burgers, landed with nobody starved or
// overfed, win 50 dacos. Every feed earns 2 and every miss costs 2. It always goes back to the stand.
class burgerz : public BurgerToss {
 public:
  static constexpr int burgersToThrow = 30;
  static constexpr Point backAtStand{800, 64};

  using BurgerToss::BurgerToss;

 private:
  void sceneset() override;
  void updateScene() override;
  void thrown() override;
  void fed(int customer, bool overfed) override;
  void missed() override;
  void landed() override;
  void overfedEnd() override;
  void starved(int customer) override;
  int tickEvery() const override { return 32; }

  void earn(int change);
  void leave(bool ended);

  Clip Dacostext = clip("burgerzdacos"_art, {304, 598});
  int burgercounter = 0;
  int wintime = 48;
  int starvetime = 48;
};

// The replay: rounds of twenty fed burgers, each making the customers hungrier, until one of them starves
// or is overfed. It scores the burgers fed.
class mburgerz : public BurgerToss {
 public:
  static constexpr int burgersARound = 20;

  using BurgerToss::BurgerToss;

 private:
  void sceneset() override;
  void updateScene() override;
  void fed(int customer, bool overfed) override;
  void missed() override {}
  void landed() override;
  void overfedEnd() override;
  void starved(int customer) override;
  int tickEvery() const override { return 36; }

  Replay replay{*this, "mburgerztext"_art, {480, 584}};
  int totalburgz = 0;
};

}  // namespace zv
