#pragma once

#include <memory>

#include "shell/zelvane.h"

namespace zv {

// Answers the world's requests for the in-game menu and for an autosave.
class Menus {
 public:
  explicit Menus(zelvane& world);

 private:
  void Gamemenu();
  void remove_menuscreen();

  zelvane& world_;
  std::unique_ptr<Node> Menuscreen;
  std::vector<Subscription> requests_;
};

}  // namespace zv
