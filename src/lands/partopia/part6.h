#pragma once

#include <array>

#include "shell/walk/walk_scene.h"

namespace zv {

class DacosLabel;

// The shop, north of the burger stand and west of Techville. Behind its counter it sells the calculator,
// the trumpet and a chalice for dacos. The chalice is a fake: once bought it lies broken on the floor, in
// the way, for good. Four shoppers stand about, and one of them talks.
class part6 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // from the burger stand
      {880, 320},  // from Techville
  };

  struct Good {
    int price;
    bool WorldState::*sold;
  };
  static constexpr Point brokenAt{480, 360};
  static constexpr Point besideBroken{552, 360};  // where what lies under the broken chalice is shown
  static constexpr Point calculatorAt{456, 360};

  using WalkScene::WalkScene;

  bool panelOpen() const override { return Shopping; }

 private:
  enum GoodIndex { Calculator, Trumpet, Chalice };

  void sceneset() override;
  void addShoppers();
  void addCounter();
  void addBroken();
  void clearOfBroken();
  void touchCounter();
  void openShop();
  void closeShop();
  void buy(GoodIndex good);
  void sellCalculator();
  void sellTrumpet();
  void sellChalice();
  void beforeWalk() override;

  Clip Q = clip("q"_art, {64, 72});
  Clip Feard = clip("feard"_art, {128, 320});
  Clip Tech = clip("techlord"_art, {856, 104});
  Clip _security = clip("security"_art, {344, 560});
  Clip Partopian = clip("partopian"_art, {440, 104});
  Clip Counter = clip("part6spc"_art, {312, 192});
  Clip Qmark = clip("qmark"_art, {408, 176});
  Clip Broken = clip("brokenchalice"_art, brokenAt);
  std::array<Clip, 3> Shelf{clip("calc"_art, {456, 56}), clip("trumpet"_art, {536, 32}),
                            clip("partchalice"_art, {344, 40})};
  std::array<Clip, 3> Buttons{clip("bcalc"_art, {592, 120}), clip("trumpet"_art, {556, 166}),
                              clip("partchalice"_art, {576, 256})};

  // The shop panel.
  Node Panel;
  Clip Buyinfo = clip("buyinfo"_art, {480, 128});
  Clip Paneltext = clip("buyinfotext"_art, {320, 32});
  Clip Exitstore = clip("exitstore"_art, {480, 320});
  // The `sold` marks, in the panel's points.
  std::array<Clip, 3> Sold{clip("sold"_art, {80, -4}), clip("sold"_art, {80, 60}),
                           clip("sold"_art, {80, 124})};
  DacosLabel* Label = nullptr;
  Clip* Ground = nullptr;

  bool Shopping = false;
  bool stopmove = false;    // the next walk frame drops the press that closed the panel
  bool toldBroken = false;  // info balloon 16, once a visit
};

}  // namespace zv
