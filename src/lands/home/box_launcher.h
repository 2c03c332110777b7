#pragma once

#include <array>
#include <span>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The Fellow's machine, as the story and the replay share it: a box is fired along a track, through the gaps
// of sliding walls that turn it back if it hits them.
class BoxLauncher : public Scene {
 public:
  static constexpr int levelCount = 3;
  static constexpr Rect launchArea{72, 408, 256, 552};
  static constexpr Rect exitArea{712, 408, 896, 552};
  // The ends of a wall's travel.
  static constexpr double highest = -152;
  static constexpr double lowest = 72;

  struct WallPlan {
    int level;
    ArtName art;
    Point start;
    double speed;  // downwards
  };

  using Scene::Scene;

 protected:
  struct Wall {
    int level;
    Clip* clip;
    double speed;
  };

  void addMachine(std::span<const WallPlan> plans);
  // One frame of the box and the walls.
  void runMachine();
  // Sets the box back at the start, before the walls of that level.
  void beginLevel(int next);
  // Takes the box off the track and stops the walls.
  void shutDown();

  // A wall has gone past an end of its travel.
  virtual void turnWall(Wall& wall) { wall.speed = -wall.speed; }
  virtual void levelCleared() = 0;
  virtual void boxLost() = 0;
  virtual void exitPressed() = 0;

  int level = 1;
  std::vector<Wall> walls;
  std::array<Clip*, levelCount> latches{};

 private:
  // Also the frames of the switch.
  enum class Shot { Ready = 1, Launched, Boosted };

  void onPress(Point point) final;
  void pressSwitch();
  void setShot(Shot next);
  void showBoost(bool burning);
  void moveBox();
  void stepLevel();
  void bounceOffWalls();

  Clip dood = clip("drawboxdood"_art, {96, 360});
  Clip dood2 = clip("drawboxdood"_art, {88, 360});
  Clip dood3 = clip("drawboxdood"_art, {80, 360});
  Clip DS = clip("drawswitch"_art, {96, 432});
  Shot shot = Shot::Ready;
  double doodmove = 0;
  int boosttime = 0;  // frames of boost left
  bool hit = false;   // the box has just turned, and gets one frame to come clear
  bool running = true;
};

}  // namespace zv
