/*
 * Shows and removes short-lived battle signs, puffs and notes. The sign is timed by a counter and
 * the puff by its own animation frame, both checked in tidy; the note stays until dropNote.
 */
#include "stages/fanfare.h"

#include <array>

namespace zv {
namespace {

constexpr std::array verseSigns{"loop1"_art, "loop2"_art, "finalloop"_art};
constexpr int signFrames = 24;
constexpr int puffEndFrame = 10;
constexpr Point noteStep{-16, -16};

}  // namespace

Fanfare::Fanfare(const Display& display)
    : display_(display), Brainpoof(display, "brainpoof"_art), Brainnote(display, "brainnote"_art) {}

void Fanfare::announceVerse(int verse) {
  // Replaces a sign still showing; a verse outside 0 to 2 makes at() throw.
  add(sign_.emplace(display_, verseSigns.at(verse), playArea.centre()));
  sign_->alpha = 0.5;
  looptime = signFrames;
}

void Fanfare::puff(Point place) {
  Brainpoof.moveTo(place);
  Brainpoof.gotoAndPlay(1);
  add(Brainpoof);
}

void Fanfare::raiseNote(Point place) {
  Brainnote.moveTo(place);
  add(Brainnote);
}

void Fanfare::driftNote() { Brainnote.moveBy(noteStep); }

void Fanfare::tidy() {
  if (sign_ && --looptime == 0) sign_.reset();
  if (Brainpoof.currentFrame() == puffEndFrame) Brainpoof.removeFromParent();
}

}  // namespace zv
