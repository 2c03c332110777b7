#include "bake/sound/abc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bake/common/files.h"
#include "bake/sound/midi_file.h"
#include "bake/sound/program.h"
#include "platform/temporary_folder.h"

namespace zv {
namespace {

constexpr std::size_t mostLines = 127;  // all that a controller can count

// Chords struck as one, and a gentler stress on the beats than abc2midi's own.
constexpr const char* manner[] = {"%%MIDI chordattack 0", "%%MIDI beat 100 94 86 1", "%%MIDI gchordoff"};

// The voice as a tune of its own. Each line keeps the place of the source line to blame for it.
std::vector<SourceLine> tuneOf(const std::vector<SourceLine>& header, const std::vector<SourceLine>& voice) {
  std::vector<SourceLine> tune = {header[0].with("X:1"), header[0].with("%%propagate-accidentals octave")};
  tune.insert(tune.end(), header.begin(), header.end());
  for (const char* directive : manner) tune.push_back(voice[0].with(directive));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    tune.push_back(
        voice[i].with("%%MIDI control " + std::to_string(lineController) + " " + std::to_string(i)));
    tune.push_back(voice[i]);
  }
  // A MIDI file ends with its last note, so one more shows how long the closing rests are.
  tune.push_back(voice.back().with("C"));
  return tune;
}

void failOnComplaint(const std::string& printed, const std::vector<SourceLine>& tune) {
  for (const std::string& message : splitAt(printed, '\n')) {
    if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
    std::size_t line = tune.size();
    std::sscanf(message.c_str(), "%*s in line-char %zu", &line);
    const auto colon = message.find(" : ");
    tune[std::clamp<std::size_t>(line, 1, tune.size()) - 1].fail(
        colon == message.npos ? message : message.substr(colon + 3));
  }
}

}  // namespace

Phrase readAbc(const std::vector<SourceLine>& header, const std::vector<SourceLine>& voice) {
  if (voice.size() > mostLines)
    voice.back().fail("a voice has at most " + std::to_string(mostLines) + " lines");
  for (const SourceLine& line : voice) {
    if (line.text.find('&') != line.text.npos) line.fail("use a second voice in place of &");
  }
  const std::vector<SourceLine> tune = tuneOf(header, voice);
  std::string text;
  for (const SourceLine& line : tune) text += line.text + '\n';

  const TemporaryFolder scratch;
  writeFile(scratch.path() / "voice.abc", text);
  const ProgramResult result =
      runProgram({"abc2midi", scratch.path() / "voice.abc", "-o", scratch.path() / "voice.mid"});
  failOnComplaint(result.printed, tune);
  if (!result.succeeded) voice[0].fail("abc2midi cannot read this voice");

  Phrase phrase{readMidiNotes(readFile(scratch.path() / "voice.mid"))};
  if (phrase.notes.size() < 2) voice[0].fail("this voice has no notes");
  // Tuplets leave the count a few ticks off.
  constexpr double grid = 16;
  phrase.length = std::round(phrase.notes.back().start * grid) / grid;
  phrase.notes.pop_back();
  for (Note& note : phrase.notes) note.line = voice.at(note.line).place.line;
  return phrase;
}

}  // namespace zv
