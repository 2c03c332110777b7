#pragma once

#include <deque>

#include "shell/scene.h"

namespace zv {

// The great oven's pressure valve, seen close up: it wanders about the oven's face, and a hammer blow lands
// only where the tap falls on the valve while the crosshair covers it. The crosshair drifts away from the
// middle, steam knocks it about, and each of the four bolts pulls it 40 points towards its own corner. The
// story's fix and its replay differ in what a blow that brings the meter down far enough does.
class OvenFix : public Scene {
 public:
  struct Bolt {
    Point place;
    Point pull;
  };
  static constexpr Bolt bolts[] = {
      {{104, 88}, {-40, -40}}, {{680, 88}, {40, -40}}, {{104, 394}, {-40, 40}}, {{680, 394}, {40, 40}}};
  static constexpr double meterStart = -360;
  static constexpr double hitRelief = 200;  // of the meter, by one blow

  OvenFix(zelvane& owner, Point entryPoint);

  double pressure() const { return PM.x; }
  const Clip& valve() const { return Press; }
  const Clip& crosshair() const { return Cross; }

 protected:
  // The art, bottom to top, and the oven's noise. What the game adds of its own goes under the crosshair.
  void addOven(const Action& underCrosshair = {});
  // One frame of play: the valve wanders and the meter climbs by `climb`.
  void playFrame(double climb);
  void stopBolts();
  // A blow on the valve, which jumps elsewhere. True if the tap hit it.
  bool tapAt(Point point);
  virtual void valveHit() = 0;
  void hideValve() { Press.visible = false; }
  void setPressure(double reading) { PM.x = reading; }

  Clip Ovenfixbg = clip("ovenfixbg"_art);
  Clip PM = clip("pressmeter"_art, {meterStart, 16});
  Clip Ovenfixup = clip("ovenfixup"_art);
  Clip Press = clip("pressure"_art);
  Clip Cross = clip("crosshair2"_art);
  Clip POINT = clip("pointdood"_art);

 private:
  void placeValve();
  void keepValveIn(Point step);
  void driftCrosshair();
  void steam();

  std::deque<Clip> Bolts;
  std::deque<Clip> cloudstore;
  Point pressStep;  // the valve's velocity, drawn once a game
  int wtime = 8;
  int cloudtime = 24;
};

}  // namespace zv
