/*
 * Runs the in-game menu: saving, loading, ordering a fetch and opening further screens. What can
 * be done is worked out once, as the menu is built, and shown by hiding buttons. One sub-screen at
 * a time is held in `subScreen_`, and while it is there the menu isn't armed.
 */
#include "menus/gamemenu.h"

#include "menus/fetchtalk.h"
#include "menus/minigamemenu.h"
#include "menus/optionsmenu.h"
#include "menus/questsmenu.h"
#include "menus/saving.h"

namespace zv {

gamemenu::gamemenu(zelvane& owner, Action closed)
    : SlidingScreen(owner, "menuback"_art, {.from = 640, .to = 80}, std::move(closed)),
      Load(addButtonOver("loaddone"_art, "_load"_art, {320, 16}, [this] { load(loadgame); })),
      Lautosave(addButtonOver("lautosaveoff"_art, "lautosave"_art, {192, 176},
                              [this] { load(loadautosavegame); })) {
  addButton("questsbutton"_art, {192, 256}, [this] { open<questsmenu>(); });
  addButton("_options"_art, {192, 416}, [this] { open<optionsmenu>(); });
  addButton("_exit"_art, {192, 496}, [this] { killgamemenu(); });

  Load.visible = holdsGame(world.SAVEGAME);
  Lautosave.visible = holdsGame(world.AUTOSAVE);
  Fetchitemon.visible = !fetchableItems(world).empty();
  mgon.visible = !world.completedgames.empty();
  world.playEffect("recordout"_sound);
}

Clip& gamemenu::addButtonOver(ArtName unavailable, ArtName art, Point where, Action action) {
  place(unavailable, where);
  return addButton(art, where, std::move(action));
}

template <class Screen, class... Arguments>
void gamemenu::open(Arguments... arguments) {
  // The callback goes last, after the screen's own arguments. It destroys the screen that calls
  // it, so the screen must not use its members after that call.
  subScreen_ = std::make_unique<Screen>(world, arguments..., [this] { subScreen_.reset(); });
}

void gamemenu::slid() {
  if (phase() == Phase::Opening) return world.Inventorybg.stepIn();
  world.Inventorybg.stepOut();
}

void gamemenu::save() {
  click();
  // A save can fail here at once or later, when storing it is reported; both ways end in
  // `notSaved`, which leaves the buttons as they were.
  if (!savegame(world)) return notSaved();
  // Told only once the save is kept for good, so that one shown as done survives the game being closed.
  stored_ = world.SAVEGAME.whenStored([this](bool stored) { stored ? saved() : notSaved(); });
}

void gamemenu::saved() {
  hideRecordButtons();
  Fetchitemon.visible = false;
}

void gamemenu::notSaved() {
  Textblast = std::make_unique<textblast>(world.platform.display, "GAME NOT SAVED!");
  world.top.add(*Textblast);
}

void gamemenu::load(void (*loader)(zelvane&)) {
  loader(world);
  hideRecordButtons();
  Fetchitemon.visible = false;
}

void gamemenu::dorgfetch() {
  subScreen_ = std::make_unique<fetchtalk>(world, [this](bool ordered) {
    // This destroys the panel, but `fetchtalk::close` holds this callback in a local, so `this`
    // can still be used below. A refused order changes nothing in the menu.
    subScreen_.reset();
    if (!ordered) return;
    // The dorg is on his way, so the game has to stay as it is and where it is.
    hideRecordButtons();
    mgon.visible = false;
  });
}

void gamemenu::loadminigame() {
  open<minigamemenu>([this] {
    killgamemenu();
    world.loadscenekill = true;
    world.Inventorybg.x = InstrumentPanel::shownX;
  });
}

void gamemenu::killgamemenu() {
  click();
  world.playEffect("recordout"_sound);
  down();
}

void gamemenu::hideRecordButtons() { Save.visible = Load.visible = Lautosave.visible = false; }

}  // namespace zv
