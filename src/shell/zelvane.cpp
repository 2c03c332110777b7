/*
 * Starts the shell up and carries out changes to items, instruments, sound and settings. The
 * constructor makes both records playable, restores the settings, builds the display and only then
 * enters the loading scene. After that, item and instrument calls change the inherited story
 * fields in memory, while the settings, the purse and the unlocks also pass through keep, which
 * puts them into SAVEGAME and asks for a flush.
 */
#include "shell/zelvane.h"

#include <algorithm>
#include <cstdio>

#include "platform/pixel_perfect.h"
#include "shell/custommusic.h"
#include "shell/instruments.h"
#include "shell/lscreen.h"
#include "shell/world_keys.h"
#include "shell/world_record.h"

namespace zv {
namespace {

// A music group that no scene has, so that the first switch always chooses afresh.
constexpr int nothingPlayedYet = 999;

}  // namespace

// The back key needs no handler: the platform never lets it leave the game.
zelvane::zelvane(Platform& host, const SceneRegistry& scenes)
    : platform(host),
      SAVEGAME(host.recordFolder, "savedata"),
      AUTOSAVE(host.recordFolder, "autosave"),
      Inventorybg(host.display),
      items(host.display),
      scenes_(scenes),
      deactivation_(host.deactivated.subscribe([&host] { host.quit(); })) {
  // Before the start-up writes the saved game's settings, and so the whole record, again.
  setAsideUnplayableGame(SAVEGAME);
  setAsideUnplayableGame(AUTOSAVE);
  restoreSettings();
  buildDisplay();
  PixelPerfect::registerRoot(&platform.display.stage);
  nowplaying = nothingPlayedYet;
  rebuildPanel();
  replaceScene(std::make_unique<lscreen>(*this));
  current_->begin();
}

zelvane::~zelvane() { platform.display.destroyRetired(); }

// A stored value that is absent or unsound leaves the field at its start value.
void zelvane::restoreSettings() {
  for (const std::string_view name : {"FXSWITCH", "dpadcontrol"}) {
    const auto stored = SAVEGAME.values().find(name);
    if (stored != SAVEGAME.values().end()) findWorldKey(name)->write(*this, stored->second);
  }
  // One unsound entry does not cost the player the other unlocks.
  for (const int id : SAVEGAME.get<std::vector<int>>("completedgames").value_or(std::vector<int>{})) {
    // The range is checked before the cast, so -1 and minigameCount are dropped while 0 and
    // minigameCount - 1 are kept.
    if (0 <= id && id < minigameCount) completedgames.push_back(static_cast<MinigameId>(id));
  }
  platform.audio.setGlobalVolume(FXSWITCH ? 1 : 0);
  // Set without a flush: the keep that ends this function writes these two along with its own key.
  SAVEGAME.set("dpadcontrol", dpadcontrol);
  SAVEGAME.set("completedgames", findWorldKey("completedgames")->read(*this));
  keep("maxdacos", 0);
}

void zelvane::buildDisplay() {
  Display& display = platform.display;
  // The negative scale mirrors the picture vertically, so one piece of art serves both the top and
  // the bottom edge.
  bars_.make<Clip>(display, "letterbar"_art, Point{-200, 0}).scaleY = -1;
  bars_.make<Clip>(display, "letterbar"_art, Point{-64, 640});
  bars_.make<Clip>(display, "letterbar2"_art, Point{-200, -64});
  bars_.make<Clip>(display, "letterbar2"_art, Point{960, -64});
  Inventorybg.visible = false;
  for (Node* layer : std::initializer_list<Node*>{&sceneLayer_, &screens, &Inventorybg, &bars_, &top}) {
    display.stage.add(*layer);
  }
}

void zelvane::init() {
  resetFields(*this, Life::Story);
  resetFields(*this, Life::Passing);
  // Declared outside the key list that resetFields goes by, so it has to be emptied by hand.
  inventoryremember.clear();
  rebuildPanel();
  Inventorybg.x = InstrumentPanel::hiddenX;
}

Channel zelvane::playEffect(SoundName name, int times) {
  return gamefx = platform.audio.play(name, {.times = times});
}

Channel zelvane::playMusic(SoundName name, int times) {
  // Must come before the assignment: afterwards gamemusic refers to the new track, and the old one
  // could no longer be stopped through it.
  gamemusic.stop();
  return gamemusic = platform.audio.play(name, {.times = times});
}

// Overwrites whatever was carried without dropping it or hiding its clip, so drop or handOver has
// to come first where that matters.
void zelvane::Inventory(ItemId item, Point place) {
  inventory = item;
  items.clip(item).moveTo(place);
}

void zelvane::drop(Point place) {
  // Reads the carried item for both its id and its name, so inventory may be cleared only
  // afterwards.
  inventoryremember.push_back({scene, inventory, place.x, place.y, std::string(droppedName(inventory))});
  inventory = ItemId::None;
}

void zelvane::handOver() {
  items.takeOffDisplay(inventory);
  inventory = ItemId::None;
}

void zelvane::Instrument(InstrumentId gained) {
  // Gaining an instrument twice adds no second entry, though the sound still plays.
  if (std::ranges::count(hasinstrument, gained) == 0) hasinstrument.push_back(gained);
  rebuildPanel();
  playEffect("instpickup"_sound);
}

void zelvane::rebuildPanel() {
  // Flags are raised here and never lowered, so code that shortens the list has to clear the
  // matching flags itself.
  for (const InstrumentId owned : hasinstrument) this->*instrumentInfo(owned).owned = true;
  Inventorybg.showIcons(hasinstrument);
}

void zelvane::keep(std::string_view key, Value value) {
  SAVEGAME.set(key, std::move(value));
  SAVEGAME.flushSoon([] { std::fprintf(stderr, "zelvane: the saved game could not be written\n"); });
}

void zelvane::keepDacos() {
  // The maximum is only set, and the keep below flushes both. With a maximum of 50, a purse of 80
  // stores 80 twice; spending down to 30 then stores 30 and leaves the maximum at 80.
  if (dacos > SAVEGAME.get<int>("maxdacos").value_or(0)) SAVEGAME.set("maxdacos", dacos);
  keep("dacos", dacos);
}

void zelvane::setSound(bool on) {
  FXSWITCH = on;
  platform.audio.setGlobalVolume(on ? 1 : 0);
  keep("FXSWITCH", on);
}

void zelvane::setPadControl(bool on) {
  dpadcontrol = on;
  keep("dpadcontrol", on);
}

bool zelvane::unlock(MinigameId minigame) {
  if (std::ranges::count(completedgames, minigame) > 0) return false;
  completedgames.push_back(minigame);
  // The whole list is stored again under its key, not just the new entry.
  keep("completedgames", findWorldKey("completedgames")->read(*this));
  return true;
}

}  // namespace zv
