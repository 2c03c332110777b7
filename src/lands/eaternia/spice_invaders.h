#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "platform/random.h"
#include "shell/scene.h"

namespace zv {

// The kind of the next spice to fly in: three times in four any kind, else the first that the recipe still
// wants. In the frame that fills the recipe no jar wants any, and the spice is one of any kind.
int launchKind(const std::array<int, 8>& wanted, Random& random);

// Spice invaders, as the story and the replay share it: spices fly across the top of the kitchen, and the
// chef at the bottom fires at the ones that the eight jars of the recipe still want. A spice that no jar
// wants ends the game.
class SpiceInvaders : public Scene {
 public:
  static constexpr int kinds = 8;
  static constexpr int mostShots = 4;
  static constexpr int mostSpices = 8;
  static constexpr Point launchPoint{480, 512};
  static constexpr double shotSpeed = 32;
  static constexpr std::array<Point, kinds> jarPlaces{
      {{16, 408}, {16, 496}, {176, 448}, {176, 536}, {816, 408}, {816, 496}, {668, 448}, {668, 536}}};

  SpiceInvaders(zelvane& owner, Point entryPoint);

  // How many of a kind (1 to 8) its jar still wants.
  int wanted(int kind) const { return Spices[kind - 1].currentFrame() - 1; }

 protected:
  // Lays out the kitchen, with a recipe of so many draws.
  void setKitchen(int draws);
  // A fresh recipe of so many draws, each landing on a jar at random; a jar holds at most four.
  void drawRecipe(int draws);
  bool recipeDone() const;
  // One frame of play: the shots, the hits, the launch, the flight and the phases.
  void playFrame();
  bool playing() const { return !balloons.open() && !gameover && !wingame; }
  // Stops the explosions, and the shots unless the recipe is filled, where they are.
  void freeze(bool shotsToo = true);
  // The replay starts every recipe with the flight patterns from the top.
  void clearSky();
  void resetPhases();

  virtual void firstFrame() {}
  // After each hit: whether the spice was wanted.
  virtual void hit(bool) {}

  bool gameover = false;
  bool wingame = false;

 private:
  struct Flyer {
    std::unique_ptr<Clip> clip;
    int kind;
  };
  struct Shot {
    std::unique_ptr<Clip> clip;
    double xvel, yvel;
  };

  void onPress(Point point) override;
  void onMove(Point point) override { pointerX_ = point.x; }
  void fire(Point point);
  void moveShots();
  bool strike(Shot& shot);
  void launch();
  void moveSpices();
  void stepPhases();

  Clip Spiceinvadersbg = clip("spiceinvadersbg"_art);
  Clip Chef = clip("chef"_art, {480, 488});
  std::array<Clip, kinds> Spices;
  Node flyers;  // spices and shots, behind the chef and the jars
  Node booms;   // explosions, behind the frame art
  std::deque<Flyer> spicestore;
  std::deque<Shot> shotstore;
  std::deque<std::unique_ptr<Clip>> hitstore;
  std::optional<double> angle_;  // of the last shot that had one
  double pointerX_ = launchPoint.x;
  bool playmusic = false;
  int spicetime = 0;
  int lemoncount = 0, peppercount = 0, berrytime = 0, berryspeed = 0, chickentime = 0, salt = 0;
};

}  // namespace zv
