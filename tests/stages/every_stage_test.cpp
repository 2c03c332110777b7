// What holds for every rhythm stage. A new stage joins by being registered.

#include <cmath>

#include "platform/sdl/mp3_stream.h"
#include "shell/instruments.h"
#include "support/battle_test.h"

namespace zv {
namespace {

// Runs each test once for every song whose stage is built. The fixture looks up the song's data,
// and its helpers play a battle to a win or sit it out, then check the way back.
class EveryStage : public BattleTest, public testing::WithParamInterface<SongId> {
 protected:
  const SongInfo& song = songInfo(GetParam());
  const bool tutorial = song.id == SongId::Tutorial;
  // The third verse ends on this beat, which makes 12 beats a verse in the tutorial and 8
  // elsewhere.
  const int lastBeat = tutorial ? 36 : 24;

  void expectBackAt(SceneId room) {
    EXPECT_EQ(world().scene, room);
    EXPECT_EQ(world().returnPoint(), beforeTheRuler);
    EXPECT_EQ(volumeOf(BankNames{song.bank}.rhythm()), -1);
  }

  void expectWinnable(const Pick& pick) {
    for (const bool pad : {false, true}) {
      SCOPED_TRACE(pad ? "pad" : "touch");
      world().dpadcontrol = pad;
      // The pad round follows a won touch round, so the flag is cleared to make the second win
      // count. Tries are compared because a win must not add one.
      world().*song.won = false;
      const int tries = world().*song.tries;
      enterBattle(song.id, pick);
      EXPECT_TRUE(playBattle(*this));
      EXPECT_TRUE(world().*song.won);
      EXPECT_EQ(world().*song.tries, tries);
      expectBackAt(song.ruler);
    }
  }

  // The frames from the start of the music to the end balloon, which is left open.
  int idleToTheEnd(SongId battle) {
    readyBattle(battle);
    // Some battles open with a balloon that has to be closed before the music runs. Frames are
    // counted only from there.
    if (balloon() != 0) closeBalloon();
    until([&] { return stage().phase() == Stage::Phase::Running; });
    const int start = platform().display.frameCount();
    EXPECT_TRUE(until([&] { return over(); }));
    return platform().display.frameCount() - start;
  }
};

TEST_P(EveryStage, IsWonWithTheStartingThree) { expectWinnable(startingThree(song.id)); }

TEST_P(EveryStage, IsWonWithItsBestThree) { expectWinnable(bestThree(song.id)); }

TEST_P(EveryStage, AnIdlePlayerLosesAsTheThirdVerseEndsMutedOrNot) {
  // With the sound off the loss must come at the same time, so the battle may not depend on
  // hearing its music.
  for (const bool sound : {true, false}) {
    world().setSound(sound);
    const int tries = world().*song.tries;
    const int played = idleToTheEnd(song.id);
    EXPECT_EQ(stage().phase(), Stage::Phase::Lost);
    EXPECT_EQ(stage().beatsTaken(), lastBeat);
    // Beats are turned into frames through seconds: 24 beats at 120 a minute would be 12 seconds.
    // One frame either way is allowed.
    EXPECT_NEAR(played, lastBeat * 60 * framesPerSecond / stage().beatClock().bpm(), 1);

    frames(100);
    // The return to the ruler's room and the extra try are checked only once the end balloon is
    // closed.
    closeBalloon();
    EXPECT_EQ(world().*song.tries, tries + 1);
    EXPECT_FALSE(world().*song.won);
    expectBackAt(song.ruler);
  }
}

TEST_P(EveryStage, ARematchLeavesTheStoryAlone) {
  if (song.id >= SongId::King) return;  // these two have no rematch
  const SongId rematch = rematchOf(song.id);
  // The story's choice is set to another three than the pick, so the track bar shows which of them
  // the rematch uses.
  world().*song.choice = startingThree(song.id).lineUp;
  const Pick pick = bestThree(song.id);
  enterBattle(rematch, pick);
  EXPECT_TRUE(std::ranges::equal(stage().trackBar().tracks(), pick.lineUp, {}, &Track::instrument));
  EXPECT_TRUE(playBattle(*this));
  expectBackAt(SceneId::RematchHall);

  idleToTheEnd(rematch);
  closeBalloon();
  expectBackAt(SceneId::RematchHall);
  // One rematch was won and one lost by now, and neither may show in the story's own record.
  EXPECT_FALSE(world().*song.won);
  EXPECT_EQ(world().*song.tries, 0);
}

TEST_P(EveryStage, EveryInstrumentCanScore) {
  const LineUp starting = startingThree(song.id).lineUp;
  for (const InstrumentInfo& instrument : allInstruments()) {
    if (tutorial && std::ranges::count(starting, instrument.id) == 0) continue;
    LineUp lineUp = starting;
    // Removing the instrument avoids having it twice. At least two others remain, and only the
    // first two are used.
    std::erase(lineUp, instrument.id);
    enterBattle(song.id, {{instrument.id, lineUp[0], lineUp[1]}, {0, 0, 0}});
    const Track& track = stage().trackBar().tracks().front();
    // The loop has no body: it plays until the first point or until the battle gives no more
    // frames.
    for (Battler player(*this); track.score == 0 && player.playFrame();) {
    }
    EXPECT_GT(track.score, 0) << instrument.stem;
  }
}

TEST_P(EveryStage, AMissingBankIsNamedAndCostsNoTry) {
  const TemporaryFolder data;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
    // Everything but the banks is linked into the temporary folder, so the banks are the one thing
    // this player lacks.
    if (entry.path().filename() != "banks")
      create_symlink(entry.path(), data.path() / entry.path().filename());
  }
  BattlePlayer player({.scenes = &stagesAlone(), .data = data.path()});
  const int tries = player.world().*song.tries;

