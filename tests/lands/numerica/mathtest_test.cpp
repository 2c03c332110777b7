#include "lands/numerica/mathtest.h"

#include "lands/numerica/math_player.h"
#include "support/child.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using enum SceneId;

constexpr Point besideSix{152, 216};

Point keyOf(char typed) {
  for (const MathTest::Key& key : MathTest::keys) {
    if (key.typed == typed) return key.place + Point{56, 56};
  }
  return {};
}

class MathTestTest : public GameTest {
 protected:
  const MathTest& test() const { return dynamic_cast<const MathTest&>(scene()); }
  std::string answer() const { return std::to_string(test().first() + test().second()); }
  // A key to a frame.
  void type(const std::string& keys) {
    for (const char key : keys) tap(keyOf(key));
  }
  // What has begun to sound since `before` and is still to be heard, apart from the keys.
  std::vector<std::string> startedSince(const std::vector<Playhead>& before) const {
    std::vector<std::string> names;
    for (const Playhead& channel : platform().audio.channels()) {
      const bool old =
          std::ranges::any_of(before, [&](const Playhead& was) { return was.channel == channel.channel; });
      if (!old && channel.sound->name != "keysound") names.push_back(channel.sound->name);
    }
    return names;
  }
  void begin(SceneId id = Mathtest) {
    enter(id, besideSix);
    closeBalloon();
    frames();
  }
};

// What counts is the decimal text of the sum, exactly; Enter with nothing typed is an answer too. The
// verdict's bell or buzzer sounds alone, over six's chatter.
TEST_F(MathTestTest, OnlyTheSumsOwnDigitsAreRight) {
  const auto typedAnswer = [this](const std::string& how) {
    if (how == "right") return answer();
    if (how == "leading zero") return "0" + answer();
    if (how == "cleared first") return "9C" + answer();
    return std::string{};
  };
  for (const auto& [how, balloon] : {std::pair{"right", mathRight},
                                     {"leading zero", mathWrong},
                                     {"cleared first", mathRight},
                                     {"nothing", mathWrong}}) {
    world().numbergate = true;
    begin();
    EXPECT_EQ(this->balloon(), 0);
    const std::vector<Playhead> sounding = platform().audio.channels();
    type(typedAnswer(how) + MathTest::enterKey);
    EXPECT_EQ(this->balloon(), balloon) << how;
    EXPECT_EQ(world().numbergate, balloon == mathWrong) << how;
    EXPECT_THAT(startedSince(sounding), ElementsAre(balloon == mathRight ? "numberwin" : "numberlose"))
        << how;
    closeBalloon();
    frames();
    EXPECT_EQ(world().scene, Numerica1);
    EXPECT_EQ(world().returnPoint(), besideSix);
  }
}

// The clock runs only once the opening is closed, and judges whatever has been typed when it runs out.
TEST_F(MathTestTest, TheClockStartsAfterTheOpeningAndJudgesWhatIsTyped) {
  enter(Mathtest, besideSix);
  EXPECT_EQ(balloon(), mathExplains);
  tap(keyOf('5'));
  frames(200);
  EXPECT_EQ(test().framesLeft(), MathTest::timeAllowed);
  EXPECT_EQ(test().typed(), "");
  closeBalloon();  // the first frame of the sum
  EXPECT_THAT(sounds(), Contains("numbertimer"));
  type(answer());
  frames(MathTest::timeAllowed - 2 - static_cast<int>(answer().size()));
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(test().framesLeft(), 1);
  frames();
  EXPECT_EQ(balloon(), mathRight);
  EXPECT_FALSE(world().numbergate);
  EXPECT_THAT(sounds(), Not(Contains("numbertimer")));
  EXPECT_THAT(sounds(), Contains("numberwin"));
}

TEST_F(MathTestTest, AfterEnterTheKeysAreDeadAndAQuitLeavesWithoutAVerdict) {
  begin();
  type(answer() + MathTest::enterKey);
  tap(keyOf('7'));
  EXPECT_EQ(test().typed(), answer());

  world().numbergate = true;
  enter(Mathtest, besideSix);
  tap({940, 16});  // the quit button, beside the opening's own
  frames(5);
  EXPECT_EQ(world().scene, Mathtest) << "the opening is still to be closed";
  closeBalloon();
  frames();
  EXPECT_EQ(world().scene, Numerica1);
  EXPECT_TRUE(world().numbergate);
  EXPECT_EQ(balloon(), 0);
}

