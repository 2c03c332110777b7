/*
 * Runs one scene between `begin` and `end` through handlers kept in `subscriptions_`. Each frame
 * passes through `runFrame`, which goes no further than the slide and `updateAlways` while the
 * menu is open. Each press passes through `routePress`, which offers it to `touched` and then to
 * an open balloon or else to the scene. An action run on the way may replace the scene, so `gone_`
 * is checked before more is done.
 */
#include "shell/scene.h"

#include "shell/ways_beyond_exits.h"

namespace zv {

Scene::Scene(zelvane& owner, Point entryPoint)
    : world(owner), display(owner.platform.display), random(owner.platform.random), entry(entryPoint) {}

void Scene::begin() {
  hold(display.frame.subscribe([this] { runFrame(); }));
  hold(display.pressed.subscribe([this](Point point) { routePress(point); }));
  hold(display.moved.subscribe([this](Point point) { onMove(point); }));
  hold(display.released.subscribe([this](Point point) { onRelease(point); }));
  // Not called from the constructor, where a virtual call would not reach the derived class.
  sceneset();
}

void Scene::end() {
  gone_ = true;
  subscriptions_.clear();
  for (Channel& sound : sounds_) sound.stop();
  // The switch adds `overlays` to the layer beside the scene, not inside it, so they have to be
  // taken off separately.
  overlays.removeFromParent();
  world.Inventorybg.cancelSlide();
}

std::vector<SceneId> Scene::leadsTo() const { return waysBeyondExits(world.scene); }

void Scene::runFrame() {
  world.Inventorybg.stepSlide();
  updateAlways();
  if (gone_ || world.menudown) return;
  // The flag is cleared as it is read, so one request makes one switch.
  if (std::exchange(world.loadscenekill, false)) return leaveTo(world.loadscene, world.returnPoint());

  while (const Action afterClose = balloons.takeDue()) {
    afterClose();
    if (gone_) return;
  }
  updateScene();
}

void Scene::routePress(Point point) {
  if (world.menudown || !onPlayArea(point)) return;
  // Comes before the tests below, so the quit button still hears presses that a balloon or
  // `receptronup` keeps from the scene.
  touched.emit(point);
  if (world.receptronup) return;
  if (balloons.open()) return balloons.press(point);
  onPress(point);
}

void Scene::announce(const std::string& text, double offsetY, Node* layer) {
  Textblast = std::make_unique<textblast>(display, text);
  Textblast->y = offsetY;
  (layer ? *layer : overlays).add(*Textblast);
}

Channel Scene::playWhileHere(SoundName name, int times) {
  // Sounds that have ended are dropped first, so the list does not grow with each effect played.
  std::erase_if(sounds_, [](const Channel& sound) { return !sound.playing(); });
  return sounds_.emplace_back(play(name, times));
}

void Scene::whenPressed(Node& button, Action action) {
  hold(button.pressed.subscribe([action = std::move(action)](Point) { action(); }));
}

// It also works under a balloon, except where the balloon's close button lies over it.
void Scene::addQuitButton(Point place, Condition armed, std::function<bool(Point)> coveredAt) {
  // The capture is evaluated once, as the handler is made, so the button is shown once and not at
  // every press.
  hold(touched.subscribe([this, armed, coveredAt, &button = show("nope"_art, place)](Point point) {
    if (armed && !armed()) return;
    if (!button.covers(point) || (balloons.open() && Balloon::closeArea.strictlyContains(point))) return;
    if (coveredAt && coveredAt(point)) return;
    XITGO = true;
    play("closespeech"_sound);
  }));
}

void Scene::unlockMinigame(MinigameId minigame, double offsetY, Node* layer) {
  if (!world.unlock(minigame)) return;
  announce("MINIGAME UNLOCKED", offsetY, layer);
  play("mgunlocked"_sound);
}

}  // namespace zv
