/*
 * Turns the world's requests into action: a menu request raises `menudown` and makes the menu,
 * while the menu's closing callback and the end of a scene both lower the flag and destroy it.
 */
#include "menus/menus.h"

#include "menus/gamemenu.h"
#include "menus/saving.h"

namespace zv {

Menus::Menus(zelvane& world) : world_(world) {
  requests_.push_back(world.Gamemenu.subscribe([this] { Gamemenu(); }));
  requests_.push_back(world.autosave.subscribe([this] { autosave(world_); }));
  requests_.push_back(world.sceneEnding.subscribe([this] { remove_menuscreen(); }));
}

void Menus::Gamemenu() {
  world_.introcontinue = false;
  world_.menudown = true;
  Menuscreen = std::make_unique<gamemenu>(world_, [this] { remove_menuscreen(); });
}

void Menus::remove_menuscreen() {
  world_.menudown = false;
  Menuscreen.reset();
}

}  // namespace zv
