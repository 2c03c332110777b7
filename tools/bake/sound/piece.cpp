/*
 * Parses the text of a piece into its header, directives and voices, and converts musical time to
 * seconds. readPiece expands phrases in each line and then sorts it by its start: lines before the
 * first V: go to the header functions, and later ones to the latest voice. requireWhole checks the
 * result at the end, and Piece::secondsAt relies on the tempo at bar 0 that it demands.
 */
#include "bake/sound/piece.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bake/sound/instruments.h"

namespace zv {
namespace {

using Phrases = std::map<std::string, std::string>;

constexpr double slowest = 20;
constexpr double fastest = 400;

void expandPhrases(SourceLine& line, const Phrases& phrases) {
  // Replaces each $name with its phrase. The search goes on from the start of the inserted text,
  // not from behind it, because the replacement may be shorter than the name.
  for (auto at = line.text.find('$'); at != line.text.npos; at = line.text.find('$', at)) {
    // The scan below needs no check for the end of the text: there the string yields a null
    // character, which is neither alphanumeric nor an underscore.
    auto end = at + 1;
    while (std::isalnum(static_cast<unsigned char>(line.text[end])) || line.text[end] == '_') ++end;
    const auto phrase = phrases.find(line.text.substr(at + 1, end - at - 1));
    if (phrase == phrases.end()) line.fail("there is no phrase " + line.text.substr(at, end - at));
    line.text.replace(at, end - at, phrase->second);
  }
}

void readRange(Voice& voice, const SourceLine& range) {
  const std::vector<std::string> ends = splitAt(range.text, '-');
  if (ends.size() != 2) range.fail("a range is written like C2-G5");
  voice.lowest = readKey(range.with(ends[0]));
  voice.highest = readKey(range.with(ends[1]));
}

Voice readVoice(const SourceLine& heading) {
  SourceLine rest = heading.with(trimmed(heading.text.substr(2)));
  Voice voice{.heading = heading, .track = rest.takeWord()};
  // The instrument's defaults go in before the options are read, so that a program, pan or range
  // in the heading overrides them.
  if (const InstrumentDefaults* instrument = instrumentOf(voice.track)) {
    voice.patch.program = instrument->program;
    voice.pan = instrument->pan;
    readRange(voice, heading.with(std::string(instrument->range)));
  }
  Options options(rest);
  options.read("program", voice.patch.program, 0, 127);
  if (const auto kit = options.take("drums")) {
    // Replaces the whole patch, including the program set so far, so reverb must be read after
    // this. A bare "drums" means kit 0.
    voice.patch = {.program = kit->text.empty() ? 0 : static_cast<int>(kit->number(0, 127)), .drums = true};
  }
  options.read("reverb", voice.patch.reverb, 0, 1);
  options.read("octave", voice.octave, -4, 4);
  options.read("gain", voice.gain, -40, 20);
  options.read("pan", voice.pan, -1, 1);
  options.read("excerpt", voice.excerptBars, 1, 99);
  if (const auto range = options.take("range")) readRange(voice, *range);
  voice.repeats = options.flag("repeat");
  voice.free = options.flag("free");
  options.finish();
  return voice;
}

double readBarLength(const SourceLine& metre) {
  const std::vector<std::string> parts = splitAt(metre.text, '/');
  if (parts.size() != 2) metre.fail("a metre is written like M:4/4");
  // In quarter notes: 6/8 gives 4 * 6 / 8 = 3.
  return 4 * metre.with(parts[0]).number(1, 32) / metre.with(parts[1]).number(1, 16);
}

void readField(Piece& piece, const SourceLine& line) {
  const char field = line.text[0];
  const SourceLine value = line.with(line.text.substr(2));
  // The metre is used twice: here for the length of a bar, and below as a line of the header kept
  // for ABC.
  if (field == 'M') piece.barLength = readBarLength(value);
  if (field == 'M' || field == 'L' || field == 'K') {
    piece.abcHeader.push_back(line);
  } else if (field == 'Q') {
    const std::vector<std::string> parts = splitAt(value.text, '=');
    if (parts.size() != 2 || parts[0] != "1/4") line.fail("a tempo is written like Q:1/4=120");
    // Tempos are keyed by bar, counted from 0, so this is the one the piece starts with.
    piece.tempos[0] = line.with(parts[1]).number(slowest, fastest);
  } else if (field != 'X' && field != 'T') {
    line.fail("the header has only X: T: M: L: Q: and K:");
  }
}

void readTitle(Piece& piece, SourceLine line, bool isBank) {
  piece.title = line.with(line.takeWord());
  Options options(line);
  // A bank takes neither of these options.
  if (!isBank) {
    piece.kind = options.flag("once") ? Piece::Kind::SingleTheme : Piece::Kind::LoopedTheme;
    piece.inLibrary = options.flag("library");
  }
  options.finish();
}

void readDirective(Piece& piece, SourceLine line) {
  const std::string name = line.takeWord();
  if (name == "%%bank" || name == "%%theme") {
    readTitle(piece, line, name == "%%bank");
  } else if (name == "%%chords") {
    piece.chart.addBars(line);
  } else if (name == "%%swing") {
    // The share of a pair that its first half gets: 0.5 is straight, and more makes the first note
    // longer.
    piece.swing = line.with(line.takeWord()).number(0.5, 0.8);
    // The optional second number is a note value: 8 makes a pair of eighths, 8 / 8 = 1 quarter
    // long, and 16 a pair of sixteenths, half a quarter long.
    if (!line.text.empty()) piece.swungPair = 8 / line.number(8, 16);
  } else if (name == "%%tempo") {
    // Bars are written from 1 but stored from 0, so bar 5 gets key 4. The lowest is 2 because the
    // tempo of bar 1 comes from Q:.
    const int bar = static_cast<int>(line.with(line.takeWord()).number(2, 999));
    piece.tempos[bar - 1] = line.number(slowest, fastest);
  } else if (name == "%%variant") {
    piece.variants.push_back(line);
  } else {
    line.fail("there is no directive " + name);
  }
}

void readHeaderLine(Piece& piece, const SourceLine& line) {
  // Keeps header lines with their phrases already expanded, for the hash of each recording, so a
  // changed phrase shows up wherever it is used.
  piece.directives.push_back(line);
  if (line.text.starts_with("%%")) return readDirective(piece, line);
  if (line.text[1] != ':') line.fail("notes belong under a V: line");
  readField(piece, line);
}

void requireWhole(const Piece& piece, const SourceLine& file) {
  if (piece.title.text.empty()) file.fail("a piece starts with %%bank or %%theme and its name");
  if (!piece.tempos.contains(0)) file.fail("the header has no Q: line");
  if (piece.abcHeader.size() != 3 || piece.abcHeader.back().text[0] != 'K') {
    file.fail("the header needs M: and L:, and then K:");
  }
  if (piece.chart.bars() == 0) file.fail("there are no %%chords");
  if (piece.voices.empty()) file.fail("there are no voices");
  for (const Voice& voice : piece.voices) {
    if (voice.lines.empty()) voice.heading.fail("this voice has no notes");
  }
}

}  // namespace

// Swing bends the time within each pair, and then the tempos turn it into seconds. With a swing of
// 2/3 and pairs of one quarter, 2.5 has 2 whole pairs and is halfway through the next, so it moves
// to 2.667; at a steady 120 that is 1.333 s.
double Piece::secondsAt(double quarters) const {
  const double pairs = std::floor(quarters / swungPair);
  const double within = quarters / swungPair - pairs;
  const double swung = within < 0.5 ? within * 2 * swing : 1 - (1 - within) * 2 * (1 - swing);
  double left = (pairs + swung) * swungPair;

  double seconds = 0;
  // Goes from the last tempo back to the first, each taking the quarters after its own bar. With
  // 4-quarter bars, 120 from the start and 60 from key 2, 10 quarters take 2 * 1 + 8 * 0.5 = 6 s.
  // A tempo that starts later than the moment asked for adds nothing.
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    const double from = std::min(tempo->first * barLength, left);
    seconds += (left - from) * 60 / tempo->second;
    left = from;
  }
  return seconds;
}

Piece readPiece(const std::string& file, std::string_view text) {
  Piece piece;
  Phrases phrases;
  for (SourceLine line : sourceLines(file, text)) {
    // Done before the line is sorted, so phrases work in headings and directives too. A phrase can
    // use those defined above it, and is stored fully expanded.
    expandPhrases(line, phrases);
    if (line.text.starts_with("%%phrase ")) {
      line.takeWord();
      const std::string name = line.takeWord();
      // Defining a name again changes it for the lines that follow, not for those already read.
      phrases[name] = line.text;
    } else if (line.text.starts_with("V:")) {
      piece.voices.push_back(readVoice(line));
    } else if (piece.voices.empty()) {
      // Until the first V: line everything but a phrase counts as header; after it, of the %%
      // lines only phrases and %%MIDI are accepted.
      readHeaderLine(piece, line);
    } else if (line.text.starts_with("%%") && !line.text.starts_with("%%MIDI")) {
      line.fail("this belongs before the first voice");
    } else {
      piece.voices.back().lines.push_back(line);
    }
  }
  requireWhole(piece, {{file}});
  return piece;
}

}  // namespace zv
