#pragma once

#include "shell/scene.h"

namespace zv {

// The VIP coin toss behind the velvet door: the whole balance on one coin, five times as much or nothing.
// The coin man steps aside, an arm flips the coin, and he comes back pleased or cross. Only its two buttons
// answer, and only while nothing is moving or sounding.
class vipgame : public Scene {
 public:
  using Scene::Scene;

 private:
  enum class Phase { Idle, Refusing, Tossing, Landed, Returning, Result };

  void sceneset() override;
  void updateScene() override;
  void betAll();
  void toss();
  void land();
  void comeBack();
  void showResult();
  void escape();
  void showCount() { Count.text = "dacos:" + std::to_string(world.dacos); }

  Clip Vipbg = clip("vipbg"_art);
  Clip Coinman = clip("coinman"_art);
  Clip Arm = clip("viparm"_art, {0, 640});
  Clip Coin = clip("coinmancoin"_art, {416, 656});
  Clip Vipescape = clip("vipescape"_art, {144, 16});
  Clip Vipbet = clip("vipbet"_art, {552, 16});
  TextField Count{{9, 106, 969, 170}, {.size = 48, .colour = Colour::hex(0x000000)}};
  Clip Coinmanhappy = clip("coinmanhappy"_art);
  Clip Coinmanmad = clip("coinmanmad"_art);
  Channel Vipaudio;

  Phase phase = Phase::Idle;
  bool win = false;
  bool down = false;       // the coin has turned and falls
  bool armstop = false;    // the arm has reached the top in this toss
  bool aftertoss = false;  // the arm has come back down once in this visit
};

}  // namespace zv
