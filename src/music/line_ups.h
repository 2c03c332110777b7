#pragma once

#include <memory>

#include "shell/zelvane.h"

namespace zv {

class music;
class receptron;

// The road from a ruler's offer to his battle: answers the world's requests for the line-up screen, follows
// it with the result card, and tells the scene when that has been tapped away.
class LineUps {
 public:
  explicit LineUps(zelvane& world);
  ~LineUps();

 private:
  void songselect(SongId song);
  void showResult(const LineUp& picks);
  void getgoing();
  void removereceptron();
  void clearAway();

  zelvane& world_;
  std::unique_ptr<music> musicscreen;
  std::unique_ptr<receptron> Receptron;
  std::vector<Subscription> requests_;
};

}  // namespace zv
