/*
 * Reads chord charts and finds the notes that grate against them. addBars turns each word of a
 * line into a Chord, kept as a set of steps above its root. clash looks up the chords under a
 * note's strong beats through chordAt and asks clashesWith about them. A stored bar holds at least
 * one chord, and chordAt counts on that; it also needs at least one bar, so the chart must be
 * filled before notes are tested.
 */
#include "bake/sound/chords.h"

#include <cmath>
#include <map>

namespace zv {
namespace {

// Against rounding: a note that starts on a beat must count as starting there.
constexpr double hair = 0.01;
constexpr double longestPassingNote = 1;  // in quarter notes

// Semitones above the root, which is left out here because readChord sets it for each kind.
const std::map<std::string, std::vector<int>> chordKinds = {{"", {4, 7}},
                                                            {"m", {3, 7}},
                                                            {"dim", {3, 6}},
                                                            {"aug", {4, 8}},
                                                            {"5", {7}},
                                                            {"6", {4, 7, 9}},
                                                            {"m6", {3, 7, 9}},
                                                            {"7", {4, 7, 10}},
                                                            {"maj7", {4, 7, 11}},
                                                            {"m7", {3, 7, 10}},
                                                            {"mmaj7", {3, 7, 11}},
                                                            {"m7b5", {3, 6, 10}},
                                                            {"dim7", {3, 6, 9}},
                                                            {"sus2", {2, 7}},
                                                            {"sus4", {5, 7}},
                                                            {"7sus4", {5, 7, 10}},
                                                            {"add9", {2, 4, 7}},
                                                            {"madd9", {2, 3, 7}},
                                                            {"9", {2, 4, 7, 10}},
                                                            {"maj9", {2, 4, 7, 11}},
                                                            {"m9", {2, 3, 7, 10}},
                                                            {"69", {2, 4, 7, 9}},
                                                            {"11", {2, 5, 7, 10}},
                                                            {"m11", {2, 3, 5, 7, 10}},
                                                            {"7b9", {1, 4, 7, 10}},
                                                            {"7#9", {3, 4, 7, 10}},
                                                            {"13", {2, 4, 7, 9, 10}},
                                                            {"7#5", {4, 8, 10}}};

// Adding an octave keeps the sum from going negative when the key lies below the root: root 7 and
// key 0 give 5.
int stepAbove(int root, int key) { return (key - root + semitonesPerOctave) % semitonesPerOctave; }

// The word is a copy, as takePitchClass takes the root off its front and leaves the kind and bass.
// "Am/G" has the steps 0, 3 and 7 of a minor chord, and its bass adds 10.
Chord readChord(SourceLine word) {
  Chord chord{.name = word.text};
  if (word.text == "-") return chord;
  chord.root = takePitchClass(word);
  const std::vector<std::string> kindAndBass = splitAt(word.text, '/');
  const auto kind = chordKinds.find(kindAndBass[0]);
  if (kind == chordKinds.end()) word.fail("there is no chord \"" + chord.name + '"');
  chord.steps.set(0);
  for (const int step : kind->second) chord.steps.set(step);
  if (kindAndBass.size() > 1) {
    SourceLine bass = word.with(kindAndBass[1]);
    chord.steps.set(stepAbove(chord.root, takePitchClass(bass)));
  }
  return chord;
}

}  // namespace

// True for a key one semitone above a chord note, unless it is a chord note itself. Over C major,
// F clashes as it lies just above E, while D does not.
bool Chord::clashesWith(int key) const {
  // The major third over a minor chord and the major seventh over a flat one fall under this rule too.
  return !steps[stepAbove(root, key)] && steps[stepAbove(root, key - 1)];
}

void ChordChart::addBars(const SourceLine& line) {
  for (const std::string& text : splitAt(line.text, '|')) {
    std::vector<Chord> bar;
    for (const std::string& word : splitWords(text)) {
      if (word != ".") {
        bar.push_back(readChord(line.with(word)));
      } else if (bar.empty() && bars_.empty()) {
        line.fail("there is no chord to hold yet");
      } else {
        // At the start of a bar, "." holds the last chord of the bar before: "C . | . G" gives C C
        // and C G.
        bar.push_back(Chord(bar.empty() ? bars_.back().back() : bar.back()));
      }
    }
    if (!bar.empty()) bars_.push_back(std::move(bar));
  }
}

// The chart starts over after its last bar. With 4 bars, 5.5 falls in bars_[1] and takes the
// second chord if that bar has two.
const Chord& ChordChart::chordAt(double bar) const {
  const std::vector<Chord>& chords = bars_[static_cast<std::size_t>(bar) % bars_.size()];
  return chords[static_cast<std::size_t>(std::fmod(bar, 1) * chords.size())];
}

// The result points into bars_, so it must not be kept across a later addBars.
const Chord* ChordChart::clash(const Note& note, double barLength) const {
  const double halfBar = barLength / 2;
  const double dwell = longestPassingNote + hair;
  // Begins at the first half bar at or after the note's start. In a bar of 4, a note from 1 to 4
  // is tested at 2, as 3.01 is before its end; at 4 the loop ends.
  for (double beat = std::ceil(note.start / halfBar - hair) * halfBar; beat + dwell < note.end;
       beat += halfBar) {
    const Chord& chord = chordAt((beat + hair) / barLength);
    // The chord at the end of the dwell must clash too, so a note that fits the harmony by then is
    // let through.
    if (chord.clashesWith(note.key) && chordAt((beat + dwell) / barLength).clashesWith(note.key))
      return &chord;
  }
  return nullptr;
}

}  // namespace zv
