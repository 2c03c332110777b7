/*
 * Keeps the best result of each minigame in the save store and puts it into words. The table
 * supplies the key, the unit and the value to beat at first; that last one also tells timed games,
 * where less is better, from counted ones, where more is.
 */
#include "menus/high_scores.h"

#include <charconv>

namespace zv {
namespace {

// Both the mark of a timed game and its first time to beat, so a first run must take less than
// 10000 to be kept. No counted game may start at this value.
constexpr int noTimeYet = 10000;

struct Row {
  std::string_view key;
  std::string_view unit;
  int start = 0;
};

// In the order of `MinigameId`.
constexpr Row rows[minigameCount] = {
    {"mduelrounds", " rounds"},
    {"mmeatcount", " meat chunks"},
    {"mboosterballcount", " rounds", 1},
    {"mbottomlesspitdistance", ""},
    {"mblueprint", "", noTimeYet},
    {"mtotalburgz", " rainburgs"},
    {"mmeals", " meals"},
    {"mdecimal", " points"},
    {"mdeptank", " thoughts"},
    {"mrecord", " records"},
    {"mjogging", ""},
    {"mdumpster", "", noTimeYet},
    {"mfleak", " fleaks"},
    {"mmath", ""},
    {"mghost", "", noTimeYet},
    {"mmudbath", ""},
    {"mgamedood", " notes"},
    {"moven", ""},
    {"mrainboworm", ""},
    {"mrace", " laps"},
    {"mspice", ""},
    {"mpeel", ""},
    {"malph", " words"},
    {"mzants", ""},
};

const Row& rowOf(MinigameId minigame) { return rows[static_cast<int>(minigame)]; }

}  // namespace

std::string scoreText(double score) {
  char text[32];
  // Without a precision this writes the shortest digits that read back the same, never an
  // exponent: 12.5 gives "12.5" and 200 gives "200". A number too long for the 32 characters
  // becomes "?".
  const auto [end, failure] = std::to_chars(text, std::end(text), score, std::chars_format::fixed);
  return failure == std::errc{} ? std::string(text, end) : "?";
}

HighScore::HighScore(zelvane& world, MinigameId minigame) : world_(world), minigame_(minigame) {}

std::string_view HighScore::key() const { return rowOf(minigame_).key; }

bool HighScore::timed() const { return rowOf(minigame_).start == noTimeYet; }

std::optional<double> HighScore::best() const {
  const std::optional<double> stored = world_.SAVEGAME.get<double>(key());
  // No run scores below zero, and a time like that could never be beaten.
  return stored && *stored >= 0 ? stored : std::nullopt;
}

void HighScore::open() {
  // Counted games get their start value stored, so they have a label before any run. Timed ones
  // stay empty, which keeps 10000 from being shown as a score.
  if (!timed() && !best()) store(rowOf(minigame_).start);
}

bool HighScore::submit(double score) {
  const double toBeat = best().value_or(rowOf(minigame_).start);
  // A tie is no record: a game starting at 1 needs at least 2 rounds.
  const bool better = timed() ? score < toBeat : score > toBeat;
  if (better) store(score);
  return better;
}

void HighScore::store(double score) {
  // Times keep their fraction, while counts are cut to whole numbers.
  world_.keep(key(), timed() ? Value(score) : Value(static_cast<int>(score)));
}

std::optional<std::string> HighScore::label(Moment moment) const {
  const std::optional<double> score = best();
  if (!score) return std::nullopt;
  // Two of the timed replays have only a narrow place for their label.
  const bool narrow = timed() && minigame_ != MinigameId::Dumpster;
  // The narrow label breaks the line before a run and closes the gap otherwise, as in "Highscore
  // =12.5".
  const char* gap = !narrow ? " " : moment == Moment::BeforeRun ? "\n" : "";
  return std::string("Highscore =") + gap + scoreText(*score) + std::string(rowOf(minigame_).unit);
}

}  // namespace zv