// The drawn keys are the boxes that the game reads: each inside its own square of the grid, none meeting
// another, so that a press between two keys can go to either.
TEST_F(MathTestTest, EachKeyFillsItsOwnSquareOfTheGrid) {
  begin();
  for (const MathTest::Key& key : MathTest::keys) {
    const Clip* drawn = find(key.art);
    ASSERT_TRUE(drawn) << key.art.text;
    const Rect box = drawn->bounds();
    EXPECT_LT(box.width(), 128) << key.art.text;
    EXPECT_LT(box.height(), 128) << key.art.text;
    EXPECT_GE(box.left, key.place.x) << key.art.text;
    EXPECT_GE(box.top, key.place.y) << key.art.text;
    EXPECT_GT(box.width(), 96) << key.art.text;
  }
}

// A press between two keys goes to the first of them in the keypad's order.
TEST_F(MathTestTest, APressOnTwoKeysGoesToTheFirst) {
  begin();
  tap({400, 238});  // at the foot of the gap between 1 and 2
  EXPECT_EQ(test().typed(), "1");
  tap({528, 568});  // between 0 and Enter
  EXPECT_EQ(test().typed(), "10");
  EXPECT_FALSE(test().answered());
}

TEST_F(MathTestTest, TheReplayCountsSumsUntilTheFirstMissAndGivesEachItsFullTime) {
  enterReplay(*this, MinigameId::MathTest);
  EXPECT_EQ(balloon(), mathReplayExplains);
  EXPECT_TRUE(world().SAVEGAME.get<double>("mmath"));
  EXPECT_THAT(texts(), Contains("Highscore = 0"));
  closeBalloon();
  EXPECT_THAT(texts(), Contains("equations solved = 0"));
  frames(30);
  type(answer() + MathTest::enterKey);  // judged in the frame of the last tap
  EXPECT_THAT(texts(), Contains("equations solved = 1"));
  EXPECT_EQ(test().typed(), "");
  EXPECT_EQ(test().framesLeft(), MathTest::timeAllowed);
  frames(MathTest::timeAllowed - 1);
  EXPECT_FALSE(test().answered());
  frames();
  ASSERT_TRUE(reachRetryPanel(*this, 200));
  EXPECT_THAT(texts(), Contains("NEW HIGH SCORE!"));
  EXPECT_THAT(texts(), Contains("Highscore = 1"));
}

TEST_F(MathTestTest, AReplayLostAtTheFirstSumScoresNothing) {
  enterReplay(*this, MinigameId::MathTest);
  closeBalloon();
  frames();
  tap(keyOf(MathTest::enterKey));
  ASSERT_TRUE(reachRetryPanel(*this, 200));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_THAT(texts(), Contains("Highscore = 0"));
}

TEST_F(MathTestTest, TheReplayFollowsTheProtocol) {
  expectReplayProtocol(*this, MinigameId::MathTest, [this] {
    answerTheSum(*this);
    frames();
  });
}

// A child who reads each sum a quarter of a second late and taps its answer in has most of the clock to
// spare, sum after sum, so the replay ends where he slips, not where the clock is unfair.
TEST(MathReplayBar, AChildAnswersEachSumWellInsideItsTime) {
  Player kid({.seed = 7});
  enterReplay(kid, MinigameId::MathTest);
  const auto sumsSolved = [&] { return dynamic_cast<const mmathtest&>(kid.scene()).solved(); };
  Child child(
      kid, 7, [](const Session&) { return Verdict::Undecided; }, 60 * framesPerSecond);
  child.waitToSee([](const Child& seen) { return seen.balloonSeen() == mathReplayExplains; });
  child.closeBalloonSeen();
  int slowest = 0;
  while (child.playing() && sumsSolved() < 10) {
    const int solved = sumsSolved();
    const int started = kid.platform().display.frameCount();
    std::optional<std::string> sum;
    child.waitToSee([&](const Child& seen) {
      sum = sumShown(seen.textsSeen());
      return sum && sum->back() == '=';
    });
    for (const Point key : answerKeys(*sum)) {
      child.tap(key);
      child.frames(keyGap);
    }
    child.waitToSee([&](const Child&) { return sumsSolved() > solved; });
    slowest = std::max(slowest, kid.platform().display.frameCount() - started);
  }
  std::printf("a child's slowest of ten sums in the replay: %d of %d frames\n", slowest,
              MathTest::timeAllowed);
  EXPECT_EQ(sumsSolved(), 10);
  EXPECT_LT(slowest, MathTest::timeAllowed / 2);
}

}  // namespace
}  // namespace zv
