/*
 * Plans the recordings of a piece of music and renders them on demand. planMusic reads the piece
 * and splits it into takes: one per track for a bank, or the theme and its variants. record wraps
 * each Take in a closure and hashes the source lines it depends on. Rendering performs,
 * synthesizes and balances each voice, mixes them, and then applies effects, settles the length
 * and sets the level, in that order.
 */
#include "bake/sound/music.h"

#include <algorithm>
#include <optional>
#include <random>

#include "bake/sound/instruments.h"
#include "bake/sound/loudness.h"
#include "bake/sound/score.h"
#include "bake/sound/sox.h"
#include "bake/sound/wave.h"

namespace zv {
namespace {

constexpr int velocityWobble = 5;
constexpr double latestAttack = 0.006;  // seconds; drums keep strict time

// An excerpt is heard over a theme, as an effect is.
constexpr Level excerptLevel{Measure::Sustained, -19, effectLevel.ceiling};

// How some voices of a piece become one sound.
struct Take {
  Piece piece;  // with only those voices
  Level level;
  bool loops = true;
  int firstBars = 0;  // 0 for all of them
  std::optional<SourceLine> effects;
};

// Times the notes in seconds, each a little different as a player's would be, but the same in every bake.
std::vector<Note> perform(std::vector<Note> notes, const Piece& piece, const Voice& voice) {
  // The seed is the number of notes, so the same notes get the same deviations in each run.
  std::minstd_rand chance(notes.size());
  for (Note& note : notes) {
    const double late = voice.patch.drums ? 0 : latestAttack * chance() / chance.max();
    // The delay is in seconds, so it is added only after the conversion from quarter notes. The
    // end gets none.
    note.start = piece.secondsAt(note.start) + late;
    note.end = piece.secondsAt(note.end);
    // The remainder runs from 0 to 10, which gives a wobble from -5 to 5.
    const int wobble = static_cast<int>(chance() % (2 * velocityWobble + 1)) - velocityWobble;
    // In MIDI a note-on with velocity 0 means the note's end, so the lowest value allowed is 1.
    note.velocity = std::clamp(note.velocity + wobble, 1, 127);
  }
  return notes;
}

Wave renderVoice(const Take& take, const Voice& voice) {
  std::vector<Note> notes = scoreOf(take.piece, voice).notes;
  // Has to happen before perform, while starts are still in quarter notes like barLength. With 4
  // bars of 4/4, notes that start before 16 stay, and the last of them keep their full length.
  if (take.firstBars > 0) {
    std::erase_if(notes,
                  [&](const Note& note) { return note.start >= take.firstBars * take.piece.barLength; });
  }
  Wave wave = synthesize(voice.patch, perform(std::move(notes), take.piece, voice), voice.heading.place);
  pan(wave, voice.pan);
  balance(wave, take.level.measure, voice.gain, voice.heading.place);
  return wave;
}

// Rounded down: a loop that is too long would have the stage count its last beat twice.
std::size_t loopSamples(const Piece& piece) {
  // Keeps a length that should be whole, but comes out a hair below it in floating point, from
  // losing a sample.
  constexpr double roundingError = 1e-6;
  return static_cast<std::size_t>(piece.secondsAt(piece.length()) * samplesPerSecond + roundingError);
}

Wave render(const Take& take) {
  Wave mix;
  for (const Voice& voice : take.piece.voices) addInto(mix, renderVoice(take, voice));
  if (take.effects) mix = soxEffects(std::move(mix), *take.effects);
  if (take.loops) {
    foldTail(mix, loopSamples(take.piece));
  } else {
    trimTail(mix);
  }
  // Relies on the take having a voice; readPiece refuses a piece without any, and planBank makes
  // groups only from existing voices.
  setLevel(mix, take.level, take.loops, take.piece.voices[0].heading.place);
  return mix;
}

// Hashes the header lines and just the voices of this take, so editing one track of a bank leaves
// the hashes of its other tracks as they were.
Recording record(std::string name, std::string bank, const Take& take) {
  Hash sources;
  for (const SourceLine& line : take.piece.directives) sources.add(line.text);
  for (const Voice& voice : take.piece.voices) {
    sources.add(voice.heading.text);
    for (const SourceLine& line : voice.lines) sources.add(line.text);
  }
  return {std::move(name), std::move(bank), take.piece.title.place,
          take.loops,      sources,         [take] { return render(take); }};
}

std::string musicFile(const std::string& name) { return "audio/" + name + ".mp3"; }

std::vector<Recording> planTheme(const Piece& piece) {
  Take take{piece, themeLevel, piece.kind == Piece::Kind::LoopedTheme};
  const std::string& title = piece.title.text;
  std::vector<Recording> recordings;
  std::optional<SourceLine> ownVariant;
  // A copy, because taking the name off the front leaves the rest of the line as the effects.
  for (SourceLine variant : piece.variants) {
    const std::string name = variant.takeWord();
    // A variant named like the theme is the only take of it: music heard through a wall, say.
    if (name == title) {
      ownVariant = variant;
      continue;
    }
    take.effects = variant;
    recordings.push_back(record(musicFile(name), "", take));
  }
  // Always assigned, even when empty, since the take still holds the effects of the last variant
  // recorded.
  take.effects = ownVariant;
  recordings.insert(recordings.begin(), record(piece.inLibrary ? title : musicFile(title), "", take));
  return recordings;
}

// The rhythm and hit tracks are checked first; any other track has to name an instrument, with or
// without the solo suffix.
Level levelOfTrack(const Voice& voice) {
  if (voice.track == rhythmTrack) return rhythmLevel;
  if (voice.track == hitTrack) return effectLevel;
  if (!instrumentOf(voice.track)) voice.heading.fail("a bank has no track \"" + voice.track + '"');
  return voice.track.ends_with(soloSuffix) ? soloLevel : partLevel;
}

std::vector<Recording> planBank(Piece piece) {
  std::map<std::string, std::vector<Voice>> tracks;
  // The map orders the recordings by track name, while voices of one track stay in the order they
  // were written.
  for (const Voice& voice : piece.voices) tracks[voice.track].push_back(voice);

  std::vector<Recording> recordings;
  const std::string& digit = piece.title.text;
  for (const auto& [track, voices] : tracks) {
    // The piece is this function's own copy, narrowed to one track at a time; each Take then
    // copies it.
    piece.voices = voices;
    const std::string name = (track == rhythmTrack ? "testloop" : track) + digit;
    recordings.push_back(record(name, "test" + digit, {piece, levelOfTrack(voices[0]), track != hitTrack}));
    // The longest excerpt that a voice of the track asks for counts for the whole track, and 0
    // means none.
    if (const int bars = std::ranges::max(voices, {}, &Voice::excerptBars).excerptBars; bars > 0) {
      recordings.push_back(record(musicFile(name), "", {piece, excerptLevel, false, bars}));
    }
  }
  return recordings;
}

}  // namespace

std::vector<Recording> planMusic(const std::string& file, std::string_view text) {
  const Piece piece = readPiece(file, text);
  return piece.kind == Piece::Kind::Bank ? planBank(piece) : planTheme(piece);
}

}  // namespace zv
