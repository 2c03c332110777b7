/*
 * Works the console's pads and turn buttons by touch, and checks angles, label and hum. SetUp()
 * leaves the opening balloon closed, hold() presses and lets frames pass, and each such frame
 * turns the selected pad by half a degree until its limit. Angles are compared exactly, which
 * works because multiples of 0.5 have exact binary values.
 */
#include "lands/numerica/controlscreen.h"

#include "lands/numerica/reflector_plan.h"
#include "lands/numerica/reflector_player.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

class ConsoleTest : public GameTest {
 protected:
  void SetUp() override {
    world().talked9 = true;
    enter(Controlscreen, controlscreen::backInTheHall);
    closeBalloon();
  }
  // The cast throws std::bad_cast if another scene is up, so call this only while the console is.
  controlscreen& console() const { return dynamic_cast<controlscreen&>(scene()); }
  // Returns with the finger still down, so a caller that wants the turning to stop must release or
  // slide off.
  void hold(Point button, int count) {
    press(button);
    frames(count);
  }
};

TEST_F(ConsoleTest, ATurnButtonWithNoPadSelectedDoesNothing) {
  hold(raiseButton, 20);
  EXPECT_EQ(console().selected(), 0);
  EXPECT_EQ(console().label(), "tap a reflector");
  EXPECT_EQ(console().hum(), 0);
  EXPECT_EQ(world().pad1angle, 270);
}

TEST_F(ConsoleTest, SelectingShowsTheAngleAtOnceAndTurningFollowsIt) {
  tap(padCentres[2]);
  EXPECT_EQ(console().selected(), 3);
  EXPECT_EQ(console().label(), "#3 angle= 280");
  EXPECT_EQ(console().pad(3).currentFrame(), 2);
  EXPECT_EQ(console().pad(1).currentFrame(), 1);
  EXPECT_THAT(sounds(), Contains("decimalclick"));

  hold(lowerButton, 1);
  EXPECT_EQ(console().label(), "#3 angle= 279.5");
  EXPECT_EQ(console().hum(), 1);
  // The clip turns against the angle: 180 - 279.5 = -99.5.
  EXPECT_EQ(console().pad(3).rotation, 180 - 279.5);
  release();
  EXPECT_EQ(console().hum(), 0);
}

// A whole range of 90 degrees takes 180 frames; the hold goes on far beyond it.
TEST_F(ConsoleTest, PadsKeepToTheirRangesHoweverLongTheHold) {
  const struct {
    int pad;
    Point button;
    double limit;
    double hum;  // at the limit: the raise button keeps humming, the lower one falls silent
  } holds[] = {
      {1, raiseButton, 315, 1},
      {1, lowerButton, 225, 0},
      {2, raiseButton, 135, 1},
      {4, lowerButton, 45, 0},
  };
  // The rows share one console, so the second starts from 315, where the first left pad 1, and
  // crosses the whole range to 225.
  for (const auto& [pad, button, limit, hum] : holds) {
    tap(padCentres[pad - 1]);
    hold(button, 240);
    EXPECT_EQ(console().angle(pad), limit) << "pad " << pad;
    EXPECT_EQ(console().hum(), hum) << "pad " << pad;
    release();
    frames();
  }
}

TEST_F(ConsoleTest, SlidingOffAButtonSilencesItAndOntoTheOtherTurnsBack) {
  tap(padCentres[1]);
  hold(raiseButton, 4);
  // From 90, four frames up give 92; three frames off the buttons change nothing, and six down
  // give 89.
  EXPECT_EQ(world().pad2angle, 92);
  move({480, 400});
  frames(3);
  EXPECT_EQ(console().hum(), 0);
  EXPECT_EQ(world().pad2angle, 92);
  move(lowerButton);
  frames(6);
  EXPECT_EQ(world().pad2angle, 89);
  EXPECT_EQ(console().hum(), 1);
}

TEST_F(ConsoleTest, TheOpeningBalloonTakesOnlyItsClose) {
  enter(Controlscreen, controlscreen::backInTheHall);
  EXPECT_EQ(balloon(), consoleOpening);
  tap(padCentres[0]);
  EXPECT_EQ(balloon(), consoleOpening);
  EXPECT_EQ(console().selected(), 0);
  // The press that closes it lands on nothing either.
  closeBalloon();
  EXPECT_EQ(console().selected(), 0);
  EXPECT_THAT(sounds(), Contains("closespeech"));
}

TEST_F(ConsoleTest, TheExitFiresInTheHallEvenWithNothingTurned) {
  tap(fireButton);
  frames();
  EXPECT_EQ(world().scene, Numerica3);
  EXPECT_EQ(dynamic_cast<WalkScene&>(scene()).dood.position(), controlscreen::backInTheHall);
  EXPECT_THAT(findAll("dot"_art), testing::SizeIs(1));
}

TEST_F(ConsoleTest, TheTouchPlayerSetsEveryPadToTheHalfDegree) {
  setPads(*this, pencilledAngles);
  EXPECT_EQ(world().pad1angle, 295);
  EXPECT_EQ(world().pad2angle, 86.5);
  EXPECT_EQ(world().pad3angle, 278.5);
  EXPECT_EQ(world().pad4angle, 94);
  // Half degrees keep their decimal, and whole ones are written without a point.
  EXPECT_EQ(angleText(86.5), "86.5");
  EXPECT_EQ(angleText(270), "270");
}

}  // namespace
}  // namespace zv
