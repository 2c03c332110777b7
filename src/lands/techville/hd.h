#pragma once

#include <array>
#include <optional>

#include "shell/scene.h"

namespace zv {

// The hd room behind the floor-2 techlord: a one-screen puzzle worked by taps and drags. Lower the window
// shade, switch the computer on and seat the red, blue and yellow rods in the rack from the top down, and the
// hologram shows floor 5's code. Doing all three in one visit solves the room (`wonhd`). The exit button goes
// back to floor 2, where he stood.
class hd : public Scene {
 public:
  struct Slot {
    Rect box;  // the rod's own position is tested, bounds included
    Point seat;
  };
  static constexpr std::array<Slot, 3> slots{{
      {{100, 340, 176, 370}, {124, 356}},
      {{100, 400, 176, 440}, {124, 418}},
      {{100, 470, 176, 530}, {124, 500}},
  }};
  static constexpr Rect powerSwitch{714, 532, 924, 552};
  static constexpr double shadeUp = -200;
  static constexpr double shadeDown = -8;
  static constexpr double shadeStep = 4;
  static constexpr double floorY = 576;
  static constexpr Point hologramPlace{372, 196};
  static constexpr int screenOff = 1, screenFirst = 2, screenPast = 11;

  // The rods, in the order in which every pass over them runs: red, blue, yellow. Each belongs in the slot
  // of its own number.
  enum Rod { Red, Blue, Yellow };

  hd(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {}

  bool playing() const { return !stopscene && !sdon; }
  const Clip& rod(Rod which) const { return *rods_[which]; }
  int slotOf(Rod which) const { return seatedIn_[which]; }
  bool computerOn() const { return computer; }
  bool shadeWantedUp() const { return shadeup; }
  bool hologramShown() const { return holoon; }
  const Clip& shade() const { return Hdshade; }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void onMove(Point point) override;
  void onRelease(Point point) override;
  void toggleComputer();
  void moveRod(Rod which);
  void updateHologram();
  void leave();

  Clip Pointdood = clip("pointdood"_art);
  Clip Hdbg = clip("hdbg"_art);
  Clip Hdshade = clip("hdshade"_art, {28, shadeUp});
  Clip Hdscreen = clip("hdscreen"_art, {600, 0});
  Clip Hdexit = clip("hdexit"_art, {480, 20});
  Clip Hdrb = clip("hdrb"_art, {240, 576});
  Clip Hdrr = clip("hdrr"_art, {376, 592});
  Clip Hdry = clip("hdry"_art, {100, 590});
  Clip Sd = clip("sd"_art);
  Clip Hdholo = clip("hdholo"_art, hologramPlace);
  std::array<Clip*, 3> rods_{&Hdrr, &Hdrb, &Hdry};

  Channel Hum;      // the computer's
  Channel HoloHum;  // the hologram's
  bool stopscene = true;
  bool sdon = true;
  bool shadeup = true;
  bool computer = false;
  bool holoon = false;
  bool found1 = false, found2 = false, found3 = false;
  std::array<int, 3> seatedIn_{};  // the slot of each rod, 0 for none
  std::array<double, 3> fallspeed_{1, 1, 1};
  std::optional<int> clickedon;
  Point grab;  // the pointer less the held rod's place
  bool donescan = false;
  bool leaving = false;
};

}  // namespace zv
