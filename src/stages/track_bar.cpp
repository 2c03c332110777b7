/*
 * Keeps the score of three tracks and which of them fires. A choice, made by a press or by
 * autochange, is highlighted at once but waits in `instchange` until takeBeat copies it to
 * `track`. gain and lose act on `track`, so points go to the old instrument until that beat.
 */
#include "stages/track_bar.h"

#include <algorithm>

#include "shell/instruments.h"

namespace zv {
namespace {

// Places in the first track's panel; the others follow to its right.
constexpr Rect iconBox{16, 24, 96, 124};
constexpr Point meterPlace{112, 40};
constexpr Point highlightPlace{0, 8};

// Panels are 320 wide, so the icon of track 1 takes presses from x 336 to 416.
constexpr Point panelOf(std::size_t track) { return {320 * track, 0}; }

}  // namespace

TrackBar::TrackBar(const Display& display, const Tracks& tracks)
    : tracks_(tracks), Trackbutton(display, "trackbutton"_art, highlightPlace) {
  make<Clip>(display, "trackbar"_art);
  Trackbutton.alpha = 0.5;
  add(Trackbutton);
  for (std::size_t n = 0; n < trackCount; ++n) {
    meters_[n] = &make<Clip>(display, "instmeter"_art, panelOf(n) + meterPlace);
    icons.make<Clip>(display, instrumentInfo(tracks[n].instrument).icon, panelOf(n) + iconBox.topLeft());
  }
  showScores();
}

bool TrackBar::allFull() const { return std::ranges::all_of(tracks_, &Track::full); }

void TrackBar::changeinstrument(Point press) {
  // Any press handed in here counts, even one that misses every icon.
  firstclick = true;
  for (std::size_t n = 0; n < trackCount; ++n) {
    if (!iconBox.moved(panelOf(n)).contains(press)) continue;
    choose(n);
    STOP = true;
  }
}

void TrackBar::takeBeat() {
  // Before the first press even a choice by autochange stays pending.
  if (firstclick) track = instchange;
}

bool TrackBar::gain() {
  if (tracks_[track].full()) return false;
  ++tracks_[track].score;
  showScores();
  if (tracks_[track].full()) autochange();
  return true;
}

void TrackBar::lose() {
  if (tracks_[track].full() || tracks_[track].score == 0) return;
  --tracks_[track].score;
  showScores();
}

void TrackBar::choose(std::size_t next) {
  instchange = next;
  Trackbutton.moveTo(panelOf(next) + highlightPlace);
}

// Looks round from the current track, so track 1 tries 2 and then 0. It replaces a choice still
// waiting for the beat, and changes nothing when all are full.
void TrackBar::autochange() {
  for (std::size_t ahead = 1; ahead < trackCount; ++ahead) {
    const std::size_t next = (track + ahead) % trackCount;
    if (!tracks_[next].full()) return choose(next);
  }
}

void TrackBar::showScores() {
  // Frame 1 is an empty meter and frame 6 a full one.
  for (std::size_t n = 0; n < trackCount; ++n) meters_[n]->gotoAndStop(tracks_[n].score + 1);
}

}  // namespace zv
