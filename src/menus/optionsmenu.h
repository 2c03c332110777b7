#pragma once

#include "menus/sliding_screen.h"

namespace zv {

// The sound switch and the control mode, over the in-game menu or the title screen.
class optionsmenu : public SlidingScreen {
 public:
  optionsmenu(zelvane& owner, Action closed);

 private:
  bool armed() const override { return phase() != Phase::Closing; }
  void setSound(bool on);
  void setPadControl(bool on);
  void showSettings();

  // The screen itself shows all four choices as taken. A button covers each one that is not.
  Clip& Soundon = addButton("soundon"_art, {64, 112}, [this] { setSound(true); });
  Clip& Soundoff = addButton("soundoff"_art, {320, 112}, [this] { setSound(false); });
  Clip& Tmode = addButton("tmode"_art, {64, 192}, [this] { setPadControl(false); });
  Clip& Dmode = addButton("dmode"_art, {320, 192}, [this] { setPadControl(true); });
  Clip& steering_ = place("steeringhelp"_art, {64, 280});
};

}  // namespace zv
