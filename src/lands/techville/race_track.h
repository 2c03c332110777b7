#pragma once

#include "shell/scene.h"

namespace zv {

// The race on the circuit board, as the story race and its replay share it. Two cars run laps on one
// screen seen from above; nobody steers, for the track turns them. Each car has its own list of blocks of
// track: while a car stands in a block, the block gives it its heading, its lane and its speed. The player
// works only the pedal of the blue car: held, it speeds him up; let go, it slows him down; and a car that
// reaches the top of the gauge inside a bend spins out. The red car keeps to fixed speeds.
//
// There is no walking and no input controller: the scene takes the presses itself.
class RaceTrack : public Scene {
 public:
  static constexpr int topAccelerator = 42;
  static constexpr int spinsFrom = 40;  // in a bend, this much on the gauge spins the car
  static constexpr int spinFrames = 24;
  static constexpr Point blueStart{360, 528};
  static constexpr Point redStart{360, 584};
  static constexpr Point coverPlace{152, 424};  // the gauge cover at an empty gauge
  static constexpr double coverStep = 8;        // points of gauge for each step of the pedal
  static constexpr Point pedalPlace{640, 24};
  static constexpr int headings = 8;  // frames of a car: 1 east, then round to the left: 3 north, 7 south

  enum class Phase {
    Opening,    // the opening balloon is open
    Countdown,  // two beeps, then the start
    Racing,
    Over,  // won, lost or left: the cars stand
  };

  Phase phase() const { return phase_; }
  int blueLaps() const { return blap; }
  int redLaps() const { return rlap; }
  int accelerator() const { return blueac; }
  bool spinning() const { return crash; }
  bool pedalDown() const { return gas; }
  const Clip& blueCar() const { return Racecar2; }
  const Clip& redCar() const { return Racecar1; }
  const Clip& pedal() const { return Gaspedal; }
  const Clip& gaugeCover() const { return Speedcover; }

 protected:
  using Scene::Scene;

  // The track, the cars, the light and the pedal, with the engine ticking over.
  void setTrack();
  // Closes nothing: the opening balloon's close starts it.
  void startCountdown();
  // The cars stand and the engine stops.
  void stopRace();

  void updateScene() override;
  // After each frame's driving, while the race is on: the ends of the race.
  virtual void afterRace() = 0;
  // The blue car has completed a lap.
  virtual void lapped() {}
  // Each racing frame, before the cars and after them.
  virtual void beforeMoves() {}
  virtual void afterMoves() {}
  // How long a spin in this bend of the blue car's lane lasts.
  virtual int spinFramesIn(int block) const;

  static constexpr int bottomLeftBend = 0;  // the blue car's bend that arms its lap

 private:
  void onPress(Point point) override;
  void onRelease(Point point) override;
  void countdownStep();
  void driveBlue();
  void driveRed();
  void spinOut();
  void stepPedal();
  void tuneEngine();

  Clip dood = clip("microshadow"_art);
  Clip Racebg = clip("racebg"_art);
  Clip Finishline = clip("finishline"_art, {360, 504});
  Clip Racecar1 = clip("racecar1"_art, redStart);
  Clip Racecar2 = clip("racecar2"_art, blueStart);
  Clip Speedcover = clip("speedcover"_art, coverPlace);
  Clip Light = clip("startlight"_art, {424, 40});
  Clip Gaspedal = clip("gaspedal"_art, pedalPlace);

  Phase phase_ = Phase::Opening;
  int blueac = 0;
  bool gas = false;
  bool brake = false;  // the pedal has been let go, and stays up until it is pressed again
  bool crash = false;
  int crashtime = 0;
  int redac = 0;        // the red car's run-up on the bottom straight
  bool redloop = true;  // off for the rest of a frame once the red car's bottom-left bend has acted
  int blap = 0;
  int rlap = 0;
  bool blapon = false;  // a lap is armed in the bottom-left bend and counted at the line
  bool rlapon = false;
  bool lightbegin = false;  // the countdown may take its next step
  Channel blueen;
  int blueenplay = 0;  // the engine loop that plays; none until the first racing frame
};

}  // namespace zv
