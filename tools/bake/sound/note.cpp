/*
 * Repeats phrases to fill a given length, and converts between note names and MIDI key numbers.
 */
#include "bake/sound/note.h"

#include <array>
#include <cmath>

namespace zv {

// A phrase of 4 quarters taken to 16 gets three more rounds, shifted by 4, 8 and 12. When it
// returns false, the phrase is unchanged.
bool Phrase::repeatTo(double total) {
  if (length <= 0) return false;
  const long times = std::lround(total / length);
  if (std::abs(times * length - total) > 1e-6) return false;
  const std::vector<Note> once = notes;
  for (long round = 1; round < times; ++round) {
    for (Note note : once) {
      note.start += round * length;
      note.end += round * length;
      notes.push_back(note);
    }
  }
  length = total;
  return true;
}

int takePitchClass(SourceLine& text) {
  // A letter's position is its number of semitones above C: F stands at 5.
  constexpr std::string_view letters = "C D EF G A B";
  const auto natural = text.text.empty() ? letters.npos : letters.find(text.text[0]);
  if (natural == letters.npos) text.fail('"' + text.text + "\" does not start with a note's name");
  const int accidental = (text.text[1] == '#') - (text.text[1] == 'b');
  text.text.erase(0, accidental == 0 ? 1 : 2);
  // Adding an octave first keeps the remainder from going negative: Cb gives (0 - 1 + 12) % 12 =
  // 11.
  return (static_cast<int>(natural) + accidental + semitonesPerOctave) % semitonesPerOctave;
}

int readKey(SourceLine name) {
  const int pitchClass = takePitchClass(name);
  return pitchClass + (static_cast<int>(name.number(0, 8)) + 1) * semitonesPerOctave;
}

std::string keyName(int key) {
  constexpr std::array names = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  if (key < 0) return "a note below hearing";
  // Key 61 gives index 1 and octave 61 / 12 - 1 = 4, so "C#4".
  return names[key % semitonesPerOctave] + std::to_string(key / semitonesPerOctave - 1);
}

}  // namespace zv
