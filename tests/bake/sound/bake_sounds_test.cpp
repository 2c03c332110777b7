/*
 * Tests the sound baker from source text to finished MP3. The fixture writes small .abc and .fx
 * sources into a temporary folder, bakes the whole folder, then finds the results through the
 * written index and decodes them to measure length, loudness and peaks. The Score tests at the end
 * skip the baking and check the reading of a piece alone: clashes, repeats, swing and tempo.
 */
#include "bake/sound/bake_sounds.h"

#include <gmock/gmock.h>

#include <cstring>

#include "bake/common/files.h"
#include "bake/sound/loudness.h"
#include "bake/sound/score.h"
#include "bake/sound/wave.h"
#include "platform/data_error.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/temporary_folder.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Six lines, so a first voice is headed on line 7.
const std::string header = "%%bank 1\nM:4/4\nL:1/4\nQ:1/4=290\nK:C\n%%chords C | F G\n";

class SoundBakeTest : public testing::Test {
 protected:
  // Calls within one test add up: earlier sources stay in the audio folder unless overwritten or
  // removed, and the cache outlives each bake.
  void bake(const std::string& file, const std::string& text) {
    writeFile(folder.path() / "audio" / file, text);
    bakeSounds(folder.path() / "audio", data, Cache(folder.path() / "cache"));
  }
  // The index is read afresh on each call, so it reflects the latest bake.
  Sound effect(const char* name) const { return readSoundIndex(data, soundLibraryIndex).sound(name); }

  // The buffer is sized from the index's sample count, not from the file, so a file that is too
  // short cannot pass as a shorter sound.
  static Wave decode(const Sound& sound) {
    Wave wave(sound.samples);
    sdl::openMp3(sound)->read(wave);
    return wave;
  }

  TemporaryFolder folder;
  // Initialised from folder, so it must stay declared after it.
  std::filesystem::path data = folder.path() / "data";
};

TEST_F(SoundBakeTest, ABanksLoopsAreEquallyLongAndLoudWithTheirTailsFoldedIn) {
  bake("song.abc", header +
                       "V:loop drums\nkick X.x.\n"
                       "V:flute\n!pp! z2 e2 | f2 g2 |\n"
                       "V:tuba octave=-2\n!ff! C2 G2 | F2 G2 |\n"
                       "V:fluteblast excerpt=1\nc e g z | Z1 |\n");
  const Bank bank = readSoundIndex(data, bankIndex("test1"));
  for (const char* name : {"testloop1", "flute1", "tuba1", "fluteblast1"}) {
    // Two bars of four beats at 290 a minute last 8 * 60 / 290 = 1.65517 s, which at 48000 samples
    // a second is 79448.28, cut to whole samples.
    EXPECT_EQ(bank.sound(name).samples, 79448) << name;  // 79448.28
  }
  const Wave flute = decode(bank.sound("flute1"));
  // The flute is marked !pp! and the tuba !ff!, yet both must come out at the same part level.
  EXPECT_NEAR(loudnessOf(flute, Measure::Sustained), partLevel.loudness, 1);
  EXPECT_NEAR(loudnessOf(decode(bank.sound("tuba1")), Measure::Sustained), partLevel.loudness, 1);
  // The flute's line opens with a rest, so sound in its first 1000 samples can only be the tail of
  // its last note, folded round to the start.
  EXPECT_GT(peakOf(std::span(flute).first(1000)), 0.01f);
  EXPECT_LT(peakOf(decode(bank.sound("testloop1"))), rhythmLevel.ceiling * 1.1f);
  EXPECT_GT(peakOf(decode(effect("audio/fluteblast1.mp3"))), 0.1f);
}

TEST_F(SoundBakeTest, ALoopHasNoSeamAndSeekingIsExact) {
  // Two fades that cross, so that the folded tone is steady.
  bake("hum.fx", "effect hum length=0.5 loop\nsynth: 0.75 sine 200 0 25 fade t 0.25 0.75 0.25");
  // The tone lasts 0.75 s in a 0.5 s loop, so its last 0.25 s folds onto its first. There one fade
  // rises as the other falls, and 0.5 s is exactly 100 periods of 200 Hz, so the two overlap in
  // phase.
  const Wave hum = decode(effect("hum"));
  // A seam would click: the tone may change from one period to the next no more across it than the
  // encoder's own noise makes it change anywhere else.
  const std::size_t period = samplesPerSecond / 200, nearSeam = 2000;
  float acrossSeam = 0, elsewhere = 0;
  for (std::size_t i = 0; i < hum.size(); ++i) {
    const float change = std::abs(hum[i].left - hum[(i + period) % hum.size()].left);
    float& worst = i < nearSeam || i + nearSeam > hum.size() ? acrossSeam : elsewhere;
    worst = std::max(worst, change);
  }
  // This bound gives the next check its meaning: were the tone rough everywhere, a click at the
  // seam could hide in it.
  EXPECT_LT(elsewhere, 0.02f);
  EXPECT_LE(acrossSeam, elsewhere);

  // Read from its file, and from its bytes in memory as a thread that reads no files has them.
  const std::string bytes = readFile(effect("hum").file);
  const auto inMemory = std::make_shared<std::vector<std::byte>>(bytes.size());
  std::memcpy(inMemory->data(), bytes.data(), bytes.size());
  std::unique_ptr<SoundStream> streams[] = {sdl::openMp3(effect("hum")),
                                            sdl::openMp3InMemory(effect("hum"), inMemory)};
  for (const auto& stream : streams) {
    // 20011 lies inside an MP3 frame of 1152 samples, not at its start, and going to 0 afterwards
    // tests seeking backwards.
    for (const int at : {20011, 0}) {
      Wave piece(100);
      stream->seek(at);
      stream->read(piece);
      for (int i = 0; i < 100; ++i) ASSERT_NEAR(piece[i].left, hum[at + i].left, 1e-4) << at;
    }
  }
}

