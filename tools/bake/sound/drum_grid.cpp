/*
 * Reads drum notation, where each character is a step and each letter a stroke. In readDrumBars a
 * line gives bars for one drum, whose steps share the bar evenly, and they repeat to fill the
 * piece. In readDrumSteps the drums stand between commas, start together and have steps of a fixed
 * length. Both take the drum off the front of the text and let addSteps put the strokes at the end
 * of a phrase, whose length marks where the next step falls.
 */
#include "bake/sound/drum_grid.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace zv {
namespace {

const std::map<std::string, int> drumKeys = {
    {"kick2", 35},        {"kick", 36},      {"rim", 37},        {"snare", 38},     {"clap", 39},
    {"snare2", 40},       {"floortom", 41},  {"hat", 42},        {"pedalhat", 44},  {"lowtom", 45},
    {"openhat", 46},      {"midtom", 47},    {"crash", 49},      {"hightom", 50},   {"ride", 51},
    {"china", 52},        {"bell", 53},      {"tambourine", 54}, {"splash", 55},    {"cowbell", 56},
    {"crash2", 57},       {"vibraslap", 58}, {"hibongo", 60},    {"lobongo", 61},   {"muteconga", 62},
    {"hiconga", 63},      {"loconga", 64},   {"hitimbale", 65},  {"lotimbale", 66}, {"hiagogo", 67},
    {"loagogo", 68},      {"cabasa", 69},    {"maracas", 70},    {"whistle", 71},   {"guiro", 73},
    {"longguiro", 74},    {"claves", 75},    {"hiblock", 76},    {"loblock", 77},   {"cuica", 79},
    {"mutetriangle", 80}, {"triangle", 81},  {"shaker", 82},     {"sleigh", 83},    {"belltree", 84},
    {"castanets", 85}};

const std::map<char, int> strokeVelocities = {{'X', 116}, {'x', 92}, {'o', 62}};

constexpr double sixteenth = 0.25;
// Some drums stop when their key is let go, so a stroke holds it this long, in quarter notes.
constexpr double strokeLength = 4;

int takeDrum(SourceLine& line) {
  // Takes the name off the line, so the caller is left with the steps.
  const std::string name = line.takeWord();
  if (const auto drum = drumKeys.find(name); drum != drumKeys.end()) return drum->second;
  if (!std::isdigit(static_cast<unsigned char>(name[0]))) line.fail("there is no drum \"" + name + '"');
  return static_cast<int>(line.with(name).number(27, 87));
}

std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

void addSteps(Phrase& phrase, int key, const SourceLine& steps, double stepLength) {
  for (std::size_t i = 0; i < steps.text.size(); ++i) {
    if (steps.text[i] == '.') continue;
    const auto stroke = strokeVelocities.find(steps.text[i]);
    if (stroke == strokeVelocities.end()) steps.fail("a step is one of X x o . in \"" + steps.text + '"');
    // From length 4 with steps of 1, "x..o" strikes at 4 and 7 and takes the length to 8.
    const double start = phrase.length + i * stepLength;
    phrase.notes.push_back({start, start + strokeLength, key, stroke->second, steps.place.line});
  }
  phrase.length += steps.text.size() * stepLength;
}

void addBars(Phrase& phrase, int key, const SourceLine& line, double barLength) {
  for (const std::string& bar : splitAt(withoutSpaces(line.text), '|')) {
    if (bar.empty()) continue;
    const std::vector<std::string> stepsAndTimes = splitAt(bar, '*');
    const SourceLine steps = line.with(stepsAndTimes[0]);
    const double times = stepsAndTimes.size() > 1 ? line.with(stepsAndTimes[1]).number(1, 999) : 1;
    // The number of steps sets their length: in a bar of 4, "x.x.x.x." has steps of 0.5. "x...*3"
    // is the same bar three times.
    for (int i = 0; i < times; ++i) addSteps(phrase, key, steps, barLength / steps.text.size());
  }
}

}  // namespace

Phrase readDrumBars(const std::vector<SourceLine>& lines, double barLength, int bars) {
  struct Drum {
    Phrase phrase;
    SourceLine lastLine;
  };
  // By key, not by line: a drum's later lines go on where its earlier ones ended, and "kick" and
  // "36" are the same drum.
  std::map<int, Drum> drums;
  for (SourceLine line : lines) {
    const int key = takeDrum(line);
    addBars(drums[key].phrase, key, line, barLength);
    drums[key].lastLine = line;
  }

  Phrase all{.length = bars * barLength};
  for (auto& [key, drum] : drums) {
    if (!drum.phrase.repeatTo(all.length)) {
      drum.lastLine.fail("this drum's bars do not go evenly into the piece's " + std::to_string(bars));
    }
    // The notes end up drum by drum, not in order of time.
    all.notes.insert(all.notes.end(), drum.phrase.notes.begin(), drum.phrase.notes.end());
  }
  return all;
}

Phrase readDrumSteps(const SourceLine& line) {
  Phrase all;
  for (const std::string& text : splitAt(line.text, ',')) {
    SourceLine steps = line.with(text);
    const int key = takeDrum(steps);
    // Sets the length back to 0 so that this drum starts with the others. In "kick x...,hat
    // x.x.x.x." the lengths are 1 and 2, and the longer is kept.
    const double longest = std::exchange(all.length, 0);
    addSteps(all, key, steps.with(withoutSpaces(steps.text)), sixteenth);
    all.length = std::max(all.length, longest);
  }
  return all;
}

}  // namespace zv
