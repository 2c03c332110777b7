#pragma once

#include <string>
#include <vector>

#include "bake/sound/source_text.h"

namespace zv {

inline constexpr int semitonesPerOctave = 12;

struct Note {
  double start = 0;  // in quarter notes as written, in seconds once performed
  double end = 0;
  int key = 0;  // 60 is middle C
  int velocity = 0;
  int line = 0;  // of the source
};

// The notes of one voice, and its length in quarter notes with the rests at its end.
struct Phrase {
  std::vector<Note> notes;
  double length = 0;

  // Goes round until it is `total` long. False when that is not a whole number of times.
  bool repeatTo(double total);
};

// Takes "C", "F#" or "Bb" off the front of the text and gives its semitones above C.
int takePitchClass(SourceLine& text);
// "C4" is 60.
int readKey(SourceLine name);
std::string keyName(int key);

}  // namespace zv
