#pragma once

#include "lands/numerica/math_test.h"
#include "menus/replay.h"

namespace zv {

// Six's test at the number gate: one sum. The right answer opens the gate; any answer, or none, or the quit
// button, takes the player back to the square where he stood.
class mathtest : public MathTest {
 public:
  using MathTest::MathTest;

 private:
  enum class Phase { Intro, Sum, Verdict };

  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void judge();
  void leave();

  Phase phase = Phase::Intro;
};

// Its replay: sum after sum until the first wrong or late answer. The score is the sums solved.
class mmathtest : public MathTest {
 public:
  using MathTest::MathTest;

  int solved() const { return equations; }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void judge();

  Replay replay{*this, "mmathtext"_art, {312, 1}};
  int equations = 0;
};

}  // namespace zv
