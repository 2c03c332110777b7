#pragma once

#include <optional>

#include "lands/feard/ghost_maze.h"
#include "lands/feard/light.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The ghost maze: a walled crypt garden between the last gorg corridor and the Feard hall. In the dark the
// player takes four gems while a ghost walks his own path behind him; its touch sends him back to where he
// came in. The fourth gem scares the ghost off, and it leaves a violin where it stood. Afterwards the maze is
// only the way through, with a ghost that follows him for the company.
class feard7 : public WalkScene {
 public:
  static constexpr Point fromCorridor = GhostMaze::fromEast;
  static constexpr Point fromHall = GhostMaze::fromWest;
  static constexpr Point arrivals[] = {fromCorridor, fromHall};
  static constexpr Point inhabitantPlace{248, 544};

  using WalkScene::WalkScene;

  const GhostMaze& maze() const { return Maze; }

 private:
  void sceneset() override;
  void addInhabitant();
  void afterFigureStep() override;
  void afterStep() override;
  void haunt();
  void win();
  void layViolin(Point place, std::optional<Pointing> arrow);

  GhostMaze Maze{display, entry};
  Clip Feard = clip("feard"_art, inhabitantPlace);
  Light Lightmask{display, carriedLamp(*this)};
  const bool fromleft = entry.x == fromHall.x;
  bool haunted = false;     // the ghost has caught him, and he starts again once he has been told
  bool feardSpoke = false;  // the inhabitant speaks once a visit, whether he or his light bumps into her
};

}  // namespace zv