  // The capture has to begin before the battle is entered, because the message may come while the
  // stage loads.
  testing::internal::CaptureStderr();
  player.enterBattle(song.id, startingThree(song.id));
  player.until([&] { return player.world().scene != song.stage; }, 10);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(BankNames{song.bank}.bank()));
  EXPECT_EQ(player.world().scene, song.ruler);
  EXPECT_EQ(player.world().*song.tries, tries);
  EXPECT_FALSE(player.world().*song.won);
}

TEST_P(EveryStage, EveryLoopOfItsBankLastsOneVerseToTheSample) {
  readyBattle(song.id);
  if (balloon() != 0) closeBalloon();
  frames();
  // The length of one verse in samples. For example, 8 beats at 120 a minute last 4 seconds, so a
  // loop must hold 4 * samplesPerSecond samples; a broken sample is dropped by the floor below.
  const double verse = lastBeat / Stage::verses * 60.0 * samplesPerSecond / stage().beatClock().bpm();

  const BankNames names{song.bank};
  const Bank bank = readSoundIndex(dataFolder(), bankIndex(names.bank()));
  EXPECT_EQ(bank.sounds.size(), 2u + 2 * (tutorial ? trackCount : instrumentCount));
  for (const Sound& sound : bank.sounds) {
    // The hit sound is no loop and may have any length.
    if (sound.name == names.hit()) continue;
    EXPECT_EQ(sound.samples, std::floor(verse)) << sound.name;
    EXPECT_NO_THROW(sdl::openMp3(sound)) << "the decoder finds another length";
  }
}

std::vector<SongId> builtSongs() {
  std::vector<SongId> songs;
  for (const SongInfo& song : allSongs()) {
    if (allScenes().find(song.stage)) songs.push_back(song.id);
  }
  return songs;
}

// The bank's name becomes the end of each test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Built, EveryStage, testing::ValuesIn(builtSongs()),
                         [](const auto& test) { return BankNames{songInfo(test.param).bank}.bank(); });

}  // namespace
}  // namespace zv
