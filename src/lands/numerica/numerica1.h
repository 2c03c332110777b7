#pragma once

#include "lands/numerica/shells.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The square behind the war zone, where six keeps the number gate into the rest of Numerica: it opens to
// whoever passes his math test. Three stands in the corner, and until the Numerica song is won the square's
// guns fire over the border.
class numerica1 : public WalkScene {
 public:
  static constexpr Point fromWarzone{800, 80};
  static constexpr Point fromVatHall{80, 320};
  static constexpr Point arrivals[] = {fromWarzone, fromVatHall};

  // Where the guns' muzzles are: a shell starts at one of these, and its shadow 80 right and 16 up.
  static constexpr Point muzzles[] = {{240, 416}, {480, 416}, {720, 416}};
  static constexpr int chances = 40;  // a gun fires on one frame in this many, for each of them
  static constexpr double shellSpeed = 16;
  static constexpr double outOfSight = -80;

  using WalkScene::WalkScene;

  const Shell& shell() const { return Shelling; }

 private:
  void sceneset() override;
  void afterStep() override;
  void addSix();
  Talk invitation();
  void takeTheTest();

  Clip six = clip("_6"_art, {120, 96});
  Clip three = clip("_3"_art, {800, 528});
  Clip Numerica1spc = clip("numerica1spc"_art, {64, 104});
  Clip Numerica1gate = clip("numerica1gate"_art, {0, 200});
  Clip Qmark = clip("qmark"_art, {148, 96});
  Clip* Numerica1obj = nullptr;
  Clip* Numerica1up = nullptr;
  Shell Shelling{display};
  bool askedToTest = false;  // six's invitation, by him or by the spot, is given once a visit
};

}  // namespace zv
