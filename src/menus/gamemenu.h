#pragma once

#include <memory>

#include "menus/sliding_screen.h"

namespace zv {

// The in-game menu. It never switches the scene: it posts the switch, and the scene makes it once the menu
// has gone.
class gamemenu : public SlidingScreen {
 public:
  gamemenu(zelvane& owner, Action closed);

 private:
  bool armed() const override { return phase() != Phase::Closing && !subScreen_; }
  void slid() override;

  // A button over the look that shows while it is hidden.
  Clip& addButtonOver(ArtName unavailable, ArtName art, Point where, Action action);
  template <class Screen, class... Arguments>
  void open(Arguments... arguments);

  void save();
  void saved();
  void notSaved();
  void load(void (*loader)(zelvane&));
  void dorgfetch();
  void loadminigame();
  void killgamemenu();
  void hideRecordButtons();

  Clip& Save = addButtonOver("savedone"_art, "_save"_art, {64, 16}, [this] { save(); });
  Clip& Load;
  Clip& Fetchitemon =
      addButtonOver("fetchitemoff"_art, "fetchitemon"_art, {192, 96}, [this] { dorgfetch(); });
  Clip& Lautosave;
  Clip& mgon =
      addButtonOver("minigamebuttonoff"_art, "minigamebuttonon"_art, {192, 336}, [this] { loadminigame(); });

  std::unique_ptr<Node> subScreen_;
  std::unique_ptr<textblast> Textblast;
  Subscription stored_;
};

}  // namespace zv
