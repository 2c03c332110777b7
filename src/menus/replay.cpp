/*
 * Takes a replay from its first label to the choice after it. `begin` shows the best so far,
 * `gameOver` waits for the end song, `endsound` puts up the panel and settles the score, and a
 * press then leads to `retry` or `goBack`. These waits share `next_`, so starting a new one drops
 * the one before.
 */
#include "menus/replay.h"

#include "menus/saving.h"

namespace zv {
namespace {

constexpr double announcementY = 200;

}  // namespace

Replay::Replay(Scene& scene, ArtName labelArt, Point labelPlace)
    : label(scene.world.platform.display, labelArt, labelPlace),
      scene_(scene),
      world_(scene.world),
      minigame_(minigameOf(world_.scene)),
      highScore_(world_, minigame_) {}

void Replay::begin() {
  highScore_.open();
  showBest(HighScore::Moment::BeforeRun);
  scene_.overlays.add(label);
  balloonOpened_ = scene_.balloons.opened.subscribe([this] { scene_.overlays.add(label); });
}

void Replay::gameOver(Channel endsong, std::optional<double> score, Action atPanel) {
  if (std::exchange(over_, true)) return;
  next_ = endsong.onEnd([this, score, atPanel = std::move(atPanel)] {
    if (atPanel) atPanel();
    endsound(score);
  });
}

void Replay::endsound(std::optional<double> score) {
  Info = std::make_unique<tryinfo>(world_.platform.display);
  scene_.overlays.addBelow(*Info, label);
  next_ = scene_.touched.subscribe([this](Point point) { retryscreen(point); });

  if (score && highScore_.submit(*score)) {
    world_.playEffect("statwin"_sound);
    scene_.announce("NEW HIGH SCORE!", announcementY);
  }
  if (minigame_ != MinigameId::Boxing) showBest(HighScore::Moment::AfterRun);
}

void Replay::showBest(HighScore::Moment moment) {
  if (const auto text = highScore_.label(moment)) show(*text);
}

void Replay::retryscreen(Point point) {
  if (tryinfo::retryArea.strictlyContains(point)) retry();
  if (tryinfo::backArea.strictlyContains(point)) goBack();
}

// Dropping the wait first means that no further press is taken. Aiming `loadscene` at the running
// scene makes it start over.
void Replay::retry() {
  next_ = {};
  world_.playEffect(minigame_ == MinigameId::PeelToss ? "closespeech"_sound : "buttonclick"_sound);
  world_.loadscene = world_.scene;
  world_.loadscenekill = true;
}

void Replay::goBack() {
  next_ = {};
  // A successful restore clicks by itself and has already aimed `loadscene`, so only the failing
  // branch does both here.
  if (!restoreGame(world_, world_.AUTOSAVE)) {
    // There is no story to go back to, so one begins.
    world_.playEffect("buttonclick"_sound);
    world_.init();
    world_.loadscene = SceneId::HouseInt;
    world_.loadscenekill = true;
    return;
  }
  // On the next frame the menu opens over the replay, with the restored story waiting in
  // `loadscene`.
  next_ = world_.platform.display.frame.subscribe([this] {
    next_ = {};
    world_.loadscenekill = true;
    world_.Gamemenu.emit();
  });
}

}  // namespace zv
