#pragma once

#include "shell/walk/floor_items.h"
#include "shell/walk/rules.h"

namespace zv {

// The dorg digs his way into the scene and tosses up the item that the player sent him for.
class DorgFetch {
 public:
  // The hole opens just under `player`, who is pushed out of its way.
  DorgFetch(zelvane& world, FloorItems& items, Node& player, const Dig& dig);

  // One frame. False once the dorg has gone.
  bool step();

 private:
  void pushPlayer();

  zelvane& world_;
  FloorItems& items_;
  Node& player_;
  const Dig dig_;
  Clip Dorgdig;
  Clip* fetched_ = nullptr;
};

}  // namespace zv
