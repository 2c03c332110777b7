#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "bake/sound/note.h"

namespace zv {

struct Chord {
  std::string name;
  int root = 0;
  std::bitset<semitonesPerOctave> steps;  // above the root; none where the chart has no chord

  // Whether the key grates when it is dwelt on over this chord.
  bool clashesWith(int key) const;
};

// The harmony of a piece: for each bar, the chords that share it evenly.
class ChordChart {
 public:
  void addBars(const SourceLine& line);
  int bars() const { return static_cast<int>(bars_.size()); }

  // The chord against which the note clashes for long from a strong beat, or null.
  const Chord* clash(const Note& note, double barLength) const;

 private:
  const Chord& chordAt(double bar) const;

  std::vector<std::vector<Chord>> bars_;
};

}  // namespace zv
