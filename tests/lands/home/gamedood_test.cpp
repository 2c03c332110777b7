/*
 * Plays the tone memory game, in which the player repeats a growing row of notes on six pads. The
 * story begins with the teenager in the school and ends beside him with balloon 122 for a win or
 * 121 for a loss. The helpers watch the playback and tap it back, so tests add just the mistakes,
 * early taps and extra taps they are about.
 */
#include "lands/home/sports_player.h"
#include "lands/home/tone_game.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class ToneMemory : public GameTest {
 protected:
  void acceptChallenge() {
    world().musictest = true;
    enter(SceneId::School, {480, 560});
    walkOnto("teenager"_art);
    // Noted on meeting the teenager, before listening leads into the game, so the return can be
    // compared with it.
    spot = place();
    listen();
    ASSERT_EQ(balloon(), 120);
  }
  int lit() const { return find("gamedoodobj"_art)->currentFrame(); }
  // Taps a pad that is sure to be wrong: the remainder plus 1 turns 1 into 2 and 6 into 1, within
  // 1 to 6 and never the note itself.
  void slip() { tapPad(*this, watchTones(*this).front() % 6 + 1); }

  Point spot;
};

TEST_F(ToneMemory, TenNotesWinTheVideoGame) {
  acceptChallenge();
  winToneMemory(*this);
  EXPECT_EQ(place(), spot);
  frames();
  EXPECT_EQ(listen(), 122);
  walkOnto("videogame"_art);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::VideoGame));
}

TEST_F(ToneMemory, AWrongPadLoses) {
  acceptChallenge();
  closeBalloon();
  repeatTones(*this, 2);
  slip();
  EXPECT_THAT(sounds(), Contains("gamedoodlost"));
  ASSERT_TRUE(until([&] { return balloon() == 121; }, 48));
  EXPECT_FALSE(world().gamedoodwon);
}

TEST_F(ToneMemory, TheQuitButtonWorksOnceTheBalloonHasGone) {
  acceptChallenge();
  // The balloon is still open, so this tap must not quit; the same tap after it has closed does.
  tap({944, 16});
  closeBalloon();
  ASSERT_EQ(world().scene, SceneId::GameDood);
  tap({944, 16});
  frames();
  EXPECT_EQ(balloon(), 121);
}

TEST_F(ToneMemory, ThePlaybackKeepsTimeAndIgnoresTaps) {
  acceptChallenge();
  closeBalloon();
  std::string lights;
  // One character for each of the frames 2 to 18: five dark, lit from 7 to 11, then seven dark.
  // The taps on pad 1 must not add any light.
  for (int frame = 2; frame <= 18; ++frame) {
    tapPad(*this, 1);
    lights += lit() == ToneGame::allDark ? '.' : '#';
  }
  EXPECT_EQ(lights, ".....#####.......");
  EXPECT_EQ(find("gamedoodscreen"_art)->currentFrame(), 3) << "the player's turn";

  tap({320, 300});
  EXPECT_EQ(lit(), ToneGame::allDark) << "between two pads";
}

TEST_F(ToneMemory, ATapTooManyIsIgnored) {
  acceptChallenge();
  closeBalloon();
  const int first = watchTones(*this).front();
  // A long pause before answering must not cost the game.
  frames(500);
  tapPad(*this, first);
  // The one note is already answered, so these six taps must count neither as mistakes nor as
  // answers to the next row, which is the first note and one more.
  for (int pad = 1; pad <= 6; ++pad) tapPad(*this, pad);
  EXPECT_THAT(watchTones(*this), ElementsAre(first, testing::_));
}

TEST_F(ToneMemory, TheReplayScoresTheLevelsCompleted) {
  expectReplayProtocol(*this, MinigameId::ToneMemory, [&] {
    EXPECT_EQ(listen(), 446);
    repeatTones(*this, 12);
    slip();
  });
  EXPECT_EQ(HighScore(world(), MinigameId::ToneMemory).best(), 12);
}

TEST_F(ToneMemory, TheReplayEndsAtTheHundredthNote) {
  enterReplay(*this, MinigameId::ToneMemory);
  closeBalloon();
  repeatTones(*this, 100);
  EXPECT_THAT(sounds(), Contains("gamedoodwon"));
  ASSERT_TRUE(reachRetryPanel(*this));
  // The hundredth note ends the game at once, and the score stays at 99.
  EXPECT_THAT(texts(), Contains("Highscore = 99 notes"));
}

}  // namespace
}  // namespace zv
