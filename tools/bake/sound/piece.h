#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/chords.h"
#include "bake/sound/synthesizer.h"

namespace zv {

struct Voice {
  SourceLine heading;
  std::vector<SourceLine> lines;
  std::string track;
  Patch patch;
  int octave = 0;
  double gain = 0;
  double pan = 0;
  int lowest = 12;
  int highest = 120;
  bool repeats = false;
  bool free = false;
  int excerptBars = 0;
};

// A song or theme, as its ABC file gives it.
struct Piece {
  enum class Kind { Bank, LoopedTheme, SingleTheme };

  Kind kind = Kind::Bank;
  SourceLine title;                    // the bank's digit or the theme's name
  bool inLibrary = false;              // a theme that is a library sound, not a file
  std::vector<SourceLine> directives;  // every line before the first voice
  std::vector<SourceLine> abcHeader;
  std::vector<SourceLine> variants;
  double barLength = 4;          // in quarter notes
  std::map<int, double> tempos;  // quarters a minute, from each bar on; the first bar is 0
  double swing = 0.5;
  double swungPair = 1;  // the length of two swung notes
  ChordChart chart;
  std::vector<Voice> voices;

  double length() const { return chart.bars() * barLength; }
  // When a point of the score is played, swing and changes of tempo included.
  double secondsAt(double quarters) const;
};

// A bank's voice that is played once and has no bars to keep to.
inline constexpr std::string_view hitTrack = "brainhit";
inline constexpr std::string_view rhythmTrack = "loop";

Piece readPiece(const std::string& file, std::string_view text);

}  // namespace zv
