#pragma once

#include <array>
#include <string>

#include "shell/scene.h"

namespace zv {

// The burger toss, as the story and the replay share it. Behind the stand's counter the player throws the
// one burger at four customers whose hunger meters empty over time, and pans the view with two arrows to
// reach the two who stand off the screen. A customer whose meter runs empty starves; one fed while full is
// overfed. Either ends the game.
class BurgerToss : public Scene {
 public:
  static constexpr int customers = 4;
  static constexpr Point hand{480, 480};
  static constexpr double throwLine = 440;  // only presses above it throw
  static constexpr int flightFrames = 13;
  static constexpr int fullMeter = 11;  // a feed at this frame or higher overfeeds

  // In index order: Happid, Feard, Techville, Eaternia.
  struct Customer {
    ArtName body;
    Point bodyAt;
    ArtName mouth;
    Point mouthAt;
    ArtName meter;
    double meterX;
    bool starvePansLeft;
  };
  static const std::array<Customer, customers> table;

  BurgerToss(zelvane& owner, Point entryPoint);

  enum class Phase { Intro, Play, Won, Overfed, Starving, Ended };
  Phase phase() const { return phase_; }
  // The burger is in the hand: none is thrown, in flight or flying off.
  bool burgerInHand() const { return !fired && !flight && !deflect; }
  int meter(int customer) const { return Hungerstore[customer].currentFrame(); }
  int period(int customer) const { return Hungerref[customer]; }
  const Clip& mouth(int customer) const { return mouthstore[customer]; }
  const Clip& burger() const { return Rainburg; }
  double backgroundX() const { return Burgerzbg.x; }

 protected:
  // Lays out the board from the probe up to the burger; then the modes add the quit button if any, and
  // `addControls`, their own labels and `addMeters`.
  void setBoard();
  void addControls();
  // The "burgers:" label and the four meters.
  void addMeters();
  void showBurgers(int count) { Burgerstext.field("mdtext").text = "burgers:" + std::to_string(count); }
  // The opening balloon; closing it starts the music and the customers, and then `then`.
  void openWith(BalloonId intro, Action then = {});
  // Takes the place of step 7 of a frame: what follows the play step.
  void playFrame();
  void stopLoops();
  void freezeBoard();

  // What the modes do differently.
  virtual void thrown() {}
  virtual void fed(int customer, bool overfed) = 0;
  virtual void missed() = 0;
  virtual void landed() = 0;  // after a feed or a miss
  virtual void overfedEnd() = 0;
  virtual void starved(int customer) = 0;
  virtual int tickEvery() const = 0;

  void onPress(Point point) override;
  void onRelease(Point point) override;

  // A one-shot of the game. It ends with the scene, as the loops do.
  Channel playOut(SoundName name) { return playWhileHere(name); }

  Phase phase_ = Phase::Intro;
  std::array<int, customers> Hungerref{};
  std::array<int, customers> hungerlevel{};
  int burgers = 0;
  bool quitting = false;  // the story's quit button was pressed; nothing more starts

  Clip POINT = clip("pointdood"_art);
  Clip Burgerzbg = clip("burgerzbg"_art, {-312, 0});
  std::array<Clip, customers> custstore;
  std::array<Clip, customers> mouthstore;
  std::array<Clip, customers> Hungerstore;
  Clip Burgerzcounter = clip("burgerzcounter"_art, {-624, 440});
  Clip Rainburg = clip("rainburg"_art, hand);
  Clip Leftarr = clip("bcontrolleft"_art, {128, 512});
  Clip Rightarr = clip("bcontrolright"_art, {656, 512});
  Clip Burgerstext = clip("burgerzcount"_art, {320, 64});

 private:
  void playStep();
  void pan(double background);
  bool onAnArrow() const { return touching(POINT, Leftarr) || touching(POINT, Rightarr); }
  void land();
  void hungerTick();
  void autoPan();

  bool fired = false, flight = false, deflect = false;
  Point target;
  int deflectx = 0, deflecty = 0;
  int time = 36;  // play frames to the next hunger tick
  int starver = -1;
  Channel Bsong;
  Channel Footsteps;
};

}  // namespace zv
