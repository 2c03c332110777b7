#pragma once

#include "music/compose.h"
#include "shell/balloons.h"
#include "shell/zelvane.h"

namespace zv {

// The result card: how well each pick suits the song, and what its audience makes of the three together.
// It comes down as soon as it is made.
class receptron : public Node {
 public:
  // `gone` is called when it has left, and may destroy it.
  receptron(zelvane& owner, const compose& sheet, Action gone);

  // Sends it on its way. If it is still coming in, the two movements add up.
  void downgone();

 private:
  void showPick(const compose& sheet, std::size_t pick);
  void showAudience(const compose& sheet);
  void comeIn();
  void leave();

  zelvane& world;
  Display& display;
  Clip Receptronint;

  Action gone_;
  Subscription comingIn_;
  Subscription leaving_;
};

}  // namespace zv
