#include "platform/audio.h"

#include <gmock/gmock.h>

#include "bake/common/files.h"
#include "platform/data_error.h"
#include "platform/live_mix.h"
#include "platform/mixer.h"
#include "platform/temporary_folder.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The files hold no sound at all, so whatever passes here has decoded nothing.
class AudioTest : public testing::Test {
 protected:
  std::filesystem::path writeData() {
    writeFile(folder.path() / "x.mp3", "x");
    writeFile(folder.path() / "y.mp3", "y");
    writeFile(folder.path() / soundLibraryIndex,
              R"({"tone": {"file": "x.mp3", "bytes": 1, "samples": 4800},
                  "drone": {"file": "x.mp3", "bytes": 1, "samples": 480000}})");
    writeFile(folder.path() / bankIndex("test1"),
              R"({"harp1": {"file": "y.mp3", "bytes": 1, "samples": 96000}})");
    return folder.path();
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      audio.deliverEvents();
      audio.advance();
    }
  }

  TemporaryFolder folder;
  Audio audio{writeData()};
  const SoundName tone{"tone"};    // 100 ms
  const SoundName drone{"drone"};  // 10 s
};

TEST_F(AudioTest, WrapsToItsOffsetAndEndsOnceAfterTheLastRepeatEvenWhenMuted) {
  audio.setGlobalVolume(0);
  Channel channel = audio.play(tone, {.from = 25, .times = 2});
  int ends = 0;
  const Subscription ended = channel.onEnd([&] { ++ends; });
  EXPECT_EQ(channel.position(), 25);

  frames(2);
  EXPECT_NEAR(channel.position(), 25 + 2000.0 / 24 - 75, 1e-9);
  frames(1);
  EXPECT_TRUE(channel.playing());
  frames(1);
  EXPECT_FALSE(channel.playing());
  EXPECT_TRUE(audio.channels().empty());
  EXPECT_EQ(ends, 0);
  frames(1);
  EXPECT_EQ(ends, 1);
  frames(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, AChannelIsHeardWhereTheOutputSaysOrElseWhereItsFramesHaveIt) {
  Channel loop = audio.play(drone);
  Channel effect = audio.play(tone);
  frames(2);
  EXPECT_EQ(loop.heardPosition(), loop.position());
  Playhead heard = audio.channels().front();
  heard.sample = 2400;
  audio.hear({heard});
  frames(1);
  EXPECT_DOUBLE_EQ(loop.heardPosition(), 50);
  EXPECT_DOUBLE_EQ(effect.heardPosition(), effect.position());
  audio.hear({});
  EXPECT_DOUBLE_EQ(loop.heardPosition(), loop.position());
}

TEST_F(AudioTest, AChannelStoppedByAnotherEndingInTheSameFrameNeverEnds) {
  Channel first = audio.play(tone);
  Channel second = audio.play(tone);
  const Subscription stopping = first.onEnd([&] {
    second.stop();
    audio.play(tone);
  });
  const Subscription ended = second.onEnd([] { ADD_FAILURE(); });
  frames(4);
  EXPECT_EQ(audio.channels().size(), 1u);
}

TEST_F(AudioTest, AnOffsetPastTheEndEndsAtOnce) {
  const Channel channel = audio.play(tone, {.from = 500, .times = 999});
  frames(1);
  EXPECT_FALSE(channel.playing());
}

TEST_F(AudioTest, ABankAnswersOnceInALaterFrameUnlessItsAskerHasGone) {
  std::vector<const Bank*> answers;
  const Subscription asked = audio.loadBank("test1", [&](const Bank* bank) { answers.push_back(bank); });
  (void)audio.loadBank("test1", [](const Bank*) { ADD_FAILURE(); });
  frames(1);
  EXPECT_TRUE(answers.empty());
  frames(3);
  ASSERT_THAT(answers, testing::ElementsAre(testing::NotNull()));
  EXPECT_EQ(answers[0]->sound("harp1").length(), 2000);
  EXPECT_THAT([&] { answers[0]->sound("banjo1"); }, ThrowsMessage<DataError>(HasSubstr("banjo1")));
}

TEST_F(AudioTest, AMissingOrDamagedBankAnswersNull) {
  writeFile(folder.path() / "y.mp3", "");
  writeFile(folder.path() / bankIndex("test2"), R"({"harp2": {"fi)");
  for (const char* name : {"test1", "test2", "test3"}) {
    std::vector<const Bank*> answers;
    const Subscription asked = audio.loadBank(name, [&](const Bank* bank) { answers.push_back(bank); });
    frames(2);
    EXPECT_THAT(answers, testing::ElementsAre(nullptr)) << name;
  }
}

TEST_F(AudioTest, AMissingSoundFileIsNamedAtLaunch) {
  std::filesystem::remove(folder.path() / "x.mp3");
  EXPECT_THAT([&] { Audio{folder.path()}; }, ThrowsMessage<DataError>(HasSubstr("x.mp3")));
}

// On the left a steady level; on the right each sample tells its own number.
class Ruler : public SoundStream {
 public:
  static constexpr float level = 0.25f;
  static constexpr float unit = 1e-5f;

  void seek(int sample) override { at_ = sample; }
  void read(std::span<Stereo> samples) override {
    for (Stereo& sample : samples) sample = {level, at_++ * unit};
  }

 private:
  int at_ = 0;
};

class MixerTest : public AudioTest {
 protected:
  void listen(int count) {
    for (int i = 0; i < count; ++i) {
      frames(1);
      const Wave& frame = mixer.mix(audio.lastFrame());
      heard.insert(heard.end(), frame.begin(), frame.end());
    }
  }

  Mixer mixer{[](const Sound&) { return std::make_unique<Ruler>(); }};
  Wave heard;
};

TEST_F(MixerTest, LoopsStayInStepToTheSampleWhileOneIsSilent) {
  audio.play(tone, {.times = 3});
  Channel solo = audio.play(tone, {.times = 3, .volume = 0});
  listen(3);
  solo.setVolume(1);
  listen(5);
  for (int i = 0; i < 6000; ++i) ASSERT_NEAR(heard[i].right / Ruler::unit, i % 4800, 0.1) << i;
  for (int i = 6500; i < 14400; ++i) ASSERT_NEAR(heard[i].right / Ruler::unit, 2 * (i % 4800), 0.1) << i;
  EXPECT_EQ(heard[14400].peak(), 0);
}

TEST_F(MixerTest, JoinsASoundThatIsUnderWay) {
  audio.play(tone, {.from = 50, .times = 9});
  frames(2);
  listen(1);
  EXPECT_NEAR(heard[799].right / Ruler::unit, 4799, 0.1);
  EXPECT_NEAR(heard[800].right / Ruler::unit, 2400, 0.1);
}

TEST_F(MixerTest, ASoundWhoseFileArrivesLateComesInWhereItsChannelHasGotTo) {
  bool arrived = false;
  mixer = Mixer([&](const Sound&) { return arrived ? std::make_unique<Ruler>() : nullptr; });
  audio.play(tone, {.times = 9});
  listen(2);
  arrived = true;
  listen(1);
  EXPECT_TRUE(
      std::all_of(heard.begin(), heard.begin() + 4000, [](Stereo sample) { return sample.peak() == 0; }));
  EXPECT_NEAR(heard[4000].right, 0, 1e-9);  // fading in from silence, not with a click
  EXPECT_NEAR(heard.back().right / Ruler::unit, 5999 % 4800, 0.1);
  EXPECT_FLOAT_EQ(heard.back().left, Ruler::level);
}

TEST_F(MixerTest, VolumeMutingAndStoppingTakeEffectWithoutAClick) {
  Channel channel = audio.play(tone, {.times = 99});
  const auto settlesAt = [&](float volume) {
    listen(1);
    EXPECT_FLOAT_EQ(heard.back().left, volume * Ruler::level);
  };
  settlesAt(1);
  channel.setVolume(0.4);
  settlesAt(0.4f);
  audio.setGlobalVolume(0);
  settlesAt(0);
  audio.setGlobalVolume(1);
  settlesAt(0.4f);
  channel.stop();
  settlesAt(0);
  for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_NEAR(heard[i].left, heard[i - 1].left, 0.002) << i;
}

TEST_F(MixerTest, APileOfEffectsIsHeldToFullScaleAndTheLevelRecovers) {
  audio.play(tone, {.times = 99});
  for (int i = 0; i < 11; ++i) audio.play(tone);
  listen(8);
  EXPECT_LE(std::ranges::max(heard, {}, &Stereo::peak).peak(), 1.0001f);
  EXPECT_GT(heard[100].left, 0.8f);
  EXPECT_FLOAT_EQ(heard.back().left, Ruler::level);
}

// The mix at the output's pace: frames that come late, early or in a bunch, heard a block at a time.
class LiveMixTest : public MixerTest {
 protected:
  static constexpr int block = 480;

  // The frames, told to the mix at once, as a late refresh brings them.
  void bunch(int count) {
    for (int i = 0; i < count; ++i) {
      frames(1);
      live.follow(audio.lastFrame());
    }
  }
  void hear(int blocks) {
    for (int i = 0; i < blocks; ++i) {
      const Wave& mixed = live.next(block);
      heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
  }
  // Where in its sound a sample of the one ruler playing is, whatever its volume and the limiter did.
  static int placeOf(Stereo sample) {
    return static_cast<int>(std::lround(sample.right / sample.left * Ruler::level / Ruler::unit));
  }
  // Whether the ruler was heard sample after sample from `first` on, over what was heard from `from`.
  bool heardOnFrom(int first, std::size_t from = 0, int wrap = 4800) const {
    for (std::size_t i = from; i < heard.size(); ++i) {
      if (placeOf(heard[i]) != (first + static_cast<int>(i - from)) % wrap) return false;
    }
    return true;
  }

  LiveMix live{[](const Sound&) { return std::make_unique<Ruler>(); }};
};

TEST_F(LiveMixTest, GoesOnWithoutAGapOrASkipHoweverTheFramesCome) {
  audio.play(tone, {.times = 99});
  bunch(1);
  hear(7);   // the next frame comes two thirds of a frame late
  bunch(3);  // and then with two more at once
  hear(5);
  bunch(1);
  hear(9);
  EXPECT_EQ(heard.size(), 21u * block);
  EXPECT_TRUE(heardOnFrom(0));
}

TEST_F(LiveMixTest, ASoundIsHeardFromTheBlockAfterItsFrameAndPlaysToItsEnd) {
  bunch(1);
  hear(1);
  audio.play(tone);
  // Its frames come faster than it is heard: gone from the last of them, it has not ended where it is heard.
  bunch(4);
  hear(12);
  EXPECT_EQ(heard[block - 1].peak(), 0);
  heard.erase(heard.begin(), heard.begin() + block);
  heard.resize(4800);
  EXPECT_TRUE(heardOnFrom(0)) << "from its first sample to its last";
  hear(1);
  EXPECT_EQ(heard.back().peak(), 0);
}

TEST_F(LiveMixTest, AStoppedChannelFadesAtOnceAndANewVolumeIsHeardAtOnce) {
  Channel channel = audio.play(tone, {.times = 99});
  bunch(1);
  hear(2);
  channel.setVolume(0.5);
  bunch(1);
  hear(1);
  EXPECT_FLOAT_EQ(heard.back().left, 0.5f * Ruler::level);
  channel.stop();
  bunch(1);
  hear(1);
  EXPECT_EQ(heard.back().peak(), 0);
}

// The page stands still, as for a scene's pictures, far longer than a hitch that the game makes up for.
TEST_F(LiveMixTest, MusicPlaysOnWhileTheFramesStandStillAndIsNotTakenBackWhenTheyCome) {
  const int stall = samplesPerSecond * 2 / block;
  audio.play(drone);
  Channel song = audio.play(tone);  // a tenth of a second, over before the frames come again
  bunch(1);
  hear(stall);
  EXPECT_GT(heard.back().peak(), 0) << "the drone plays on";
  bunch(1);
  const std::size_t after = heard.size();
  hear(3);
  EXPECT_TRUE(heardOnFrom(stall * block, after, 480000)) << "from where it was heard, the song not again";
  EXPECT_TRUE(song.playing()) << "by the frames, which it is behind";
}

TEST_F(LiveMixTest, ASoundStartedAfterTheGameLostTimeIsNotHeldForIt) {
  Channel theme = audio.play(drone);
  bunch(1);
  hear(samplesPerSecond / block);  // the frames stand still for a second
  theme.stop();
  audio.play(tone, {.times = 99});
  bunch(1);
  const std::size_t started = heard.size();
  hear(20);
  EXPECT_TRUE(heardOnFrom(block, started + block));  // once the theme has faded out
}

TEST_F(LiveMixTest, CatchesUpWithFramesThatRanOnUnheard) {
  audio.play(drone);
  // As before the first touch lets a browser's output start: the frames run on, and nothing is heard.
  bunch(30);
  hear(2);
  const int place = placeOf(heard[block]);  // once it has faded in where it was taken up
  EXPECT_NEAR(place, 30 * samplesPerFrame, LiveMix::farBehind);
  EXPECT_TRUE(heardOnFrom(place, block, 480000));
}

}  // namespace
}  // namespace zv
