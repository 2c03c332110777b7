// The engine, played on the music test, which has no hazards.

#include "stages/test0.h"
#include "support/battle_test.h"

namespace zv {
namespace {

constexpr Point guitarIcon{16, 24};
constexpr Point pianoIcon{376, 70};
constexpr Point saxIcon{736, 124};

class MusicTest : public BattleTest {
 protected:
  void start(const Pick& pick = startingThree(SongId::Tutorial)) {
    readyBattle(SongId::Tutorial, pick);
    // This song waits behind a balloon after its count-in, and neither the gem nor the music
    // starts until it is closed.
    closeBalloon();
  }
  const TrackBar& bar() const { return stage().trackBar(); }
};

TEST_F(MusicTest, NothingMovesOrSoundsUntilTheBriefingIsClosed) {
  enterBattle(SongId::Tutorial, startingThree(SongId::Tutorial));
  frames(60);
  EXPECT_TRUE(find("mental"_art));
  frames(100);
  EXPECT_FALSE(find("mental"_art));
  EXPECT_EQ(balloon(), 320);
  EXPECT_EQ(stage().gem().position(), Point(768, 224));
  // volumeOf() gives -1 for a sound that is on no channel, whereas 0 means that it is playing
  // silently.
  EXPECT_EQ(volumeOf("testloop0"), -1);

  closeBalloon();
  EXPECT_EQ(volumeOf("testloop0"), 1);
  frames(156);
  EXPECT_EQ(stage().gem().y, 538);
  EXPECT_EQ(find("Arrow"_art)->position(), Point(816, 538));
  frames();
  EXPECT_EQ(stage().gem().y, 536);
}

TEST_F(MusicTest, TheCountInWaitsOnItsLastFrameForASlowBank) {
  enterBattle(SongId::Tutorial, startingThree(SongId::Tutorial));
  for (int frame = 0; frame < 100; ++frame) platform().display.runFrame();  // the audio delivers nothing
  EXPECT_EQ(find("mental"_art)->currentFrame(), 61);
  EXPECT_TRUE(until([&] { return balloon() == 320; }, 3));
}

// As in a browser, whose output plays the music ahead of the frames after the page stood still for pictures.
TEST_F(MusicTest, TheBeatIsTakenWhereTheLoopIsHeardAndNotWhereItsFramesHaveIt) {
  start();
  frames();
  const std::vector<Playhead> playing = platform().audio.channels();
  const auto loop =
      std::ranges::find(playing, "testloop0", [](const Playhead& head) { return head.sound->name; });
  ASSERT_NE(loop, playing.end());
  Playhead heard = *loop;
  const double beat = 60'000 / stage().beatClock().bpm();
  // At 120 beats a minute, say, a beat lasts 500 ms and the playhead would be put 300 ms into the
  // loop. Frames alone don't take the beat; only after hear() reports this position does the next
  // frame take it.
  heard.sample = static_cast<int>((beat - 200) * samplesPerSecond / 1000);  // within the clock's look-ahead
  frames();
  EXPECT_EQ(stage().beatsTaken(), 0);
  platform().audio.hear({heard});
  frames();
  EXPECT_EQ(stage().beatsTaken(), 1);
}

TEST_F(MusicTest, ATappedTrackTakesOverTheShotAndTheSoloOnTheNextBeat) {
  start();
  EXPECT_EQ(volumeOf("piano0"), 0.6);
  EXPECT_EQ(volumeOf("guitarblast0"), 0);
  playToBeat(1);
  EXPECT_EQ(volumeOf("guitarblast0"), 1);

  // Only the last tap before the beat counts. The button moves at once, but the shot and the solo
  // change on beat 2.
  tap(saxIcon);
  tap(pianoIcon);
  EXPECT_EQ(find("trackbutton"_art)->x, 320);
  EXPECT_EQ(volumeOf("pianoblast0"), 0);
  playToBeat(2);
  EXPECT_EQ(findAll("pianoshot"_art).size(), 3u);
  EXPECT_EQ(volumeOf("pianoblast0"), 1);
  EXPECT_EQ(volumeOf("guitarblast0"), 0);
}

TEST_F(MusicTest, AHitRaisesMeterAndVolumeAndAFullMeterPassesOnToTheNextUnfilledTrack) {
  start();
  Battler player(*this);
  while (!bar().tracks()[0].full() && player.playFrame()) {
  }
  EXPECT_EQ(find("instmeter"_art)->currentFrame(), 6);
  EXPECT_EQ(volumeOf("guitar0"), 1);
  EXPECT_THAT(sounds(), Contains("brainhit0"));
  EXPECT_TRUE(find("brainnote"_art) && find("brainpoof"_art));
  // The full meter moves the choice to track 1 at once, while the current track changes only when
  // a beat is taken.
  EXPECT_EQ(bar().current(), 0u);
  EXPECT_EQ(bar().chosen(), 1u);

  EXPECT_TRUE(player.play());
  EXPECT_EQ(balloon(), 322);
  frames(50);
  EXPECT_FALSE(find("brainpoof"_art));
  EXPECT_EQ(volumeOf("saxblast0"), -1);
  EXPECT_EQ(volumeOf("sax0"), 1);
}

TEST_F(MusicTest, TheTrackBarKeepsFullTracksFullAndWaitsForTheFirstPress) {
  using enum InstrumentId;
  TrackBar tracks(platform().display, {{{Guitar, 4}, {Piano, 5}, {Sax, 1}}});
  // The guitar goes from 4 to 5 and is full, so gain() returns true; the piano is full already,
  // which leaves the sax, index 2, as the next choice.
  EXPECT_TRUE(tracks.gain());
  EXPECT_EQ(tracks.chosen(), 2u);
  // Without a press, the beat leaves the guitar current: gain() finds it full and returns false,
  // and lose() takes nothing from its 5.
  tracks.takeBeat();
  EXPECT_FALSE(tracks.gain());
  tracks.lose();
  EXPECT_EQ(tracks.tracks()[0].score, 5);

  // After a press, the beat makes the sax current. Its score of 1 drops to 0 and stays there on
  // the second loss.
  tracks.changeinstrument(playArea.centre());
  tracks.takeBeat();
  tracks.lose();
  tracks.lose();
  EXPECT_EQ(tracks.tracks()[2].score, 0);
}

TEST_F(MusicTest, EachVerseIsAnnouncedForOneSecond) {
  start();
  for (const auto& [beat, sign] : {std::pair{0, "loop1"_art}, {12, "loop2"_art}, {24, "finalloop"_art}}) {
    playToBeat(beat);
    frames(23);
    EXPECT_TRUE(find(sign)) << sign.text;
    frames();
    EXPECT_FALSE(find(sign)) << sign.text;
  }
  playToBeat(36);
  EXPECT_EQ(balloon(), 323);
}

TEST_F(MusicTest, TheWallAndTheBoundsKeepTheHeroInAndAHeldIconKeepsHimStill) {
  start();
  press(guitarIcon);
  move({400, 400});
  frames(5);
  EXPECT_EQ(hero(), Stage::heroStart);
  release();

  // From (32, 400) two steps of 8 reach (16, 384). The third would cross the left bound, so its
  // upward half is undone too.
  walk({-1, -1}, 5);
  EXPECT_EQ(hero(), Point(16, 384)) << "a step over a bound is undone on both axes";
  walk({0, 1}, 40);
  EXPECT_EQ(hero().y, 616);
  walk({1, 0}, 80);
  // 40 steps of 8 lead from 616 up to 296, so the last ten rows push against the upper bound. In
  // each row he must get as far right as the last stance without passing the wall.
  for (int row = 0; row < 50; ++row) {
    walk({0, -1}, 1);
    walk({1, 0}, 3);
    EXPECT_THAT(hero().x, testing::AllOf(testing::Ge(Aim::stances.right), testing::Lt(540)));
  }
  EXPECT_EQ(hero().y, 296);
}

// A hero who is out of action on the second beat.
struct Stumbling : test0 {
  using test0::test0;
  bool canFire() const override { return beatsTaken() != 2; }
};

TEST(StageHooks, AHeroWhoCannotFireHasNoSoloButStillChangesTrack) {
  SceneRegistry scenes = stagesAlone();
  // The player gets a pointer to the registry, so the registry is declared first and outlives it.
  scenes.add<Stumbling>(SceneId::Test0);
  BattlePlayer player({.scenes = &scenes});
  player.readyBattle(SongId::Tutorial);
  player.closeBalloon();
  player.playToBeat(1);
  player.tap(pianoIcon);
  player.playToBeat(2);
  EXPECT_EQ(player.stage().trackBar().current(), 1u);
  EXPECT_FALSE(player.find("pianoshot"_art));
  EXPECT_EQ(player.volumeOf("guitarblast0") + player.volumeOf("pianoblast0"), 0);
}

}  // namespace
}  // namespace zv
