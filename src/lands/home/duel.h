#pragma once

#include "lands/home/boxing_match.h"
#include "menus/replay.h"

namespace zv {

// The match against the courtyard's knight, for the royal emblem.
class duel : public BoxingMatch {
 public:
  using BoxingMatch::BoxingMatch;

 private:
  void sceneset() override;
  void updateScene() override;
  void checkKnockOut() override;

  bool outspeech = false;  // the jingle has played out
};

// Its replay: one knight after another, until the hero is knocked out.
class mduel : public BoxingMatch {
 public:
  using BoxingMatch::BoxingMatch;

 private:
  void sceneset() override;
  void updateScene() override;
  void checkKnockOut() override;
  void ringBell();
  void showRound() { replay.show("Round = " + std::to_string(rounds + 1)); }

  Replay replay{*this, "mdueltext"_art, {480, 584}};
  Clip challenger = clip("knightboxup"_art, {520, 176});
  int rounds = 0;         // knights knocked out
  int timetorestart = 0;  // frames from the bell to the next bout
};

}  // namespace zv
