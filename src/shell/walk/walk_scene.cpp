// How a walk scene is built, and the order of its frame.

#include "shell/walk/walk_scene.h"

#include <algorithm>
#include <cmath>

#include "shell/walk/dorg_fetch.h"

namespace zv {

WalkScene::WalkScene(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  items.shadows.add(Shadguy);
  // An open balloon keeps walkStep, which animates him, from running, so nothing there would bring
  // him to rest.
  hold(balloons.opened.subscribe([this] { dood.stop(); }));
}

WalkScene::~WalkScene() = default;

Clip& WalkScene::addWalls(ArtName name, Point place) {
  Clip& walls = show(name, place);
  addBlocker(walls);
  return walls;
}

void WalkScene::addBlocker(Node& body, Blocker rules) {
  add(body);
  // One flag for each talk, all false, so that talkTo says a talk once. They are counted before
  // the next line moves the rules away.
  std::vector<bool> said(rules.talks.size());
  blockers_.push_back({std::move(rules), &body, std::move(said)});
}

void WalkScene::addTrigger(Node& body, Trigger rules) {
  add(body);
  triggers_.push_back({std::move(rules), &body});
}

void WalkScene::addPlayer(Facing facing) {
  if (facing == Facing::Inwards && dood.x > playArea.centre().x) dood.scaleX = -1;
  add(items.layer);
  showPlayer();
  items.restore(dood);
  Input.inputstart();
}

void WalkScene::hidePlayer() {
  // Without a parent for the figure walking() is false, so no step runs until showPlayer puts him
  // back.
  dood.removeFromParent();
  if (Clip* carried = carriedHere()) carried->removeFromParent();
}

void WalkScene::showPlayer() {
  // He goes in first, because showCarriedItem places the item above him.
  addAbove(dood, items.layer);
  showCarriedItem();
}

void WalkScene::showCarriedItem() {
  Clip* carried = carriedHere();
  if (!carried) return;
  carried->moveTo(dood.position() + world.carryOffset());
  carried->alpha = 1;
  addAbove(*carried, dood);
}

Clip& WalkScene::addForeground(ArtName name, Point place) {
  Clip& foreground = show(name, place);
  foregrounds_.push_back(&foreground);
  add(items.shadows);
  // Done at once, so that the outlines do not wait for the next updateScene.
  updateSilhouettes();
  return foreground;
}

Clip& WalkScene::addArrow(Pointing pointing) {
  Clip& arrow = show("Arrow"_art, pointing.place);
  arrow.rotation = pointing.rotation;
  return arrow;
}

Gate WalkScene::prologueGate() const {
  // The flag is read when the gate is asked, so passing the test opens it in a scene already
  // built.
  return {.open = [this] { return world.musictest; }, .refusal = 2_info};
}

bool WalkScene::walking() const {
  // Nothing clears `offer_` once offerSong has set it, so he stands still until the scene is left.
  return dood.parent() && !frozen && !offer_ && !balloons.open() && !world.menudown && !fetching();
}

void WalkScene::updateScene() {
  // Twice a second, as he walks towards one way out or another.
  constexpr int framesBetweenForesights = 12;
  if (display.frameCount() % framesBetweenForesights == 0) world.foresee();
  beforeWalk();
  // A step may leave the scene, hence the test of gone() before the next one.
  if (!gone()) updateSongHook();
  if (!gone()) updateFetch();
  // Catches up with what beforeWalk or the fetch did to his position; the second call does the
  // same for afterWalk.
  if (!gone()) moveHeldWithHim();
  if (!gone() && walking()) walkStep();
  if (!gone()) afterWalk();
  if (!gone()) moveHeldWithHim();
  if (!gone()) updateSilhouettes();
}

void WalkScene::updateFetch() {
  if (!fetching()) return;
  if (!fetch_) {
    dood.gotoAndStop(1);
    fetch_ = std::make_unique<DorgFetch>(world, items, dood, *dig_);
  }
  if (fetch_->step()) return;
  fetch_.reset();
  world.dorgfetchtime = false;
  // The next walkStep, in this same frame if walking() allows it, then frees him with stepClear if
  // he ended up in a blocker.
  mayBeWedged_ = true;
}

void WalkScene::holdInHands(Node* thing) {
  held_ = thing;
  heldBy_ = dood.position();
}

void WalkScene::moveHeldWithHim() {
  // Moves by the difference since the last call, so a repeated call does no harm: from x 100 to
  // 105 the thing moves 5, then 0.
  if (held_) held_->moveBy(dood.position() - heldBy_);
  heldBy_ = dood.position();
}

void WalkScene::updateSilhouettes() {
  if (foregrounds_.empty()) return;
  items.updateShadows(foregrounds_);
  Shadguy.follow(dood, foregrounds_);
}

// Nearest first: the way he is heading is likely the one he is close to. Away from every way out, what the
// scene's talks and games lead to comes first.
std::vector<SceneId> WalkScene::leadsTo() const {
  constexpr double closeBy = 120;  // points, some two seconds' walk
  const Point here = dood.position();
  // The distance to the nearest point of the zone, 0 inside it. 60 to the right of it and 80 below
  // gives 100, which is close by.
  const auto away = [&](const Exit& exit) {
    const Rect& zone = exit.zone;
    return std::hypot(std::max({zone.left - here.x, 0.0, here.x - zone.right}),
                      std::max({zone.top - here.y, 0.0, here.y - zone.bottom}));
  };
  std::vector<const Exit*> nearest;
  for (const Exit& exit : exits_) nearest.push_back(&exit);
  std::ranges::stable_sort(nearest, {}, [&](const Exit* exit) { return away(*exit); });
  std::vector<SceneId> scenes;
  const auto add = [&](SceneId id) {
    if (std::ranges::find(scenes, id) == scenes.end()) scenes.push_back(id);
  };
  // Since `add` keeps the first mention of a scene, the order of these three lines is the order of
  // priority.
  if (!nearest.empty() && away(*nearest.front()) <= closeBy) add(nearest.front()->to);
  for (const SceneId id : Scene::leadsTo()) add(id);
  for (const Exit* exit : nearest) add(exit->to);
  return scenes;
}

}  // namespace zv
