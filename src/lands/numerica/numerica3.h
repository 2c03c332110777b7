#pragma once

#include <array>

#include "lands/numerica/particle.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// Nine's mirror hall, between zero's vat hall and one's hall. Four mirrors hang over the gallery at the
// back; the console at the right aims them. Every return from the console fires one particle across the
// hall, and a particle that has bounced off all four faces into the target in the top right corner solves
// nine's puzzle: the Numerican chalice, the decimals replay and a checkpoint.
class numerica3 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 320},  // from zero's vat hall
      {480, 560},  // from one's hall
      {728, 472},  // from the console
  };
  static constexpr Point launch{140, 428};
  static constexpr std::array<Point, 4> mirrorPlaces{{{136, 72}, {288, 192}, {480, 64}, {736, 136}}};
  static constexpr Point targetPlace{880, 72};
  // The target counts only this far right, where nothing else can meet it.
  static constexpr double targetReach = 860;

  using WalkScene::WalkScene;

  const Particle& particle() const { return Dot; }
  bool firing() const { return fired; }
  // This visit's shot has been fired and is over.
  bool shotOver() const { return shot && !fired; }
  const MirrorClips& mirror(int index) const { return Mirrors[index]; }

 private:
  void sceneset() override;
  void addMirrors();
  void fire();
  void addNine();
  void addConsole();
  void showConsoleArrow();
  void afterStep() override;
  void particleStep();
  void absorb();
  void solve();
  void layChalice();

  std::array<MirrorClips, 4> Mirrors{{
      {clip("Mirror"_art), clip("mirror"_art), 0},
      {clip("Mirror"_art), clip("mirror"_art), 0},
      {clip("Mirror"_art), clip("mirror"_art), 0},
      {clip("Mirror"_art), clip("mirror"_art), 0},
  }};
  Particle Dot{display, launch};
  Clip Nine = clip("_9"_art, {576, 512});
  Clip Console = clip("numerica3spc"_art, {776, 432});
  Clip Target = clip("numerica3spc2"_art, targetPlace);
  Clip Qmark = clip("qmark"_art, {600, 512});
  Clip* Walls = nullptr;
  Clip* ConsoleArrow = nullptr;
  bool fired = false;          // a particle is in flight
  bool shot = false;           // one was fired in this visit
  bool speech1 = false;        // nine has given the puzzle in this visit
  bool controlscreen = false;  // to the console at the end of this step
};

}  // namespace zv
