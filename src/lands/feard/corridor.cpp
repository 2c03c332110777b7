#include "lands/feard/corridor.h"

#include "lands/feard/feard1.h"

namespace zv {
namespace {

constexpr double eastEdge = 960;
constexpr Rect anywhere{-farOut, -farOut, farOut, farOut};
constexpr int gulps = 2;

}  // namespace

Corridor::Corridor(zelvane& owner, Point entry, const Plan& plan)
    : WalkScene(owner, entry), plan_(plan), Gorg(clip(plan.gorg, {eastEdge, plan.gorgY})) {}

void Corridor::sceneset() {
  show("feard1bg"_art);
  show(plan_.floor);
  addWalls(plan_.walls);
  addBeneathFigure();
  // Nothing is put down in the dark: the light would go with it.
  Input.allowsDrop = false;
  dood.scaleX =
      -1;  // he always comes in facing west, the way the chase goes, which the template then leaves alone
  addPlayer(Facing::Right);
  addAboveFigure();
  Lightmask.cover(*this);

  addExit({.zone = leftEdge(-farOut, farOut), .to = plan_.west, .entry = plan_.westEntry});
  addExit({.zone = rightEdge(-farOut, farOut), .to = plan_.east, .entry = feard1::fromCorridor});
  // Once he has been told how he was caught, wherever he stands.
  addExit({.zone = anywhere, .to = SceneId::Feard1, .entry = feard1::afterCatch, .when = [this] {
             return phase_ == Phase::Told;
           }});
}

void Corridor::beforeWalk() {
  if (phase_ != Phase::Caught) return;
  phase_ = Phase::Telling;
  balloons.say(231_balloon, [this] { phase_ = Phase::Told; });
}

// Standing still west of the trigger is no escape: the gorg comes on all the same.
void Corridor::afterFigureStep() {
  if (dood.x < plan_.trigger) {
    if (!Gorg.parent()) Lightmask.slipBeneath(Gorg);
    Gorg.x -= plan_.gorgStep;
  }
  if (!touching(dood, Gorg)) return;
  play("ordereat"_sound, gulps);
  if (phase_ == Phase::Running) phase_ = Phase::Caught;
}

}  // namespace zv
