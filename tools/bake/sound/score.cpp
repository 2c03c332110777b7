/*
 * Turns a voice's source lines into a phrase that is checked against the piece. Drum patches go
 * straight to the drum grid reader and skip the checks here. Other voices are read as ABC, shifted
 * by their octave, fitted to the chart's bars and then checked note by note. A hit skips the
 * fitting and the clash check, but not the range.
 */
#include "bake/sound/score.h"

#include <sstream>

#include "bake/sound/abc.h"
#include "bake/sound/drum_grid.h"

namespace zv {
namespace {

// Without repeats the length must match exactly: with 4 quarters to a bar and 8 bars of chords, a
// phrase of 30 quarters fails as 7.5 bars.
void fitToBars(Phrase& phrase, const Piece& piece, const Voice& voice) {
  if (voice.repeats ? phrase.repeatTo(piece.length()) : phrase.length == piece.length()) return;
  std::ostringstream problem;
  problem << "this voice has " << phrase.length / piece.barLength << " bars and the chords have "
          << piece.chart.bars();
  voice.heading.fail(problem.str());
}

// Names every wrong note of the voice at once, to save its author a bake for each.
void checkNotes(const Phrase& phrase, const Piece& piece, const Voice& voice) {
  std::string errors;
  for (const Note& note : phrase.notes) {
    const auto report = [&](const std::string& problem) {
      // Bars count from 1, so with 4 quarters to a bar a note at 9.5 is in bar 3.
      const int bar = static_cast<int>(note.start / piece.barLength) + 1;
      const SourceError error({voice.heading.place.file, note.line},
                              keyName(note.key) + " in bar " + std::to_string(bar) + " " + problem);
      errors += (errors.empty() ? "" : "\n") + std::string(error.what());
    };
    if (note.key < voice.lowest || note.key > voice.highest) {
      report("is outside " + keyName(voice.lowest) + "-" + keyName(voice.highest));
    } else if (!voice.free && voice.track != hitTrack) {
      if (const Chord* chord = piece.chart.clash(note, piece.barLength))
        report("clashes with " + chord->name);
    }
  }
  if (!errors.empty()) throw std::runtime_error(errors);
}

}  // namespace

Phrase scoreOf(const Piece& piece, const Voice& voice) {
  const bool isHit = voice.track == hitTrack;
  if (voice.patch.drums) return readDrumBars(voice.lines, piece.barLength, isHit ? 1 : piece.chart.bars());

  Phrase phrase = readAbc(piece.abcHeader, voice.lines);
  // Comes before checkNotes, which compares the keys with the voice's range as they sound.
  for (Note& note : phrase.notes) note.key += voice.octave * semitonesPerOctave;
  if (!isHit) fitToBars(phrase, piece, voice);
  checkNotes(phrase, piece, voice);
  return phrase;
}

}  // namespace zv
