#pragma once

#include <list>

#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// Flea combing, as the story and the replay share it: a comb to steer over the mus's back, and a grid of
// fleaks that run for the edges in straight lines.
class FleakCombing : public Scene {
 public:
  static constexpr Point combStart{448, 512};
  static constexpr int fleaksToWin = 10;

  using Scene::Scene;

 protected:
  // Starts the music, lays out the board and holds it under the opening balloon.
  void setBoard(BalloonId opening);
  // Twenty fresh fleaks on a clean board, with the comb at its start and the count at zero.
  void layGrid();
  // One frame of play.
  enum class Outcome { Undecided, Won, Lost };
  Outcome stepBoard();
  virtual void combedOne() = 0;

  int win = 0;  // fleaks combed out of this grid
  Channel ftune;

 private:
  struct Fleak {
    Fleak(const Display& display, Point place, Point speed)
        : clip(display, "fleak"_art, place), velocity(speed) {}
    Clip clip;
    Point velocity;
  };

  int drawSpeed();
  void combOneOut();

  Clip dood = clip("comb"_art, combStart);
  input Input{*this, dood};
  std::list<Fleak> fleakstore;  // newest first, which is the order in which the comb finds them
  std::list<Clip> Fleakspstore;
};

}  // namespace zv
