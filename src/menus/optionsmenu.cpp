/*
 * Switches sound and steering through the world and then redraws: `showSettings` reads the world's
 * flags afresh, so the buttons and the steering picture follow them.
 */
#include "menus/optionsmenu.h"

namespace zv {

optionsmenu::optionsmenu(zelvane& owner, Action closed)
    : SlidingScreen(owner, "optionscreen"_art, {.from = 648, .to = 48}, std::move(closed)) {
  addButton("oexit"_art, {192, 512}, [this] {
    click();
    down();
  });
  showSettings();
  click();
}

void optionsmenu::setSound(bool on) {
  world.setSound(on);
  // Comes after the switch, when the sound is already on.
  if (on) click();
  showSettings();
}

void optionsmenu::setPadControl(bool on) {
  world.setPadControl(on);
  click();
  showSettings();
}

void optionsmenu::showSettings() {
  Soundon.visible = !world.FXSWITCH;
  Soundoff.visible = world.FXSWITCH;
  Tmode.visible = world.dpadcontrol;
  Dmode.visible = !world.dpadcontrol;
  steering_.gotoAndStop(world.dpadcontrol ? 2 : 1);
}

}  // namespace zv
