/*
 * Translates presses into speed parts and, along the way, into drops and the opening of the menu.
 * The subscribed handlers keep `pressed`, `Move` and `target_` up to date, and `moveit` reads them
 * once a frame to work out the step. `pressed` says that the pointer is down, while `Move` can be
 * cleared on its own so that the same press stops steering.
 */
#include "shell/input.h"

#include <cmath>

#include "shell/scene.h"

namespace zv {
namespace {

constexpr int menuHoldFrames = 24;
constexpr double padHoldReach = 40;
constexpr double smallRoomDoorway = 528;  // an item left below this line would shut the player in

Point whole(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

input::input(Scene& scene, const Node& dood)
    : scene_(scene),
      world_(scene.world),
      dood_(dood),
      Dpad(world_.platform.display, "dpad"_art),
      Dpad2(world_.platform.display, "dpad2"_art) {
  Dpad.visible = Dpad2.visible = false;
  Dpad2.alpha = 0.6;
  scene.overlays.add(Dpad2);
  scene.overlays.add(Dpad);
}

void input::inputstart() {
  Move = false;
  // A second start without a stop in between keeps the old subscriptions, so no handler runs twice
  // for one press.
  if (!listening_.empty()) return;
  Display& display = world_.platform.display;
  listening_.push_back(scene_.touched.subscribe([this](Point point) { mousePressed(point); }));
  listening_.push_back(display.moved.subscribe([this](Point point) { mouseHeld(point); }));
  listening_.push_back(display.released.subscribe([this](Point) { mouseUP(); }));
  listening_.push_back(scene_.balloons.closedByTap.subscribe([this] { Move = false; }));
}

void input::inputstop() {
  listening_.clear();
  mouseUP();
}

void input::mousePressed(Point point) {
  pressed = Move = true;
  target_ = whole(point);
  Dpad.moveTo(target_);
  Dpad2.moveTo(target_);
  Dpad2.visible = world_.dpadcontrol;

  if (world_.receptronup) world_.getgoing.emit();
  // The test relies on `Dpad` having been moved to the tap above. Clearing `Move` keeps the rest
  // of this press from steering the figure.
  if (dropsAtProbe()) {
    world_.drop(world_.carriedClip()->position());
    world_.playEffect("dropped"_sound);
    Move = false;
  }
}

void input::mouseHeld(Point point) {
  if (!pressed) return;
  const Point standStill = world_.dpadcontrol ? Dpad2.position() : dood_.position();
  target_ = whole(onPlayArea(point) ? point : standStill);
}

void input::mouseUP() {
  pressed = Move = Dpad2.visible = false;
  menucount = 0;
}

bool input::dropsAtProbe() const {
  const Clip* item = world_.carriedClip();
  if (!item || !item->parent() || !allowsDrop || world_.isminigame || !Dpad.boxMeets(*item)) return false;
  // In a small room an item 60 high must have its `y` below 468, and `firstdrop` must be false.
  return !world_.smallroom || (item->y < smallRoomDoorway - item->height() && !world_.firstdrop);
}

void input::moveit() {
  lspeed = rspeed = uspeed = dspeed = 0;
  if (!Move || !pressed) return;

  const bool pad = world_.dpadcontrol;
  // A step of (-4, 3) sets `lspeed` to -4 and, in touch mode, `dspeed` to 3; pad mode puts the 3
  // in `uspeed`. The sum in `step` is the same.
  const Point speed =
      pad ? stepByPad(target_ - Dpad2.position(), ways) : stepTowards(target_ - dood_.position(), ways);
  (speed.x < 0 ? lspeed : rspeed) = speed.x;
  ((speed.y < 0) != pad ? uspeed : dspeed) = speed.y;

  if (allowsMenu && !world_.isminigame) countMenuHold();
}

void input::countMenuHold() {
  const bool panelAway = world_.Inventorybg.atRest();
  const Point offset = world_.platform.display.pointer() - dood_.position();
  const bool holding =
      world_.dpadcontrol ? panelAway && std::abs(offset.x) < padHoldReach && std::abs(offset.y) < padHoldReach
                         : withinReach(target_ - dood_.position());
  // One counted frame off the figure starts the count again, so the menu needs 24 of them in a
  // row.
  menucount = holding ? menucount + 1 : 0;
  if (menucount < menuHoldFrames || !panelAway) return;

  world_.setReturnPoint(savePoint.value_or(dood_.position()));
  mouseUP();
  world_.Gamemenu.emit();
}

}  // namespace zv
