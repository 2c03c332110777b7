#pragma once

#include <vector>

#include "stages/stage.h"

namespace zv {

// The king's battle, the last of the game. Sixteen crowns rise and sink before his gem, and each of them
// stops one shot.
class test9 : public Stage {
 public:
  test9(zelvane& owner, Point entryPoint);

 private:
  void addHazards() override;
  void moveBrain() override;
  const Clip* block(std::span<const Clip> pieces) override;
  void battleEnded(bool won) override;

  void setOffFireworks(std::span<const Point> places);

  double brainspeed = 2;
  std::vector<Clip*> crowns;  // in rows, from the top left
  Node crownBlock_;
  Node fireworks_;
  Clip singing_ = clip("brain9sings"_art);
};

}  // namespace zv
