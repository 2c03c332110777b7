// The world object's scene switch, and the zone music that goes with it.

#include <algorithm>
#include <span>

#include "shell/custommusic.h"
#include "shell/first_pictures.h"
#include "shell/scene.h"
#include "shell/scene_registry.h"
#include "shell/scene_traits.h"
#include "shell/zelvane.h"
#include "shell/zone_music.h"

namespace zv {
namespace {

void takeOn(WorldState& state, const SceneTraits& traits) {
  state.scene = traits.id;
  state.isminigame = traits.kind == SceneTraits::Kind::Minigame;
  if (traits.room != SceneTraits::Room::AsBefore) state.smallroom = traits.room == SceneTraits::Room::Small;
  // The Feard hall shares its land's track until it has a song of its own.
  const bool ownSong = traits.id == SceneId::Feard8 && state.wonfeardsong;
  state.musicselect = ownSong ? static_cast<int>(traits.id) : traits.music;
}

// What the scenes show first, the likeliest first.
std::vector<ArtName> firstPicturesOf(std::span<const SceneId> next) {
  std::vector<ArtName> pictures;
  for (const SceneId id : next) {
    for (const ArtName name : firstPictures(id)) {
      if (std::ranges::find(pictures, name) == pictures.end()) pictures.push_back(name);
    }
  }
  return pictures;
}

// The large pictures of the scenes that the player may go to from the one he is in: by its ways out, and
// back where he came from.
std::vector<ArtName> foreseenFrom(const Scene& scene, SceneId cameFrom) {
  std::vector<SceneId> next = scene.leadsTo();
  next.push_back(cameFrom);
  return firstPicturesOf(next);
}

}  // namespace

void zelvane::scenechange(SceneId id, Point entry) {
  if (id == SceneId::Title || !scenes_.find(id)) {
    if (scene == SceneId::Title) return startgame();
    return scenechange(scene, lastEntry_);
  }
  const SceneTraits& traits = *findTraits(id);

  current_->end();
  sceneEnding.emit();
  // A line-up plays in one scene only. Should that scene come again at once, it has to start anew.
  if (std::exchange(Custommusic, nullptr) && id == scene) nowplaying = -1;

  lastEntry_ = entry;
  setReturnPoint(entry);
  cameFrom_ = scene;
  takeOn(*this, traits);
  if (carrying() && traits.item == SceneTraits::Item::Carried) Inventory(inventory, entry + carryOffset());
  Inventorybg.visible = true;

  replaceScene(scenes_.find(id)->make(*this, entry));
  fadeit();
  current_->begin();
  picked_.reset();
  foresee();

  if (!std::exchange(fromload, false) && !isminigame) autosave.emit();
}

void zelvane::foresee() {
  platform.foreseen = picked_ ? firstPicturesOf({&*picked_, 1}) : foreseenFrom(*current_, cameFrom_);
  platform.foreseenComing = picked_ ? platform.foreseen.size() : 0;
}

void zelvane::foreseePicked(SceneId next) {
  picked_ = next;
  foresee();
}

void zelvane::startgame() {
  const SceneRegistry::Entry* title = scenes_.find(SceneId::Title);
  if (!title) return;  // a test of the shell alone registers none
  current_->end();
  replaceScene(title->make(*this, {}));
  current_->begin();
}

void zelvane::replaceScene(std::unique_ptr<Scene> next) {
  platform.display.retire(std::exchange(current_, std::move(next)));
  sceneLayer_.add(*current_);
  sceneLayer_.add(current_->overlays);
}

void zelvane::fadeit() {
  const std::optional<MusicChange> change = chooseMusic(*this);
  if (!change) return;
  gamemusic.stop();
  nowplaying = change->nowplaying;
  if (change->track) playMusic(*change->track, loopForever);
  if (change->song)
    Custommusic = std::make_unique<custommusic>(platform.audio, *change->song, this->*change->song->choice);
}

}  // namespace zv
