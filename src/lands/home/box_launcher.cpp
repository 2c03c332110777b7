/*
 * Fires a box along a track past sliding walls, over three levels. One press launches it and a
 * second doubles its speed for a while; runMachine then moves the box, steps the walls of the
 * current level and looks for hits, the goal and a box that has come back too far. What follows is
 * left to subclasses, through levelCleared and boxLost.
 */
#include "lands/home/box_launcher.h"

namespace zv {
namespace {

constexpr double startX = 96;
constexpr double lostX = 72;
constexpr double goalX = 888;
constexpr double launchSpeed = 8;
constexpr int boostFrames = 48;

}  // namespace

void BoxLauncher::addMachine(std::span<const WallPlan> plans) {
  show("drawboxbgmiddle"_art, {0, 168});
  dood2.gotoAndStop(2);
  dood3.gotoAndStop(2);
  dood2.alpha = 0.5;
  dood3.alpha = 0.25;
  for (Clip* copy : {&dood3, &dood2, &dood}) add(*copy);
  for (const WallPlan& plan : plans) walls.push_back({plan.level, &show(plan.art, plan.start), plan.speed});
  show("drawboxbgtop"_art);
  show("drawboxbgbottom"_art, {0, 552});
  for (const double left : {336, 628}) show("drawboxcogs"_art, {left, 80});
  latches = {&show("latch"_art, {128, 0}), &show("latch"_art, {424, 0}), &show("latch"_art, {712, 0})};
  for (Clip* latch : latches) latch->gotoAndStop(1);
  add(DS);
  beginLevel(1);
}

void BoxLauncher::beginLevel(int next) {
  level = next;
  for (Wall& wall : walls) wall.clip->visible = wall.level == level;
  dood.x = startX;
  doodmove = launchSpeed;
  boosttime = 0;
  showBoost(false);
  setShot(Shot::Ready);
}

void BoxLauncher::shutDown() {
  // Nothing sets this back to true, so beginLevel cannot restart the machine afterwards.
  running = false;
  showBoost(false);
  dood.visible = false;
}

void BoxLauncher::onPress(Point point) {
  if (running && launchArea.strictlyContains(point)) pressSwitch();
  if (exitArea.strictlyContains(point)) exitPressed();
}

void BoxLauncher::pressSwitch() {
  if (shot == Shot::Ready) {
    setShot(Shot::Launched);
    play("boxshot"_sound);
  } else if (shot == Shot::Launched) {
    setShot(Shot::Boosted);
    doodmove *= 2;
    boosttime = boostFrames;
    showBoost(true);
    play("boxboost"_sound);
  }
}

void BoxLauncher::setShot(Shot next) {
  shot = next;
  DS.gotoAndStop(static_cast<int>(shot));
}

void BoxLauncher::showBoost(bool burning) {
  dood.gotoAndStop(burning ? 2 : 1);
  dood2.visible = dood3.visible = burning;
}

void BoxLauncher::runMachine() {
  if (!running || balloons.open()) return;
  if (shot != Shot::Ready) moveBox();
  // In this order, a level that has just begun takes its first step at once, unless it is the third.
  for (const int due : {3, 1, 2}) {
    if (running && level == due) stepLevel();
  }
  if (dood.x >= lostX) return;
  shutDown();
  boxLost();
}

void BoxLauncher::moveBox() {
  // Back to front, and before the box moves, so that each copy takes the place that the one ahead
  // of it had: 16 and 32 points behind during a boost.
  dood3.x = dood2.x;
  dood2.x = dood.x;
  dood.x += doodmove;
  // Zero means that no boost is burning. Otherwise the 48th boosted move is the last before the
  // speed is halved, and halving keeps the direction of a box that has turned.
  if (boosttime == 0 || --boosttime > 0) return;
  doodmove /= 2;
  showBoost(false);
  play("boxslow"_sound);
}

void BoxLauncher::stepLevel() {
  for (Wall& wall : walls) {
    if (wall.level != level) continue;
    wall.clip->y += wall.speed;
    if (wall.clip->y < highest || wall.clip->y > lowest) turnWall(wall);
  }
  if (!std::exchange(hit, false)) bounceOffWalls();
  // Without a boost, 99 moves of 8 bring the box from 96 to 888, which is not enough; the 100th
  // clears the level.
  if (dood.x <= goalX) return;
  play("latchopen"_sound);
  levelCleared();
}

void BoxLauncher::bounceOffWalls() {
  for (const Wall& wall : walls) {
    if (wall.level != level || !touching(dood, *wall.clip)) continue;
    doodmove = -doodmove;
    hit = true;
    play("boxhit"_sound);
  }
}

}  // namespace zv
