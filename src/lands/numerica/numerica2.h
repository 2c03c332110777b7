#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// Zero's hall of swim vats, between the number gate and nine's mirror hall. Zero wants a calculator to work
// out what is wrong with his three vats; once he has it, each vat fixed opens the next door, and after the
// third the cello lies on the floor.
class numerica2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 320},  // from the number gate
      {80, 288},   // from the mirror hall
  };

  // Where each door is entered, from below only; the vats send him back under it.
  static constexpr Rect door1{176, 472, 256, 552};
  static constexpr Rect door2{688, 400, 768, 480};
  static constexpr Rect door3{408, 80, 488, 160};
  static constexpr Point celloPlace{440, 360};

  using WalkScene::WalkScene;

 private:
  // Each is also the frame of the walls that shows it: the first shuts every door.
  enum class Phase { Closed = 1, Door1, Door2, Door3, Fixed };

  Phase phase() const;
  void sceneset() override;
  void addZero();
  void remindOfTheVats();
  void takeCalculator();
  void layCello();
  void showBrokenVats();
  void greetReturn();
  void addDoors();

  Clip Zero = clip("_0"_art, {80, 64});
  Clip Eight = clip("_8"_art, {512, 528});
  Clip Qmark = clip("qmark"_art, {104, 64});
  Clip* Walls = nullptr;
};

}  // namespace zv
