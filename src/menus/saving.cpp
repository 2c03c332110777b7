#include "menus/saving.h"

#include <cstdio>

#include "shell/world_keys.h"
#include "shell/world_record.h"

namespace zv {
namespace {

// Two music groups that differ and that no scene has, so that the music starts afresh after a load.
constexpr int playingAfterLoad = 101;
constexpr int wantedAfterLoad = 100;

SceneId sceneToResume(const WorldState& state) {
  // Behind a replay's menu the story has been restored already, and waits to be entered.
  if (isReplay(state.scene)) return state.loadscene;
  // He has stepped off the boat by the time he can open the menu.
  return state.scene == SceneId::Happyland6ByBoat ? SceneId::Happyland6 : state.scene;
}

void load(zelvane& world, const Record& record) {
  if (!restoreGame(world, record)) return;
  if (world.introcontinue) return world.scenechange(world.loadscene, world.returnPoint());
  world.loadscenekill = true;
  world.Inventorybg.x = InstrumentPanel::shownX;
}

}  // namespace

bool holdsGame(const Record& record) { return readWorld(record, {}).has_value(); }

bool savegame(zelvane& world) {
  Record::Values before = world.SAVEGAME.values();
  WorldState saved = world;
  saved.scene = sceneToResume(world);
  writeWorld(world.SAVEGAME, saved);
  if (world.SAVEGAME.flush()) return true;
  world.SAVEGAME.restore(std::move(before));
  return false;
}

// Written beside the game, as every switch makes one and the switch's frame cannot wait for the disk. One
// that could not be written still serves this run: Autoload and the way back from a replay read it.
void autosave(zelvane& world) {
  writeWorld(world.AUTOSAVE, world);
  world.AUTOSAVE.flushSoon([] { std::fprintf(stderr, "zelvane: the autosave could not be written\n"); });
}

bool restoreGame(zelvane& world, const Record& record) {
  std::optional<WorldState> loaded = readWorld(record, world);
  if (!loaded) return false;
  loaded->loadscene = std::exchange(loaded->scene, world.scene);
  loaded->fromload = true;
  loaded->nowplaying = playingAfterLoad;
  loaded->musicselect = wantedAfterLoad;
  resetFields(*loaded, Life::Passing);

  static_cast<WorldState&>(world) = std::move(*loaded);
  world.rebuildPanel();
  world.Inventorybg.x = InstrumentPanel::hiddenX;
  world.playEffect("buttonclick"_sound);
  return true;
}

void loadgame(zelvane& world) { load(world, world.SAVEGAME); }

void loadautosavegame(zelvane& world) { load(world, world.AUTOSAVE); }

}  // namespace zv
