#pragma once

#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/record.h"
#include "shell/instrument_panel.h"
#include "shell/items.h"
#include "shell/world_state.h"

namespace zv {

class Scene;
class SceneRegistry;
class custommusic;

// The world object: all the state of the story, the one current scene, and what moves from scene to scene.
class zelvane : public WorldState {
 public:
  // Runs the start-up and shows the loading screen.
  zelvane(Platform& host, const SceneRegistry& scenes);
  ~zelvane();

  Platform& platform;
  Record SAVEGAME;
  Record AUTOSAVE;

  // The display, bottom to top: the scene, its balloons, `screens`, the panel, the letterbox bars, `top`.
  Node screens;  // the menus, the line-up screen and the result card
  InstrumentPanel Inventorybg;
  Node top;

  // What the shell asks of the menus and the line-up screens, which are built on it and so unknown to it.
  Signal<> Gamemenu;
  Signal<> autosave;
  Signal<SongId> songselect;
  Signal<> getgoing;     // a press while the result card is up
  Signal<> sceneEnding;  // whatever still lies over the scene should go with it

  // Scenes.
  Scene& currentScene() const { return *current_; }
  // The only way from one scene to the next. An id without a class re-enters the current scene.
  void scenechange(SceneId id, Point entry);
  // Tells the host what the scenes that the player may go to next show first, by the nearest way out first,
  // for it to decode ahead; once he has picked the next scene, as in the menu of replays, what that one
  // shows alone, until he is there.
  void foresee();
  void foreseePicked(SceneId next);
  void startgame();
  // The new-game reset. It keeps the settings, the unlocked minigames and the pick-up reminder.
  void init();

  // Sound.
  Channel gamefx;     // the latest effect
  Channel gamemusic;  // the looping music
  std::unique_ptr<custommusic> Custommusic;
  Channel playEffect(SoundName name, int times = 1);
  // Takes the place of the music that plays.
  Channel playMusic(SoundName name, int times);

  // Items.
  ItemClips items;
  Clip* carriedClip() const { return carrying() ? &items.clip(inventory) : nullptr; }
  // Makes `item` the carried one, with its clip at `place`.
  void Inventory(ItemId item, Point place);
  // Leaves the carried item in the current scene.
  void drop(Point place);
  // Takes the carried item out of the game.
  void handOver();

  // Instruments.
  void Instrument(InstrumentId gained);
  // Makes the panel and the has-flags agree with `hasinstrument`, silently.
  void rebuildPanel();

  // What outlives a game. Each of these starts writing the saved game at once, and leaves the disk to a
  // thread of its own.
  void keep(std::string_view key, Value value);
  // The purse, and the most that it has held.
  void keepDacos();
  void setSound(bool on);
  void setPadControl(bool on);
  // False if it was unlocked already.
  bool unlock(MinigameId minigame);

 private:
  void restoreSettings();
  void buildDisplay();
  void replaceScene(std::unique_ptr<Scene> next);
  void fadeit();

  const SceneRegistry& scenes_;
  Node sceneLayer_;
  Node bars_;
  std::unique_ptr<Scene> current_;
  Point lastEntry_;
  SceneId cameFrom_ = SceneId::Title;
  std::optional<SceneId> picked_;
  Subscription deactivation_;
};

}  // namespace zv