TEST_F(SoundBakeTest, AFallingSweepSoundsAndADamagedFileIsNamed) {
  bake("zap.fx", "effect zap length=1\nsynth at=0.5: 0.4 sawtooth 900/300");
  const Sound zap = effect("zap");
  const Wave wave = decode(zap);
  EXPECT_EQ(wave.size(), 48000u);
  // The sweep runs from 0.5 s to 0.9 s, samples 24000 to 43200. The silent stretch ends well
  // before that, and the loud one lies within it.
  EXPECT_LT(peakOf(std::span(wave).first(20000)), 0.001f);
  EXPECT_GT(peakOf(std::span(wave).subspan(36000, 2000)), 0.1f);

  const std::string whole = readFile(zap.file);
  // One file is cut off halfway; the other keeps its length but holds no MP3 data at all.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(whole.size(), 'x')}) {
    writeFile(zap.file, damaged);
    EXPECT_THAT([&] { decode(zap); }, ThrowsMessage<DataError>(HasSubstr("zap.mp3")));
  }
}

TEST_F(SoundBakeTest, AChangedVoiceRedoesOnlyItsTrackAndARemovedOneGoes) {
  const std::string harp = "V:harp\nC4 | F2 G2 |\n";
  bake("song.abc", header + "V:piano\nE4 | A2 B2 |\nV:vg\nG4 | Z1 |\n" + harp);
  bake("song.abc", header + "% Higher.\nV:piano\ne4 | a2 b2 |\n" + harp);
  EXPECT_EQ(findSources(folder.path() / "cache", ".mp3").size(), 4u);
  // Only piano and harp remain in the data; the track of the removed voice is gone from there,
  // while the cache keeps it.
  EXPECT_EQ(findSources(data, ".mp3").size(), 2u);
}

TEST_F(SoundBakeTest, ABadSourceFailsAtItsLine) {
  const struct {
    std::string file, text, error;
  } cases[] = {
      {"a.abc", header + "V:flute\nc4 |\nf2 g |", "a.abc:9: error: Track 0 Bar 1 has 3"},
      {"a.abc", header + "V:flute\nc4 | Z2 |", "a.abc:7: error: this voice has 3 bars and the chords have 2"},
      {"a.abc", header + "V:flute\nc4 |\nA,2 G2 |", "a.abc:9: error: A3 in bar 2 is outside C4-C7"},
      {"a.abc", header + "V:flute\nc4 |\nc4 |", "a.abc:9: error: C5 in bar 2 clashes with G"},
      {"a.abc", header + "V:flute\n$tune", "a.abc:8: error: there is no phrase $tune"},
      {"a.abc", header + "V:kazoo\nc4 | Z1 |", "a.abc:7: error: a bank has no track"},
      {"a.abc", header + "V:loop drums\nkick x *3", "a.abc:8: error: this drum's bars"},
      {"a.abc", header + "%%chords Cmoll", "a.abc:7: error: there is no chord"},
      {"a.fx", "effect a lenght=1", "a.fx:1: error: there is no option \"lenght\""},
      {"a.fx", "effect a\nsynth: 1 sine 300 vol 0", "a.fx:2: error: this is silent"},
      {"a.fx", "effect a\nsynth: sine 300", "a.fx:2: error: \"sine\" is not a number"},
      {"a.fx", "effect a\nsynth: 1 sine 300\nthen: sparkle", "a.fx:3: error: sox"},
      {"a.fx", "effect a\nnotes: C\neffect a\nnotes: D", "a.fx:3: error: a is already made"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { bake(bad.file, bad.text); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.error)));
    // Each bake takes in the whole folder, so a bad a.abc left behind would also fail the a.fx
    // cases.
    std::filesystem::remove(folder.path() / "audio" / bad.file);
  }
}

TEST(Score, PassingNotesMayClashAndAShortVoiceGoesRound) {
  const Piece piece = readPiece(
      "a.abc", header + "V:flute\nf e ^c2- | ^c4 |\nV:flute\nf e3 | f c c B |\nV:harp repeat\nD z3 |");
  // The C sharp is held for two beats against C and tied on through the next bar, too long to
  // count as passing.
  EXPECT_ANY_THROW(scoreOf(piece, piece.voices[0]));
  EXPECT_EQ(scoreOf(piece, piece.voices[1]).notes.size(), 6u);
  // The harp has one bar for the piece's two, so its D at beat 0 returns at beat 4.
  EXPECT_THAT(scoreOf(piece, piece.voices[2]).notes,
              testing::ElementsAre(testing::Field(&Note::start, 0), testing::Field(&Note::start, 4)));
}

TEST(Score, SwingMovesOnlyOffBeatsAndTempoChangesAtItsBar) {
  const Piece piece = readPiece("a.abc", header + "Q:1/4=60\n%%swing 0.75\n%%tempo 2 120\nV:harp\nC");
  // At 60 beats a minute a beat is one second. Swing 0.75 moves the half beat from 1.5 to 1.75;
  // beat 4 stays put, and bar 2 at 120 takes 4 * 0.5 = 2 s, ending at 6.
  EXPECT_DOUBLE_EQ(piece.secondsAt(1.5), 1.75);
  EXPECT_DOUBLE_EQ(piece.secondsAt(4), 4);
  EXPECT_DOUBLE_EQ(piece.secondsAt(8), 6);
}

}  // namespace
}  // namespace zv
