#pragma once

#include <array>
#include <cstddef>

#include "platform/clip.h"
#include "shell/ids.h"

namespace zv {

// One of the three instruments of a battle, and how far it has won the listener over.
struct Track {
  static constexpr int fullScore = 5;

  InstrumentId instrument;
  int score;  // in fifths

  bool full() const { return score >= fullScore; }
};

inline constexpr std::size_t trackCount = 3;
using Tracks = std::array<Track, trackCount>;

// The top bar: each track's icon and meter, and the choice of the track that fires.
class TrackBar : public Node {
 public:
  TrackBar(const Display& display, const Tracks& tracks);

  const Tracks& tracks() const { return tracks_; }
  std::size_t current() const { return track; }
  std::size_t chosen() const { return instchange; }  // highlighted at once, current from the next beat
  bool held() const { return STOP; }                 // a finger is on an icon
  bool allFull() const;

  void changeinstrument(Point press);
  void doodstop() { STOP = false; }
  void takeBeat();

  // One fifth more or less for the current track. A full track keeps its score, and `gain` is then false.
  bool gain();
  void lose();

  Node icons;  // shown apart from the bar, so that a hazard can pass behind them

 private:
  void choose(std::size_t next);
  void autochange();
  void showScores();

  Tracks tracks_;
  std::array<Clip*, trackCount> meters_{};
  Clip Trackbutton;
  std::size_t track = 0;
  std::size_t instchange = 0;
  bool firstclick = false;  // a battle that nobody plays never changes track
  bool STOP = false;
};

}  // namespace zv
